#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The names of the entries of a folder (files, folders, hidden ones; not "." and ".."), sorted;
// empty when the folder cannot be read. Lighter than QDir::entryList: nothing is asked about the
// entries themselves.
QStringList folderEntryNames(const QString &folder);

// One entry of a folder listing.
struct FolderEntry {
    QString name;
    bool folder = false;
};
// The entries of a folder (not "." and "..") in the order the file system gives them; empty when the
// folder cannot be read. A link counts as what it points to.
QList<FolderEntry> folderEntries(const QString &folder);

// One entry of a folder as a walk over sizes sees it: links are never followed.
struct FolderItem {
    enum class Kind { File, Folder, Link, Other };
    QString name;
    Kind kind = Kind::Other;
};
// The entries of a folder (not "." and "..") with their kind, in the order the file system gives
// them; `readable` tells whether the folder could be listed at all.
QList<FolderItem> folderItems(const QString &folder, bool *readable);

// The size in bytes of the file at `path` as it is now, not following a link; -1 when it is gone
// (removed since its folder was listed) or is no plain file.
qint64 plainFileSize(const QString &path);
