#pragma once

#include <QString>

// The Windows version name for a version record: platform id (1 = Windows 9x, 2 = Windows NT),
// major and minor version, OS build number and the service text. "Unknown" for anything else.
QString GetOSName(int platformId, int major, int minor, int build, const QString &serviceText);
// The name of the running Windows version; "Unknown" on other systems.
QString GetOSName();
