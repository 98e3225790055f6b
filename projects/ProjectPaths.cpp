/*
 * Turns file names written in project sources into full paths against the analysed project's
 * folder, in Windows or host style, and checks registry keys through the platform layer.
 * ExpandProjFile and FindProjFile both use joinProjFile. It reports whether it joined a host-style
 * path, and only such a path then gets the look-up that ignores case, done directly or through the
 * finder's folder listings.
 */
#include "projects/ProjectPaths.h"

#include "platform/Platform.h"
#include "projects/Project.h"
#include "projects/ProjectFileFinder.h"
#include "shared/PathTools.h"

QString ParentDir(const QString &folder, PathStyle style)
{
    if (folder.size() <= 3)
        return folder;
    // Starts one character before the end, so a trailing separator is skipped: "C:\a\b\" and
    // "C:\a\b" both give "C:\a\".
    for (qsizetype i = folder.size() - 2; i >= 0; --i)
        if (folder.at(i) == pathDelim(style))
            return folder.left(i + 1);
    return folder;
}

namespace
{

// ExpandProjFile without the look-up ignoring case; `joined` tells whether the name was joined to the
// project folder in host style (and so may need that look-up).
QString joinProjFile(const QString &fileName, const TProject *project, PathStyle style, bool *joined)
{
    *joined = false;
    if (fileName.contains(QLatin1String(":\\")) || fileName.startsWith(QLatin1String("\\\\")))
        return fileName;
    if (!project)
        return fileName;

    const QChar delim = pathDelim(style);
    const bool host = style != PathStyle::Windows;
    QString name = host ? fromWindowsPath(fileName) : fileName;
    if (host && (name.startsWith(QLatin1Char('/'))))
        return name; // already absolute here

    QString result;
    // A bare name with no folder part and no ".." is simply put after the project folder.
    if (!name.contains(QLatin1String("..")) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))) {
        result = AddBackslash(project->Path, style) + name;
    } else {
        QString base = project->Path;
        if (base.endsWith(delim))
            base.chop(1);
        const QString parentStep = QStringLiteral("..") + delim;
        for (qsizetype at = name.indexOf(parentStep); at >= 0; at = name.indexOf(parentStep)) {
            base = ParentDir(base, style);
            name.remove(at, parentStep.size());
        }
        result = AddBackslash(base, style) + name;
    }
    *joined = host;
    return result;
}

} // namespace

QString ExpandProjFile(const QString &fileName, const TProject *project, PathStyle style)
{
    bool joined = false;
    const QString result = joinProjFile(fileName, project, style, &joined);
    return joined ? resolvePathIgnoringCase(result) : result;
}

QString FindProjFile(const QString &fileName, const TProject &project, ProjectFileFinder &finder)
{
    bool joined = false;
    const QString result = joinProjFile(fileName, &project, PathStyle::Host, &joined);
    // Names returned early, such as drive or network paths, are still in Windows form, so they are
    // converted before the finder looks them up.
    return finder.existing(joined ? result : fromWindowsPath(result));
}

bool RegKeyExists(const QString &key, RegistryRoot root)
{
    return Platform::current().registry().keyExists(root, key);
}
