/*
 * Provides the IDE manager's tool helpers: style folder paths, the platform style menu, macro-safe
 * style paths, tools beside the IDE executable, and the Delphi 2007 target files. The target files
 * start as fixed Windows paths. targetName reduces each one to its file name, and
 * DelphiTargetsHostFolder maps its folder into the Wine prefix. SaveDelphiTargets and
 * RestoreDelphiTargets copy the files each way through copyOver and report every file as copied or
 * failed. For the copy tool, RestoreJobLines builds the job, RestoreJobFile encodes it and
 * WriteRestoreJob stores it in a temporary file whose path it returns.
 */
#include "ide/IdeTools.h"

#include "ide/IdeDiscovery.h"
#include "platform/FileProblems.h"
#include "platform/Paths.h"
#include "shared/FileTools.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace
{

// Resolves the path ignoring letter case and keeps it only when it is a folder, so callers test
// for an empty result.
QString existingFolder(const QString &path)
{
    const QString found = resolvePathIgnoringCase(path);
    return QFileInfo(found).isDir() ? found : QString();
}

// The target's name, as the backup keeps it.
QString targetName(const QString &windowsPath)
{
    // Takes the text after the last backslash, so "...\Borland.Common.Targets" gives
    // "Borland.Common.Targets". A text with no backslash gives -1 + 1 = 0, so the whole text comes
    // back.
    return windowsPath.mid(windowsPath.lastIndexOf(QLatin1Char('\\')) + 1);
}

// Copies `source` over `target` unless the target is a folder; the reason when it fails.
QString copyOver(const QString &source, const QString &target)
{
    // An empty result means success. A folder target is refused before any copy is tried. After a
    // failed copy, the source's read problem is asked first and then the target's write problem,
    // and the first one that is not empty is returned.
    if (QFileInfo(target).isDir())
        return QStringLiteral("is a folder");
    if (CopyFileKeepAttributes(source, target))
        return {};
    if (const QString problem = readProblem(source); !problem.isEmpty())
        return problem;
    if (const QString problem = writeProblem(target); !problem.isEmpty())
        return problem;
    return QStringLiteral("cannot be copied");
}

} // namespace

// Only choice 0 gives the public documents folder; every other choice gives the installation's
// styles folder.
QString StyleFolder(const IdeFolders &folders, StyleKind kind, int choice)
{
    if (choice == 0)
        return AddBackslash(folders.publicDoc);
    const QString name = kind == StyleKind::Fmx ? QStringLiteral("Fmx") : QStringLiteral("vcl");
    return resolvePathIgnoringCase(AddBackslash(folders.installRoot) + QStringLiteral("Redist/styles/") + name);
}

QString StyleFolderToShow(const QString &fieldText)
{
    // The trailing separator is dropped first, so for "…/styles/" the element removed is "styles"
    // itself.
    return ExtractFilePath(withoutTrailingSeparator(fieldText));
}

QList<PlatformStyleFolder> PlatformStyleFolders(const QString &publicDoc)
{
    QList<PlatformStyleFolder> lines;
    const char *names[] = {"Android", "iOS", "MacOS", "Win"};
    // Each name's picture is its index in this fixed array. Missing folders are skipped, so the
    // pictures can leave gaps, for example 0 and 3.
    for (int i = 0; i < 4; ++i) {
        const QString found = existingFolder(AddBackslash(publicDoc) + QLatin1String(names[i]));
        if (!found.isEmpty())
            lines.append({QLatin1String(names[i]), found, i});
    }
    // Always appended, so the list is never empty. It keeps publicDoc as given, while the platform
    // lines hold the case-resolved folder.
    lines.append({QStringLiteral("Styles"), publicDoc, -1});
    return lines;
}

QString EscapeStyleMacroPath(const QString &path)
{
    QString escaped;
    // Each parenthesis grows by two characters: "a(b)" (4 characters) becomes "a{(}b{)}" (8
    // characters).
    escaped.reserve(path.size() + 8);
    for (const QChar c : path) {
        if (c == QLatin1Char('('))
            escaped += QStringLiteral("{(}");
        else if (c == QLatin1Char(')'))
            escaped += QStringLiteral("{)}");
        else
            escaped += c;
    }
    return escaped;
}

QString IdeToolFile(const QString &ideExecutable, const QString &toolName)
{
    // Without an executable there is no folder to look in.
    if (ideExecutable.isEmpty())
        return {};
    const QString found = resolvePathIgnoringCase(ExtractFilePath(ideExecutable) + toolName);
    // Requires a regular file, so a folder with the tool's name does not count.
    return QFileInfo(found).isFile() ? found : QString();
}

QStringList DelphiTargetFiles()
{
    const QString folder = DelphiTargetsFolder();
    // Each name carries the full Windows folder; targetName strips it again wherever only the file
    // name is needed.
    return {folder + QStringLiteral("Borland.Common.Targets"), folder + QStringLiteral("Borland.Cpp.Targets"),
            folder + QStringLiteral("Borland.Delphi.Targets"), folder + QStringLiteral("Borland.Group.Targets")};
}

QString DelphiTargetsFolder()
{
    return QStringLiteral("c:\\windows\\Microsoft.NET\\Framework\\v2.0.50727\\");
}

QString DelphiTargetsHostFolder(const QString &winePrefix)
{
    const QString folder = localIdePath(DelphiTargetsFolder(), winePrefix);
    // The backslash is added only to a found folder, so a missing prefix stays empty for the
    // callers' isEmpty test.
    return folder.isEmpty() ? QString() : AddBackslash(folder);
}

TargetsCopy SaveDelphiTargets(const QString &winePrefix, const QString &backupFolder)
{
    TargetsCopy result;
    const QString source = DelphiTargetsHostFolder(winePrefix);
    // Without a host folder both lists stay empty.
    if (source.isEmpty())
        return result;
    for (const QString &target : DelphiTargetFiles()) {
        const QString name = targetName(target);
        const QString file = resolvePathIgnoringCase(source + name);
        // Files absent from the prefix are skipped silently and appear in neither list.
        if (!QFileInfo(file).isFile())
            continue;
        // The backup gets the table's spelling of the name, whatever letter case the prefix uses.
        const QString problem = copyOver(file, AddBackslash(backupFolder) + name);
        if (problem.isEmpty())
            result.copied << name;
        else
            result.failed << name + QStringLiteral(": ") + problem;
    }
    return result;
}

QStringList DelphiTargetsInBackup(const QString &backupFolder)
{
    QStringList present;
    for (const QString &target : DelphiTargetFiles()) {
        const QString name = targetName(target);
        // The exact table names are checked, the same names SaveDelphiTargets writes.
        if (QFileInfo(AddBackslash(backupFolder) + name).isFile())
            present << name;
    }
    return present;
}

TargetsCopy RestoreDelphiTargets(const QString &backupFolder, const QString &winePrefix)
{
    TargetsCopy result;
    const QString target = DelphiTargetsHostFolder(winePrefix);
    if (target.isEmpty())
        return result;
    for (const QString &name : DelphiTargetsInBackup(backupFolder)) {
        // The name as the prefix already has it, in whatever letter case.
        const QString problem = copyOver(AddBackslash(backupFolder) + name, resolvePathIgnoringCase(target + name));
        if (problem.isEmpty())
            result.copied << name;
        else
            result.failed << name + QStringLiteral(": ") + problem;
    }
    return result;
}

QStringList RestoreJobLines(const QString &backupSeen, const QStringList &presentNames, QPoint toolPosition)
{
    QStringList lines{QStringLiteral("copy"),
                      backupSeen,
                      DelphiTargetsFolder(),
                      QStringLiteral("0"),
                      QStringLiteral("117000"),
                      QStringLiteral("4"),
                      QString::number(toolPosition.x()) + QLatin1Char(',') + QString::number(toolPosition.y())};
    // The backup folder is joined as given with no separator added. For "Z:\b" and one name the
    // job has 8 lines, the last being "Z:\b", U+0001, "Borland.Common.Targets", U+0001, "2".
    for (const QString &name : presentNames)
        lines << backupSeen + QChar(1) + name + QChar(1) + QStringLiteral("2");
    return lines;
}

QByteArray RestoreJobFile(const QStringList &lines)
{
    // The byte-order mark comes first; every line, the last included, ends with CR LF.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QString WriteRestoreJob(const QStringList &lines, QString *error)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tmpXXXXXX.tmp"));
    // The file must outlive this object so the copy tool can still read it.
    file.setAutoRemove(false);
    const QByteArray bytes = RestoreJobFile(lines);
    // A short write or a failed flush also counts as failure. In that case the partial file is
    // removed and `error`, when given, receives the reason.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.remove();
        return {};
    }
    return file.fileName();
}
