/*
 * Keeps thumbnails in two files. The index file holds one text line per picture: a lowercased path
 * key, a date-time stamp and an offset, joined by a 0x01 separator, plus free-slot lines. The data
 * file holds JPEG slots, each after a 4-byte little-endian length word, and an offset points just
 * past that word. PictureIndex keeps its lines sorted with free-slot lines first and finds them by
 * binary search. TPicDBObj loads the index when it is empty and opens the data file under an
 * exclusive lock. It writes a thumbnail into its old slot, a listed free slot, or the file's end.
 * LoadMinipics walks a file list, yielding to events between items, and saves the index and closes
 * the data file when its pass is still current.
 */
#include "shared/PictureStore.h"

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/TextDecoding.h"
#include "shared/PathTools.h"
#include "shared/PictureCodecs.h"
#include "shared/TextFields.h"
#include "shared/TextSort.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace
{

// A control character that cannot be typed into a path, so it can split index lines safely.
constexpr QChar FieldSeparator(0x0001);
// An index file larger than this is not an index this program wrote.
constexpr qint64 MaxIndexBytes = qint64(512) << 20;
// A stored thumbnail is at most a few kilobytes; a length word beyond this is damage.
constexpr qint64 MaxSlotBytes = qint64(16) << 20;
// Slots of this size or less are not worth listing as free.
constexpr qint64 SmallestListedSlot = 300;

bool isFreeLine(const QString &text)
{
    return text.startsWith(QLatin1String(FreeSlotPrefix));
}

bool lineBefore(const QString &a, const QString &b)
{
    // Free-slot lines stand first, where the reuse of free slots looks for them. Windows keys
    // begin with a drive letter, which "@" sorts before; here they begin with "/", which the
    // locale's order puts before "@".
    if (isFreeLine(a) != isFreeLine(b))
        return isFreeLine(a);
    const int order = CompareTextIgnoringCase(a, b);
    // Texts the locale's order holds equal ("ß" and "ss") stay apart: they are different files.
    return order != 0 ? order < 0 : a < b;
}

// A key can be written to the index only when it holds no line break and no field separator.
bool writableKey(const QString &key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('\r')) && !key.contains(QLatin1Char('\n')) &&
           !key.contains(FieldSeparator);
}

// The whole text must be a decimal number; on failure `value` is left as it was.
bool decimalNumber(const QString &text, qint32 &value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

// A stored thumbnail counts as current only while this text still equals the stamp saved with it.
QString stampOf(const TFR_FileInfo &tf)
{
    return tf.frFileDate + QLatin1Char(' ') + tf.frFileTime;
}

} // namespace

// The lowercased extension, dot included, must occur in the PictureExtensions text.
bool IsPictureExtension(const QString &fileName)
{
    const QString extension = ExtractFileExt(fileName).toLower();
    return !extension.isEmpty() && QLatin1String(PictureExtensions).contains(extension);
}

// ---- PictureIndex ----

int PictureIndex::indexOf(const QString &text) const
{
    const auto at = std::lower_bound(lines.begin(), lines.end(), text,
                                     [](const Line &line, const QString &t) { return lineBefore(line.text, t); });
    return at != lines.end() && at->text == text ? int(at - lines.begin()) : -1;
}

TPicInfo *PictureIndex::find(const QString &key)
{
    const int i = indexOf(key);
    // Free-slot lines carry no info, so they are never found as pictures.
    return i >= 0 && lines[size_t(i)].info ? &*lines[size_t(i)].info : nullptr;
}

// An existing text keeps its place and only gets the new info; a new text goes in at its sorted
// place. Either way the line's index is returned.
int PictureIndex::add(const QString &text, std::optional<TPicInfo> info)
{
    const auto at = std::lower_bound(lines.begin(), lines.end(), text,
                                     [](const Line &line, const QString &t) { return lineBefore(line.text, t); });
    if (at != lines.end() && at->text == text) {
        at->info = std::move(info);
        return int(at - lines.begin());
    }
    return int(lines.insert(at, Line{text, std::move(info)}) - lines.begin());
}

// Free-slot lines are written as they stand. Picture lines become key, date and offset joined by
// the field separator. Each line ends in CRLF, and the whole text is UTF-8.
QByteArray PictureIndex::toBytes() const
{
    QString text;
    for (const Line &line : lines) {
        text += line.text;
        if (line.info && !line.isFree())
            text += FieldSeparator + line.info->Date + FieldSeparator + QString::number(line.info->PicDBOfs);
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

PictureIndex PictureIndex::fromBytes(const QByteArray &bytes)
{
    PictureIndex index;
    for (const QString &line : splitLines(decodeText(bytes))) {
        if (line.isEmpty())
            continue;
        // A free-slot line is kept whole; its offset and length are read from its comma-separated
        // text when it is reused.
        if (line.startsWith(QLatin1String(FreeSlotPrefix))) {
            index.lines.push_back({line, std::nullopt});
            continue;
        }
        TPicInfo info;
        info.Date = GetField(FieldSeparator, line, 2);
        if (!decimalNumber(GetField(FieldSeparator, line, 3), info.PicDBOfs))
            continue; // a damaged line; the lines after it still count
        index.lines.push_back({GetField(FieldSeparator, line, 1), info});
    }
    // The file's order is not trusted, since lookups need sorted lines. The stable sort keeps
    // equal texts in file order, so unique keeps the earliest.
    std::stable_sort(index.lines.begin(), index.lines.end(),
                     [](const Line &a, const Line &b) { return lineBefore(a.text, b.text); });
    // Each text once, the first of equals kept.
    index.lines.erase(std::unique(index.lines.begin(), index.lines.end(),
                                  [](const Line &a, const Line &b) { return a.text == b.text; }),
                      index.lines.end());
    return index;
}

// ---- TPicDBObj ----

TPicDBObj::TPicDBObj(const QString &dbname, int msize)
    : BildDbName(ChangeFileExt(dbname, QStringLiteral(".index"))),
      BildDBDataName(ChangeFileExt(dbname, QStringLiteral(".data"))), MiniPicSize(msize)
{
}

TPicDBObj::~TPicDBObj() = default;

// A missing index means an empty store and counts as success. An index that cannot be opened, or
// is too large, leaves the store empty and reports failure.
bool TPicDBObj::Load_sldbBild()
{
    sldbBild.clear();
    QFile file(BildDbName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxIndexBytes)
        return false;
    sldbBild = PictureIndex::fromBytes(file.readAll());
    LastWriteTime = QFileInfo(BildDbName).lastModified();
    return true;
}

// LastWriteTime follows each save, so the program's own writes never look like a change by someone
// else.
bool TPicDBObj::Save_sldbBild()
{
    if (!writeFileAtomically(BildDbName, sldbBild.toBytes()))
        return false;
    LastWriteTime = QFileInfo(BildDbName).lastModified();
    return true;
}

// With no load or save yet, any existing index counts as changed.
bool TPicDBObj::IndexChangedOnDisk() const
{
    const QFileInfo index(BildDbName);
    return index.exists() && (!LastWriteTime.isValid() || index.lastModified() > LastWriteTime);
}

// Opening read-write creates the data file when missing. If the lock fails, `file` is destroyed on
// return, closing it. Every caller then simply skips its work.
bool TPicDBObj::OpenPicStream()
{
    if (fsBild)
        return true;
    auto file = std::make_unique<QFile>(BildDBDataName);
    // Unbuffered: slots are written and read at scattered places, a few kilobytes at a time.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    // Another running program writing the same slots would damage them; it keeps the lock while
    // it has the file open, and this one shows file icons meanwhile.
    if (!tryLockFileExclusively(file->handle()))
        return false;
    fsBild = std::move(file);
    return true;
}

void TPicDBObj::ClosePicStream()
{
    fsBild.reset();
}

// The file is read again whenever the index is empty, so a store with no lines rereads the index
// on each lookup.
void TPicDBObj::loadWhenEmpty()
{
    if (sldbBild.isEmpty())
        Load_sldbBild();
}

bool TPicDBObj::GetPicInfo(TPicInfo &p, const QString &fn)
{
    loadWhenEmpty();
    const TPicInfo *found = sldbBild.find(fn.toLower());
    if (!found)
        return false;
    p = *found;
    return true;
}

qint64 TPicDBObj::dataSize() const
{
    return fsBild ? fsBild->size() : 0;
}

// Gives the length of the slot whose data starts at `offset`. The length word must be readable and
// within 16 MiB, and the slot must end inside the file; otherwise -1. The file position is left at
// `offset`, where GetMiniPicByName's read continues.
qint64 TPicDBObj::slotLength(qint64 offset)
{
    if (!fsBild || offset < 4 || offset > dataSize())
        return -1;
    uchar word[4];
    if (!fsBild->seek(offset - 4) || fsBild->read(reinterpret_cast<char *>(word), 4) != 4)
        return -1;
    const qint64 length = qFromLittleEndian<qint32>(word);
    if (length < 0 || length > MaxSlotBytes || offset + length > dataSize())
        return -1;
    return length;
}

// Writes the length word, then the bytes. A slot reused for a shorter JPEG thus records the
// shorter length, and the rest of the old slot is no longer counted.
bool TPicDBObj::writeSlot(qint64 offset, const QByteArray &jpeg)
{
    uchar word[4];
    qToLittleEndian<qint32>(qint32(jpeg.size()), word);
    return fsBild->seek(offset - 4) && fsBild->write(reinterpret_cast<const char *>(word), 4) == 4 &&
           fsBild->write(jpeg) == jpeg.size();
}

// The new slot's data goes 4 bytes past the current end. A file of 1000 bytes gives offset 1004.
// Offsets that would pass the 32-bit range are refused.
qint32 TPicDBObj::append(const QByteArray &jpeg)
{
    const qint64 end = dataSize();
    if (end + 4 + jpeg.size() > std::numeric_limits<qint32>::max())
        return -1; // offsets are 32-bit in the index
    return writeSlot(end + 4, jpeg) ? qint32(end + 4) : -1;
}

QImage TPicDBObj::GetMiniPicByName(const QString &fn)
{
    loadWhenEmpty();
    if (!OpenPicStream())
        return {};
    const TPicInfo *found = sldbBild.find(fn.toLower());
    if (!found || found->PicDBOfs == -1)
        return {};
    // slotLength has also seeked to the slot's data, so the read below must follow it with no
    // other file access between.
    const qint64 length = slotLength(found->PicDBOfs);
    if (length <= 0)
        return {};
    const QByteArray jpeg = fsBild->read(length);
    return jpeg.size() == length ? DecodeJpeg(jpeg) : QImage();
}

QByteArray TPicDBObj::EncodeThumbnail(const QImage &bm)
{
    // Images under 2 wide or 12 high give no JPEG. Such an entry is stored with a zero-length
    // slot, which GetMiniPicByName reads back as no picture, so it is made again.
    if (bm.width() < 2 || bm.height() < 12)
        return {};
    return EncodeJpeg(bm, 90);
}

qint64 TPicDBObj::TryReuseFreeSlot(const QString &key, const QString &stamp, const QByteArray &jpeg)
{
    // Free-slot lines sort first, so the search ends at the first picture line. The first listed
    // slot that is large enough and lies inside the data file is used, and a line with no readable
    // length counts as length 0.
    for (int i = 0; i < sldbBild.count() && sldbBild.at(i).isFree(); ++i) {
        const QString &line = sldbBild.at(i).text;
        qint32 offset = 0, length = 0;
        if (!decimalNumber(GetField(QLatin1Char(','), line, 2), offset))
            continue;
        if (!decimalNumber(GetField(QLatin1Char(','), line, 3), length))
            length = 0;
        // A listed slot must lie inside the data file, or writing it would damage another.
        if (length < jpeg.size() || offset < 4 || qint64(offset) + length > dataSize())
            continue;
        // A write failure stops the search at once, leaving the free line listed.
        if (!writeSlot(offset, jpeg))
            return -1;
        // The used free line is dropped. An unknown key gets a new entry here; for a known key the
        // caller sets its new offset and stamp.
        sldbBild.removeAt(i);
        if (!sldbBild.find(key))
            sldbBild.add(key, TPicInfo{stamp, offset});
        return offset;
    }
    return -1;
}

void TPicDBObj::RemovePicFromBildStream(const QString &fn)
{
    if (!OpenPicStream())
        return;
    loadWhenEmpty();
    const QString key = fn.toLower();
    const int i = sldbBild.indexOf(key);
    // Keys with no entry, or an entry without a slot, leave the index as it is.
    if (i < 0 || !sldbBild.at(i).info || sldbBild.at(i).info->PicDBOfs == -1)
        return;
    const qint32 offset = sldbBild.at(i).info->PicDBOfs;
    const qint64 length = slotLength(offset);
    // The line is removed before the free-slot line is added, so the index i still names it. Slots
    // of 300 bytes or less, or whose length cannot be read, are dropped without being listed.
    sldbBild.removeAt(i);
    if (length > SmallestListedSlot)
        sldbBild.add(QStringLiteral("%1,%2,%3").arg(QLatin1String(FreeSlotPrefix)).arg(offset).arg(length));
}

void TPicDBObj::AddPicToBildStream(const QString &fn, const TFR_FileInfo &tf, const QImage &bm)
{
    if (!OpenPicStream())
        return;
    loadWhenEmpty();
    const QString key = fn.toLower();
    if (!writableKey(key))
        return;
    const QString stamp = stampOf(tf);
    const QByteArray jpeg = EncodeThumbnail(bm);

    // A slot the new JPEG fits in is overwritten in place. If that write fails the old stamp
    // stays, so the mismatch makes the thumbnail again next time.
    if (TPicInfo *found = sldbBild.find(key); found && found->PicDBOfs != -1) {
        const qint64 oldLength = slotLength(found->PicDBOfs);
        if (oldLength >= 0 && jpeg.size() <= oldLength) {
            if (writeSlot(found->PicDBOfs, jpeg))
                found->Date = stamp;
            return;
        }
        // A damaged old slot (length -1) is not replaced through a free slot; its line is dropped
        // and the JPEG appended.
        if (oldLength >= 0) {
            if (const qint64 reused = TryReuseFreeSlot(key, stamp, jpeg); reused >= 0) {
                TPicInfo *entry = sldbBild.find(key);
                entry->PicDBOfs = qint32(reused);
                entry->Date = stamp;
                return;
            }
        }
        // Frees the old slot and drops the key, so the append below adds a fresh entry.
        RemovePicFromBildStream(fn);
    } else if (!found && !sldbBild.isEmpty() && sldbBild.at(0).isFree()) {
        if (TryReuseFreeSlot(key, stamp, jpeg) >= 0)
            return;
    }

    const qint32 offset = append(jpeg);
    // An append refused at the 32-bit limit or failing to write leaves the picture unindexed.
    if (offset >= 0)
        sldbBild.add(key, TPicInfo{stamp, offset});
}

void TPicDBObj::yieldToUser()
{
    // yielding is true only while queued events run inside this call.
    yielding = true;
    QCoreApplication::processEvents();
    yielding = false;
}

void TPicDBObj::LoadMinipics(MinipicList &lb, qint64 MaxSize)
{
    if (lb.count() == 0 || !OpenPicStream())
        return;
    InReading = true;
    // Each pass takes a new generation number. A pass started from inside a yield raises it, and
    // the outer pass then stops at its next check.
    const int generation = ++passGeneration;
    int shown = 0;
    const int total = lb.count();
    for (int i = 0; i < total; ++i) {
        yieldToUser();
        // A refill inside the yield started a pass of its own over new items: this one is done.
        if (StopReading || generation != passGeneration || !fsBild)
            break;
        // The list may have shrunk while events ran.
        if (i >= lb.count())
            continue;
        TFR_FileInfo *entry = lb.item(i);
        if (!entry || !IsPictureExtension(entry->frFileName))
            continue;
        const QString path = entry->FullName();
        TPicInfo stored;
        // A thumbnail is taken from the store only when the file's stamp still matches. Otherwise,
        // or when the stored JPEG cannot be read, it is made from the file.
        if (GetPicInfo(stored, path) && stored.Date == stampOf(*entry)) {
            if (const QImage thumb = GetMiniPicByName(path); !thumb.isNull()) {
                entry->minipic = thumb;
                ++shown;
                lb.repaintItem(i);
                continue;
            }
        }
        const QFileInfo file(path);
        // Files of MaxSize bytes or more get no thumbnail.
        if (!file.exists() || file.size() >= MaxSize)
            continue;
        const Thumbnail made = MakeThumbnailOfFile(path, MiniPicSize);
        if (made.image.isNull())
            continue;
        entry->PixInfo = QStringLiteral("( %1 x %2 )").arg(made.fullSize.width()).arg(made.fullSize.height());
        AddPicToBildStream(path, *entry, made.image);
        entry->minipic = made.image;
        entry->picIdx = shown++;
        entry->picW = made.fullSize.width();
        entry->picH = made.fullSize.height();
        lb.repaintItem(i);
    }
    // Only the latest pass saves the index and closes the data file; a pass overtaken by a newer
    // one leaves both to it.
    if (generation == passGeneration) {
        Save_sldbBild();
        ClosePicStream();
    }
    StopReading = false;
    InReading = false;
}
