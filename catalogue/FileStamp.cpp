/*
 * Builds file stamps that record existence, size, modification time and a SHA-1 hash for later
 * comparison.
 */
#include "catalogue/FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileStamp FileStamp::ofFile(const QString &path)
{
    QFile file(path);
    // A missing path, a directory or an unreadable file all give a stamp with exists false.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return FileStamp{};
    return ofBytes(path, file.readAll());
}

FileStamp FileStamp::ofBytes(const QString &path, const QByteArray &bytes)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = true;
    stamp.size = bytes.size();
    stamp.modified = info.lastModified();
    stamp.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return stamp;
}
