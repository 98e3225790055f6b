/*
 * Resolves a program name to an executable file path, checking each candidate for being a regular
 * executable file.
 */
#include "platform/ProgramSearch.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString findProgram(const QString &name, const QStringList &folders)
{
    if (name.isEmpty())
        return {};
    // A name containing a slash is never searched in the folders, even when it is relative.
    if (name.contains(QLatin1Char('/')))
        return isProgram(name) ? name : QString();
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(name);
        if (isProgram(candidate))
            return candidate;
    }
    return {};
}
