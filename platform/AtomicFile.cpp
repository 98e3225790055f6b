/*
 * Writes a file through QSaveFile so the target is replaced only on commit, and turns failures
 * into short reasons, preferring writeProblem's words over QSaveFile's longer message.
 */
#include "platform/AtomicFile.h"

#include "platform/FileProblems.h"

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
    const QString why = writeProblem(path);
    return why.isEmpty() ? file.errorString() : why;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, reasonOf(file, path));
    // On a short write, cancelWriting keeps the partial data from ever replacing the target.
    if (file.write(data) != data.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(error, why);
    }
    if (!file.commit())
        return failed(error, reasonOf(file, path));
    return true;
}
