#pragma once

#include <QByteArray>
#include <QString>

// The shell's icon of a file as an ICO file, the way Windows' SHGetFileInfo with SHGFI_ICON gives
// it: a Windows program shows the icon in its own resources; any other file (or a program without
// icons) shows the desktop's icon for its type, rendered at 32 pixels (large) or 16 (small).
// Empty when the file does not exist or the desktop has no icon for it.
QByteArray ShellIconFile(const QString &path, bool large);
