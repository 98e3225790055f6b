/*
 * Thin reads and writes of the settings file and of named INI files, each through an IniFile made
 * for that one call. The settings path is taken from SettingsFileName() at every call, so a
 * changed name applies from the next call on. Writes pass their result through reported(), which
 * prints a failure to stderr and still hands false back to the caller; reads never report.
 */
#include "settings/Settings.h"

#include "platform/IniFile.h"
#include "settings/SettingsFile.h"

namespace
{

// Made anew for each call, so every read or write uses the path SettingsFileName() holds at that
// moment.
IniFile settingsFile()
{
    return IniFile(SettingsFileName());
}

// Returns the write's result unchanged, so callers still see false; the stderr line is only a side
// effect.
bool reported(bool written)
{
    if (!written)
        reportSettingsNotWritten();
    return written;
}

} // namespace

QString ReadSettingString(const QString &section, const QString &key, const QString &defaultValue)
{
    // An empty section or key yields an empty string, not defaultValue, and the file is never
    // opened.
    if (section.isEmpty() || key.isEmpty())
        return {};
    return settingsFile().readString(section, key, defaultValue);
}

int ReadSettingInteger(const QString &section, const QString &key, int defaultValue)
{
    return settingsFile().readInteger(section, key, defaultValue);
}

bool ReadSettingBool(const QString &section, const QString &key, bool defaultValue)
{
    return settingsFile().readBool(section, key, defaultValue);
}

bool WriteSettingString(const QString &section, const QString &key, const QString &value)
{
    return reported(settingsFile().writeString(section, key, value));
}

bool WriteSettingInteger(const QString &section, const QString &key, int value)
{
    return reported(settingsFile().writeInteger(section, key, value));
}

bool WriteSettingBool(const QString &section, const QString &key, bool value)
{
    return reported(settingsFile().writeBool(section, key, value));
}

QString ReadIniString(const QString &fileName, const QString &section, const QString &key, const QString &defaultValue)
{
    return IniFile(fileName).readString(section, key, defaultValue);
}

bool ReadIniBool(const QString &fileName, const QString &section, const QString &key, bool defaultValue)
{
    return IniFile(fileName).readBool(section, key, defaultValue);
}

int SectionKeyCount(const IniFile &ini, const QString &section)
{
    return ini.sectionKeyCount(section);
}
