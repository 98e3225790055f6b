#include "platform/FileReading.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QByteArray readWholeFile(const QString &fileName)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray data;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The size is a hint: a file that grows or shrinks meanwhile is read to its real end.
        qsizetype capacity = qsizetype(info.st_size) + 1;
        data.resize(capacity);
        qsizetype filled = 0;
        for (;;) {
            if (filled == capacity) {
                capacity *= 2;
                data.resize(capacity);
            }
            const ssize_t got = ::read(fd, data.data() + filled, size_t(capacity - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                if (got < 0)
                    filled = 0;
                break;
            }
            filled += got;
        }
        data.resize(filled);
    }
    ::close(fd);
    return data;
#else
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#endif
}
