#pragma once

#include <QString>
#include <QStringList>

// The names of the entries of a folder (files, folders, hidden ones; not "." and ".."), sorted;
// empty when the folder cannot be read. Lighter than QDir::entryList: nothing is asked about the
// entries themselves.
QStringList folderEntryNames(const QString &folder);
