/*
 * Converts between the form-file picture text and Picture.Data bytes, and between those bytes and
 * a graphic class name with its file data. Writing emits uppercase hex inside a fixed header and
 * footer; reading finds the property line, collects hex pairs up to the first "}" and ignores
 * everything else in the text.
 */
#include "catalogue/PictureText.h"

#include <QtEndian>

namespace
{

constexpr int BytesPerLine = 32; // 64 hex digits
const QLatin1StringView PropertyName("Picture.Data");
const QLatin1StringView BitmapClass("TBitmap");

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Start of the property's value: the name must open a line (after indentation), then "=" and "{".
qsizetype findDataBlock(QStringView text)
{
    qsizetype from = 0;
    while (true) {
        // Each miss resumes the search after the found name, so a "Picture.Data" that does not
        // open a line or lacks "= {" is skipped.
        const qsizetype at = text.indexOf(PropertyName, from);
        if (at < 0)
            return -1;
        from = at + PropertyName.size();
        qsizetype lineStart = at;
        while (lineStart > 0 && (text[lineStart - 1] == u' ' || text[lineStart - 1] == u'\t'))
            --lineStart;
        // Only spaces and tabs may precede the name on its line; a match at the very start of the
        // text also counts.
        if (lineStart > 0 && text[lineStart - 1] != u'\n' && text[lineStart - 1] != u'\r')
            continue;
        qsizetype pos = from;
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
            ++pos;
        if (pos >= text.size() || text[pos] != u'=')
            continue;
        ++pos;
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
            ++pos;
        if (pos >= text.size() || text[pos] != u'{')
            continue;
        return pos + 1;
    }
}

} // namespace

QString PictureTextFromData(const QByteArray &pictureData)
{
    static const char digits[] = "0123456789ABCDEF";
    // Data shorter than 32 bytes stays on the "{" line; longer data starts each run of 32 bytes on
    // a new indented line, so 40 bytes give one line of 64 digits and one of 16.
    const bool multiLine = pictureData.size() >= BytesPerLine;
    QString text;
    const qsizetype lines = pictureData.size() / BytesPerLine + 1;
    text.reserve(48 + pictureData.size() * 2 + lines * 6);
    text += QLatin1StringView("object TImage\r\n  Picture.Data = {");
    for (qsizetype i = 0; i < pictureData.size(); ++i) {
        if (multiLine && i % BytesPerLine == 0)
            text += QLatin1StringView("\r\n    ");
        const auto byte = static_cast<unsigned char>(pictureData[i]);
        text += QLatin1Char(digits[byte >> 4]);
        text += QLatin1Char(digits[byte & 15]);
    }
    text += QLatin1StringView("}\r\nend\r\n");
    return text;
}

bool PictureDataFromText(QStringView text, QByteArray &pictureData)
{
    pictureData.clear();
    const qsizetype start = findDataBlock(text);
    if (start < 0)
        return false;
    const qsizetype end = text.indexOf(u'}', start);
    if (end < 0)
        return false;
    QByteArray bytes;
    bytes.reserve((end - start) / 2);
    int high = -1;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = text[i].unicode();
        const int value = hexValue(c);
        if (value < 0) {
            if (isBlank(c))
                continue;
            return false;
        }
        if (high < 0) {
            high = value;
        } else {
            // The first digit of a pair is the high nibble: "4" then "1" gives the byte 0x41.
            bytes.append(char(high << 4 | value));
            high = -1;
        }
    }
    if (high >= 0)
        return false; // odd number of digits
    // On any failure pictureData stays cleared; an empty block "{}" succeeds with no bytes.
    pictureData = std::move(bytes);
    return true;
}

QByteArray PictureDataFromGraphic(const QString &className, const QByteArray &graphicData)
{
    // The name is cut to 255 bytes so its length fits the single length byte; "TPngImage" gives
    // the length byte 9.
    const QByteArray name = className.toUtf8().left(255);
    QByteArray data;
    data.reserve(1 + name.size() + 4 + graphicData.size());
    data.append(char(name.size()));
    data.append(name);
    if (className == BitmapClass) {
        char count[4];
        // Only a bitmap carries a four-byte little-endian byte count before its data.
        qToLittleEndian<quint32>(quint32(graphicData.size()), count);
        data.append(count, 4);
    }
    data.append(graphicData);
    return data;
}

bool GraphicFromPictureData(const QByteArray &pictureData, QString &className, QByteArray &graphicData)
{
    className.clear();
    graphicData.clear();
    if (pictureData.isEmpty())
        return false;
    const int nameLength = static_cast<unsigned char>(pictureData[0]);
    // Too few bytes for the named length fails with className still empty.
    if (pictureData.size() < 1 + nameLength)
        return false;
    className = QString::fromUtf8(pictureData.constData() + 1, nameLength);
    qsizetype dataStart = 1 + nameLength;
    qsizetype dataLength = pictureData.size() - dataStart;
    if (className == BitmapClass) {
        if (dataLength < 4)
            return false;
        const quint32 count = qFromLittleEndian<quint32>(pictureData.constData() + dataStart);
        dataStart += 4;
        dataLength -= 4;
        // The count must fit in what follows, and bytes past it are dropped: 96 bytes after the
        // count with a count of 90 give a 90-byte graphic.
        if (count > quint64(dataLength))
            return false;
        dataLength = qsizetype(count);
    }
    graphicData = pictureData.mid(dataStart, dataLength);
    return true;
}
