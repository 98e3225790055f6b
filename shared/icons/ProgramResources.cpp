/*
 * Finds resources in a PE program. The constructor parses the headers and section table once,
 * keeping the resource directory's RVA and each section's mapping; readAt turns later RVAs into
 * file offsets through those sections. resource walks the type, name and language levels and reads
 * the data of the first language. When the headers fail, program is false and every lookup returns
 * empty.
 */
#include "shared/icons/ProgramResources.h"

#include <algorithm>

namespace icons
{

namespace
{

constexpr qint64 dosHeaderSize = 64;
constexpr qint64 peOffsetField = 0x3C;
constexpr qint64 coffHeaderSize = 24; // "PE\0\0" and the file header
constexpr qint64 sectionHeaderSize = 40;
constexpr quint16 pe32Magic = 0x10B;
constexpr quint16 pe32PlusMagic = 0x20B;
constexpr int resourceDirectoryIndex = 2;
constexpr quint32 highBit = 0x80000000u;
// Far more than any program has in one directory level; keeps hostile counts from costing time.
constexpr int maxDirectoryEntries = 16384;
// Icon pictures and groups are small; a larger "resource" is a broken size field.
constexpr quint32 maxResourceSize = 8 * 1024 * 1024;

} // namespace

ProgramResources::ProgramResources(QIODevice &device) : reader(device)
{
    program = readHeaders();
}

bool ProgramResources::readHeaders()
{
    QByteArray dos;
    if (!reader.read(0, dosHeaderSize, dos) || !dos.startsWith("MZ"))
        return false;
    // The DOS header's field at 0x3C gives the file offset of the PE signature.
    const qint64 peOffset = U32(dos, peOffsetField);
    QByteArray coff;
    if (!reader.read(peOffset, coffHeaderSize, coff) || !coff.startsWith(QByteArrayLiteral("PE\0\0")))
        return false;
    const int sectionCount = U16(coff, 6);
    const int optionalSize = U16(coff, 20);
    QByteArray optional;
    // An optional header of length 0 reads as empty, so its magic reads as 0 and is refused.
    if (!reader.read(peOffset + coffHeaderSize, optionalSize, optional))
        return false;
    qsizetype countField = 0, directoriesField = 0;
    switch (U16(optional, 0)) {
    case pe32Magic:
        countField = 92;
        directoriesField = 96;
        break;
    case pe32PlusMagic:
        // PE32+ puts these fields 16 bytes later than PE32.
        countField = 108;
        directoriesField = 112;
        break;
    default:
        return false;
    }
    const qsizetype resourceField = directoriesField + resourceDirectoryIndex * 8;
    if (optional.size() < countField + 4)
        return false;
    // Entry 2 exists only when the directory count exceeds 2, and a size of 0 means there are no
    // resources; in either case resourceRva is not set here.
    if (U32(optional, countField) > resourceDirectoryIndex && optional.size() >= resourceField + 8 &&
        U32(optional, resourceField + 4) != 0)
        resourceRva = U32(optional, resourceField);

    QByteArray table;
    // This is at most 65535 × 40 bytes, which is within the reader's piece limit.
    if (!reader.read(peOffset + coffHeaderSize + optionalSize, qint64(sectionCount) * sectionHeaderSize, table))
        return false;
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype at = i * sectionHeaderSize;
        const quint32 virtualSize = U32(table, at + 8);
        const quint32 rawSize = U32(table, at + 16);
        // Past its virtual size the file's data is not part of the loaded section.
        const quint32 mapped = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
        sections.append({U32(table, at + 12), mapped, U32(table, at + 20)});
    }
    return true;
}

bool ProgramResources::readAt(quint32 rva, quint32 length, QByteArray &out)
{
    for (const Section &section : sections) {
        // The whole range must lie in one section. The sum is taken in 64 bits so it cannot wrap.
        if (rva >= section.virtualAddress &&
            quint64(rva) + length <= quint64(section.virtualAddress) + section.mappedSize)
            return reader.read(qint64(section.rawPointer) + (rva - section.virtualAddress), length, out);
    }
    return false;
}

QList<ProgramResources::Entry> ProgramResources::directory(quint32 offset)
{
    const quint64 rva = quint64(resourceRva) + offset;
    QByteArray header;
    // The bound keeps rva + 16 within 32 bits for the table read below.
    if (rva > 0xFFFFFFF0u || !readAt(quint32(rva), 16, header))
        return {};
    // The named and numbered entry counts are added, since both kinds share one table of 8-byte
    // entries.
    const int count = U16(header, 12) + U16(header, 14);
    QByteArray table;
    if (count > maxDirectoryEntries || !readAt(quint32(rva + 16), quint32(count) * 8, table))
        return {};
    QList<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const quint32 name = U32(table, i * 8);
        const quint32 target = U32(table, i * 8 + 4);
        // A set high bit in the name marks a string name, which numbered never matches. In the
        // target it marks a subdirectory, and the remaining bits are an offset from the resource
        // directory's start.
        entries.append({(name & highBit) != 0, quint16(name), (target & highBit) != 0, target & ~highBit});
    }
    return entries;
}

QByteArray ProgramResources::data(quint32 offset)
{
    const quint64 rva = quint64(resourceRva) + offset;
    QByteArray entry;
    if (rva > 0xFFFFFFF0u || !readAt(quint32(rva), 16, entry))
        return {};
    // A data entry holds the data's RVA at 0, counted from the image base rather than from the
    // resource directory, and its size at 4.
    const quint32 size = U32(entry, 4);
    QByteArray bytes;
    if (size == 0 || size > maxResourceSize || !readAt(U32(entry, 0), size, bytes))
        return {};
    return bytes;
}

QByteArray ProgramResources::resource(quint16 type, std::optional<quint16> id)
{
    if (!program || resourceRva == 0)
        return {};
    auto numbered = [](const QList<Entry> &entries, quint16 wanted) {
        return std::find_if(entries.cbegin(), entries.cend(),
                            [wanted](const Entry &e) { return !e.named && e.id == wanted; });
    };
    // Three levels, no more: a directory that points back at itself or at a parent ends as a
    // directory where data is expected.
    const QList<Entry> types = directory(0);
    const auto typeEntry = numbered(types, type);
    if (typeEntry == types.cend() || !typeEntry->directory)
        return {};
    // Windows keeps each level sorted, named entries before numbered ones: the stored order is the
    // order the shell enumerates.
    const QList<Entry> names = directory(typeEntry->offset);
    // Without an id, the first name entry is taken, which is the first group in stored order.
    const auto nameEntry = id ? numbered(names, *id) : names.cbegin();
    if (nameEntry == names.cend() || !nameEntry->directory)
        return {};
    const QList<Entry> languages = directory(nameEntry->offset);
    // The first language's entry must be data, not another directory.
    if (languages.isEmpty() || languages.first().directory)
        return {};
    return data(languages.first().offset);
}

QByteArray ProgramResources::first(quint16 type)
{
    return resource(type, std::nullopt);
}

QByteArray ProgramResources::find(quint16 type, quint16 id)
{
    return resource(type, id);
}

bool IsProgramFile(QIODevice &device)
{
    // Parses the headers, seeking the device, and keeps nothing.
    return ProgramResources(device).isProgram();
}

} // namespace icons
