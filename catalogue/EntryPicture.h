#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>

#include <memory>

// The picture of a catalogue entry, as the image control of the Windows program held it: a graphic
// of class "TPngImage", "TIcon" or "TBitmap" with the graphic's file data.
//
// A picture made from a picture text (a catalogue being loaded) keeps that text and gives it back
// unchanged, so an untouched picture is written back byte for byte; the text is read and the image
// decoded only when first asked for. A text that cannot be shown (not hex, an odd digit count, an
// unknown graphic class, a broken image) makes a picture without graphic: hasGraphic() is false and
// image() is null, but the text is still kept, so a load and save loses nothing.
class EntryPicture
{
public:
    static constexpr int NewPictureSize = 32;

    // Keeps `pictureText` as it is; nothing is decoded yet.
    static EntryPicture fromText(const QString &pictureText);
    // The same for a text that lies inside `storage` (a catalogue file image): the picture keeps a
    // reference to the storage instead of a copy of the text, which keeps loading fast.
    static EntryPicture fromStoredText(QStringView pictureText, const QByteArray &storage);
    // A graphic of the given class ("TPngImage": PNG file, "TIcon": ICO file, "TBitmap": BMP file).
    static EntryPicture fromGraphic(const QString &className, const QByteArray &graphicData);
    // The picture of a new entry: `image` stretched to 32 x 32 over white, stored as a 24-bit PNG.
    // A null image gives a picture without graphic.
    static EntryPicture fromNewImage(const QImage &image);

    // The picture text: the loaded text unchanged, else the form-file text of the graphic (empty
    // when the graphic is not a PNG, ICO or BMP file).
    QString text() const;

    bool hasGraphic() const;
    // Empty when the picture text cannot be read.
    QString graphicClass() const;
    QByteArray graphicData() const;
    // Null when there is no graphic that decodes.
    QImage image() const;

private:
    struct State;
    explicit EntryPicture(std::shared_ptr<State> state) : state(std::move(state)) {}
    void readText() const;
    void decode() const;

    // Shared between copies: an entry dialog's copy of a picture costs nothing and decodes once.
    // The state only ever fills its caches; nothing about the picture changes after creation.
    std::shared_ptr<State> state;
};
