#include "catalogue/CatalogueFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileProblems.h"
#include "shared/FileTools.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace
{

constexpr qint64 BackupThreshold = 1024; // files up to this size are not backed up

void appendInt32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    out.append(bytes, 4);
}

// Length in bytes, then the code units in UTF-16LE.
void appendText(QByteArray &out, const QString &text)
{
    const qsizetype bytes = text.size() * 2;
    appendInt32(out, qint32(bytes));
    const qsizetype at = out.size();
    out.resize(at + bytes);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        std::memcpy(out.data() + at, text.constData(), size_t(bytes));
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data() + at);
}

// Walks the file image. Every read checks the bytes left, so nothing hostile can make it read past
// the end or allocate more than the file holds.
class Reader
{
public:
    explicit Reader(const QByteArray &data)
        : start(reinterpret_cast<const uchar *>(data.constData())), pos(start), end(pos + data.size())
    {
    }

    // True when the last text read is a view into the data, not into the scratch buffer.
    bool lastTextInData() const { return !lastInScratch; }

    qsizetype left() const { return end - pos; }
    qint64 offset() const { return pos - start; }

    bool readInt32(qint32 &value)
    {
        if (left() < 4)
            return false;
        value = qFromLittleEndian<qint32>(pos);
        pos += 4;
        return true;
    }

    // A length-prefixed UTF-16LE text, handed over as a view (valid until the next read). An odd
    // length reads that many bytes and ignores the last one, as integer division by 2 says; a
    // negative length reads an empty text. False when the text runs past the end of the data.
    bool readText(QStringView &text)
    {
        qint32 length = 0;
        if (!readInt32(length))
            return false;
        lastTextLength = length;
        if (length <= 0) {
            text = QStringView();
            return true;
        }
        if (length > left())
            return false;
        const qsizetype units = length / 2;
        const uchar *start = pos;
        pos += length;
        // Aligned UTF-16LE on a little-endian machine is already what QStringView wants; otherwise
        // the units are copied into a scratch buffer.
        lastInScratch = false;
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && (reinterpret_cast<quintptr>(start) & 1) == 0) {
            text = QStringView(reinterpret_cast<const char16_t *>(start), units);
            return true;
        }
        lastInScratch = true;
        scratch.resize(size_t(units));
        for (qsizetype i = 0; i < units; ++i)
            scratch[size_t(i)] = qFromLittleEndian<quint16>(start + 2 * i);
        text = QStringView(scratch.data(), units);
        return true;
    }

    // The length of the last text read as it stood in the file.
    qint32 lastLength() const { return lastTextLength; }

private:
    const uchar *start;
    const uchar *pos;
    const uchar *end;
    std::vector<char16_t> scratch;
    bool lastInScratch = false;
    qint32 lastTextLength = 0;
};

// Notes the first damage a load finds.
void noteDamage(CatalogueLoadResult &result, qint64 record, qint64 at, const QString &what)
{
    if (result.damaged())
        return;
    result.damage = what;
    result.damagedAt = at;
    result.damagedRecord = record;
}

QString recordOf(qint64 record, qint32 count)
{
    return QStringLiteral("record %1 of %2").arg(record).arg(count);
}

QString trimmedCaption(QStringView caption)
{
    return TrimControls(caption.toString());
}

} // namespace

namespace
{

CatalogueLoadResult readCatalogueFile(CatalogueTree &tree, const QString &filePath, QByteArray *bytesRead,
                                      TextToRecord toRecord)
{
    CatalogueLoadResult unread;
    QFile file(filePath);
    if (const QString why = readProblem(filePath); !why.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        unread.readError = why.isEmpty() ? file.errorString() : why;
        return unread;
    }
    *bytesRead = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unread.readError = file.errorString();
        bytesRead->clear();
        return unread;
    }
    return LoadTreeFromData(tree, *bytesRead, toRecord);
}

} // namespace

QString CatalogueLoadResult::damageText() const
{
    if (!damaged())
        return QString();
    if (notACatalogue())
        return QStringLiteral("not a catalogue file (damaged at byte %1: %2)").arg(damagedAt).arg(damage);
    return damage;
}

QString CatalogueBackupPath(const QString &filePath)
{
    return ChangeFileExt(filePath, QStringLiteral(".bak"));
}

QByteArray CatalogueFileImage(const CatalogueTree &tree, RecordToText toText)
{
    QByteArray out;
    out.reserve(4 + qsizetype(tree.count()) * 64);
    appendInt32(out, 0);
    qint32 written = 0;
    tree.forEach([&](const CatalogueNode *node, int level) {
        appendInt32(out, level);
        appendInt32(out, node->imageIndex());
        appendInt32(out, node->isExpanded() ? 1 : 0);
        if (const TDataInfo *info = node->data()) {
            appendInt32(out, qint32(info->StoredFlag ? info->StoredFlag : 1));
            appendText(out, toText(info));
        } else {
            appendInt32(out, 0);
        }
        appendText(out, node->text());
        ++written;
    });
    qToLittleEndian<qint32>(written, out.data());
    return out;
}

bool SaveTreeToFile(const CatalogueTree &tree, const QString &filePath, RecordToText toText)
{
    return WriteCatalogueFile(CatalogueFileImage(tree, toText), filePath, CatalogueBackup::WhenLarger);
}

bool WriteCatalogueFile(const QByteArray &image, const QString &filePath, CatalogueBackup backup, QString *error)
{
    const QFileInfo target(filePath);
    if (target.isFile()) {
        switch (backup) {
        case CatalogueBackup::WhenLarger:
            if (target.size() > BackupThreshold)
                CopyFileKeepAttributes(filePath, CatalogueBackupPath(filePath));
            break;
        case CatalogueBackup::Always:
            if (!CopyFileKeepAttributes(filePath, CatalogueBackupPath(filePath))) {
                if (error)
                    *error = QStringLiteral("the backup %1 could not be written").arg(CatalogueBackupPath(filePath));
                return false;
            }
            break;
        case CatalogueBackup::Never:
            break;
        }
    }
    return writeFileAtomically(filePath, image, error);
}

CatalogueLoadResult LoadTreeFromFile(CatalogueTree &tree, const QString &filePath, TextToRecord toRecord)
{
    QByteArray bytes;
    return readCatalogueFile(tree, filePath, &bytes, toRecord);
}

CatalogueLoadResult LoadTreeFromFile(CatalogueTree &tree, const QString &filePath, QByteArray *bytesRead)
{
    return readCatalogueFile(tree, filePath, bytesRead, TextToDataInfo);
}

CatalogueLoadResult LoadTreeFromData(CatalogueTree &tree, const QByteArray &data, TextToRecord toRecord)
{
    CatalogueLoadResult result;
    result.fileRead = true;
    // Records may keep references into the image; an image that does not own its bytes
    // (QByteArray::fromRawData) is copied first, so those references cannot outlive the bytes.
    const QByteArray storage =
        const_cast<QByteArray &>(data).data_ptr().isMutable() ? data : QByteArray(data.constData(), data.size());
    Reader reader(storage);
    if (!reader.readInt32(result.declaredCount)) {
        noteDamage(result, 0, 0, QStringLiteral("no node count (file of %1 bytes)").arg(storage.size()));
        return result;
    }
    if (result.declaredCount < 0)
        noteDamage(result, 0, 0, QStringLiteral("node count %1 out of range").arg(result.declaredCount));
    if (result.declaredCount <= 0) {
        if (reader.left() > 0)
            noteDamage(
                result, 1, reader.offset(),
                QStringLiteral("%1 bytes left over after a count of %2").arg(reader.left()).arg(result.declaredCount));
        return result;
    }

    const CatalogueTree::SortMode sortMode = tree.sortMode();
    tree.setSortMode(CatalogueTree::SortMode::None);
    tree.clear();

    qint32 previousLevel = 0;         // P: the file's level of the last placed node
    CatalogueNode *current = nullptr; // Q
    int currentDepth = 0;             // the real level of Q, so the climb below needs no walk to the root
    qint32 fileLevel = -1;            // the file's level of the last record, to tell damage
    for (qint32 i = 0; i < result.declaredCount; ++i) {
        const qint64 number = qint64(i) + 1;
        const qint64 recordStart = reader.offset();
        qint32 level = 0, imageIndex = 0, expanded = 0, flag = 0;
        if (!reader.readInt32(level) || !reader.readInt32(imageIndex) || !reader.readInt32(expanded) ||
            !reader.readInt32(flag)) {
            result.truncated = true;
            if (recordStart == storage.size())
                noteDamage(result, number, recordStart,
                           QStringLiteral("count %1 past the end: the file ends after record %2")
                               .arg(result.declaredCount)
                               .arg(i));
            else
                noteDamage(result, number, recordStart,
                           recordOf(number, result.declaredCount) + QStringLiteral(" cut off"));
            break;
        }
        // A saved tree starts at level 0 and goes at most one level deeper from one node to the next.
        if (level < 0 || level > fileLevel + 1)
            noteDamage(result, number, recordStart,
                       recordOf(number, result.declaredCount) + QStringLiteral(": level %1 out of range").arg(level));
        else if (imageIndex < NodeKind::MainHeading || imageIndex > NodeKind::EntryWithPicture)
            noteDamage(result, number, recordStart + 4,
                       recordOf(number, result.declaredCount) +
                           QStringLiteral(": kind %1 out of range").arg(imageIndex));
        else if (expanded != 0 && expanded != 1)
            noteDamage(result, number, recordStart + 8,
                       recordOf(number, result.declaredCount) +
                           QStringLiteral(": expanded flag %1 out of range").arg(expanded));
        fileLevel = level;
        // A negative level never comes from a saved tree; it is taken as a top-level node.
        if (level < 0)
            level = 0;

        bool complete = true;
        std::unique_ptr<TDataInfo> record;
        QStringView text;
        const auto checkLength = [&](const char *what) {
            const qint32 length = reader.lastLength();
            if (length < 0 || length % 2 != 0)
                noteDamage(result, number, reader.offset() - 4 - qMax(0, length),
                           recordOf(number, result.declaredCount) +
                               QStringLiteral(": %1 length %2 out of range").arg(QLatin1String(what)).arg(length));
        };
        if (flag != 0) {
            complete = reader.readText(text);
            if (complete) {
                checkLength("record text");
                record = toRecord(text, reader.lastTextInData() ? &storage : nullptr);
                if (record)
                    record->StoredFlag = quint32(flag);
            }
        }
        QString caption;
        if (complete) {
            complete = reader.readText(text);
            if (complete) {
                checkLength("caption");
                caption = trimmedCaption(text);
            }
        }

        // Placement by level: equal -> next sibling of Q, deeper (by any amount) -> last child of
        // Q, shallower -> climb from Q until the real level is not above the file's level.
        CatalogueNode *node;
        if (level == previousLevel) {
            node = tree.addSibling(current, caption, imageIndex);
        } else if (level > previousLevel) {
            node = tree.addChild(current, caption, imageIndex);
            if (current)
                ++currentDepth;
        } else {
            while (current && level < previousLevel) {
                current = current->parent();
                currentDepth = current ? currentDepth - 1 : 0;
                previousLevel = currentDepth;
            }
            node = tree.addSibling(current, caption, imageIndex);
        }
        if (!current)
            currentDepth = 0;
        current = node;
        node->setData(std::move(record));
        // Only 1 means expanded. The flag stays with the node, so no separate list of nodes to
        // expand after the load is needed: the view expands them when it shows the tree.
        node->setExpanded(expanded == 1);
        previousLevel = level;
        ++result.recordsRead;

        if (!complete) {
            // A text that runs past the end: the node keeps an empty text and the reading stops.
            result.truncated = true;
            result.lastRecordCut = true;
            noteDamage(result, number, recordStart,
                       recordOf(number, result.declaredCount) + QStringLiteral(" cut off"));
            break;
        }
    }
    if (!result.truncated && reader.left() > 0)
        noteDamage(result, qint64(result.declaredCount) + 1, reader.offset(),
                   QStringLiteral("%1 bytes left over after record %2").arg(reader.left()).arg(result.declaredCount));
    tree.setSortMode(sortMode);
    return result;
}
