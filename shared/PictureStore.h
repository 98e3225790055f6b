#pragma once

#include "shared/FileInfoRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QFile;

// The thumbnail store: thumbnails of picture files kept as JPEG images in a data file, found
// through a text index, so a folder's pictures are shown again without being read again.
//
// Data file (".data"): slots one after the other, no header. A slot is a 4-byte little-endian
// signed length L and L bytes of a baseline JPEG. An entry's offset is that of the first JPEG byte,
// so its length word lies 4 bytes before it. A slot may be longer than its L after a smaller
// picture was written over a larger one. New slots are only appended; the file never shrinks.
//
// Index file (".index"): one line per entry, ended by CR LF, in the index's sorted order. A
// thumbnail line is: the picture's full path in lower case, U+0001, the picture's date and time
// ("22.12.2004 23:45:10"), U+0001, the offset in decimal. A free-slot line is "@@Free,OFFSET,LENGTH".
// It is written in UTF-8 (the system code page here) and read as UTF-8, or as Windows-1252 when it
// is not valid UTF-8 (a store carried over from Windows).

// One stored thumbnail.
struct TPicInfo {
    QString Date;         // the picture file's "dd.mm.yyyy hh:mm:ss" when the thumbnail was made
    qint32 PicDBOfs = -1; // offset of the first JPEG byte in the data file; -1: no picture
    bool operator==(const TPicInfo &) const = default;
};

// Free-slot lines start with this text (case-sensitive).
inline constexpr char FreeSlotPrefix[] = "@@Free";

// The index in memory: lines sorted ignoring case in the locale's order ("@" before letters),
// each text once. Thumbnail lines carry their TPicInfo; free-slot lines carry none.
class PictureIndex
{
public:
    struct Line {
        QString text; // the key, or the whole free-slot line
        std::optional<TPicInfo> info;
        bool isFree() const { return text.startsWith(QLatin1String(FreeSlotPrefix)); }
    };

    int count() const { return int(lines.size()); }
    const Line &at(int i) const { return lines[size_t(i)]; }
    // Index of the line with exactly this text; -1 when there is none.
    int indexOf(const QString &text) const;
    TPicInfo *find(const QString &key);
    // Adds the line, or gives an existing line of the same text the new info. Its index.
    int add(const QString &text, std::optional<TPicInfo> info = std::nullopt);
    void removeAt(int i) { lines.erase(lines.begin() + i); }
    void clear() { lines.clear(); }
    bool isEmpty() const { return lines.empty(); }

    // The index file's bytes.
    QByteArray toBytes() const;
    // Reads an index file's bytes. A line whose offset is not a decimal number is left out, and so
    // are empty lines; everything else is kept in the index's order.
    static PictureIndex fromBytes(const QByteArray &bytes);

private:
    std::vector<Line> lines;
};

// What a thumbnail pass walks over: the items of a list, each with its record. The list may
// change while the pass lets the user interface work, so items are asked for afresh each time.
class MinipicList
{
public:
    virtual ~MinipicList() = default;
    virtual int count() const = 0;
    virtual TFR_FileInfo *item(int i) = 0; // none when the item has no record
    virtual void repaintItem(int i) = 0;
};

// The pictures a thumbnail pass makes thumbnails of: an extension (with dot, lower case) counts
// when it occurs in this text.
inline constexpr char PictureExtensions[] = "*.ico;*.jpg;*.jpeg;*.bmp;*.wmf;*.png;*.gif;*.tif";
bool IsPictureExtension(const QString &fileName);

class TPicDBObj
{
public:
    // `dbname` with its extension changed to ".index" and ".data" names the two files; `msize` is
    // the largest side of a thumbnail. No file is touched.
    TPicDBObj(const QString &dbname, int msize);
    ~TPicDBObj();
    TPicDBObj(const TPicDBObj &) = delete;
    TPicDBObj &operator=(const TPicDBObj &) = delete;

    PictureIndex sldbBild;
    QString BildDbName;
    QString BildDBDataName;
    int MiniPicSize;
    bool InReading = false;
    bool StopReading = false;
    QDateTime LastWriteTime; // of the index file when it was last loaded or written

    // Reads the index file (only clears the index when there is none). False when it exists and
    // cannot be read.
    bool Load_sldbBild();
    // Writes the whole index, atomically. False when that fails.
    bool Save_sldbBild();
    // Opens the data file for reading and writing (made when missing) and takes its lock; false
    // when that fails or another running program holds the lock.
    bool OpenPicStream();
    void ClosePicStream();
    bool GetPicInfo(TPicInfo &p, const QString &fn);
    // The stored thumbnail of the file; null when there is none or it cannot be read.
    QImage GetMiniPicByName(const QString &fn);
    // Stores `bm` as the thumbnail of `fn`, stamped with the entry's date and time.
    void AddPicToBildStream(const QString &fn, const TFR_FileInfo &tf, const QImage &bm);
    void RemovePicFromBildStream(const QString &fn);
    // The thumbnail pass over the list's items; pictures of `MaxSize` bytes or more are left out.
    void LoadMinipics(MinipicList &lb, qint64 MaxSize);
    // True while the pass lets the user interface work; a stop request made then is seen by the
    // pass as soon as it goes on, so there is nothing to wait for.
    bool insideEvents() const { return yielding; }
    // The index file was written after it was last loaded (by another running program).
    bool IndexChangedOnDisk() const;

    // The bytes a thumbnail is stored as: empty for one narrower than 2 or lower than 12 pixels.
    static QByteArray EncodeThumbnail(const QImage &bm);

private:
    void loadWhenEmpty();
    qint64 dataSize() const;
    // The length word of the slot at `offset`; -1 when the slot does not lie inside the data file.
    qint64 slotLength(qint64 offset);
    bool writeSlot(qint64 offset, const QByteArray &jpeg);
    qint32 append(const QByteArray &jpeg);
    // Puts the JPEG into the first listed free slot large enough; its offset, or -1.
    qint64 TryReuseFreeSlot(const QString &key, const QString &stamp, const QByteArray &jpeg);
    void yieldToUser();

    std::unique_ptr<QFile> fsBild;
    bool yielding = false;
    int passGeneration = 0;
};
