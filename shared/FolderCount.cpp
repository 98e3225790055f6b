#include "shared/FolderCount.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

FolderCount::FolderCount(const QString &root)
{
    const QFileInfo info(root);
    if (root.isEmpty() || !info.exists() || !info.isDir())
        counted.rootMissing = true;
    else
        pending.append(info.absoluteFilePath());
}

FolderCount::~FolderCount() = default;

bool FolderCount::done() const
{
    return !current && pending.isEmpty();
}

bool FolderCount::openNextFolder()
{
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        // A folder that cannot be listed (no permission, removed meanwhile) is told, not walked.
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
            ++counted.unreadableFolders;
            continue;
        }
        current = std::make_unique<QDirIterator>(folder,
                                                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return true;
    }
    return false;
}

bool FolderCount::step(int entries)
{
    for (int seen = 0; seen < entries;) {
        if (!current && !openNextFolder())
            return true;
        if (!current->hasNext()) {
            current.reset();
            continue;
        }
        current->next();
        ++seen;
        QFileInfo info = current->fileInfo();
        if (info.isSymLink()) {
            ++counted.files;
            continue;
        }
        if (info.isDir()) {
            if (!info.fileName().startsWith(QLatin1Char('.')))
                pending.append(info.absoluteFilePath());
            continue;
        }
        // A file removed while the walk runs is no longer there to count: the listing's word is
        // not enough, the file itself is asked.
        info.refresh();
        if (!info.exists())
            continue;
        ++counted.files;
        counted.bytes += info.size();
    }
    return done();
}

FolderCountResult CountFolderFiles(const QString &root)
{
    FolderCount count(root);
    while (!count.step(4096)) {
    }
    return count.result();
}
