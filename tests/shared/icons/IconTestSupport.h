/*
 * Helpers for the icon tests: they read fixture files, pass bytes to the program and resource-file
 * readers through an open read-only buffer, and read or write little-endian fields.
 */
#pragma once

// Fixture access and reader calls on bytes, shared by the icon tests.

#include "shared/icons/IconResources.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace icon_test
{

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(QUARN_FIXTURES "/icons/") + name;
}

inline QByteArray readFixture(const QString &name)
{
    QFile file(fixturePath(name));
    // A missing or unreadable fixture gives an empty array, so tests check isEmpty first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray programIcon(const QByteArray &bytes, int size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer must be open, because the readers give nothing for a closed device.
    buffer.open(QIODevice::ReadOnly);
    return IconFileFromProgram(buffer, size);
}

inline QByteArray resourceFileIcon(const QByteArray &bytes, int size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return IconFileFromResourceFile(buffer, size);
}

inline quint16 le16(const QByteArray &bytes, qsizetype at)
{
    // The size is not checked, so callers make sure at + 2 is within the bytes.
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

inline quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

inline void putLe(QByteArray &bytes, qsizetype at, quint32 value, int width)
{
    // Writes the lowest width bytes, least significant first: for example, 0x000AFFFF with width 4
    // becomes FF FF 0A 00.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

} // namespace icon_test
