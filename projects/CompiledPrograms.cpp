/*
 * Works out where a project's built program may lie and which alternatives to offer. It first
 * guesses the project file with ".exe" as its extension. For a Lazarus project with no such file,
 * it accepts the extensionless program that a native build leaves. It then probes the four
 * platform subfolders and the .dproj's output folder for that ".exe" name. Each file found there
 * becomes a menu entry. existing() resolves names ignoring case and accepts only regular files, so
 * a folder with a matching name is never offered.
 */
#include "projects/CompiledPrograms.h"

#include "platform/Paths.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Written in Windows style: the captions keep the backslashes, and the probed path is converted
// with fromWindowsPath.
const char *const PlatformFolders[] = {"Win32\\Debug\\", "Win32\\Release\\", "Win64\\Debug\\", "Win64\\Release\\"};

// The file as it lies here, found ignoring case; empty when there is none.
QString existing(const QString &path)
{
    const QString found = resolvePathIgnoringCase(path);
    return QFileInfo(found).isFile() ? found : QString();
}

bool isLazarusProject(const QString &projectFile)
{
    const QString suffix = QFileInfo(projectFile).suffix().toLower();
    return suffix == QLatin1String("lpi") || suffix == QLatin1String("lpr");
}

} // namespace

CompiledPrograms FindCompiledPrograms(const QString &projectFile)
{
    CompiledPrograms found;
    const QString project = localPathFromProjectFile(projectFile);
    // found.exe keeps this guess even when no such file exists, so the caller always has a name to
    // show.
    found.exe = ChangeFileExt(project, QStringLiteral(".exe"));
    // Taken before any Lazarus fallback, so the subfolders are searched for the ".exe" name even
    // when the extensionless program was found.
    const QString name = ExtractFileName(found.exe);
    const QString folder = ExtractFilePath(found.exe);

    QString exe = existing(found.exe);
    // Only tried when no .exe exists. For example, "App.lpi" leads to "App", which must be a file
    // with execute permission.
    if (exe.isEmpty() && isLazarusProject(project)) {
        const QFileInfo native(ChangeFileExt(project, QString()));
        if (native.isFile() && native.isExecutable())
            exe = native.filePath();
    }
    found.exeExists = !exe.isEmpty();
    if (found.exeExists)
        found.exe = exe;

    for (const char *subfolder : PlatformFolders) {
        const QString caption = QLatin1String(subfolder) + name;
        if (const QString path = existing(folder + fromWindowsPath(QLatin1String(subfolder)) + name); !path.isEmpty())
            found.more.append({caption, path});
    }

    const QString dproj = existing(ChangeFileExt(project, QStringLiteral(".dproj")));
    if (!dproj.isEmpty()) {
        // The tag value is used as written, so a folder containing build variables matches
        // nothing.
        const QString output = GetTagValue(ProjectText::load(dproj), QStringLiteral("<DCC_ExeOutput>"));
        if (!output.isEmpty()) {
            QString candidate = fromWindowsPath(output + QLatin1Char('\\') + name);
            if (QDir::isRelativePath(candidate))
                candidate = QDir::cleanPath(folder + candidate);
            if (const QString path = existing(candidate); !path.isEmpty())
                found.more.append({path, path});
        }
    }

    // The menu is only worth showing when there are alternatives, so the plain program is added
    // first only then. A lone .exe leaves `more` empty.
    if (!found.more.isEmpty() && found.exeExists)
        found.more.prepend({ExtractFileName(found.exe), found.exe});
    return found;
}
