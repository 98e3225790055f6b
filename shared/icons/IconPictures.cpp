/*
 * Reads both icon directory forms, a program's icon group and an ICO file's header, into
 * IconPicture values. It picks the picture the shell would show at a given size and writes a
 * one-picture ICO file. Both parsers share the header check and the first twelve bytes of an
 * entry. They differ only in entry size and the last field, which is a resource number or a data
 * offset.
 */
#include "shared/icons/IconPictures.h"

#include "shared/icons/BoundedReader.h"

#include <QtEndian>

namespace icons
{

namespace
{

constexpr qsizetype directoryHeaderSize = 6;
constexpr qsizetype groupEntrySize = 14;
constexpr qsizetype fileEntrySize = 16;
constexpr quint16 iconType = 1; // 2 would be a cursor

// Both directories start alike: reserved 0, type 1, picture count.
int PictureCount(const QByteArray &directory, qsizetype entrySize)
{
    if (directory.size() < directoryHeaderSize || U16(directory, 0) != 0 || U16(directory, 2) != iconType)
        return 0;
    const int count = U16(directory, 4);
    // The whole entry table must fit in the buffer: three group entries need 6 + 3 × 14 = 48
    // bytes.
    if (directoryHeaderSize + count * entrySize > directory.size())
        return 0;
    return count;
}

IconPicture CommonFields(const QByteArray &directory, qsizetype at)
{
    IconPicture picture;
    picture.width = U8(directory, at);
    picture.height = U8(directory, at + 1);
    // Byte 3 of an entry is reserved and skipped.
    picture.colourCount = U8(directory, at + 2);
    picture.planes = U16(directory, at + 4);
    picture.bitCount = U16(directory, at + 6);
    picture.bytes = U32(directory, at + 8);
    return picture;
}

void AppendLE16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendLE32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

int IconPicture::colourBits() const
{
    if (bitCount > 0)
        return bitCount;
    if (colourCount == 0)
        return 8; // 256 colours or more
    int bits = 1;
    // Gives the fewest bits whose palette holds the count: 16 colours give 4 bits, 17 give 5.
    while ((1 << bits) < colourCount)
        ++bits;
    return bits;
}

QList<IconPicture> ParseIconGroup(const QByteArray &group)
{
    QList<IconPicture> pictures;
    const int count = PictureCount(group, groupEntrySize);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = directoryHeaderSize + i * groupEntrySize;
        IconPicture picture = CommonFields(group, at);
        picture.id = U16(group, at + 12);
        pictures.append(picture);
    }
    return pictures;
}

QList<IconPicture> ParseIconFileDirectory(const QByteArray &ico)
{
    QList<IconPicture> pictures;
    const int count = PictureCount(ico, fileEntrySize);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = directoryHeaderSize + i * fileEntrySize;
        IconPicture picture = CommonFields(ico, at);
        picture.offset = U32(ico, at + 12);
        pictures.append(picture);
    }
    return pictures;
}

qsizetype ChooseIconPicture(const QList<IconPicture> &pictures, int size)
{
    // Lower rank wins: exact size first, then larger ones from the smallest up, then smaller ones
    // from the largest down; among equal sides the most colour bits, then the first listed.
    auto rank = [size](const IconPicture &picture) {
        const int side = picture.side();
        if (side == size)
            return qint64(0);
        if (side > size)
            return qint64(side);
        // At size 32, sides of 32, 48 and 16 rank 0, 48 and 999984, so a 48 beats a 16.
        return qint64(1000000) - side;
    };
    qsizetype best = -1;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // The first picture seeds the choice. A later one replaces it only when it is strictly
        // better, so ties keep the first listed.
        if (best < 0)
            best = i;
        else if (const qint64 r = rank(pictures[i]), b = rank(pictures[best]);
                 r < b || (r == b && pictures[i].colourBits() > pictures[best].colourBits()))
            best = i;
    }
    return best;
}

QByteArray SinglePictureIconFile(const IconPicture &picture, const QByteArray &data)
{
    // The data follows the 6-byte header and the single 16-byte entry, so it starts at offset 22.
    constexpr quint32 dataOffset = directoryHeaderSize + fileEntrySize;
    QByteArray ico;
    ico.reserve(dataOffset + data.size());
    AppendLE16(ico, 0);
    AppendLE16(ico, iconType);
    AppendLE16(ico, 1);
    // Sides are written as single bytes, so a 256-pixel side must come in as 0.
    ico.append(char(picture.width));
    ico.append(char(picture.height));
    ico.append(char(picture.colourCount));
    // The reserved byte.
    ico.append(char(0));
    AppendLE16(ico, quint16(picture.planes));
    AppendLE16(ico, quint16(picture.bitCount));
    AppendLE32(ico, quint32(data.size()));
    AppendLE32(ico, dataOffset);
    ico.append(data);
    return ico;
}

} // namespace icons
