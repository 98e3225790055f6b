#pragma once

#include <QString>

class IniFile;

// Reads and writes of the settings file (SettingsFileName()). Each call opens the file,
// does its one read or write and closes it again, so a write is on disk when the call returns.
QString ReadSettingString(const QString &section, const QString &key, const QString &defaultValue);
int ReadSettingInteger(const QString &section, const QString &key, int defaultValue);
bool ReadSettingBool(const QString &section, const QString &key, bool defaultValue);
bool WriteSettingString(const QString &section, const QString &key, const QString &value);
bool WriteSettingInteger(const QString &section, const QString &key, int value);
bool WriteSettingBool(const QString &section, const QString &key, bool value);

// The same reads on a named INI file.
QString ReadIniString(const QString &fileName, const QString &section, const QString &key, const QString &defaultValue);
bool ReadIniBool(const QString &fileName, const QString &section, const QString &key, bool defaultValue);

int SectionKeyCount(const IniFile &ini, const QString &section);
