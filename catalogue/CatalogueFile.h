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

// What a load found. A file this program wrote is never damaged; one that is (cut off by a full
// disk, overwritten by something else) is still read as far as it goes, and the damage is told.
struct CatalogueLoadResult {
    bool fileRead = false;      // false: missing or unreadable file; the tree was not touched
    QString readError;          // why the file could not be read ("no such file", "is a folder", ...)
    qint32 declaredCount = 0;   // N as it stands in the file
    int recordsRead = 0;        // records placed in the tree, a cut last one with it
    bool lastRecordCut = false; // the last record placed was cut off inside its texts
    bool truncated = false;     // the data ended before N records were read

    // The first damage found, in English, for example "record 9 of 725500747 cut off"; empty for a
    // whole file.
    QString damage;
    qint64 damagedAt = -1;    // byte offset where that damage was found
    qint64 damagedRecord = 0; // 0: the count; i: record i (1-based); N + 1: after the last record
    // Whether the file is damaged; whether it is damaged from its first record on, so nothing in it
    // reads as a catalogue.
    bool damaged() const { return !damage.isEmpty(); }
    // The records read whole.
    int wholeRecords() const { return lastRecordCut ? recordsRead - 1 : recordsRead; }
    bool notACatalogue() const { return damaged() && damagedRecord <= 1; }
    // One line: the damage, or "not a catalogue file (damaged at byte N)" when nothing read.
    QString damageText() const;
};

// The catalogue file image of a tree.
QByteArray CatalogueFileImage(const CatalogueTree &tree, RecordToText toText = DataInfoToText);

// Writes the whole tree as a catalogue file. When the file exists and is larger than 1024 bytes it
// is first copied to the backup (extension ".bak"). The file is replaced atomically, so a failure
// leaves the previous file and its backup whole. False when the file could not be written.
bool SaveTreeToFile(const CatalogueTree &tree, const QString &filePath, RecordToText toText = DataInfoToText);

// When a catalogue file is backed up before it is replaced.
enum class CatalogueBackup {
    WhenLarger, // files over 1024 bytes, as the program always did; a failed copy does not stop the save
    Always,     // another program's file that must not be lost: no backup, no save
    Never,      // the file is damaged and a copy of it kept already; the backup stays as it is
};
// Writes a catalogue file image with its backup; false, saying why in `error`, when it could not
// be written (the file and its backup then stay as they were).
bool WriteCatalogueFile(const QByteArray &image, const QString &filePath, CatalogueBackup backup,
                        QString *error = nullptr);

// Replaces the tree's nodes by the file's records. A count of 0 or less, or a file that cannot be
// read, leaves the tree as it was. Data that ends early yields the records read so far.
CatalogueLoadResult LoadTreeFromFile(CatalogueTree &tree, const QString &filePath,
                                     TextToRecord toRecord = TextToDataInfo);
// The same with the catalogue's own converter, handing back the bytes read (to compare with the
// file later).
CatalogueLoadResult LoadTreeFromFile(CatalogueTree &tree, const QString &filePath, QByteArray *bytesRead);
// The same for a file image already in memory.
CatalogueLoadResult LoadTreeFromData(CatalogueTree &tree, const QByteArray &data,
                                     TextToRecord toRecord = TextToDataInfo);

// The backup file of a catalogue file: its extension changed to ".bak".
QString CatalogueBackupPath(const QString &filePath);
