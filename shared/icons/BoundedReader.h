#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace icons
{

// Reads pieces of a random-access device by offset and refuses anything that lies outside it.
// Programs can be hundreds of megabytes: only the pieces asked for are read.
class BoundedReader
{
public:
    // No single piece is larger; resource data and header tables are far smaller.
    static constexpr qint64 maxPiece = 16 * 1024 * 1024;

    explicit BoundedReader(QIODevice &device)
        : device(device), deviceSize(device.isOpen() && !device.isSequential() ? device.size() : -1)
    {
    }

    // An open, readable device that can seek.
    bool usable() const { return deviceSize >= 0 && device.isReadable(); }
    qint64 size() const { return deviceSize; }

    // The `length` bytes at `offset`; false when any of them lies outside the device or reading fails.
    bool read(qint64 offset, qint64 length, QByteArray &out)
    {
        if (!usable() || offset < 0 || length < 0 || length > maxPiece || offset > deviceSize - length)
            return false;
        if (!device.seek(offset))
            return false;
        out = device.read(length);
        return out.size() == length;
    }

private:
    QIODevice &device;
    qint64 deviceSize;
};

// Little-endian fields of a piece read before; 0 for a field outside it, so a slip cannot read
// past the buffer.
inline quint16 U16(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

inline quint32 U32(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

inline qint32 I32(const QByteArray &bytes, qsizetype at)
{
    return qint32(U32(bytes, at));
}

inline quint8 U8(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes[at]) : 0;
}

} // namespace icons
