/*
 * Names the two fixed data folders, tells which choice a path matches, and checks that a chosen
 * folder can be made and written.
 */
#include "options/DataFolder.h"

#include "platform/Paths.h"
#include "platform/SystemFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace
{

QString underOrvane(const QString &base)
{
    return base + PathDelim + QStringLiteral("orvane") + PathDelim + QStringLiteral("Quarn");
}

} // namespace

DataFolderChoices DataFolderChoicesOf(const SystemFolders &folders)
{
    return {underOrvane(folders.localAppData()), underOrvane(folders.documents())};
}

bool SameFolder(const QString &a, const QString &b)
{
    // Case and a trailing separator are ignored, so "/a/B/" and "/a/b" are the same folder.
    return withoutTrailingSeparator(a).compare(withoutTrailingSeparator(b), Qt::CaseInsensitive) == 0;
}

int DataFolderChoiceFor(const QString &dataPath, const DataFolderChoices &choices)
{
    if (SameFolder(dataPath, choices.standard))
        return 0;
    if (SameFolder(dataPath, choices.documents))
        return 1;
    return 2;
}

bool PrepareDataFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    // mkpath also makes missing parents; isDir is checked again after mkpath, before the write
    // test.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return false;
    if (!QFileInfo(folder).isDir())
        return false;
    // The folder's permission bits do not tell everything (read-only mounts, network shares).
    QTemporaryFile probe(folder + QStringLiteral("/.quarn-probe-XXXXXX"));
    // QTemporaryFile removes the probe file again when it goes out of scope.
    return probe.open();
}
