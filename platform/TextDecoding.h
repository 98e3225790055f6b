#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Decodes a text file the way the Windows program reads it: a byte-order mark decides (UTF-8,
// UTF-16 LE/BE); without one the bytes are UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
QString decodeText(const QByteArray &bytes);

// Windows-1252 to Unicode; the five unassigned codes map to the C1 controls of the same value.
QString decodeWindows1252(const QByteArray &bytes);

// Splits at CR LF, CR and LF. A final line break does not yield an empty last line.
QStringList splitLines(const QString &text);
