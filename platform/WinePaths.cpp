/*
 * Maps host paths to what a Wine-run program sees, and detects Windows program files by extension
 * or by their first two bytes.
 */
#include "platform/WinePaths.h"

#include <QDir>
#include <QFile>

namespace
{

QString withBackslashes(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

QString windowsViewOf(const QString &hostPath, const QString &prefix)
{
    if (!QDir::isAbsolutePath(hostPath))
        return withBackslashes(hostPath);
    // Cleaning first lets doubled slashes and "." or ".." parts still match the drive_c prefix.
    const QString path = QDir::cleanPath(hostPath);
    if (!prefix.isEmpty()) {
        const QString driveC = QDir::cleanPath(prefix + QStringLiteral("/drive_c"));
        if (path == driveC)
            return QStringLiteral("C:\\");
        // The added "/" keeps a sibling such as "drive_cx" from counting as inside drive C.
        if (path.startsWith(driveC + QLatin1Char('/')))
            return QStringLiteral("C:\\") + withBackslashes(path.mid(driveC.size() + 1));
    }
    // "/" itself is "Z:\"; cleanPath keeps no other trailing separator.
    return QStringLiteral("Z:") + withBackslashes(path);
}

bool isWindowsProgramFile(const QString &path)
{
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}
