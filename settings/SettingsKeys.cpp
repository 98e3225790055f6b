/*
 * Turns each typed setting (section, key, default) into a call on the Settings.h functions, so a
 * key is named once in SettingsKeys and read or written with its own type.
 */
#include "settings/SettingsKeys.h"

#include "platform/IniFile.h"
#include "settings/Settings.h"

bool readSetting(const BoolSetting &s)
{
    // Section and key are Latin-1 C strings, turned into QString for each call.
    return ReadSettingBool(QLatin1String(s.section), QLatin1String(s.key), s.defaultValue);
}

bool readSetting(const IniFile &file, const BoolSetting &s)
{
    // Reads an IniFile the caller already holds, not the settings file, with the setting's same
    // section, key and default.
    return file.readBool(QLatin1String(s.section), QLatin1String(s.key), s.defaultValue);
}

int readSetting(const IntegerSetting &s)
{
    return ReadSettingInteger(QLatin1String(s.section), QLatin1String(s.key), s.defaultValue);
}

QString readSetting(const TextSetting &s)
{
    // The text default goes through the same Latin-1 conversion as section and key.
    return ReadSettingString(QLatin1String(s.section), QLatin1String(s.key), QLatin1String(s.defaultValue));
}

bool writeSetting(const BoolSetting &s, bool value)
{
    return WriteSettingBool(QLatin1String(s.section), QLatin1String(s.key), value);
}

bool writeSetting(const IntegerSetting &s, int value)
{
    return WriteSettingInteger(QLatin1String(s.section), QLatin1String(s.key), value);
}

bool writeSetting(const TextSetting &s, const QString &value)
{
    return WriteSettingString(QLatin1String(s.section), QLatin1String(s.key), value);
}
