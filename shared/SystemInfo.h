#pragma once

#include "platform/Registry.h"

#include <QString>

// The Windows version name for a version record: platform id (1 = Windows 9x, 2 = Windows NT),
// major and minor version, OS build number and the service text. "Unknown" for anything else.
QString GetOSName(int platformId, int major, int minor, int build, const QString &serviceText);
// The name of the running Windows version; "Unknown" on other systems.
QString GetOSName();

// Reads the string value `valueName` of `key` under `root`. When the key exists `value` receives
// the string (empty when the value is missing) and the result is true; otherwise `value` is
// left unchanged and the result is false.
bool ReadRegString(const QString &key, const QString &valueName, QString &value,
                   RegistryRoot root = RegistryRoot::CurrentUser);

// The name of this computer.
QString GetComputerNameText();
