// quarn ide-tools styles|paserver|tools NAME ..., targets, save-targets, restore, count
// The IDE manager's tools without their windows: the style files and PAServer installers of an
// installed Delphi IDE, its language and migration tools, the Delphi 2007 build-target files with
// their backup and restore, and the count of a folder's files and bytes.
#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "ide/IdeChoice.h"
#include "ide/IdeDetails.h"
#include "ide/IdeDiscovery.h"
#include "ide/IdeTools.h"
#include "ide/IdeVersions.h"
#include "ide/TargetsRestore.h"
#include "settings/DataUnit.h"
#include "settings/Language.h"
#include "settings/SettingsKeys.h"
#include "shared/FileBoxTools.h"
#include "shared/FileTools.h"
#include "shared/FolderCount.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"
#include "shared/ToolsUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

void printJson(CommandContext &context, const QJsonObject &object)
{
    context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

// The installed Delphi IDE of that name, or the error told and its exit code in `exit`.
std::optional<FoundIde> installedIde(CommandContext &context, const QString &name, int &exit)
{
    // A name outside the known Delphi list is told apart from a known IDE that is not installed.
    // The first case sets ExitUnknownValue and the second ExitFileError. Callers read `exit` only
    // when the result is empty.
    if (delphiVersionIndex(name) < 0) {
        reportError(context, QString(),
                    QStringLiteral("'%1' is no Delphi IDE the program knows (see quarn ides)").arg(name));
        exit = ExitUnknownValue;
        return std::nullopt;
    }
    // Discovery runs afresh on each call over the host's sources, and ideNamed picks the matching
    // entry from what was found.
    std::optional<FoundIde> ide = ideNamed(discoverDelphiIdes(hostIdeDiscoverySources()), name);
    if (!ide) {
        reportError(context, QString(),
                    QStringLiteral("%1 is not installed on this machine (see quarn ides)").arg(name));
        exit = ExitFileError;
    }
    return ide;
}

// The installed IDE named by the only argument of a sub-command that takes nothing else.
std::optional<FoundIde> onlyIdeArgument(CommandContext &context, const QStringList &args, int &exit)
{
    // An option in the place of the name is a usage error, so "--something" is never looked up as
    // an IDE name. The same applies to no argument or two arguments.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        exit = usageError(context, QStringLiteral("one IDE NAME"));
        return std::nullopt;
    }
    return installedIde(context, args.first(), exit);
}

// The files of the folder matching the masks ("*.a;*.b"), sorted by name, as the file list shows them.
QStringList filesOf(const QString &folder, const QString &masks)
{
    FileRecords records;
    // Each ';'-separated mask is searched on its own, with fields counted from 1, and the found
    // records are pooled into one list before sorting.
    for (int i = 1; i <= FieldCount(QLatin1Char(';'), masks); ++i) {
        FileRecords found = frFindAllFiles(AddBackslash(folder) + GetField(QLatin1Char(';'), masks, i), {});
        for (auto &record : found)
            records.push_back(std::move(record));
    }
    // The sort works on raw pointers into `records`, which keeps ownership, so `records` must
    // outlive `order` and the names are read before returning.
    std::vector<TFR_FileInfo *> order;
    for (const auto &record : records)
        order.push_back(record.get());
    // The sort key is passed as the column name "Datei", the key the file list sorts by, with
    // `true` for its direction.
    SortFileRecords(order, QStringLiteral("Datei"), true);
    QStringList names;
    for (const TFR_FileInfo *record : order)
        names << record->frFileName;
    return names;
}

int listFiles(CommandContext &context, const QString &title, const QString &folder, const QString &masks)
{
    // An empty or missing folder is not searched and gives an empty list. The output still names
    // it, marked "(not there)" in text or `exists: false` in JSON.
    const bool there = !folder.isEmpty() && QFileInfo(folder).isDir();
    const QStringList names = there ? filesOf(folder, masks) : QStringList();
    if (context.json) {
        printJson(context, {{QStringLiteral("folder"), folder},
                            {QStringLiteral("exists"), there},
                            {QStringLiteral("mask"), masks},
                            {QStringLiteral("files"), QJsonArray::fromStringList(names)}});
    } else {
        context.out << title << ": " << (folder.isEmpty() ? QStringLiteral("-") : folder)
                    << (there ? QString() : QStringLiteral(" (not there)")) << "\n";
        for (const QString &name : names)
            context.out << "  " << name << "\n";
    }
    // A missing folder is only a warning, so listing always ends with ExitOk.
    if (!there)
        reportWarning(context, folder, QStringLiteral("the folder is not there"));
    return ExitOk;
}

int styles(CommandContext &context, const QStringList &args)
{
    QString name;
    bool vcl = false, ksdev = false, installation = false;
    // Flags may come in any order around a single IDE name. A second name or any unknown "--"
    // option stops parsing with a usage error.
    for (const QString &arg : args) {
        if (arg == QLatin1String("--vcl"))
            vcl = true;
        else if (arg == QLatin1String("--ksdev"))
            ksdev = true;
        else if (arg == QLatin1String("--installation"))
            installation = true;
        else if (arg.startsWith(QLatin1String("--")) || !name.isEmpty())
            return usageError(context, QStringLiteral("unexpected ") + arg);
        else
            name = arg;
    }
    // --ksdev lists the folder kept in the settings under the KSDEV key, independent of any IDE,
    // so it must stand alone.
    if (ksdev) {
        if (!name.isEmpty() || vcl || installation)
            return usageError(context, QStringLiteral("--ksdev takes no IDE NAME and no other option"));
        return listFiles(context, QStringLiteral("KSDEV styles (*.vsf)"), readSetting(SettingsKeys::KSDEV),
                         VclStyleMask);
    }
    if (name.isEmpty())
        return usageError(context, QStringLiteral("no IDE NAME"));
    int exit = ExitOk;
    const std::optional<FoundIde> ide = installedIde(context, name, exit);
    if (!ide)
        return exit;
    // The IDE's folders are resolved from its name and executable, and the style folder is chosen
    // from them below.
    const IdeFolders folders = ideFolders(ide->name, ide->executable, hostIdeManagerSources());
    // FMX styles are the default and --vcl switches both the folder kind and the mask.
    // --installation passes 1 as StyleFolder's third argument instead of 0.
    const StyleKind kind = vcl ? StyleKind::Vcl : StyleKind::Fmx;
    return listFiles(context,
                     vcl ? QStringLiteral("VCL styles (*.vsf)") : QStringLiteral("FMX styles (*.style; *.fsf)"),
                     StyleFolder(folders, kind, installation ? 1 : 0), vcl ? VclStyleMask : FmxStyleMask);
}

int paserver(CommandContext &context, const QStringList &args)
{
    int exit = ExitOk;
    const std::optional<FoundIde> ide = onlyIdeArgument(context, args, exit);
    if (!ide)
        return exit;
    const IdeFolders folders = ideFolders(ide->name, ide->executable, hostIdeManagerSources());
    // The PAServer path from the IDE folders is matched against the host file system without
    // regard to letter case before it is listed.
    return listFiles(context, QStringLiteral("PAServer"), resolvePathIgnoringCase(folders.paServer), PAServerMask);
}

int tools(CommandContext &context, const QStringList &args)
{
    int exit = ExitOk;
    const std::optional<FoundIde> ide = onlyIdeArgument(context, args, exit);
    if (!ide)
        return exit;
    QJsonObject json;
    // Each of the five tool names is looked up by IdeToolFile relative to the IDE's executable.
    for (const char *tool : {"BDSSetLang.exe", "migrationtool.exe", "FMXStyleViewer.exe", "VCLStyleViewer.exe",
                             "BitmapStyleDesigner.exe"}) {
        const QString found = IdeToolFile(ide->executable, QLatin1String(tool));
        // A tool not found still gets its key, with null, so the JSON object always carries all
        // five names.
        json.insert(QLatin1String(tool), found.isEmpty() ? QJsonValue() : QJsonValue(found));
        if (!context.json)
            context.out << QString(QLatin1String(tool)).leftJustified(24) << (found.isEmpty() ? "-" : found) << "\n";
    }
    if (context.json)
        printJson(context, json);
    return ExitOk;
}

QString winePrefix()
{
    // The Wine prefix is taken from the default launch environment on each call.
    return DefaultLaunchEnvironment().winePrefix;
}

int targets(CommandContext &context, const QStringList &args)
{
    // args.value(0) is empty when there are no arguments, so calling without a backup folder
    // passes this check.
    if (args.size() > 1 || args.value(0).startsWith(QLatin1String("--")))
        return usageError(context, QStringLiteral("at most one BACKUP folder"));
    const QString backup = args.value(0);
    const QString folder = DelphiTargetsHostFolder(winePrefix());
    // Without a backup folder nothing is read from a backup, and the JSON lines carry no
    // "inBackup" key.
    const QStringList inBackup = backup.isEmpty() ? QStringList() : DelphiTargetsInBackup(backup);
    QJsonArray files;
    for (const QString &target : DelphiTargetFiles()) {
        // The file name is what follows the last backslash of the Windows path, so "a\b\c.Targets"
        // gives "c.Targets". A path without any backslash gives -1 + 1 = 0 and is kept whole.
        const QString name = target.mid(target.lastIndexOf(QLatin1Char('\\')) + 1);
        // The host folder and name are joined with no separator added, which relies on
        // DelphiTargetsHostFolder ending in one. An empty folder gives an empty host path, shown
        // as null.
        const QString host = folder.isEmpty() ? QString() : resolvePathIgnoringCase(folder + name);
        // A target counts as in the prefix only when its path resolves to a regular file, not a
        // folder.
        const bool inPrefix = !host.isEmpty() && QFileInfo(host).isFile();
        QJsonObject line{{QStringLiteral("windows"), target},
                         {QStringLiteral("file"), host.isEmpty() ? QJsonValue() : QJsonValue(host)},
                         {QStringLiteral("inPrefix"), inPrefix}};
        if (!backup.isEmpty())
            line.insert(QStringLiteral("inBackup"), inBackup.contains(name));
        files.append(line);
        if (!context.json)
            context.out << name.leftJustified(24) << (inPrefix ? "in the prefix" : "missing in the prefix")
                        << (backup.isEmpty()          ? QString()
                            : inBackup.contains(name) ? QStringLiteral(", backed up")
                                                      : QStringLiteral(", not backed up"))
                        << "\n";
    }
    if (context.json)
        printJson(context, {{QStringLiteral("folder"), folder.isEmpty() ? QJsonValue() : QJsonValue(folder)},
                            {QStringLiteral("files"), files}});
    // A missing prefix is only a warning. Every file is then listed as missing, and the exit stays
    // ExitOk.
    if (folder.isEmpty())
        reportWarning(context, QString(), QStringLiteral("no Wine prefix found"));
    return ExitOk;
}

// save-targets and restore both check the backup folder here before any copying. A missing folder
// is an error, not a warning.
bool backupFolderThere(CommandContext &context, const QString &backup)
{
    if (QFileInfo(backup).isDir())
        return true;
    reportError(context, backup, QStringLiteral("Enter a (valid) directory as backup-destination!"));
    return false;
}

int saveTargets(CommandContext &context, const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usageError(context, QStringLiteral("one BACKUP folder"));
    const QString backup = args.first();
    if (!backupFolderThere(context, backup))
        return ExitFileError;
    const QString prefix = winePrefix();
    // The prefix's target folder is checked before SaveDelphiTargets runs, so nothing is copied
    // without one.
    if (DelphiTargetsHostFolder(prefix).isEmpty()) {
        reportError(context, QString(), QStringLiteral("no Wine prefix found"));
        return ExitFileError;
    }
    const TargetsCopy copy = SaveDelphiTargets(prefix, backup);
    // Each failed copy is reported on its own, yet the summary of the copied files is still
    // written.
    for (const QString &failure : copy.failed)
        reportError(context, backup, failure);
    if (context.json)
        printJson(context, {{QStringLiteral("copied"), QJsonArray::fromStringList(copy.copied)},
                            {QStringLiteral("failed"), QJsonArray::fromStringList(copy.failed)}});
    else
        context.out << copy.copied.size() << " files saved\n";
    // Any single failed copy makes the whole command exit with ExitFileError, even when the other
    // files were saved.
    return copy.failed.isEmpty() ? ExitOk : ExitFileError;
}

int restore(CommandContext &context, const QStringList &args)
{
    QString backup;
    bool dryRun = false;
    // The same parsing scheme as styles applies: --dry-run anywhere and exactly one BACKUP folder.
    for (const QString &arg : args) {
        if (arg == QLatin1String("--dry-run"))
            dryRun = true;
        else if (arg.startsWith(QLatin1String("--")) || !backup.isEmpty())
            return usageError(context, QStringLiteral("unexpected ") + arg);
        else
            backup = arg;
    }
    if (backup.isEmpty())
        return usageError(context, QStringLiteral("no BACKUP folder"));
    if (!backupFolderThere(context, backup))
        return ExitFileError;
    // The copy tool's window where the manager would put it on a screen without a manager.
    const TargetsRestore done = RestoreTargets(backup, QPoint(100, 100), DefaultLaunchEnvironment(), dryRun);
    using Kind = TargetsRestore::Kind;
    // A backup without files is checked before a missing prefix, so with both problems only "No
    // files found for copy!" is reported.
    if (done.kind == Kind::NoFiles) {
        reportError(context, backup, QStringLiteral("No files found for copy!"));
        return ExitFileError;
    }
    if (done.kind == Kind::NoPrefix) {
        reportError(context, QString(), QStringLiteral("no Wine prefix found"));
        return ExitFileError;
    }
    int exit = ExitOk;
    // In the job case, a problem writing the job file is reported instead of any launch message,
    // so at most one of the two is shown.
    if (done.kind == Kind::Job && !done.jobProblem.isEmpty()) {
        reportError(context, QString(), QStringLiteral("the job file cannot be written: ") + done.jobProblem);
        exit = ExitFileError;
    } else if (done.kind == Kind::Job && !done.launch.message.isEmpty()) {
        reportError(context, CopyTool, done.launch.message);
        exit = ExitFileError;
    }
    // Copy failures are reported whatever the kind, and any one of them sets ExitFileError.
    for (const QString &failure : done.copy.failed)
        reportError(context, done.targetFolder, failure);
    if (!done.copy.failed.isEmpty())
        exit = ExitFileError;
    // JSON output returns the same exit code as the text form, after writing its one object.
    if (context.json) {
        QJsonObject json{
            {QStringLiteral("how"), done.kind == Kind::Job ? QStringLiteral("job") : QStringLiteral("copy")},
            {QStringLiteral("dryRun"), dryRun}};
        // A job restore reports the job lines, file, program and arguments. A direct copy reports
        // the target folder with the copied and failed names.
        if (done.kind == Kind::Job) {
            json.insert(QStringLiteral("job"), QJsonArray::fromStringList(done.jobLines));
            json.insert(QStringLiteral("jobFile"), done.jobFile.isEmpty() ? QJsonValue() : QJsonValue(done.jobFile));
            json.insert(QStringLiteral("program"), done.launch.launch.program);
            json.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(done.launch.launch.arguments));
        } else {
            json.insert(QStringLiteral("folder"), done.targetFolder);
            json.insert(QStringLiteral("copied"), QJsonArray::fromStringList(done.copy.copied));
            json.insert(QStringLiteral("failed"), QJsonArray::fromStringList(done.copy.failed));
        }
        printJson(context, json);
        return exit;
    }
    if (done.kind == Kind::Job) {
        context.out << (dryRun ? "would write the job" : "job file ") << done.jobFile << "\n";
        // `line` is a copy, so replacing the QChar(1) field separators with " | " for display
        // leaves done.jobLines unchanged.
        for (QString line : done.jobLines)
            context.out << "  " << line.replace(QChar(1), QStringLiteral(" | ")) << "\n";
        context.out << (dryRun ? "and would start " : "started ") << done.launch.launch.program << " "
                    << done.launch.launch.arguments.join(QLatin1Char(' ')) << "\n";
    } else {
        context.out << (dryRun ? "would copy to " : "copied to ") << done.targetFolder << ":\n";
        for (const QString &name : done.copy.copied)
            context.out << "  " << name << "\n";
    }
    return exit;
}

int count(CommandContext &context, const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usageError(context, QStringLiteral("one FOLDER"));
    // A folder that does not exist is an error, while the counts of a folder that exists are
    // always printed.
    const FolderCountResult result = CountFolderFiles(args.first());
    if (result.rootMissing) {
        reportError(context, args.first(), QStringLiteral("no such folder"));
        return ExitFileError;
    }
    // Folders that could not be read only raise a warning with their number, and the exit stays
    // ExitOk.
    if (result.unreadableFolders > 0)
        reportWarning(context, args.first(),
                      QStringLiteral("%1 folders could not be read").arg(result.unreadableFolders));
    if (context.json)
        printJson(context, {{QStringLiteral("files"), result.files},
                            {QStringLiteral("bytes"), result.bytes},
                            {QStringLiteral("unreadableFolders"), result.unreadableFolders}});
    else
        context.out << "Project folder contains " << result.files
                    << " files; Used space: " << FormatFileSize(result.bytes) << ".\n";
    return ExitOk;
}

} // namespace

int runIdeToolsCommand(CommandContext &context)
{
    const QString what = context.args.value(0);
    const QStringList args = context.args.mid(1);
    // Every sub-command runs after the program folders, tools unit and data unit are set up, in
    // this order.
    useProgramFolders();
    startToolsUnit();
    startDataUnit();
    applyUiLanguage(QStringLiteral("EN")); // the launcher's messages, as the English program says them
    if (what == QLatin1String("styles"))
        return styles(context, args);
    if (what == QLatin1String("paserver"))
        return paserver(context, args);
    if (what == QLatin1String("tools"))
        return tools(context, args);
    if (what == QLatin1String("targets"))
        return targets(context, args);
    if (what == QLatin1String("save-targets"))
        return saveTargets(context, args);
    if (what == QLatin1String("restore"))
        return restore(context, args);
    if (what == QLatin1String("count"))
        return count(context, args);
    // An empty sub-command gives the plain usage text, and an unknown one is named in the message.
    return usageError(context, what.isEmpty() ? QString() : QStringLiteral("no sub-command '%1'").arg(what));
}
