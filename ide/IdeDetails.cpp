/*
 * Derives an installed IDE's folders from its executable path. The install root lies two folders
 * above the executable; the styles, Common Files and PAServer folders are placed relative to it.
 * The default projects folder comes from the IDE's registry setting or the documents folder and is
 * then adjusted by IDE name. It also holds the compiler version table and the IDE caption, which
 * carries the executable's file date.
 */
#include "ide/IdeDetails.h"

#include "ide/IdeVersions.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shared/FileTools.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The IDE names that keep their projects below "RAD Studio" or "Embarcadero\Studio" of the base
// folder. Tested by plain containment, as the IDE names are.
const QString StudioProjectNames = QStringLiteral(
    "Delphi 2010,Delphi XE, Delphi XE2, Delphi XE3, Delphi XE4, Delphi XE4, Delphi XE5, Delphi XE6, Delphi XE7, "
    "Delphi XE8, Delphi 10 Seattle, Delphi 10.1 Berlin, Delphi 10.2 Tokyo, Delphi 10.3 Rio, Delphi 10.4 Sydney, "
    "Delphi 11 Alexandria");
// A subset of StudioProjectNames: these names get "RAD Studio" below the base folder instead of
// "Embarcadero\Studio". Both lists are tested with QString::contains, so a name matches wherever
// it appears in the list text.
const QString RadStudioProjectNames =
    QStringLiteral("Delphi 2010,Delphi XE, Delphi XE2, Delphi XE3, Delphi XE4, Delphi XE4, Delphi XE5");

// The folder above a path, with its trailing separator ("/a/b/c" and "/a/b/c/" give "/a/b/").
QString parentFolder(const QString &path)
{
    QString p = path;
    // Trailing slashes are dropped, but a lone "/" stays, so ExtractFilePath sees the last real
    // name.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return ExtractFilePath(p);
}

QString lastFolderName(const QString &folder)
{
    QString p = folder;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return ExtractFileName(p);
}

// A path made of a folder of this machine and Windows-written names below it, found ignoring case.
QString joined(const QString &folder, const QString &windowsNames)
{
    // Windows names with backslashes are converted and then found on disk ignoring case, so
    // "Common Files" also finds "common files".
    return resolvePathIgnoringCase(AddBackslash(folder) + fromWindowsPath(windowsNames));
}

bool isFolder(const QString &path)
{
    return QFileInfo(resolvePathIgnoringCase(path)).isDir();
}

} // namespace

// Newest first; CompilerVersionLine returns the first line that contains a name, so for a name
// found in several lines this order decides which line is returned.
QStringList CompilerVersionLines()
{
    return {
        QStringLiteral("Delphi 11 Alexandria ( 35 )  Ver350"),
        QStringLiteral("Delphi 10.4 Sydney ( 34 )  Ver340"),
        QStringLiteral("Delphi 10.3 Rio  ( 33 ) Ver330"),
        QStringLiteral("Delphi 10.2 Tokyo  ( 32 )  VER320"),
        QStringLiteral("Delphi 10.1 Berlin  ( 31 )  VER310"),
        QStringLiteral("Delphi 10 Seattle  ( 30 )  VER300"),
        QStringLiteral("Delphi XE8  ( 29 )  VER290"),
        QStringLiteral("Delphi XE7  ( 28 )  VER280"),
        QStringLiteral("Delphi XE6  ( 27 )  VER270"),
        QStringLiteral("Delphi XE5  ( 26 )  VER260"),
        QStringLiteral("Delphi XE4  ( 25 )  VER250"),
        QStringLiteral("Delphi XE3  ( 24 )  VER240"),
        QStringLiteral("Delphi XE2  ( 23 )  VER230"),
        QStringLiteral("Delphi XE  ( 22 )  VER220"),
        QStringLiteral("Delphi 2010  ( 21 )  VER210"),
        QStringLiteral("Delphi 2009  ( 20 )  VER200"),
        QStringLiteral("Delphi 2007 .NET  ( 19 ) VER190"),
        QStringLiteral("Delphi 2007  ( 18.5 ) VER185 (also VER180)"),
        QStringLiteral("Delphi 2006  ( 18 ) VER180"),
        QStringLiteral("Delphi 2005  ( 17 ) VER170"),
        QStringLiteral("Delphi 8 .NET  ( 16 ) VER160"),
        QStringLiteral("Delphi 7  ( 15 )  VER150"),
        QStringLiteral("Delphi 6  ( 14 )  VER140"),
        QStringLiteral("Delphi 5  ( - )  VER130"),
        QStringLiteral("Delphi 4  ( - )  VER120"),
        QStringLiteral("Delphi 3  ( - )  VER100"),
        QStringLiteral("Delphi 2  ( - )  VER90"),
        QStringLiteral("Delphi 1  ( - )  VER80"),
    };
}

QString CompilerVersionLine(const QString &ideName)
{
    // An empty name would be contained in the first line, so it returns nothing instead.
    if (ideName.isEmpty())
        return {};
    for (const QString &line : CompilerVersionLines())
        if (line.contains(ideName))
            return line;
    return {};
}

IdeFolders ideFolders(const QString &ideName, const QString &executable, const IdeManagerSources &sources)
{
    IdeFolders folders;
    folders.executable = executable;
    const QString exeFolder = ExtractFilePath(executable);
    const QString d2 = parentFolder(exeFolder); // ...\Studio\22.0\ for ...\Studio\22.0\bin\bds.exe
    folders.installRoot = d2;
    // The styles folder is named after the install root's last folder, e.g. "22.0" for
    // ...\Studio\22.0\, below the common documents.
    folders.publicDoc = joined(sources.places.commonDocuments, QStringLiteral("Embarcadero\\Studio\\") +
                                                                   lastFolderName(d2) + QStringLiteral("\\Styles"));

    // Common files: beside the vendor's folder when it is there, else one level higher.
    const QString d3 = parentFolder(d2);
    const QString aboveD3 = parentFolder(d3);
    // For .../Embarcadero/Studio/22.0/bin/bds.exe: d2 is .../Studio/22.0/, d3 is .../Studio/ and
    // aboveD3 is .../Embarcadero/. If .../Embarcadero/Common Files exists, that folder is used;
    // otherwise "Common Files" is placed beside Embarcadero. That fallback is not resolved by
    // case.
    folders.common = isFolder(aboveD3 + QStringLiteral("Common Files"))
                         ? joined(aboveD3, QStringLiteral("Common Files"))
                         : parentFolder(aboveD3) + QStringLiteral("Common Files");

    // The default project folder: the IDE's own setting, else the documents folder.
    QString base;
    const int index = delphiVersionIndex(ideName);
    // The registry is read only for a known Delphi version index, with registry access available
    // and the IDE's key present under CurrentUser.
    if (index >= 0 && sources.registry) {
        const QString key = QString(DelphiRegistryKeys[size_t(index)]);
        if (sources.registry->keyExists(RegistryRoot::CurrentUser, key)) {
            const QString stored = sources.registry
                                       ->readString(RegistryRoot::CurrentUser, key + QStringLiteral("\\Globals"),
                                                    QStringLiteral("DefaultProjectsDirectory"))
                                       .value_or(QString());
            // ideHostPath maps the stored Windows path to a path on this machine; it is empty when
            // the prefix cannot show that folder.
            const QString host = ideHostPath(stored, sources.places);
            // A folder the prefix cannot show is still told as the IDE keeps it.
            base = host.isEmpty() ? stored : host;
        }
    }
    if (base.isEmpty())
        base = AddBackslash(sources.places.documents);
    folders.projects = base;
    folders.paServer = d2 + QStringLiteral("PAServer");

    // Delphi 5 keeps its projects in the install root's "Projects" folder, whatever the registry
    // says.
    if (QStringLiteral("Delphi 5").contains(ideName)) {
        folders.projects = d2 + QStringLiteral("Projects");
    } else if (StudioProjectNames.contains(ideName)) {
        // For "Delphi XE3" this gives base/RAD Studio/Projekte; for "Delphi 10.3 Rio" it gives
        // base/Embarcadero/Studio/Projekte.
        folders.projects = RadStudioProjectNames.contains(ideName)
                               ? joined(folders.projects, QStringLiteral("RAD Studio"))
                               : joined(base, QStringLiteral("Embarcadero\\Studio"));
        folders.projects = joined(folders.projects, QStringLiteral("Projekte"));
    }
    return folders;
}

QString IdeNameCaption(const QString &ideName, const QString &executable)
{
    // The IDE name followed by the executable file's month abbreviation and year, in parentheses
    // with spaces inside.
    return ideName + QStringLiteral(" ( ") + FormatDateTime(QStringLiteral("mmm yyyy"), GetFileDate(executable)) +
           QStringLiteral(" )");
}
