#include "shared/FolderCount.h"

#include <QFileInfo>

FolderCount::FolderCount(const QString &root)
{
    const QFileInfo info(root);
    if (root.isEmpty() || !info.exists() || !info.isDir())
        counted.rootMissing = true;
    else
        pending.append(info.absoluteFilePath());
}

bool FolderCount::done() const
{
    return next >= items.size() && pending.isEmpty();
}

bool FolderCount::openNextFolder()
{
    while (!pending.isEmpty()) {
        currentFolder = pending.takeLast();
        // A folder that cannot be listed (no permission, removed meanwhile) is told, not walked.
        const QFileInfo info(currentFolder);
        bool readable = info.isDir() && info.isExecutable();
        if (readable)
            items = folderItems(currentFolder, &readable);
        if (!readable) {
            ++counted.unreadableFolders;
            continue;
        }
        next = 0;
        return true;
    }
    items.clear();
    next = 0;
    return false;
}

bool FolderCount::step(int entries)
{
    for (int seen = 0; seen < entries; ++seen) {
        if (next >= items.size() && !openNextFolder())
            return true;
        if (next >= items.size()) {
            --seen; // an empty folder looks at no entry
            continue;
        }
        const FolderItem &item = items.at(next++);
        switch (item.kind) {
        case FolderItem::Kind::Folder:
            if (!item.name.startsWith(QLatin1Char('.')))
                pending.append(currentFolder + QLatin1Char('/') + item.name);
            break;
        case FolderItem::Kind::File: {
            // A file removed while the walk runs is no longer there to count: the listing's word
            // is not enough, the file itself is asked.
            const qint64 size = plainFileSize(currentFolder + QLatin1Char('/') + item.name);
            if (size >= 0) {
                ++counted.files;
                counted.bytes += size;
            }
            break;
        }
        case FolderItem::Kind::Link: // counted, never followed
        case FolderItem::Kind::Other:
            ++counted.files;
            break;
        }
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
