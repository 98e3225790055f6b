#pragma once

#include <QString>

class SystemFolders;

// The two data folders the options dialog offers besides a free choice.
struct DataFolderChoices {
    QString standard;  // the XDG data folder + "orvane/Quarn"
    QString documents; // the documents folder + "orvane/Quarn"
};
DataFolderChoices DataFolderChoicesOf(const SystemFolders &folders);

// Which choice shows `dataPath`: 0 standard, 1 documents, 2 a free folder. Compared ignoring case
// and a trailing separator.
int DataFolderChoiceFor(const QString &dataPath, const DataFolderChoices &choices);
bool SameFolder(const QString &a, const QString &b);

// Creates the folder with its missing parents and proves that a file can be written into it.
// False when it cannot be made or written (no permission, a file in the way).
bool PrepareDataFolder(const QString &folder);
