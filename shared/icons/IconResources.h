#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

// Icons of Windows programs and resource files, kept as icon files (ICO data) the way the Windows
// image control keeps a "TIcon" graphic. Every reader takes bytes or a random-access device, reads
// only what it needs with bounds checks, and gives an empty result for anything malformed.

// The icon the Windows shell shows for a program (PE32 or PE32+ .exe/.dll): the first icon group in
// resource-directory order (named groups such as "MAINICON" before numbered ones), as an ICO file
// holding the one picture shown at `size` pixels (32 large, 16 small): one of exactly that size
// with the most colour bits, else the smallest larger one, else the largest. Empty when the file
// is no program, has no icon group, or anything is out of bounds.
QByteArray IconFileFromProgram(QIODevice &device, int size);

// The same for a 32-bit resource file (.res), its groups ordered as the linker will order them.
QByteArray IconFileFromResourceFile(QIODevice &device, int size);

// An ICO file with one PNG-compressed picture of `image` (scaled down to fit 256 x 256 when
// larger); empty for a null image.
QByteArray IconFileFromImage(const QImage &image);

// The largest picture of an ICO file (the one with the most colour bits among equal sizes, then
// the first), decoded from PNG or from a DIB with its AND mask, as ARGB32; null when the file or
// the picture is malformed.
QImage ImageFromIconFile(const QByteArray &ico);

// The size of that picture as the icon directory gives it (0 stands for 256); invalid when the
// directory is malformed or the picture lies outside the file.
QSize IconFileSize(const QByteArray &ico);
