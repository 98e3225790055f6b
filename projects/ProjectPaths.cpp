#include "projects/ProjectPaths.h"

#include "platform/Platform.h"
#include "projects/Project.h"
#include "shared/PathTools.h"

QString ParentDir(const QString &folder, PathStyle style)
{
    if (folder.size() <= 3)
        return folder;
    for (qsizetype i = folder.size() - 2; i >= 0; --i)
        if (folder.at(i) == pathDelim(style))
            return folder.left(i + 1);
    return folder;
}

QString ExpandProjFile(const QString &fileName, const TProject *project, PathStyle style)
{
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
    return host ? resolvePathIgnoringCase(result) : result;
}

bool RegKeyExists(const QString &key, RegistryRoot root)
{
    return Platform::current().registry().keyExists(root, key);
}
