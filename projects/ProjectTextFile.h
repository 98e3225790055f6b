#pragma once

#include <QString>
#include <QStringList>

// Reads a project, source or form file as text lines, the way the Windows program reads them: a
// byte-order mark decides (UTF-8, UTF-16 LE/BE), otherwise UTF-8 when the bytes are valid UTF-8
// and Windows-1252 when not; CR, LF and CR LF end lines. A missing or unreadable file gives no lines.
QStringList LoadProjectLines(const QString &fileName);
