#pragma once

#include "catalogue/CatalogueTree.h"
#include "catalogue/DataInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

// The catalogue file: little-endian, no header, magic or version. A signed 32-bit count N of node
// records, then the records in pre-order. Each record: level, image index, expanded (1/0), record
// flag (non-zero: a record text follows), [record text length in bytes, record text in UTF-16LE],
// caption length in bytes, caption in UTF-16LE. Every number is 32 bits.

using RecordToText = QString (*)(const TDataInfo *);
// A text-to-record converter gets the record text and the file image it lies in (null when the text
// is a copy); a record may keep a reference to the image instead of copying parts of the text.
using TextToRecord = std::unique_ptr<TDataInfo> (*)(QStringView, const QByteArray *);

// What a load found.
struct CatalogueLoadResult {
    bool fileRead = false;    // false: missing or unreadable file; the tree was not touched
    qint32 declaredCount = 0; // N as it stands in the file
    int recordsRead = 0;      // records placed in the tree
    bool truncated = false;   // the data ended before N records were read
};

// The catalogue file image of a tree.
QByteArray CatalogueFileImage(const CatalogueTree &tree, RecordToText toText = DataInfoToText);

// Writes the whole tree as a catalogue file. When the file exists and is larger than 1024 bytes it
// is first copied to the backup (extension ".bak"). The file is replaced atomically, so a failure
// leaves the previous file and its backup whole. False when the file could not be written.
bool SaveTreeToFile(const CatalogueTree &tree, const QString &filePath, RecordToText toText = DataInfoToText);

// Replaces the tree's nodes by the file's records. A count of 0 or less, or a file that cannot be
// read, leaves the tree as it was. Data that ends early yields the records read so far.
CatalogueLoadResult LoadTreeFromFile(CatalogueTree &tree, const QString &filePath,
                                     TextToRecord toRecord = TextToDataInfo);
// The same for a file image already in memory.
CatalogueLoadResult LoadTreeFromData(CatalogueTree &tree, const QByteArray &data,
                                     TextToRecord toRecord = TextToDataInfo);

// The backup file of a catalogue file: its extension changed to ".bak".
QString CatalogueBackupPath(const QString &filePath);
