#include "platform/Paths.h"

#include "platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QChar pathDelim(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

bool isPathDelim(QChar c, PathStyle style)
{
    // Windows itself accepts "/" wherever it accepts "\".
    if (style == PathStyle::Windows)
        return c == QLatin1Char('\\') || c == QLatin1Char('/');
    return c == QLatin1Char('/');
}

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(PathDelim))
        path.chop(1);
    return path;
}

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].toLower() >= QLatin1Char('a') &&
           path[0].toLower() <= QLatin1Char('z');
}

QString fromWindowsPath(const QString &name)
{
    // A network name "\\server\share" becomes "//server/share", so its two leading separators still
    // tell it apart from a rooted path.
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

namespace
{

// The entry of `folder` named `name` ignoring case; empty when there is none. Sorted, so the
// choice among names that differ only in case is always the same.
QString entryIgnoringCase(const QString &folder, const QString &name)
{
    const QStringList entries = folderEntryNames(folder);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString joined(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString resolvePathIgnoringCase(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailingSlash = path.size() > 1 && path.endsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    // The deepest existing folder on the way: walk up from the full path.
    const QString base = absolute ? QStringLiteral("/") : QString();
    qsizetype existing = parts.size() - 1;
    QString folder;
    for (; existing > 0; --existing) {
        folder = base + parts.first(existing).join(QLatin1Char('/'));
        if (QFileInfo(folder).isDir())
            break;
    }
    if (existing == 0)
        folder = base;

    // Match every missing part against the entries of the folder found so far.
    for (qsizetype i = existing; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            folder = joined(folder, part);
            continue;
        }
        const QString match = entryIgnoringCase(folder.isEmpty() ? QStringLiteral(".") : folder, part);
        if (match.isEmpty())
            return path;
        folder = joined(folder, match);
    }
    return trailingSlash ? folder + QLatin1Char('/') : folder;
}

QString localPathFromProjectFile(const QString &name)
{
    return resolvePathIgnoringCase(fromWindowsPath(name));
}
