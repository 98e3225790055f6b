#include "platform/FileProblems.h"

#include <QFile>
#include <QFileInfo>

namespace
{

// The system's text as the messages put it: "Read-only file system" -> "read-only file system".
QString systemReason(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toLower() + text.mid(1);
}

} // namespace

QString readProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("is a folder");
    // A pipe or device would block or never end.
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QString();
    return info.isReadable() ? systemReason(file.errorString()) : QStringLiteral("permission denied");
}

QString folderProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such folder");
    if (!info.isDir())
        return QStringLiteral("not a folder");
    return QString();
}
