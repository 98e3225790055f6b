// Icon files: decoding their pictures (PNG and DIB of every depth), their size, and making one
// from a picture.
#include "shared/icons/IconResources.h"

#include "IconTestSupport.h"

#include <gtest/gtest.h>

using namespace icon_test;

namespace
{

// The depth fixtures are 5 x 3 pictures: palette index (x + 2y) mod the palette size; palette
// colour i = (37i, 91i + 17, 255 - 23i) mod 256; 24 and 32 bits: (50x, 80y, 200). The diagonal
// x == y is transparent; in depth32.ico through alpha (with (4, 0) half transparent), in the others
// through the AND mask.
enum class Transparency { mask, alpha };

// Rebuilds the colour that each fixture holds at (x, y), following the layout described above. For
// example, 4 bits at (3, 1) gives palette index 5 and colour (185, 216, 140).
QColor ExpectedDepthPixel(int bits, Transparency transparency, int x, int y)
{
    QColor colour(x * 50, y * 80, 200);
    if (bits <= 8) {
        // The 8-bit fixture's palette holds 7 colours, not 256, so its indices wrap at 7.
        const int colours = bits == 1 ? 2 : bits == 4 ? 16 : 7;
        const int i = (x + 2 * y) % colours;
        colour = QColor((i * 37) & 255, (i * 91 + 17) & 255, (255 - i * 23) & 255);
    }
    // The diagonal is fully transparent at every depth, and this takes precedence over the
    // half-transparent pixel at (4, 0).
    if (x == y)
        colour.setAlpha(0);
    else if (transparency == Transparency::alpha && x == 4 && y == 0)
        colour.setAlpha(128);
    return colour;
}

} // namespace

TEST(ImageFromIconFile, DecodesEveryDepthWithItsMaskRowPaddingAndRowOrder)
{
    const struct {
        const char *file;
        int bits;
        Transparency transparency;
    } cases[] = {
        {"depth1.ico", 1, Transparency::mask},    {"depth4.ico", 4, Transparency::mask},
        {"depth8.ico", 8, Transparency::mask},    {"depth24.ico", 24, Transparency::mask},
        {"depth32.ico", 32, Transparency::alpha}, {"depth32-mask.ico", 32, Transparency::mask},
    };
    for (const auto &c : cases) {
        const QByteArray ico = readFixture(QString::fromLatin1(c.file));
        EXPECT_EQ(IconFileSize(ico), QSize(5, 3)) << c.file;
        const QImage image = ImageFromIconFile(ico);
        ASSERT_EQ(image.size(), QSize(5, 3)) << c.file;
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const QColor expected = ExpectedDepthPixel(c.bits, c.transparency, x, y);
                const QColor actual = image.pixelColor(x, y);
                EXPECT_EQ(actual.alpha(), expected.alpha()) << c.file << " at " << x << "," << y;
                // A fully transparent pixel's colour is not checked; only its alpha is.
                if (expected.alpha() > 0) {
                    EXPECT_EQ(actual.rgb(), expected.rgb()) << c.file << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ImageFromIconFile, TakesTheLargestPictureWhereverItIsListed)
{
    // several.ico lists 16 x 16 (32 bits), 48 x 48 (1 bit), 32 x 32 (PNG).
    const QByteArray ico = readFixture(QStringLiteral("several.ico"));
    // The largest picture is the second entry and has only 1 bit per pixel, so neither list order
    // nor depth decides which picture is chosen.
    EXPECT_EQ(IconFileSize(ico), QSize(48, 48));
    const QImage image = ImageFromIconFile(ico);
    ASSERT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(4, 5, 6));
}

// Each case writes one little-endian value of `width` bytes over the valid file. Header faults
// also make IconFileSize fail. Picture faults only make the decoded image null, and the
// directory's size is still reported.
TEST(ImageFromIconFile, BrokenFilesGiveNothing)
{
    // Faults patched into depth4.ico: one picture, its entry at 6, its DIB header at 22.
    const QByteArray valid = readFixture(QStringLiteral("depth4.ico"));
    ASSERT_FALSE(ImageFromIconFile(valid).isNull());
    const struct {
        const char *fault;
        qsizetype at;
        quint32 value;
        int width;
        bool directoryBroken; // else only the picture is
    } cases[] = {
        {"reserved word set", 0, 1, 2, true},
        {"a cursor", 2, 2, 2, true},
        {"no pictures", 4, 0, 2, true},
        {"more pictures than the file holds", 4, 0xFFFF, 2, true},
        {"data size zero", 6 + 8, 0, 4, true},
        {"data size beyond the end", 6 + 8, 0x10000, 4, true},
        {"data size huge", 6 + 8, 0xFFFFFFFF, 4, true},
        {"data offset beyond the end", 6 + 12, 0xFFFFFF00, 4, true},
        {"info header too small", 22, 12, 4, false},
        {"info header larger than the data", 22, 0x10000, 4, false},
        {"width zero", 22 + 4, 0, 4, false},
        {"width negative", 22 + 4, 0xFFFFFFFB, 4, false},
        {"width huge", 22 + 4, 0x7FFFFFFF, 4, false},
        {"height zero", 22 + 8, 0, 4, false},
        {"height odd", 22 + 8, 5, 4, false},
        {"height negative", 22 + 8, 0xFFFFFFFA, 4, false},
        {"height huge", 22 + 8, 0x7FFFFFFE, 4, false},
        {"16 bits", 22 + 14, 16, 2, false},
        {"no bits", 22 + 14, 0, 2, false},
        {"compressed", 22 + 16, 2, 4, false},
        {"palette larger than 4 bits allow", 22 + 32, 17, 4, false},
        {"taller than the data holds", 22 + 8, 8, 4, false},
    };
    for (const auto &c : cases) {
        QByteArray ico = valid;
        putLe(ico, c.at, c.value, c.width);
        EXPECT_TRUE(ImageFromIconFile(ico).isNull()) << c.fault;
        EXPECT_EQ(IconFileSize(ico).isValid(), !c.directoryBroken) << c.fault;
    }
}

TEST(ImageFromIconFile, EveryTruncationGivesNothing)
{
    QImage picture(7, 7, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const QByteArray &ico : {readFixture(QStringLiteral("depth4.ico")), readFixture(QStringLiteral("depth32.ico")),
                                  IconFileFromImage(picture)}) {
        ASSERT_FALSE(ImageFromIconFile(ico).isNull());
        for (qsizetype length = 0; length < ico.size(); ++length) {
            // Every proper prefix, down to an empty array, must give a null image and an invalid
            // size, whether the picture is a DIB or a PNG.
            EXPECT_TRUE(ImageFromIconFile(ico.left(length)).isNull()) << length;
            EXPECT_FALSE(IconFileSize(ico.left(length)).isValid()) << length;
        }
    }
}

TEST(ImageFromIconFile, BrokenPngPicturesGiveNothing)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QByteArray valid = IconFileFromImage(picture);
    ASSERT_FALSE(ImageFromIconFile(valid).isNull());

    QByteArray corrupt = valid;
    // Finds the PNG data chunk and flips eight bytes just past its name, so the PNG structure
    // stays in place while the compressed data no longer decodes.
    const qsizetype data = corrupt.indexOf("IDAT") + 6;
    for (qsizetype i = data; i < data + 8; ++i)
        corrupt[i] = char(~corrupt[i]);
    EXPECT_TRUE(ImageFromIconFile(corrupt).isNull());

    // A valid PNG wider than any icon is not decoded at all; the widest accepted is 1024.
    for (const int width : {1024, 1025, 30000}) {
        QImage line(width, 1, QImage::Format_ARGB32);
        line.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(line.save(&buffer, "PNG"));
        QByteArray ico = QByteArray::fromHex("0000010001000001000001002000") + QByteArray(8, '\0') + png;
        putLe(ico, 14, quint32(png.size()), 4);
        // Fills in the picture's data size and its offset 22, just past the one directory entry.
        // IconFileSize reports 256 x 1 from the directory whatever the PNG's own width is.
        putLe(ico, 18, 22, 4);
        EXPECT_EQ(IconFileSize(ico), QSize(256, 1));
        EXPECT_EQ(ImageFromIconFile(ico).width(), width <= 1024 ? width : 0) << width;
    }
}

TEST(IconFileFromImage, HoldsOnePngPictureThatDecodesToTheSameImage)
{
    QImage picture(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgba(x * 12, y * 25, 77, x == y ? 0 : (x < 5 ? 100 : 255)));
    const QByteArray ico = IconFileFromImage(picture);
    ASSERT_GT(ico.size(), 22);
    EXPECT_EQ(ico.left(6), QByteArray::fromHex("000001000100"));
    EXPECT_EQ(le32(ico, 18), 22u);
    EXPECT_EQ(le32(ico, 14), quint32(ico.size() - 22));
    EXPECT_TRUE(ico.mid(22).startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(IconFileSize(ico), QSize(20, 10));
    // The round trip is exact, including the partly transparent pixels (alpha 100 where x < 5) and
    // the fully transparent diagonal.
    EXPECT_EQ(ImageFromIconFile(ico), picture);

    // A null image gives an empty byte array rather than an icon file.
    EXPECT_TRUE(IconFileFromImage(QImage()).isEmpty());
}

TEST(IconFileFromImage, SizesUpTo256AndLargerPicturesScaledDown)
{
    const struct {
        QSize picture;
        QSize icon;
    } cases[] = {
        {{1, 1}, {1, 1}},         {{255, 3}, {255, 3}},     {{256, 256}, {256, 256}}, // stored as 0 in the directory
        {{600, 300}, {256, 128}}, {{100, 1000}, {25, 256}},
    };
    // Pictures larger than 256 are scaled to fit in 256 while keeping their shape: 600 x 300
    // becomes 256 x 128, and 100 x 1000 becomes 25 x 256 (25.6 is cut down to 25).
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QByteArray ico = IconFileFromImage(picture);
        EXPECT_EQ(IconFileSize(ico), c.icon);
        const QImage back = ImageFromIconFile(ico);
        EXPECT_EQ(back.size(), c.icon);
        EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::darkGreen));
    }
}
