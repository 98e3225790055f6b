/*
 * Reads a project group file and lists its member projects as program-source paths, each made
 * absolute against the group's folder with its extension changed to ".dpr".
 */
#include "projects/GroupProject.h"

#include "projects/ProjectFileFinder.h"
#include "projects/ProjectTextFile.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"

QString ReadGroupProj(const QString &FileName)
{
    ProjectFileFinder finder;
    const QString groupFile = finder.existing(FileName);
    if (groupFile.isEmpty())
        return {};
    // The group names its projects relative to its own folder, written with "\".
    const QString baseFolder = AddBackslash(ExtractFilePath(FileName));
    QStringList projects;
    // Lines before the first <ItemGroup> are skipped, and the loop stops at the first
    // </ItemGroup>, so only the first group is read.
    bool inGroup = false;
    for (const QString &line : LoadProjectLines(groupFile)) {
        if (line.contains(QLatin1String("<ItemGroup>")))
            inGroup = true;
        if (!inGroup)
            continue;
        if (line.contains(QLatin1String("<Projects Include"))) {
            // For example, `<Projects Include="Sub\App.dproj">` gives `"Sub\App.dproj">`; the
            // quotes and '>' are dropped, the base folder is added in front, and the result
            // becomes "…/Sub/App.dpr".
            QString name = GetField(QLatin1Char('='), line, 2);
            name.remove(QLatin1Char('"'));
            name = baseFolder + fromWindowsPath(name);
            name.remove(QLatin1Char('>'));
            projects << ChangeFileExt(name, QStringLiteral(".dpr"));
        }
        if (line.contains(QLatin1String("</ItemGroup>")))
            break;
    }
    return projects.join(QLatin1String("\r\n"));
}
