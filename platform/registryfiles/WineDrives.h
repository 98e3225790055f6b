#pragma once

#include <QString>

// The place on this machine of a Windows path ("C:\Program Files\X\bin\x.exe") found in the
// registry of the Wine prefix `prefix`: through the prefix's drive links "dosdevices/c:", or its
// "drive_c" folder for drive C. Parts are matched ignoring case where the exact name is missing.
// Empty when the path has no drive letter or the drive is not there.
QString wineDrivePath(const QString &windowsPath, const QString &prefix);
