/*
 * Tests thumbnail sizing, area-averaging reduction, and MakeThumbnail, EncodeJpeg and DecodeJpeg
 * on JPEG, PNG and Qt-read formats, including EXIF orientation, transparency and damaged or
 * oversized input. Helpers build the inputs: a two-colour picture, PNG bytes written by Qt, a JPEG
 * with a hand-made EXIF segment, and a PNG that has only a header. Since JPEG is lossy, colours
 * are checked with a per-channel tolerance, sampled at fractional positions of the thumbnail.
 */
#include "shared/PictureCodecs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace
{

// Two halves: red on the left, blue on the right.
QImage halves(int w, int h)
{
    // Fill blue first, then paint red over the left w / 2 columns. For an odd width the blue half
    // gets the extra column.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, w / 2, h, Qt::red);
    return image;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A JPEG with an EXIF APP1 segment holding only the orientation, big- or little-endian.
QByteArray withOrientation(const QByteArray &jpeg, int orientation, bool bigEndian)
{
    // TIFF header: byte-order mark ("MM" big-endian, "II" little-endian), the magic 42, and the
    // first IFD at offset 8, right after the header.
    QByteArray tiff = bigEndian ? QByteArray("MM\0\x2a\0\0\0\x08", 8) : QByteArray("II\x2a\0\x08\0\0\0", 8);
    // Writes the low 16 bits of v in the chosen byte order.
    auto u16 = [&](int v) {
        tiff.append(char(bigEndian ? v >> 8 : v & 0xFF));
        tiff.append(char(bigEndian ? v & 0xFF : v >> 8));
    };
    // A 32-bit value as two 16-bit halves, high half first for big-endian.
    auto u32 = [&](int v) { bigEndian ? (u16(v >> 16), u16(v & 0xFFFF)) : (u16(v & 0xFFFF), u16(v >> 16)); };
    u16(1);              // one entry
    u16(0x0112), u16(3); // orientation, SHORT
    // Count of values: one.
    u32(1);
    // A SHORT value sits left-justified in the 4-byte value field, padded with a zero SHORT.
    u16(orientation), u16(0);
    u32(0); // no next IFD
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1");
    // The segment length is big-endian and counts its own two bytes plus the body, but not the FF
    // E1 marker.
    segment += char((body.size() + 2) >> 8);
    segment += char((body.size() + 2) & 0xFF);
    // The APP1 segment goes right after the 2-byte SOI marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

QRgb at(const QImage &image, double fx, double fy)
{
    // Maps a fraction onto the last pixel index. For example 0.1 of a 128-wide image gives int(0.1
    // * 127) = 12.
    return image.pixel(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
}

// Tolerance of 40 per channel absorbs JPEG artefacts and blending at the colour boundary.
bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}

// A PNG whose header promises width x height, with only a few bytes of data after it.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    uchar dims[8];
    qToBigEndian(width, dims);
    qToBigEndian(height, dims + 4);
    ihdr += QByteArray(reinterpret_cast<const char *>(dims), 8);
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace set to 0.
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    uchar word[4];
    // Chunk length 13 = 8 bytes of dimensions + 5 bytes of format fields.
    qToBigEndian<quint32>(13, word);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += QByteArray(reinterpret_cast<const char *>(word), 4) + ihdr;
    // The PNG chunk CRC covers the type and the data, not the length word.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(ihdr.constData()), uInt(ihdr.size()))),
                          word);
    png += QByteArray(reinterpret_cast<const char *>(word), 4);
    // An IDAT chunk announcing 16 bytes, followed by 20 filler bytes that are not compressed image
    // data. No IEND follows.
    png += QByteArray("\0\0\0\x10IDAT", 8) + QByteArray(20, 'x');
    return png;
}

} // namespace

// Scaling keeps the aspect ratio with the longer side set to the maximum. For example 1024 x 768
// gives 768 * 128 / 1024 = 96, and 256 x 129 gives 64.5, truncated to 64. ScaleToFit itself may
// yield a zero side (1000 x 1 gives 128 x 0).
TEST(ScaleToFit, LongerSideBecomesTheMaximumHalvesToEven)
{
    struct Case {
        int w, h, maxSide, wantW, wantH;
    } cases[] = {
        {1024, 768, 128, 128, 96}, {200, 100, 128, 128, 64}, {256, 129, 128, 128, 64},  {129, 128, 128, 128, 127},
        {1000, 1, 128, 128, 0},    {100, 300, 96, 32, 96},   {128, 128, 128, 128, 128}, {3000, 4000, 128, 96, 128},
    };
    for (const Case &c : cases) {
        int w = c.w, h = c.h;
        // ScaleToFit rewrites w and h in place, so it works on copies of the row.
        ScaleToFit(c.maxSide, c.maxSide, w, h);
        EXPECT_EQ(QSize(w, h), QSize(c.wantW, c.wantH)) << c.w << " x " << c.h;
    }
    // Pictures that fit keep their size; nothing comes out empty.
    EXPECT_EQ(ThumbnailSizeFor({128, 128}, 128), QSize(128, 128));
    // ThumbnailSizeFor leaves fitting pictures alone and, unlike ScaleToFit, keeps at least 1
    // pixel: 1000 x 1 becomes 128 x 1.
    EXPECT_EQ(ThumbnailSizeFor({1, 50}, 128), QSize(1, 50));
    EXPECT_EQ(ThumbnailSizeFor({1000, 1}, 128), QSize(128, 1));
}

TEST(AreaReducer, EachTargetPixelIsTheMeanOfItsSourcePixels)
{
    // 4 x 2 reduced to 2 x 1, so each target pixel averages a 2 x 2 source block, taking one row
    // per addRow call.
    AreaReducer reducer({4, 2}, {2, 1});
    const quint32 top[] = {0xFF000000, 0xFF0000FF, 0xFFFF0000, 0xFFFF0000};
    const quint32 bottom[] = {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00};
    reducer.addRow(top);
    reducer.addRow(bottom);
    const QImage out = reducer.result();
    ASSERT_EQ(out.size(), QSize(2, 1));
    EXPECT_EQ(out.pixel(0, 0), qRgb(0, 0, 128)); // (0 + 255 + 0 + 255) / 4, rounded
    // The right block is red 255, 255, 0, 0 and green 0, 0, 255, 255, each averaging 127.5,
    // rounded to 128.
    EXPECT_EQ(out.pixel(1, 0), qRgb(128, 128, 0));
}

TEST(PictureCodecs, JpegAndPngBecomeThumbnailsOfTheRightSizeAndColours)
{
    const QImage picture = halves(1600, 1200);
    // The same picture goes through both encoders. The extension ".x" names neither format, so
    // success cannot depend on the extension.
    for (const auto &[name, bytes] : {std::pair{"jpeg", EncodeJpeg(picture)}, std::pair{"png", pngOf(picture)}}) {
        const Thumbnail thumb = MakeThumbnail(bytes, ".x", 128);
        ASSERT_FALSE(thumb.image.isNull()) << name;
        EXPECT_EQ(thumb.fullSize, QSize(1600, 1200)) << name;
        // 1600 x 1200 scaled to a longer side of 128 gives 128 x 96. fullSize keeps the undecoded
        // size.
        EXPECT_EQ(thumb.image.size(), QSize(128, 96)) << name;
        EXPECT_TRUE(near(at(thumb.image, 0.1, 0.5), Qt::red)) << name;
        EXPECT_TRUE(near(at(thumb.image, 0.9, 0.5), Qt::blue)) << name;
    }
}

TEST(PictureCodecs, ExifOrientationTurnsTheThumbnailUpright)
{
    // A 200 x 100 JPEG, red left and blue right, gets each orientation tag inserted in turn.
    const QByteArray jpeg = EncodeJpeg(halves(200, 100));
    // Stored: red left, blue right. Looked at: top-left, bottom-right and top-right corners.
    struct Case {
        int orientation;
        QSize full;
        QColor topLeft, bottomRight, topRight;
    } cases[] = {
        {1, {200, 100}, Qt::red, Qt::blue, Qt::blue},
        {3, {200, 100}, Qt::blue, Qt::red, Qt::red},
        {6, {100, 200}, Qt::red, Qt::blue, Qt::red}, // turned clockwise: red on top
        {8, {100, 200}, Qt::blue, Qt::red, Qt::blue},
    };
    // Both TIFF byte orders must give the same upright result.
    for (bool bigEndian : {false, true})
        for (const Case &c : cases) {
            const Thumbnail thumb = MakeThumbnail(withOrientation(jpeg, c.orientation, bigEndian), ".jpg", 128);
            ASSERT_FALSE(thumb.image.isNull());
            EXPECT_EQ(thumb.fullSize, c.full) << c.orientation;
            // The expected size follows the upright full size. For orientations 6 and 8, 100 x 200
            // gives 64 x 128.
            EXPECT_EQ(thumb.image.size(), ThumbnailSizeFor(c.full, 128)) << c.orientation;
            EXPECT_TRUE(near(at(thumb.image, 0.1, 0.1), c.topLeft)) << c.orientation;
            EXPECT_TRUE(near(at(thumb.image, 0.9, 0.9), c.bottomRight)) << c.orientation;
            EXPECT_TRUE(near(at(thumb.image, 0.9, 0.1), c.topRight)) << c.orientation;
        }
}

TEST(PictureCodecs, TransparencyLiesOnWhiteAndOtherFormatsGoThroughQt)
{
    QImage clear(40, 40, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const Thumbnail fromPng = MakeThumbnail(pngOf(clear), ".png", 128);
    ASSERT_FALSE(fromPng.image.isNull());
    // A fully transparent PNG comes out white, not black.
    EXPECT_EQ(fromPng.image.pixel(20, 20), qRgb(255, 255, 255));

    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    halves(300, 150).save(&buffer, "BMP");
    // BMP is read through Qt's readers. 300 x 150 scales to 128 x 64.
    const Thumbnail fromBmp = MakeThumbnail(bmp, ".bmp", 128);
    EXPECT_EQ(fromBmp.image.size(), QSize(128, 64));
    EXPECT_EQ(fromBmp.fullSize, QSize(300, 150));
}

TEST(PictureCodecs, DamagedAndHugePicturesGiveNoThumbnailOrAPartialOne)
{
    const QByteArray jpeg = EncodeJpeg(halves(800, 600));
    const QByteArray png = pngOf(halves(800, 600));
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *extension;
        // When true, the case may also give no thumbnail at all.
        bool mayShow; // a cut picture may still show its first rows
    } cases[] = {
        {"empty .jpg", {}, ".jpg", false},
        {"jpeg cut in half", jpeg.left(jpeg.size() / 2), ".jpg", true},
        {"jpeg header only", jpeg.left(20), ".jpg", false},
        {"png cut in half", png.left(png.size() / 2), ".png", false},
        {"png of 40000 x 40000", pngHeaderOnly(40000, 40000), ".png", false},
        {"png of 0 x 0", pngHeaderOnly(0, 0), ".png", false},
        {"noise named .bmp", QByteArray(3000, '\x5a'), ".bmp", false},
        {"noise named .gif", QByteArray("GIF89a") + QByteArray(100, '\xff'), ".gif", false},
    };
    for (const Case &c : cases) {
        const Thumbnail thumb = MakeThumbnail(c.bytes, c.extension, 128);
        if (!c.mayShow) {
            EXPECT_TRUE(thumb.image.isNull()) << c.name;
        } else if (!thumb.image.isNull()) {
            EXPECT_LE(thumb.image.width(), 128) << c.name;
        }
    }
    // Ten bytes are not enough for DecodeJpeg, while the full stream decodes at its stored size.
    EXPECT_TRUE(DecodeJpeg(jpeg.left(10)).isNull());
    EXPECT_EQ(DecodeJpeg(jpeg).size(), QSize(800, 600));
}
