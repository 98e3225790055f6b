#pragma once

#include <QByteArray>
#include <QList>

namespace icons
{

// What an icon directory says about one picture: the GRPICONDIRENTRY of a program's icon group or
// the ICONDIRENTRY of an icon file.
struct IconPicture {
    int width = 0;  // as stored: 0 means 256
    int height = 0; // as stored: 0 means 256
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    quint16 id = 0;     // group entries: the number of the RT_ICON resource
    quint32 bytes = 0;  // icon-file entries: size of the picture data
    quint32 offset = 0; // icon-file entries: where the picture data starts

    int side() const { return width == 0 ? 256 : width; }
    int pixelHeight() const { return height == 0 ? 256 : height; }
    // Colour bits; old directories leave the bit count 0 and give the palette size instead.
    int colourBits() const;
};

// The pictures of a GRPICONDIR (6-byte header, 14-byte entries ending in the icon number); empty
// when the directory is malformed or lists none.
QList<IconPicture> ParseIconGroup(const QByteArray &group);

// The pictures of an ICO file's ICONDIR (6-byte header, 16-byte entries with a 4-byte offset);
// empty when the directory is malformed or lists none. Picture data ranges are not checked here.
QList<IconPicture> ParseIconFileDirectory(const QByteArray &ico);

// Index of the picture the Windows shell shows at `size` pixels: one of exactly that size with the
// most colour bits, else the smallest larger one, else the largest; -1 for an empty list.
qsizetype ChooseIconPicture(const QList<IconPicture> &pictures, int size);

// An ICO file holding the one picture `data` described by `picture`.
QByteArray SinglePictureIconFile(const IconPicture &picture, const QByteArray &data);

} // namespace icons
