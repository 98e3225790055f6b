#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file held when this program last read or wrote it, to tell whether another program has
// changed it since: whether it existed, its size, its time and a hash of its bytes.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;

    // The file as it is on disk now (read and hashed).
    static FileStamp ofFile(const QString &path);
    // The file just read or written with these bytes.
    static FileStamp ofBytes(const QString &path, const QByteArray &bytes);

    // Whether the contents are the same. The time alone does not count: a file written again with
    // the same bytes holds nothing new.
    bool sameContentAs(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};
