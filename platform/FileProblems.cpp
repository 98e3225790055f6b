#include "platform/FileProblems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

QString writeProblem(const QString &filePath)
{
    if (filePath.isEmpty()) // no folder above it would ever be found
        return QStringLiteral("no file name");
    const QFileInfo target(filePath);
    if (target.isDir())
        return QStringLiteral("is a folder");
    const QFileInfo folder(target.absolutePath());
    // A missing folder is made when the file is first written, unless a file stands in its way.
    for (QFileInfo above = folder; !above.isRoot(); above = QFileInfo(above.absolutePath())) {
        if (above.exists() && !above.isDir())
            return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(above.filePath()));
        if (above.exists())
            break;
    }
    if (!folder.exists())
        return QStringLiteral("no such folder");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("permission denied");
    QTemporaryFile probe(QDir(folder.absoluteFilePath()).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open())
        return probe.error() == QFileDevice::OpenError && !folder.isWritable() ? QStringLiteral("permission denied")
                                                                               : probe.errorString();
    return QString();
}
