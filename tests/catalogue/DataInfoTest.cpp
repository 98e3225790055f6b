/*
 * Tests the record text of a catalogue entry and the picture text it may carry. A record is its
 * fields joined by U+0001: project file, development version, framework, note, then an optional
 * picture text; TextToDataInfo and DataInfoToText convert between that text and TDataInfo. The
 * picture text is a form-file object block whose Picture.Data holds hex digits of the class name,
 * led by its length, and the graphic bytes; TextToImage, ImageToText and PictureDataFromText read
 * and write it. EntryPicture::fromNewImage turns any image into a new 32 by 32 PNG through
 * EncodePng24.
 */
#include "catalogue/DataInfo.h"
#include "catalogue/PictureText.h"
#include "catalogue/PngWriter.h"
#include "tests/catalogue/CatalogueBytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

using namespace catalogue_bytes;

namespace
{

// Field separator of the record text.
const QChar Sep(0x0001);

QByteArray fixturePng()
{
    // The fixture folder is a path prefix given by the build.
    return readFile(QStringLiteral(QUARN_FIXTURES "/catalogue/entry32.png"));
}

// Encodes the image in memory in the named format; the bytes are empty if encoding fails, which
// the round-trip test asserts against.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage sample(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    return image;
}

} // namespace

TEST(DataInfo, RecordTextFieldsAndOrder)
{
    // A fifth field that is not blank gives TI, even when it is no readable picture, as "x" shows;
    // blank text gives none, and missing trailing fields read as empty.
    const struct {
        QString text;
        QString projFile, devVersion, frameWork, info;
        bool picture;
    } cases[] = {
        {recordText({"P", "D", "F", "I"}), "P", "D", "F", "I", false},
        {recordText({"P", "D", "F", ""}), "P", "D", "F", "", false}, // ends with U+0001
        {recordText({"P", "D"}), "P", "D", "", "", false},           // missing fields are empty
        {QStringLiteral("P"), "P", "", "", "", false},
        {recordText({"", "", "VCL", "x"}), "", "", "VCL", "x", false}, // empty leading fields stay in place
        {recordText({"P", "D", "F", "I", windowsPictureText("TPngImage", fixturePng())}), "P", "D", "F", "I", true},
        {recordText({"P", "D", "F", "I", "  \r\n"}), "P", "D", "F", "I", false},   // blank picture text: none
        {recordText({"P", "D", "F", "I\x02", "x"}), "P", "D", "F", "I\x02", true}, // inner fields untrimmed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto info = TextToDataInfo(c.text);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->ProjFile, c.projFile);
        EXPECT_EQ(info->DevVersion, c.devVersion);
        EXPECT_EQ(info->FrameWork, c.frameWork);
        EXPECT_EQ(info->Info, c.info);
        EXPECT_EQ(bool(info->TI), c.picture);
    }
    // Empty or whitespace-only text gives no record, and a null record writes empty text.
    EXPECT_FALSE(TextToDataInfo(QString()));
    EXPECT_FALSE(TextToDataInfo(QStringLiteral(" \t\r\n")));
    EXPECT_TRUE(DataInfoToText(nullptr).isEmpty());
}

TEST(DataInfo, TextRoundTripWritesFrameWorkBeforeInfo)
{
    TDataInfo info;
    info.ProjFile = QStringLiteral("C:\\P\\A.dproj");
    info.DevVersion = QStringLiteral("Delphi 12 Athens");
    info.FrameWork = QStringLiteral("FMX");
    // setNote turns each CRLF into U+0002, so the note stays within one field.
    info.setNote(QStringLiteral("line 1\r\nline 2\r\n"));
    EXPECT_EQ(info.Info, QStringLiteral("line 1\x02line 2\x02"));
    // Fields are written in the order ProjFile, DevVersion, FrameWork, Info, with no separator
    // after the last field when there is no picture.
    EXPECT_EQ(DataInfoToText(&info),
              QStringLiteral("C:\\P\\A.dproj") + Sep + "Delphi 12 Athens" + Sep + "FMX" + Sep + "line 1\x02line 2\x02");

    info.TI = EntryPicture::fromGraphic(QStringLiteral("TPngImage"), fixturePng());
    const QString text = DataInfoToText(&info);
    // Reading back and writing again must give the same text and the same graphic bytes.
    const auto back = TextToDataInfo(text);
    ASSERT_TRUE(back && back->TI);
    EXPECT_EQ(back->Info, info.Info);
    EXPECT_EQ(back->TI->graphicData(), fixturePng());
    EXPECT_EQ(DataInfoToText(back.get()), text);

    // Clearing the copy's note must leave the original alone, and the copy still has the picture.
    TDataInfo copy = *back; // the entry dialog works on a copy
    copy.Info.clear();
    EXPECT_EQ(back->Info, info.Info);
    EXPECT_TRUE(copy.hasPicture());
}

TEST(PictureText, FormFileLayout)
{
    const QByteArray png = fixturePng();
    const QString text = ImageToText(EntryPicture::fromGraphic(QStringLiteral("TPngImage"), png));
    ASSERT_TRUE(text.endsWith(QLatin1String("\r\n")));
    // Split on CRLF; the check that follows makes sure no bare LF is left.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    EXPECT_FALSE(text.chopped(2).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral("object TImage"));
    EXPECT_EQ(lines[1], QStringLiteral("  Picture.Data = {"));
    EXPECT_EQ(lines.last(), QStringLiteral("end"));

    QString hex;
    // Each data line starts with four spaces and holds 64 upper-case hex digits, except the last,
    // which may be shorter and ends with the closing brace.
    for (int i = 2; i < lines.size() - 1; ++i) {
        const bool lastData = i == lines.size() - 2;
        const QString line = lines[i];
        ASSERT_TRUE(line.startsWith(QLatin1String("    "))) << i;
        const QString digits = lastData ? line.mid(4).chopped(1) : line.mid(4);
        if (lastData)
            EXPECT_TRUE(line.endsWith(QLatin1Char('}')));
        else
            EXPECT_EQ(digits.size(), 64) << i;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(digits).hasMatch()) << i;
        hex += digits;
    }
    // The joined digits decode to a length byte, 9 for TPngImage, the class name, then the PNG
    // bytes unchanged.
    EXPECT_EQ(QByteArray::fromHex(hex.toLatin1()), QByteArray("\x09TPngImage") + png);
}

TEST(PictureText, GraphicClassesRoundTrip)
{
    const QImage image = sample(16, 16);
    const struct {
        const char *className;
        QByteArray graphic;
    } cases[] = {
        {"TPngImage", fixturePng()},
        {"TIcon", encoded(image, "ICO")},
        {"TBitmap", encoded(image, "BMP")},
    };
    // Each class must read back with the same class and bytes, give a decodable image, and write
    // the same text again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.className);
        ASSERT_FALSE(c.graphic.isEmpty());
        const QString text = EntryPicture::fromGraphic(QLatin1String(c.className), c.graphic).text();
        const auto picture = TextToImage(text);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->graphicClass(), QLatin1String(c.className));
        EXPECT_EQ(picture->graphicData(), c.graphic);
        EXPECT_TRUE(picture->hasGraphic());
        EXPECT_FALSE(picture->image().isNull());
        EXPECT_EQ(picture->text(), text);
    }

    // A bitmap's Picture.Data carries the byte count before the BMP file.
    const QByteArray bmp = encoded(image, "BMP");
    QByteArray data;
    ASSERT_TRUE(PictureDataFromText(EntryPicture::fromGraphic(QStringLiteral("TBitmap"), bmp).text(), data));
    QByteArray count;
    // The count sits between the class name and the BMP file, written the way putInt writes it.
    putInt(count, bmp.size());
    EXPECT_EQ(data, QByteArray("\x07TBitmap") + count + bmp);
}

TEST(PictureText, ReadsWindowsTextsWithOtherProperties)
{
    // The helper's text carries other properties next to Picture.Data.
    const QString text = windowsPictureText("TPngImage", fixturePng());
    ASSERT_TRUE(text.contains(QLatin1String("Left = 8")));
    const auto picture = TextToImage(text);
    ASSERT_TRUE(picture && picture->hasGraphic());
    EXPECT_EQ(picture->image().size(), QSize(32, 32));
    EXPECT_EQ(picture->image().pixelColor(16, 16), QColor(200, 30, 30));
    EXPECT_EQ(picture->text(), text); // kept as it was, properties and all
}

TEST(PictureText, UnreadableTextsGiveNoPictureButAreKept)
{
    const QByteArray png = fixturePng();
    // Each case below breaks this good text, or builds one from bad data.
    QString good = windowsPictureText("TPngImage", png);
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"not hex", QString(good).replace(good.indexOf(QLatin1String("4E47")), 2, QStringLiteral("ZZ"))},
        {"odd digit count", QString(good).replace(QLatin1String("}"), QLatin1String("A}"))},
        {"unknown class", windowsPictureText("TJPEGImage", png)},
        {"broken png", windowsPictureText("TPngImage", png.left(40))},
        {"png data under the icon class", windowsPictureText("TIcon", png)},
        {"bitmap count beyond the data", windowsPictureText("TBitmap", QByteArray("\xFF\xFF\0\0BM", 6))},
        {"no Picture.Data", QStringLiteral("object TImage\r\n  Left = 1\r\nend\r\n")},
        {"block not closed", QString(good).remove(QLatin1Char('}'))},
        {"empty block", QStringLiteral("object TImage\r\n  Picture.Data = {}\r\nend\r\n")},
        {"class name longer than the data", QStringLiteral("object TImage\r\n  Picture.Data = {FF4142}\r\nend\r\n")},
        {"plain words", QStringLiteral("hello")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = TextToImage(c.text);
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->hasGraphic());
        EXPECT_TRUE(picture->image().isNull());
        // An unreadable text still gives a picture object, one without a graphic, and keeps the
        // text exactly, so saving writes it back unchanged.
        EXPECT_EQ(picture->text(), c.text);

        // In a record, an unreadable picture leaves the other fields in place and counts as no
        // picture.
        const auto info = TextToDataInfo(recordText({"P", "D", "VCL", "", c.text}));
        ASSERT_TRUE(info);
        EXPECT_FALSE(info->hasPicture());
        EXPECT_EQ(info->FrameWork, QStringLiteral("VCL"));
    }
    // Blank text gives no picture object at all, unlike unreadable text.
    EXPECT_FALSE(TextToImage(QStringLiteral(" \r\n")));
}

TEST(PngWriter, NewPicturesAre32By32RgbPngs)
{
    // A 100 by 50 image: the left half opaque blue, the right half transparent.
    QImage source(100, 50, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.fillRect(QRect(0, 0, 50, 50), QColor(0, 0, 255));
    }
    // Stretched to 32 by 32 and laid over white, which removes the alpha channel.
    const EntryPicture picture = EntryPicture::fromNewImage(source);
    EXPECT_EQ(picture.graphicClass(), QStringLiteral("TPngImage"));
    const QByteArray png = picture.graphicData();
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // IHDR: width, height, bit depth 8, colour type 2 (RGB, no alpha).
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(png.mid(16, 10), QByteArray("\0\0\0\x20\0\0\0\x20\x08\x02", 10));

    const QImage image = picture.image();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_FALSE(image.hasAlphaChannel());
    // The left half of the source becomes the left 16 columns, so x = 4 is blue and x = 28 is
    // white.
    EXPECT_EQ(image.pixelColor(4, 16), QColor(0, 0, 255));      // stretched: left half blue
    EXPECT_EQ(image.pixelColor(28, 16), QColor(255, 255, 255)); // transparent right half over white

    // A null image gives no graphic and an empty text, and EncodePng24 gives no bytes.
    EXPECT_FALSE(EntryPicture::fromNewImage(QImage()).hasGraphic());
    EXPECT_TRUE(EntryPicture::fromNewImage(QImage()).text().isEmpty());
    EXPECT_TRUE(EncodePng24(QImage()).isEmpty());
}
