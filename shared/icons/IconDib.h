#pragma once

#include <QByteArray>
#include <QImage>

namespace icons
{

// Decodes the DIB of an icon picture: a BITMAPINFOHEADER whose height counts the colour rows and
// the AND mask together, the palette (1, 4 and 8 bits), the bottom-up colour rows (1, 4, 8, 24 or
// 32 bits, uncompressed) and the 1-bit AND mask (set bits are transparent). 32-bit pictures carry
// their own alpha unless every alpha byte is 0. A null image for anything malformed.
QImage DecodeIconDib(const QByteArray &dib);

} // namespace icons
