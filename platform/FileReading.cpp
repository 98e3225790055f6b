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
    // No project, source or form file comes near this; a larger file is no such file.
    constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;
#ifdef Q_OS_UNIX
    // Non-blocking, so a pipe that carries a project file's name cannot hold the reader up.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray data;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxFileSize) {
        // The size is a hint: a file that grows or shrinks meanwhile is read to its real end.
        qsizetype capacity = qsizetype(info.st_size) + 1;
        data.resize(capacity);
        qsizetype filled = 0;
        for (;;) {
            if (filled == capacity) {
                if (capacity > MaxFileSize) { // it grew past the limit while being read
                    filled = 0;
                    break;
                }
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
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    return file.readAll();
#endif
}
