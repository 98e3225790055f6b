/*
 * Turns file bytes into text and lines. decodeText picks the encoding from a byte-order mark, then
 * tries strict UTF-8 and falls back to the Windows-1252 table. splitLines cuts the result at any
 * line-break form.
 */
#include "platform/TextDecoding.h"

#include <QStringDecoder>

namespace {

// Windows-1252 codes 0x80..0x9F; 0 marks the five unassigned ones.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Compares as unsigned bytes so values above 0x7F match; input shorter than the prefix never
// matches.
bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    return true;
}

QString decodeUtf16(const QByteArray &bytes, qsizetype offset, bool bigEndian)
{
    // An odd trailing byte is dropped by the division: 7 bytes after a 2-byte mark give 2 units.
    const qsizetype units = (bytes.size() - offset) / 2;
    QString text(units, Qt::Uninitialized);
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.constData() + offset);
    char16_t *dst = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char a = src[2 * i], b = src[2 * i + 1];
        dst[i] = bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
    return text;
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Only 0x80..0x9F with a nonzero table entry are remapped; every other byte keeps its own
        // value as the code point.
        dst[i] = (c >= 0x80 && c < 0xA0 && cp1252High[c - 0x80]) ? cp1252High[c - 0x80] : char16_t(c);
    }
    return text;
}

QString decodeText(const QByteArray &bytes)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(bytes, 2, false);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(bytes, 2, true);

    // Because hasError is checked after one call over all the bytes, any invalid sequence sends
    // the whole text to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // CR followed by LF counts as one break, so "a\r\nb" gives two lines.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break becomes a line; empty text gives no lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}
