#pragma once

#include "shared/FileInfoRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The logic of the file list frame: reading a folder, sorting keys, sizes, moving and naming files.

using FileRecords = std::vector<std::unique_ptr<TFR_FileInfo>>;

// "%.2f GB" above 1073741824 bytes, "%.2f MB" above 1048576, "%.2f kb" below 1024, otherwise
// "%d kb" (halves to even), with the program-wide decimal separator.
QString FrameSizeText(qint64 size);

struct FindOptions {
    bool showHidden = false; // dot files
    QString filter;          // part of the name, any case; empty: all
};
// The files (not folders) of the pattern's one folder that match its name part ("*.png"), in
// the folder's order. With the name part "*.*" every extension found is added to `fileTypes`
// (lower case, with dot, each once, sorted); the filter does not narrow that list.
FileRecords frFindAllFiles(const QString &pattern, const FindOptions &options, QStringList *fileTypes = nullptr);

// The sort key of a record for a sort column ("Datei"/"File", "Typ"/"Type", "Datum"/"Date",
// "Größe"/"Size"); the name for any other column.
QString SortKeyOf(const TFR_FileInfo &record, const QString &sortType);
// Sorts by the keys ignoring case in the locale's order, ascending or descending.
void SortFileRecords(std::vector<TFR_FileInfo *> &records, const QString &sortType, bool ascending);

// Moves `source` to `target`, making the target's folder; a move across file systems copies the
// file with its attributes and deletes the source. False when anything fails (a copy that exists
// stays). An existing target is never replaced.
bool MoveFileKeepAttributes(const QString &source, const QString &target);

// The name a pasted copy of `fileName` gets in a folder that already holds it: "Bild - Kopie.jpg",
// then "Bild - Kopie (2).jpg" and so on, the first that `exists` does not know.
QString CopyNameFor(const QString &fileName, const std::function<bool(const QString &)> &exists);
