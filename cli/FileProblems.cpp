#include "cli/FileProblems.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QString writeProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("is a folder");
    const QString folder = folderProblem(info.absolutePath());
    if (!folder.isEmpty())
        return folder;
    if ((info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("permission denied");
    // The file is written beside its target and renamed over it; opening that file tells what the
    // system has against it. Nothing is committed, so the target stays as it is.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return systemReason(probe.errorString());
    probe.cancelWriting();
    return QStringLiteral("write failed");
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
