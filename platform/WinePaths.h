#pragma once

#include <QString>

// How a Windows program run by Wine sees the files of this machine, and which files are Windows
// programs.

// The path a Windows program under Wine sees for `hostPath`: a path inside `<prefix>/drive_c` is on
// drive C: ("C:\Users\u\App.dproj"), any other absolute path is on drive Z:, which Wine maps to "/"
// ("Z:\home\u\App.dproj"). A relative path stays relative, with backslashes. Only the separators
// change; blanks, quotes and every other character stay as they are. With an empty `prefix` (Wine's
// default) only Z: is certain, so every absolute path goes through Z:.
QString windowsViewOf(const QString &hostPath, const QString &prefix);

// Whether the file is a Windows program: its name ends with ".exe" in any letter case, or it starts
// with the bytes "MZ" (a program file whatever its name).
bool isWindowsProgramFile(const QString &path);
