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
