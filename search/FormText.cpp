/*
 * Turns a binary form stream into its text form. streamBounds first finds where the stream lies:
 * bare at the start, inside a single resource entry, or inside a 32-bit resource file. Converter
 * then walks it once from the signature and appends indented, CRLF-ended lines to `out`. Every
 * read goes through take or counted, which check the bytes left before `end`, so a truncated
 * stream stops with a reason in `problem` instead of reading further. Objects, properties and
 * values recurse, and MaxDepth bounds that recursion. On failure the text produced so far is still
 * returned, with `complete` false.
 */
#include "search/FormText.h"

#include "platform/TextDecoding.h"

#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// These are the tag bytes in front of each value. value() switches on them, and any tag it does
// not handle, vaNull among them, ends the conversion as a bad value type.
enum ValueType : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// Strings longer than this are written over several lines, joined by "+".
constexpr qsizetype LineLength = 64;
// Binary data is written in lines of this many bytes.
constexpr qsizetype BytesPerLine = 32;
// Deeper nesting of objects, lists and collections is taken for a damaged stream; it also keeps a
// hostile file from exhausting the stack.
constexpr int MaxDepth = 256;

// Every output line ends in CR LF, whatever the host.
const QByteArray CrLf = QByteArrayLiteral("\r\n");

// A name or identifier: UTF-8 when it is valid UTF-8, else Windows-1252.
QByteArray nameText(QByteArrayView bytes)
{
    // Valid UTF-8 is kept as it is; otherwise the bytes are read as Windows-1252 and re-encoded,
    // so a lone 0xE9, which is not valid UTF-8, becomes a two-byte UTF-8 character.
    if (bytes.isValidUtf8())
        return bytes.toByteArray();
    return decodeWindows1252(bytes.toByteArray()).toUtf8();
}

// "%.15g" as the IDE writes floats: "1E20" rather than "1e+20".
QByteArray generalFloat(long double value, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    char buffer[64];
    // For example, 1e20 prints as "1e+20": the '+' and any leading zeros of the exponent are
    // dropped and 'e' becomes 'E', giving "1E20"; 1.5e-7 prints as "1.5e-07" and becomes "1.5E-7".
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, value);
    QByteArray text(buffer);
    const qsizetype e = text.indexOf('e');
    if (e >= 0) {
        QByteArray exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith('-');
        if (exponent.startsWith('+') || negative)
            exponent.remove(0, 1);
        // At least one exponent digit is kept, so "e+00" ends as "E0".
        while (exponent.size() > 1 && exponent.startsWith('0'))
            exponent.remove(0, 1);
        text = text.left(e) + 'E' + (negative ? "-" : "") + exponent;
    }
    return text;
}

// Extended and double values: rounded to 16 significant digits, written with 18 decimals.
QByteArray fixedFloat(long double value)
{
    if (!std::isfinite(value))
        return generalFloat(value, 16);
    char buffer[80];
    // Printing in exponent form with 15 decimals rounds to 16 significant digits and exposes the
    // decimal exponent for the cases below.
    std::snprintf(buffer, sizeof buffer, "%.15Le", value);
    const char *e = std::strchr(buffer, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // From 1e16 upwards the 16 digits no longer reach the decimal point, so such values use the
    // general form instead.
    if (exponent >= 16)
        return generalFloat(value, 16);
    if (exponent < 0) {
        // For magnitudes below 1, the rounded text is parsed back and printed with 18 decimals:
        // 0.25 gives "2.500000000000000e-01" and then "0.250000000000000000".
        std::snprintf(buffer, sizeof buffer, "%.18Lf", std::strtold(buffer, nullptr));
        return QByteArray(buffer);
    }
    // The 16 digits without sign and point, split at the decimal point.
    QByteArray digits;
    // For exponents 0 to 15 the digits are placed by hand. For 123.5 the buffer is
    // "1.235000000000000e+02", the digits are "1235000000000000" and the exponent is 2, so the
    // text is "123." plus 13 digits plus 5 zeros, giving 18 decimals. A leading '-' is skipped
    // here and added again below.
    for (const char *c = buffer; c != e; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    QByteArray text = value < 0 ? "-" : "";
    text += digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    return text + QByteArray(18 - (digits.size() - exponent - 1), '0');
}

// Currency: a count of ten-thousandths, written without trailing zeros.
QByteArray currencyText(qint64 value)
{
    const bool negative = value < 0;
    // The negation is done in unsigned arithmetic, so even the smallest qint64 gets its magnitude
    // without overflow.
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    QByteArray text = (negative ? "-" : "") + QByteArray::number(magnitude / 10000);
    QByteArray fraction = QByteArray::number(magnitude % 10000).rightJustified(4, '0');
    // For example, -12345 gives "-1.2345", 15000 gives "1.5" and 20000 gives just "2".
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}

// Reads the bytes between `from` and `to` through `pos`. The views it makes point into the
// caller's buffer, so that buffer must outlive the Converter.
class Converter
{
public:
    Converter(const QByteArray &bytes, qsizetype from, qsizetype to) : data(bytes.constData()), pos(from), end(to) {}

    bool run()
    {
        // expect does not record a reason, so a missing signature is reported here.
        if (!expect("TPF0", 4))
            return fail("no form signature");
        return readObject(0);
    }

    QByteArray out;
    QString problem;

private:
    bool fail(const char *why)
    {
        // Only the first reason is kept; callers that fail as a result do not overwrite it.
        if (problem.isEmpty())
            problem = QString::fromLatin1(why);
        return false;
    }

    bool expect(const char *bytes, qsizetype size)
    {
        // On a mismatch nothing is consumed.
        if (end - pos < size || std::memcmp(data + pos, bytes, size_t(size)) != 0)
            return false;
        pos += size;
        return true;
    }

    bool take(void *target, qsizetype size)
    {
        if (end - pos < size)
            return fail("cut off");
        std::memcpy(target, data + pos, size_t(size));
        pos += size;
        return true;
    }

    bool byte(quint8 &value) { return take(&value, 1); }

    template <typename T> bool number(T &value)
    {
        if (!take(&value, sizeof value))
            return false;
        value = qFromLittleEndian(value);
        return true;
    }

    // A signed number of type T, widened to 64 bits.
    template <typename T> bool widened(qint64 &value)
    {
        T v = 0;
        if (!number(v))
            return false;
        // The assignment sign-extends, so an int8 byte 0xFF becomes -1.
        value = v;
        return true;
    }

    // A count of bytes that must still lie in the stream.
    bool counted(QByteArrayView &part, qint64 count)
    {
        // The count is checked against the bytes left before any view is made, so a 32-bit length
        // larger than the rest of the stream fails here.
        if (count < 0 || count > end - pos)
            return fail("a length past the end");
        part = QByteArrayView(data + pos, qsizetype(count));
        pos += qsizetype(count);
        return true;
    }

    bool shortString(QByteArrayView &part)
    {
        quint8 length = 0;
        return byte(length) && counted(part, length);
    }

    bool peekZero(bool &zero)
    {
        if (pos >= end)
            return fail("cut off");
        // A zero byte closes a property list, a child list, a list or a collection; it is consumed
        // only when it is found, otherwise the next entry starts at this same byte.
        zero = data[pos] == 0;
        if (zero)
            ++pos;
        return true;
    }

    void indent(int level) { out.append(QByteArray(2 * level, ' ')); }

    bool integerValue(qint64 &value)
    {
        quint8 type = 0;
        if (!byte(type))
            return false;
        switch (type) {
        case vaInt8:
            return widened<qint8>(value);
        case vaInt16:
            return widened<qint16>(value);
        case vaInt32:
            return widened<qint32>(value);
        case vaInt64:
            return number(value);
        default:
            return fail("a bad value type");
        }
    }

    bool readObject(int level)
    {
        if (level > MaxDepth)
            return fail("nested too deeply");
        quint8 flags = 0;
        qint64 position = 0;
        // A first byte whose high nibble is 0xF0 is a prefix. Its low bits mean: 1 writes
        // "inherited", 4 writes "inline", and 2 means a position integer follows, written in
        // brackets. For example, 0xF3 gives "inherited Name: Class [n]".
        if (pos < end && (quint8(data[pos]) & 0xF0) == 0xF0) {
            flags = quint8(data[pos]) & 0x0F;
            ++pos;
            if ((flags & 2) && !integerValue(position))
                return false;
        }
        QByteArrayView className, objectName;
        if (!shortString(className) || !shortString(objectName))
            return false;
        indent(level);
        // When bits 1 and 4 are both set, "inherited" wins.
        out += (flags & 1) ? "inherited " : (flags & 4) ? "inline " : "object ";
        if (!objectName.isEmpty())
            out += nameText(objectName) + ": ";
        out += nameText(className);
        if (flags & 2)
            out += " [" + QByteArray::number(position) + ']';
        out += CrLf;
        // Properties come first, one level deeper, and then child objects follow until a zero
        // byte.
        if (!readProperties(level + 1))
            return false;
        for (bool done = false;;) {
            if (!peekZero(done))
                return false;
            if (done)
                break;
            if (!readObject(level + 1))
                return false;
        }
        indent(level);
        out += "end" + CrLf;
        return true;
    }

    // Property lines up to the zero byte that ends them.
    bool readProperties(int level)
    {
        for (bool done = false;;) {
            if (!peekZero(done))
                return false;
            if (done)
                return true;
            QByteArrayView name;
            if (!shortString(name))
                return false;
            indent(level);
            out += nameText(name) + " = ";
            if (!value(level))
                return false;
            out += CrLf;
        }
    }

    // One value; lines it needs beyond its first are indented one level deeper than `level`.
    bool value(int level)
    {
        // Lists can nest without any object in between, so values get their own depth check.
        if (level > MaxDepth)
            return fail("nested too deeply");
        quint8 type = 0;
        if (!byte(type))
            return false;
        switch (type) {
        case vaList:
            return list(level);
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: {
            // The tag is stepped back over so integerValue reads it again and picks the width from
            // it.
            --pos;
            qint64 v = 0;
            if (!integerValue(v))
                return false;
            out += QByteArray::number(v);
            return true;
        }
        case vaExtended: {
            quint64 mantissa = 0;
            quint16 signAndExponent = 0;
            // The 10-byte extended value is an 8-byte mantissa followed by a 2-byte sign and
            // exponent.
            if (!number(mantissa) || !number(signAndExponent))
                return false;
            out += fixedFloat(extended(mantissa, signAndExponent));
            return true;
        }
        case vaDouble: {
            double v = 0;
            if (!floating(v))
                return false;
            out += fixedFloat(v);
            return true;
        }
        case vaSingle: {
            quint32 raw = 0;
            if (!number(raw))
                return false;
            float v;
            std::memcpy(&v, &raw, sizeof v);
            // Single, currency and date values are marked by the suffixes 's', 'c' and 'd'; a date
            // is written as its raw double.
            out += generalFloat(v, 15) + 's';
            return true;
        }
        case vaCurrency: {
            qint64 v = 0;
            if (!number(v))
                return false;
            out += currencyText(v) + 'c';
            return true;
        }
        case vaDate: {
            double v = 0;
            if (!floating(v))
                return false;
            out += generalFloat(v, 15) + 'd';
            return true;
        }
        case vaString: {
            QByteArrayView part;
            if (!shortString(part))
                return false;
            // A short string has a one-byte length and is read as Windows-1252.
            string(decodeWindows1252(part.toByteArray()), level);
            return true;
        }
        case vaLString:
        case vaUTF8String: {
            quint32 count = 0;
            QByteArrayView part;
            if (!number(count) || !counted(part, count))
                return false;
            string(type == vaUTF8String ? QString::fromUtf8(part) : decodeWindows1252(part.toByteArray()), level);
            return true;
        }
        case vaWString: {
            quint32 count = 0;
            QByteArrayView part;
            // The length counts UTF-16 units, so the byte count is doubled in 64 bits; for
            // example, a count of 3 takes 6 bytes.
            if (!number(count) || !counted(part, 2 * qint64(count)))
                return false;
            QString text(part.size() / 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(part.data() + 2 * i));
            string(text, level);
            return true;
        }
        case vaIdent: {
            QByteArrayView part;
            if (!shortString(part))
                return false;
            out += nameText(part);
            return true;
        }
        case vaFalse:
            out += "False";
            return true;
        case vaTrue:
            out += "True";
            return true;
        case vaNil:
            out += "nil";
            return true;
        case vaBinary:
            return binary(level);
        case vaSet:
            return set();
        case vaCollection:
            return collection(level);
        default:
            return fail("a bad value type");
        }
    }

    bool floating(double &v)
    {
        quint64 raw = 0;
        if (!number(raw))
            return false;
        std::memcpy(&v, &raw, sizeof v);
        return true;
    }

    static long double extended(quint64 mantissa, quint16 signAndExponent)
    {
        // With bias 16383 and an explicit integer bit, the value is mantissa ×
        // 2^(exponent−16383−63); mantissa 0x8000000000000000 with exponent 16383 gives 2^63 ×
        // 2^−63 = 1. At the top exponent, the shift drops the integer bit, so any other set bit
        // gives NaN and none gives infinity.
        const int exponent = signAndExponent & 0x7FFF;
        const bool negative = signAndExponent & 0x8000;
        long double v;
        if (exponent == 0x7FFF)
            v = (mantissa << 1) ? NAN : INFINITY;
        else
            v = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
        return negative ? -v : v;
    }

    bool list(int level)
    {
        // Each element goes on its own line one level deeper, and ')' follows the last element
        // directly; an empty list gives "()".
        out += '(';
        for (bool done = false;;) {
            if (!peekZero(done))
                return false;
            if (done)
                break;
            out += CrLf;
            indent(level + 1);
            if (!value(level + 1))
                return false;
        }
        out += ')';
        return true;
    }

    bool set()
    {
        out += '[';
        // Elements are short strings ended by an empty one, written as "[a, b]"; an empty set
        // gives "[]".
        for (bool first = true;; first = false) {
            QByteArrayView element;
            if (!shortString(element))
                return false;
            if (element.isEmpty())
                break;
            if (!first)
                out += ", ";
            out += nameText(element);
        }
        out += ']';
        return true;
    }

    bool binary(int level)
    {
        quint32 count = 0;
        QByteArrayView part;
        if (!number(count) || !counted(part, count))
            return false;
        out += '{';
        // For example, 70 bytes give lines of 32, 32 and 6 bytes in uppercase hex; no bytes give
        // "{}".
        for (qsizetype at = 0; at < part.size(); at += BytesPerLine) {
            out += CrLf;
            indent(level + 1);
            out += part.sliced(at, qMin(BytesPerLine, part.size() - at)).toByteArray().toHex().toUpper();
        }
        out += '}';
        return true;
    }

    bool collection(int level)
    {
        out += '<';
        for (bool done = false;;) {
            if (!peekZero(done))
                return false;
            if (done)
                break;
            out += CrLf;
            indent(level + 1);
            out += "item";
            // Reading data[pos] here is in range because peekZero has just checked that pos < end.
            const quint8 type = quint8(data[pos]);
            if (type == vaInt8 || type == vaInt16 || type == vaInt32 || type == vaInt64) {
                qint64 index = 0;
                if (!integerValue(index))
                    return false;
                out += " [" + QByteArray::number(index) + ']';
            }
            out += CrLf;
            quint8 listStart = 0;
            if (!byte(listStart))
                return false;
            // Each item must open with a list tag; its properties then follow two levels deeper,
            // up to their zero byte.
            if (listStart != vaList)
                return fail("a bad value type");
            if (!readProperties(level + 2))
                return false;
            indent(level + 1);
            out += "end";
        }
        out += '>';
        return true;
    }

    // Printable ASCII in quotes (a quote doubled), everything else as #code; a line break after
    // each #10 and after LineLength characters, the parts joined by "+".
    void string(const QString &text, int level)
    {
        // An empty string is written as two quotes.
        if (text.isEmpty()) {
            out += "''";
            return;
        }
        const auto printable = [](char16_t c) { return c >= 0x20 && c < 0x7F; };
        // A string longer than LineLength starts on a new, deeper-indented line.
        if (text.size() > LineLength) {
            out += CrLf;
            indent(level + 1);
        }
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype lineStart = i;
            bool lineBreak = false;
            // Each output line holds at most LineLength characters counted from lineStart, in
            // quoted runs and #codes. A #10 ends the line, so "ab\ncd" becomes 'ab'#10 + and then
            // 'cd' on the next line. Characters outside 0x20–0x7E, such as é, are written as their
            // UTF-16 code, here #233.
            while (i < text.size() && i - lineStart < LineLength && !lineBreak) {
                if (printable(text.at(i).unicode())) {
                    out += '\'';
                    for (; i < text.size() && printable(text.at(i).unicode()) && i - lineStart < LineLength; ++i)
                        out += text.at(i) == QLatin1Char('\'') ? "''" : QByteArray(1, char(text.at(i).unicode()));
                    out += '\'';
                } else {
                    lineBreak = text.at(i) == QLatin1Char('\n');
                    out += '#' + QByteArray::number(text.at(i).unicode());
                    ++i;
                }
            }
            if (i < text.size()) {
                out += " +" + CrLf;
                indent(level + 1);
            }
        }
    }

    const char *data;
    qsizetype pos;
    qsizetype end;
};

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Where the component stream lies: after a resource header, or at the start. False when a header
// is there but damaged.
bool streamBounds(const QByteArray &bytes, qsizetype &from, qsizetype &to, QString &problem)
{
    from = 0;
    to = bytes.size();
    const auto starts = [&](const char *text, qsizetype size) {
        return bytes.size() >= size && std::memcmp(bytes.constData(), text, size_t(size)) == 0;
    };
    // When the name's zero byte is at offset 4, the flags are at 5–6, the size is at 7–10 and the
    // stream starts at 11.
    if (starts("\xFF", 1)) {
        // 0xFF, the type 10 (RCDATA), the name up to a zero byte, two flag bytes, the size.
        if (!starts("\xFF\x0A\x00", 3)) {
            problem = QStringLiteral("not a form resource");
            return false;
        }
        const qsizetype zero = bytes.indexOf('\0', 3);
        if (zero < 0 || bytes.size() - (zero + 1) < 6) {
            problem = QStringLiteral("cut off");
            return false;
        }
        from = zero + 1 + 2 + 4;
        // The end is clipped to the file's size, so a size field that is too large cannot reach
        // past the bytes.
        to = qMin<qint64>(bytes.size(), qint64(from) + u32At(bytes, zero + 3));
        return true;
    }
    if (starts("\0\0\0\0", 4)) {
        // A 32-bit resource file: entries of data size, header size, header, data (each aligned to
        // four bytes); the first entry is empty. The form is the entry whose data is a stream.
        qint64 at = 0;
        while (at + 8 <= bytes.size()) {
            const qint64 dataSize = u32At(bytes, at);
            const qint64 headerSize = u32At(bytes, at + 4);
            // The walk stops at a header shorter than 8 bytes or at an entry that runs past the
            // file.
            if (headerSize < 8 || at + headerSize + dataSize > bytes.size())
                break;
            const qint64 data = at + headerSize;
            if (dataSize >= 4 && std::memcmp(bytes.constData() + data, "TPF0", 4) == 0) {
                from = data;
                to = data + dataSize;
                return true;
            }
            // The next entry starts at the following multiple of four; for example, data ending at
            // 45 puts the next entry at 48.
            at = (data + dataSize + 3) & ~qint64(3);
        }
        problem = QStringLiteral("no form in the resource file");
        return false;
    }
    // Any other opening is taken as a bare stream from the start; run() then checks the signature.
    return true;
}

} // namespace

bool IsBinaryForm(const QByteArray &bytes)
{
    // These are the three openings that streamBounds and run accept: a resource header, a bare
    // stream, and a 32-bit resource file.
    return bytes.startsWith('\xFF') || bytes.startsWith("TPF0") || bytes.startsWith(QByteArrayView("\0\0\0\0", 4));
}

FormTextResult ConvertBinaryForm(const QByteArray &bytes)
{
    FormTextResult result;
    qsizetype from = 0, to = 0;
    // A damaged header returns before any conversion, with the reason from streamBounds.
    if (!streamBounds(bytes, from, to, result.problem))
        return result;
    Converter converter(bytes, from, to);
    result.complete = converter.run();
    // The text is kept even when run() fails, so a damaged stream still yields everything read up
    // to the failure.
    result.text = std::move(converter.out);
    result.problem = converter.problem;
    return result;
}
