/*
 * Decides how the backed-up target files return to the IDE's Wine prefix and records every step in
 * one TargetsRestore. When none of them is present it stops at NoFiles. When the copy tool lies
 * beside the program, it builds the job lines for the backup folder as Wine shows it, writes them
 * to a job file and starts the tool with that file. Otherwise it copies the files into the
 * prefix's target folder, or stops at NoPrefix when there is none. A dry run, or an environment
 * without a start, only reports what would happen.
 */
#include "ide/TargetsRestore.h"

#include "platform/Paths.h"
#include "platform/WinePaths.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

TargetsRestore RestoreTargets(const QString &backupFolder, QPoint toolPosition, const LaunchEnvironment &environment,
                              bool dryRun)
{
    TargetsRestore restore;
    restore.present = DelphiTargetsInBackup(backupFolder);
    // The kind stays NoFiles, and nothing else is filled in.
    if (restore.present.isEmpty())
        return restore;
    ProjectLauncher launcher(environment);
    if (!launcher.companionFile(CopyTool).isEmpty()) {
        restore.kind = TargetsRestore::Kind::Job;
        // The tool runs in the prefix and reads the backup folder as Wine shows it.
        const QString backup = withoutTrailingSeparator(QFileInfo(backupFolder).absoluteFilePath());
        restore.jobLines =
            RestoreJobLines(windowsViewOf(backup, environment.winePrefix), restore.present, toolPosition);
        // No job file is written here, so the reported start names a file in the temp folder;
        // clearing `start` on a copy of the environment keeps startCompanion from starting
        // anything, and jobFile stays empty.
        if (dryRun || !environment.start) {
            LaunchEnvironment told = environment;
            told.start = nullptr;
            restore.launch =
                ProjectLauncher(told).startCompanion(CopyTool, {}, QDir::tempPath() + QStringLiteral("/tmpXXXXXX.tmp"));
            return restore;
        }
        // When writing fails, jobFile stays empty and jobProblem says why; launch stays default
        // and reports that nothing started.
        restore.jobFile = WriteRestoreJob(restore.jobLines, &restore.jobProblem);
        if (!restore.jobFile.isEmpty())
            restore.launch = launcher.startCompanion(CopyTool, {}, restore.jobFile);
        return restore;
    }
    restore.targetFolder = DelphiTargetsHostFolder(environment.winePrefix);
    if (restore.targetFolder.isEmpty()) {
        restore.kind = TargetsRestore::Kind::NoPrefix;
        return restore;
    }
    restore.kind = TargetsRestore::Kind::Copied;
    // A dry run reports every present file as copied, without touching the prefix.
    if (dryRun || !environment.start)
        restore.copy.copied = restore.present;
    else
        restore.copy = RestoreDelphiTargets(backupFolder, environment.winePrefix);
    return restore;
}
