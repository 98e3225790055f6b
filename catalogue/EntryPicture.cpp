/*
 * Holds an entry picture either as picture text or as a graphic class with file data, converting
 * between them only when asked. text() builds the text from the graphic, readText() parses the
 * text into class and data, and decode() runs readText() and then a Qt image reader. Each step
 * runs at most once, guarded by a flag. Its result stays in the State shared by all copies, which
 * is why const methods can fill it.
 */
#include "catalogue/EntryPicture.h"

#include "catalogue/PictureText.h"
#include "catalogue/PngWriter.h"

#include <QBuffer>
#include <QImageReader>

namespace
{

const QLatin1StringView PngClass("TPngImage");
const QLatin1StringView IconClass("TIcon");
const QLatin1StringView BitmapClass("TBitmap");

// The Qt reader for a graphic class; null for classes this program cannot show.
const char *readerFormat(const QString &className)
{
    if (className == PngClass)
        return "png";
    if (className == IconClass)
        return "ico";
    if (className == BitmapClass)
        return "bmp";
    return nullptr;
}

// A look at the first bytes, so data of the wrong kind is not handed to a reader at all.
bool headerFits(const char *format, const QByteArray &data)
{
    // The fixed eight-byte PNG signature.
    if (qstrcmp(format, "png") == 0)
        return data.startsWith("\x89PNG\r\n\x1a\n");
    // The six-byte ICO header: a zero reserved word, then type 1.
    if (qstrcmp(format, "ico") == 0)
        return data.size() >= 6 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0;
    return data.startsWith("BM");
}

} // namespace

// textKnown: the picture text is in text or storedText; textRead: className and graphicData are
// filled; decoded: image was tried.
struct EntryPicture::State {
    QString text;
    QByteArray storage; // holds storedText
    QStringView storedText;
    bool textKnown = false;
    bool textRead = false;
    QString className;
    QByteArray graphicData;
    bool decoded = false;
    QImage image;
};

EntryPicture EntryPicture::fromText(const QString &pictureText)
{
    auto state = std::make_shared<State>();
    state->text = pictureText;
    state->textKnown = true;
    return EntryPicture(std::move(state));
}

EntryPicture EntryPicture::fromStoredText(QStringView pictureText, const QByteArray &storage)
{
    auto state = std::make_shared<State>();
    state->storage = storage;
    state->storedText = pictureText;
    state->textKnown = true;
    return EntryPicture(std::move(state));
}

EntryPicture EntryPicture::fromGraphic(const QString &className, const QByteArray &graphicData)
{
    auto state = std::make_shared<State>();
    // Class and data are given, so readText() never parses; text() builds the text on its first
    // call.
    state->textRead = true;
    state->className = className;
    state->graphicData = graphicData;
    return EntryPicture(std::move(state));
}

EntryPicture EntryPicture::fromNewImage(const QImage &image)
{
    // An empty class makes readerFormat return null, so hasGraphic() is false and text() is empty.
    if (image.isNull())
        return fromGraphic(QString(), QByteArray());
    return fromGraphic(PngClass, EncodePng24(ScaleToEntryPicture(image)));
}

QString EntryPicture::text() const
{
    if (!state->textKnown) {
        // A graphic of a class this program cannot show is not written at all.
        const char *format = readerFormat(state->className);
        if (format && headerFits(format, state->graphicData))
            state->text = PictureTextFromData(PictureDataFromGraphic(state->className, state->graphicData));
        // Set even when nothing was built, so an unreadable graphic is tried once and the text
        // stays empty.
        state->textKnown = true;
    }
    return state->storedText.isEmpty() ? state->text : state->storedText.toString();
}

void EntryPicture::readText() const
{
    if (state->textRead)
        return;
    // Marked first, so a text that fails is parsed only once; className and graphicData then stay
    // empty.
    state->textRead = true;
    QByteArray pictureData;
    const QStringView text = state->storedText.isEmpty() ? QStringView(state->text) : state->storedText;
    if (PictureDataFromText(text, pictureData))
        GraphicFromPictureData(pictureData, state->className, state->graphicData);
}

void EntryPicture::decode() const
{
    if (state->decoded)
        return;
    state->decoded = true;
    readText();
    const char *format = readerFormat(state->className);
    if (!format || !headerFits(format, state->graphicData))
        return;
    QBuffer buffer(&state->graphicData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the class's format is used, without guessing from the bytes; a failed read leaves the
    // image null for good, since decoded is already set.
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (reader.read(&image))
        state->image = std::move(image);
}

bool EntryPicture::hasGraphic() const
{
    decode();
    return !state->image.isNull();
}

QString EntryPicture::graphicClass() const
{
    readText();
    return state->className;
}

QByteArray EntryPicture::graphicData() const
{
    readText();
    return state->graphicData;
}

QImage EntryPicture::image() const
{
    decode();
    return state->image;
}
