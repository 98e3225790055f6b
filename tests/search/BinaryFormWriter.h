/*
 * Keeps one growing buffer that starts with the four signature bytes; every method appends to it
 * and returns the writer, so calls chain. A form is written as begin, then property names each
 * followed by one value method, then end for the properties, then nested begin calls for the
 * children and end again to close them. stream returns the bytes as they stand, and resource wraps
 * a copy of them in a header.
 */
#pragma once

// Writes component streams of binary form files for the tests: every value type, objects with
// their prefixes, and the resource headers real files start with.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>

class BinaryFormWriter
{
public:
    BinaryFormWriter() { bytes = "TPF0"; }

    BinaryFormWriter &raw(QByteArrayView part)
    {
        bytes += part;
        return *this;
    }
    BinaryFormWriter &u8(quint8 v) { return raw(QByteArray(1, char(v))); }
    // Writes exactly sizeof(T) bytes, least significant first, whatever the host's byte order.
    template <typename T> BinaryFormWriter &little(T v)
    {
        char buffer[sizeof v];
        qToLittleEndian(v, buffer);
        return raw(QByteArrayView(buffer, sizeof v));
    }
    // The length takes a single byte, written before the text.
    BinaryFormWriter &shortString(QByteArrayView text) { return u8(quint8(text.size())).raw(text); }

    // "object Name: TClass"; `flags` 1 inherited, 2 child position (then `position`), 4 inline.
    BinaryFormWriter &begin(QByteArrayView className, QByteArrayView name, quint8 flags = 0, qint8 position = 0)
    {
        // The prefix byte is written only when some flag is set, and the position bytes only when
        // flag 2 is set.
        if (flags) {
            u8(0xF0 | flags);
            if (flags & 2)
                u8(2).u8(quint8(position));
        }
        return shortString(className).shortString(name);
    }
    BinaryFormWriter &property(QByteArrayView name) { return shortString(name); }
    BinaryFormWriter &end() { return u8(0); } // ends properties, children, lists and collections

    BinaryFormWriter &int8(qint8 v) { return u8(2).little(v); }
    BinaryFormWriter &int16(qint16 v) { return u8(3).little(v); }
    BinaryFormWriter &int32(qint32 v) { return u8(4).little(v); }
    BinaryFormWriter &int64(qint64 v) { return u8(19).little(v); }
    BinaryFormWriter &extended(quint64 mantissa, quint16 signAndExponent)
    {
        return u8(5).little(mantissa).little(signAndExponent);
    }
    BinaryFormWriter &extended(double v)
    {
        // Exact for doubles: the 53-bit fraction shifted into the 64-bit mantissa.
        if (v == 0)
            return extended(0, 0);
        int exponent = 0;
        // For 1.5, frexp gives 0.75 with exponent 1; for -8.25, 0.515625 with exponent 4.
        const double fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
        // 0.75 * 2^64 is 0xC000000000000000: the leading bit is stored explicitly in the top bit
        // of the mantissa.
        const auto mantissa = quint64(std::ldexp(fraction, 64));
        // The exponent field is exponent - 1 + 16383, so 16383 for 1.5 and 16386 plus the 0x8000
        // sign bit for -8.25.
        return extended(mantissa, quint16((v < 0 ? 0x8000 : 0) | (exponent - 1 + 16383)));
    }
    BinaryFormWriter &doubleValue(double v) { return u8(21).little(bits(v)); }
    BinaryFormWriter &single(float v)
    {
        // memcpy reads the float's bit pattern without breaking aliasing rules.
        quint32 raw32;
        std::memcpy(&raw32, &v, sizeof v);
        return u8(15).little(raw32);
    }
    BinaryFormWriter &currency(qint64 tenThousandths) { return u8(16).little(tenThousandths); }
    BinaryFormWriter &date(double days) { return u8(17).little(bits(days)); }
    BinaryFormWriter &string(QByteArrayView ansi) { return u8(6).shortString(ansi); }
    BinaryFormWriter &longString(QByteArrayView ansi) { return u8(12).little(quint32(ansi.size())).raw(ansi); }
    BinaryFormWriter &utf8String(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        return u8(20).little(quint32(utf8.size())).raw(utf8);
    }
    BinaryFormWriter &wideString(const QString &text)
    {
        // The count is in UTF-16 code units, each written as two bytes.
        u8(18).little(quint32(text.size()));
        for (const QChar c : text)
            little(quint16(c.unicode()));
        return *this;
    }
    BinaryFormWriter &ident(QByteArrayView name) { return u8(7).shortString(name); }
    BinaryFormWriter &boolean(bool v) { return u8(v ? 9 : 8); }
    BinaryFormWriter &nil() { return u8(13); }
    BinaryFormWriter &binary(QByteArrayView data) { return u8(10).little(quint32(data.size())).raw(data); }
    BinaryFormWriter &set(std::initializer_list<const char *> elements)
    {
        u8(11);
        for (const char *element : elements)
            shortString(element);
        return u8(0);
    }
    BinaryFormWriter &list() { return u8(1); }        // values follow, then end()
    BinaryFormWriter &collection() { return u8(14); } // items follow, then end()
    BinaryFormWriter &item() { return u8(1); }        // properties follow, then end()
    // The index is written as an int8 value ahead of the item marker.
    BinaryFormWriter &item(qint8 index) { return int8(index).u8(1); }

    QByteArray stream() const { return bytes; }

    // The stream behind the 16-bit resource header of a .dfm file.
    QByteArray resource(QByteArrayView formName) const
    {
        // Three fixed bytes, the form name with a terminating zero, two further fixed bytes, then
        // the stream's length as 32 bits, little-endian, and the stream itself.
        QByteArray file("\xFF\x0A\x00", 3);
        file += formName;
        file += '\0';
        file += QByteArray("\x30\x10", 2);
        char size[4];
        qToLittleEndian(quint32(bytes.size()), size);
        return file + QByteArray(size, 4) + bytes;
    }

private:
    static quint64 bits(double v)
    {
        quint64 b;
        std::memcpy(&b, &v, sizeof v);
        return b;
    }

    QByteArray bytes;
};
