/*
 * Parses a 32-bit .res file into a list of record headers when it is constructed, and reads a
 * record's data only when asked. The constructor runs scan(). scan checks the leading empty
 * record, then walks the DWORD-aligned records one by one: it parses each header's type and name
 * fields and checks that the record's data lies inside the file. Any failure clears the list and
 * leaves the file invalid, so first and find then return nothing. first picks among the records of
 * a type by name or number, find takes the first numbered match in file order, and both go through
 * data(), which caps the size before reading.
 */
#include "shared/icons/ResourceFile.h"

namespace icons
{

namespace
{

// The leading record has no data and a 32-byte header whose type and name are both numbered 0;
// scan rejects a file whose first 16 bytes say otherwise.
constexpr qint64 emptyRecordSize = 32;
constexpr qint64 minHeaderSize = 32;   // two numbered names and the fixed fields
constexpr qint64 maxHeaderSize = 8192; // names of a few thousand characters
constexpr qint64 fixedTailSize = 16;   // DataVersion, MemoryFlags, LanguageId, Version, Characteristics
constexpr int maxRecords = 1 << 17;
constexpr quint32 maxResourceSize = 8 * 1024 * 1024;

qint64 AlignToDword(qint64 value)
{
    // Rounds up to a multiple of 4, for example 45 to 48, while 48 stays 48.
    return (value + 3) & ~qint64(3);
}

// A name field: 0xFFFF and a number, or a zero-terminated UTF-16 text. Moves `at` past it.
bool ReadNameField(const QByteArray &header, qsizetype &at, bool &named, quint16 &id, QString &name)
{
    if (U16(header, at) == 0xFFFF) {
        // A numbered field needs 4 bytes: the 0xFFFF marker and the 16-bit number after it.
        if (at + 4 > header.size())
            return false;
        named = false;
        id = U16(header, at + 2);
        at += 4;
        return true;
    }
    named = true;
    // Looks for the zero terminator in 2-byte steps; a text that runs to the end of the header
    // without one makes the whole file invalid.
    for (qsizetype end = at; end + 2 <= header.size(); end += 2) {
        if (U16(header, end) == 0) {
            // The length counts UTF-16 units, for example at 8 and terminator at 18 give 5
            // characters.
            name = QString::fromUtf16(reinterpret_cast<const char16_t *>(header.constData() + at), (end - at) / 2);
            at = end + 2;
            return true;
        }
    }
    return false;
}

} // namespace

ResourceFile::ResourceFile(QIODevice &device) : reader(device)
{
    valid = scan();
    if (!valid)
        records.clear();
}

bool ResourceFile::scan()
{
    QByteArray empty;
    if (!reader.read(0, emptyRecordSize, empty) || U32(empty, 0) != 0 || U32(empty, 4) != emptyRecordSize ||
        U32(empty, 8) != 0x0000FFFF || U32(empty, 12) != 0x0000FFFF)
        return false;

    qint64 offset = emptyRecordSize;
    for (int count = 0; offset < reader.size(); ++count) {
        QByteArray sizes;
        if (count >= maxRecords || !reader.read(offset, 8, sizes))
            return false;
        const quint32 dataSize = U32(sizes, 0);
        const quint32 headerSize = U32(sizes, 4);
        QByteArray header;
        // The header is read again from the record start, including its two size fields, which is
        // why name parsing starts at offset 8.
        if (headerSize < minHeaderSize || headerSize > maxHeaderSize || !reader.read(offset, headerSize, header))
            return false;

        Record record;
        bool typeNamed = false;
        QString typeName;
        qsizetype at = 8;
        // The fixed tail starts at the DWORD boundary after the name, for example name ending at
        // 14 gives 16 + 16 = 32, which still fits the smallest header.
        if (!ReadNameField(header, at, typeNamed, record.type, typeName) ||
            !ReadNameField(header, at, record.named, record.id, record.name) ||
            AlignToDword(at) + fixedTailSize > headerSize)
            return false;

        record.dataOffset = offset + headerSize;
        record.dataSize = dataSize;
        // Written as file size minus data size so the check cannot overflow the way offset plus
        // size could.
        if (record.dataOffset > reader.size() - qint64(dataSize))
            return false;
        // Records with a named type are still walked and checked, only not kept.
        if (!typeNamed)
            records.append(record);
        // For example data at 64 with 10 bytes puts the next record at 76.
        offset = AlignToDword(record.dataOffset + dataSize);
    }
    return true;
}

QByteArray ResourceFile::data(const Record &record)
{
    QByteArray bytes;
    if (record.dataSize == 0 || record.dataSize > maxResourceSize ||
        !reader.read(record.dataOffset, record.dataSize, bytes))
        return {};
    return bytes;
}

QByteArray ResourceFile::first(quint16 type)
{
    const Record *best = nullptr;
    auto before = [](const Record &a, const Record &b) {
        if (a.named != b.named)
            return a.named;
        if (a.named)
            return a.name.toUpper() < b.name.toUpper();
        return a.id < b.id;
    };
    for (const Record &record : records) {
        // Only a strictly smaller record replaces the best one, so on ties the earlier record in
        // the file wins.
        if (record.type == type && (!best || before(record, *best)))
            best = &record;
    }
    return best ? data(*best) : QByteArray();
}

QByteArray ResourceFile::find(quint16 type, quint16 id)
{
    for (const Record &record : records) {
        if (record.type == type && !record.named && record.id == id)
            return data(record);
    }
    return {};
}

} // namespace icons
