/*
 * Turns the DIB of one icon picture into an ARGB32 QImage. Header fields are checked first, then
 * the palette, colour rows and AND mask are located and the whole span is checked against the
 * buffer before any pixel is read. One pass fills the colours, and a second applies the mask
 * unless a 32-bit picture carries its own alpha.
 */
#include "shared/icons/IconDib.h"

#include "shared/icons/BoundedReader.h"

namespace icons
{

namespace
{

constexpr qsizetype infoHeaderSize = 40;
constexpr int maxSide = 1024; // icon directories cannot even name more than 256
constexpr quint32 uncompressed = 0;

qsizetype RowStride(int width, int bits)
{
    // Rows pad to whole 32-bit words: 20 pixels at 4 bits are 80 bits, rounded up to 96, so 12
    // bytes.
    return (qsizetype(width) * bits + 31) / 32 * 4;
}

} // namespace

QImage DecodeIconDib(const QByteArray &dib)
{
    const quint32 headerSize = U32(dib, 0);
    if (dib.size() < infoHeaderSize || headerSize < infoHeaderSize || headerSize > quint32(dib.size()))
        return {};
    const qint32 width = I32(dib, 4);
    const qint32 doubledHeight = I32(dib, 8);
    const int bits = U16(dib, 14);
    const quint32 compression = U32(dib, 16);
    const quint32 coloursUsed = U32(dib, 32);
    // The stored height counts colour rows and mask rows together, so it is even: a 32 × 32
    // picture stores 64.
    if (width < 1 || width > maxSide || doubledHeight < 2 || doubledHeight > 2 * maxSide || doubledHeight % 2 != 0)
        return {};
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) || compression != uncompressed)
        return {};
    const int height = doubledHeight / 2;

    // A colours-used field of 0 means a full palette of 1 << bits entries.
    const quint32 paletteSize = bits <= 8 ? (coloursUsed == 0 ? 1u << bits : coloursUsed) : 0;
    if (bits <= 8 && paletteSize > (1u << bits))
        return {};
    const qsizetype paletteAt = headerSize;
    const qsizetype colourAt = paletteAt + qsizetype(paletteSize) * 4;
    const qsizetype colourStride = RowStride(width, bits);
    const qsizetype maskAt = colourAt + colourStride * height;
    const qsizetype maskStride = RowStride(width, 1);
    // The mask ends the data, so this one check covers every row read below. With both sides
    // capped at 1024, these products cannot overflow.
    if (maskAt + maskStride * height > dib.size())
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(dib.constData());
    auto paletteColour = [&](quint32 index) -> QRgb {
        // A palette shorter than 1 << bits leaves some indices without an entry; they read as
        // black.
        if (index >= paletteSize)
            return qRgb(0, 0, 0);
        const uchar *entry = bytes + paletteAt + index * 4;
        return qRgb(entry[2], entry[1], entry[0]);
    };

    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const uchar *row = bytes + colourAt + colourStride * (height - 1 - y); // rows are stored bottom-up
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                line[x] = paletteColour((row[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                line[x] = paletteColour((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
                break;
            case 8:
                line[x] = paletteColour(row[x]);
                break;
            case 24:
                line[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                break;
            default:
                line[x] = qRgba(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]);
                anyAlpha = anyAlpha || row[x * 4 + 3] != 0;
            }
        }
    }

    // Pictures without alpha take their transparency from the AND mask.
    if (bits == 32 && anyAlpha)
        return image;
    for (int y = 0; y < height; ++y) {
        const uchar *row = bytes + maskAt + maskStride * (height - 1 - y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
            // Set mask bits make the pixel fully transparent. Clear ones force alpha to 255, which
            // also makes 32-bit pictures whose alpha bytes were all 0 opaque.
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace icons
