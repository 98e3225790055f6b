#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// Reading pictures into thumbnails and the thumbnails' own JPEG form. JPEG goes through
// libjpeg-turbo, decoded at the smallest DCT scale that still covers the thumbnail; PNG through
// libpng, row by row; BMP, GIF, ICO and TIFF through Qt's readers. Every picture is reduced by area
// averaging, turned upright by its EXIF orientation, and laid on white where it is transparent.
// Nothing here throws; damaged input gives a null image.

// Pictures with more pixels are refused before any pixel is decoded.
inline constexpr qint64 MaxPicturePixels = 150'000'000;

// Fits w x h into maxW x maxH keeping the proportion: the larger of w / maxW and h / maxH, held as
// a 32-bit float, divides both sides, which are then rounded with halves to even. 1024 x 768 into
// 128 x 128 gives 128 x 96; 256 x 129 gives 128 x 64. A side may come out 0 (1000 x 1 gives 128 x 0).
void ScaleToFit(int maxW, int maxH, int &w, int &h);

// The largest sides of a thumbnail of a w x h picture (ScaleToFit applied when the picture is
// larger than `maxSide` in either direction); at least 1 x 1.
QSize ThumbnailSizeFor(QSize picture, int maxSide);

struct Thumbnail {
    QImage image;   // RGB32, at most maxSide x maxSide; null when the picture could not be read
    QSize fullSize; // the upright picture's size
};

// The thumbnail of the picture in `bytes`; `extension` (".jpg", ".png", ...) names the format when
// the bytes do not.
Thumbnail MakeThumbnail(const QByteArray &bytes, const QString &extension, int maxSide);
// The same for a file (mapped, not copied, when it can be).
Thumbnail MakeThumbnailOfFile(const QString &path, int maxSide);

// Baseline JPEG, 24-bit colour, quality 90 by default. Empty when the image is null or cannot be
// encoded.
QByteArray EncodeJpeg(const QImage &image, int quality = 90);
// A JPEG (of any size up to MaxPicturePixels) at full size; null when it cannot be decoded.
QImage DecodeJpeg(const QByteArray &bytes);

// The EXIF orientation (1 to 8) in a JPEG's APP1 segment data (the bytes after the marker's
// length word); 1 when there is none or it cannot be read.
int ExifOrientation(const QByteArray &app1);
// `image` turned by an EXIF orientation.
QImage Upright(const QImage &image, int orientation);

// Area-averaging reduction of RGB32 rows to `target`: each target pixel is the mean of the source
// pixels that fall into it. Rows come one after the other, so a picture never needs to be held whole.
class AreaReducer
{
public:
    AreaReducer(QSize source, QSize target);
    // One source row of `source.width()` pixels, 0xAARRGGBB each (alpha ignored).
    void addRow(const quint32 *row);
    // The target image; rows never given count as white.
    QImage result();

private:
    void flushRow();

    QSize source, target;
    std::vector<int> columnOf;   // target column of each source column
    std::vector<quint64> sums;   // red, green, blue per target column of the current target row
    std::vector<quint32> counts; // source pixels per target column of the current target row
    int sourceRow = 0;
    int targetRow = 0;
    QImage image;
};
