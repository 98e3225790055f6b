#pragma once

#include "ide/IdeTools.h"
#include "ide/ProjectLaunch.h"

#include <QPoint>

// "Wiederherstellen": the backed-up Delphi 2007 target files go back into the IDE's Wine prefix.
// With the copy tool "Vintra.exe" beside the program it gets a job file and copies them; without
// it the files are copied straight into the prefix, which belongs to the user.
struct TargetsRestore {
    enum class Kind {
        NoFiles,  // none of the target files is in the backup folder
        NoPrefix, // no Wine prefix to restore into
        Job,      // the job file was written and the copy tool started (or would be)
        Copied,   // the files were copied into the prefix (or would be)
    };
    Kind kind = Kind::NoFiles;
    QStringList present;  // the target files in the backup folder
    QStringList jobLines; // Job: the job's lines
    QString jobFile;      // Job: the file written; empty with a dry run or when it failed
    QString jobProblem;   // Job: why the job file could not be written
    LaunchOutcome launch; // Job: the copy tool's start
    QString targetFolder; // Copied: the prefix's target folder
    TargetsCopy copy;     // Copied: what was copied and what failed
};

// `environment.winePrefix` is the IDE's prefix; `toolPosition` where the copy tool puts its window.
// A dry run (no start in the environment, or `dryRun`) writes and copies nothing.
TargetsRestore RestoreTargets(const QString &backupFolder, QPoint toolPosition, const LaunchEnvironment &environment,
                              bool dryRun);

inline const QString CopyTool = QStringLiteral("Vintra.exe");
inline const QString SettingsTool = QStringLiteral("Glimmer.exe");
