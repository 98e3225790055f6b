#pragma once

#include "platform/FolderListing.h"

#include <QList>
#include <QString>
#include <QStringList>

// Counts the files below a folder and adds up their sizes, in steps, so a window stays responsive
// over a tree of hundreds of thousands of files. Folders whose name begins with "." (a
// version-control folder) are left out; hidden and system files count. A symbolic link counts as
// one file of size 0 and is never followed, so a link cannot lead the walk out of the folder or
// round in a circle. Sizes are added as 64-bit numbers.
struct FolderCountResult {
    qint64 files = 0;
    qint64 bytes = 0;
    int unreadableFolders = 0; // folders that could not be looked into (the root included)
    bool rootMissing = false;  // the folder to count is not there
};

class FolderCount
{
public:
    explicit FolderCount(const QString &root);
    FolderCount(const FolderCount &) = delete;
    FolderCount &operator=(const FolderCount &) = delete;

    // Looks at up to `entries` more entries; true when the walk is complete.
    bool step(int entries);
    bool done() const;
    const FolderCountResult &result() const { return counted; }

private:
    bool openNextFolder();

    QStringList pending;
    QString currentFolder;
    QList<FolderItem> items; // the entries of currentFolder
    qsizetype next = 0;      // the first of them not yet looked at
    FolderCountResult counted;
};

// The whole walk at once.
FolderCountResult CountFolderFiles(const QString &root);
