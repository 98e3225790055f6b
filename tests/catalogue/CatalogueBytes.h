#pragma once

// Catalogue files written and read by hand, straight from the byte table, independent of the code
// under test: little-endian 32-bit count, then per record level, image index, expanded, record flag,
// [record text length, UTF-16LE record text], caption length, UTF-16LE caption.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace catalogue_bytes
{

struct Record {
    qint32 level = 0;
    qint32 image = 0;
    qint32 expanded = 0;
    quint32 flag = 0; // non-zero: `record` follows
    QString record;
    QString caption;

    bool operator==(const Record &o) const
    {
        return level == o.level && image == o.image && expanded == o.expanded && flag == o.flag && record == o.record &&
               caption == o.caption;
    }
};

inline void putInt(QByteArray &out, qint64 value)
{
    const quint32 v = quint32(value);
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

inline void putText(QByteArray &out, const QString &text)
{
    putInt(out, text.size() * 2);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
}

inline QByteArray write(const std::vector<Record> &records, std::optional<qint32> count = std::nullopt)
{
    QByteArray out;
    putInt(out, count ? *count : qint32(records.size()));
    for (const Record &r : records) {
        putInt(out, r.level);
        putInt(out, r.image);
        putInt(out, r.expanded);
        putInt(out, r.flag);
        if (r.flag != 0)
            putText(out, r.record);
        putText(out, r.caption);
    }
    return out;
}

// Reads a well-formed file; nullopt when anything does not fit.
inline std::optional<std::vector<Record>> read(const QByteArray &data)
{
    qsizetype pos = 0;
    auto getInt = [&](qint64 &value) {
        if (data.size() - pos < 4)
            return false;
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(data[pos + i])) << (8 * i);
        pos += 4;
        value = qint32(v);
        return true;
    };
    auto getText = [&](QString &text) {
        qint64 length = 0;
        if (!getInt(length) || length < 0 || length % 2 || data.size() - pos < length)
            return false;
        text.clear();
        for (qint64 i = 0; i < length; i += 2)
            text += QChar(char16_t(quint8(data[pos + i]) | quint8(data[pos + i + 1]) << 8));
        pos += length;
        return true;
    };
    qint64 count = 0;
    if (!getInt(count))
        return std::nullopt;
    std::vector<Record> records;
    for (qint64 i = 0; i < count; ++i) {
        Record r;
        qint64 level, image, expanded, flag;
        if (!getInt(level) || !getInt(image) || !getInt(expanded) || !getInt(flag))
            return std::nullopt;
        r.level = qint32(level);
        r.image = qint32(image);
        r.expanded = qint32(expanded);
        r.flag = quint32(flag);
        if (r.flag != 0 && !getText(r.record))
            return std::nullopt;
        if (!getText(r.caption))
            return std::nullopt;
        records.push_back(r);
    }
    if (pos != data.size())
        return std::nullopt;
    return records;
}

// A record text: ProjFile, DevVersion, FrameWork, Info and (optionally) the picture text, joined by U+0001.
inline QString recordText(const QStringList &fields)
{
    return fields.join(QChar(0x0001));
}

inline QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A picture text as the Windows program writes it: position properties first, then Picture.Data
// with 64 hex digits a line, the last line closed by "}".
inline QString windowsPictureText(const QByteArray &className, const QByteArray &graphic)
{
    QByteArray data;
    data.append(char(className.size()));
    data.append(className);
    data.append(graphic);
    QString text = QStringLiteral("object TImage\r\n  Left = 8\r\n  Top = 8\r\n  Width = 105\r\n  Height = 105\r\n"
                                  "  Picture.Data = {");
    for (qsizetype i = 0; i < data.size(); i += 32)
        text += QStringLiteral("\r\n    ") + hexOf(data.mid(i, 32));
    text += QStringLiteral("}\r\nend\r\n");
    return text;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace catalogue_bytes
