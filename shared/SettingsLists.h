#pragma once

#include "platform/Registry.h"

#include <QString>
#include <QStringList>

// Short lists kept in a section of the settings file (toolsUnit().SettingsFileName) as keys
// "Item1", "Item2", ...

// Erases `section` and writes the first 26 lines of `list`. False when the file cannot be written.
bool SaveListToSettings(const QStringList &list, const QString &section);
// Clears `list` and reads "Item1", "Item2", ... up to the first missing or empty one.
void LoadListFromSettings(QStringList &list, const QString &section);

// Reads the string value `valueName` of `key` under `root`. When the key exists `value` receives
// the string (empty when the value is missing) and the result is true; otherwise `value` is
// left unchanged and the result is false.
bool ReadRegString(const QString &key, const QString &valueName, QString &value,
                   RegistryRoot root = RegistryRoot::CurrentUser);

// The name of this computer.
QString GetComputerNameText();
