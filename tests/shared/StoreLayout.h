#pragma once

// The thumbnail store's byte layout written and read by the tests' own code, independent of the
// program's: data file = entries of a 4-byte little-endian length and that many bytes; index = lines
// "key<01>date<01>offset" and "@@Free,offset,length", each ended by CR LF, UTF-8.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace layout
{

struct Slot {
    QString key;
    QString date;
    QByteArray bytes;
    qint64 offset = -1; // filled by the writer and the reader
};

inline QByteArray lengthWord(qint64 n)
{
    QByteArray word(4, '\0');
    for (int i = 0; i < 4; ++i)
        word[i] = char((n >> (8 * i)) & 0xFF);
    return word;
}

// Writes the entries one after another and an index naming them, plus the free-slot lines given.
inline bool writeStore(const QString &base, QList<Slot> &entries, const QStringList &freeLines = {})
{
    QByteArray data, index;
    for (const QString &line : freeLines)
        index += line.toUtf8() + "\r\n";
    for (Slot &slot : entries) {
        data += lengthWord(slot.bytes.size());
        slot.offset = data.size();
        data += slot.bytes;
        index += slot.key.toUtf8() + '\x01' + slot.date.toUtf8() + '\x01' + QByteArray::number(slot.offset) + "\r\n";
    }
    QFile d(base + ".data"), i(base + ".index");
    return d.open(QIODevice::WriteOnly) && d.write(data) == data.size() && i.open(QIODevice::WriteOnly) &&
           i.write(index) == index.size();
}

struct Store {
    QList<Slot> entries;
    QStringList freeLines;
    QStringList lineOrder; // first field of every line, in file order
    bool crlfOnly = true;  // every line ended by CR LF
};

inline Store readStore(const QString &base)
{
    Store store;
    QFile d(base + ".data"), i(base + ".index");
    if (!d.open(QIODevice::ReadOnly) || !i.open(QIODevice::ReadOnly))
        return store;
    const QByteArray data = d.readAll();
    QByteArray index = i.readAll();
    if (!index.isEmpty() && !index.endsWith("\r\n"))
        store.crlfOnly = false;
    for (const QByteArray &raw : index.split('\n')) {
        if (raw.isEmpty())
            continue;
        if (!raw.endsWith('\r'))
            store.crlfOnly = false;
        const QString line = QString::fromUtf8(raw.chopped(raw.endsWith('\r') ? 1 : 0));
        if (line.startsWith("@@Free")) {
            store.freeLines << line;
            store.lineOrder << line;
            continue;
        }
        const QStringList fields = line.split(QChar(1));
        Slot slot{fields.value(0), fields.value(1), {}, fields.value(2).toLongLong()};
        if (slot.offset >= 4 && slot.offset <= data.size()) {
            qint64 n = 0;
            for (int k = 0; k < 4; ++k)
                n |= qint64(uchar(data[slot.offset - 4 + k])) << (8 * k);
            slot.bytes = data.mid(slot.offset, n);
        }
        store.entries << slot;
        store.lineOrder << slot.key;
    }
    return store;
}

} // namespace layout
