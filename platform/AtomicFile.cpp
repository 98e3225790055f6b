#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace
{

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// QSaveFile's messages are long and sometimes name the temporary file; the user wants the reason.
QString reasonOf(const QSaveFile &file, const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("is a folder");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("no such folder");
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder.filePath());
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return QStringLiteral("permission denied");
    return file.errorString();
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, reasonOf(file, path));
    if (file.write(data) != data.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(error, why);
    }
    if (!file.commit())
        return failed(error, reasonOf(file, path));
    return true;
}
