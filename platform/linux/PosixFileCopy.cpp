#include "platform/FileCopy.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool copyData(QFile &from, QFile &to)
{
    constexpr qint64 chunkSize = 1 << 20;
    QByteArray buffer;
    buffer.resize(chunkSize);
    for (;;) {
        const qint64 got = from.read(buffer.data(), chunkSize);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (to.write(buffer.constData(), got) != got)
            return false;
    }
}

} // namespace

bool copyFileKeepingAttributes(const QString &source, const QString &target)
{
    // The mode bits and times straight from the file system: QFile::Permissions folds in what the
    // current user may do, which is not what the file carries.
    struct stat sourceStat;
    if (::stat(QFile::encodeName(source).constData(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
        return false;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;

    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!out.open())
        return false;
    if (!copyData(in, out) || !out.flush() || ::fsync(out.handle()) != 0)
        return false;
    const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    if (::fchmod(out.handle(), sourceStat.st_mode & 07777) != 0 || ::futimens(out.handle(), times) != 0)
        return false;
    out.close();

    // rename() replaces an existing target in one step; QFile::rename would refuse it.
    const QByteArray tempName = QFile::encodeName(out.fileName());
    if (std::rename(tempName.constData(), QFile::encodeName(targetInfo.absoluteFilePath()).constData()) != 0)
        return false; // the temporary file removes itself
    out.setAutoRemove(false);
    return QFileInfo::exists(targetInfo.absoluteFilePath());
}
