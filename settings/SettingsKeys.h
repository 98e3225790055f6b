#pragma once

#include <QString>

class IniFile;

// The catalogue core's keys of the settings file, each with its section and default, in one place.
struct BoolSetting {
    const char *section;
    const char *key;
    bool defaultValue;
};
struct IntegerSetting {
    const char *section;
    const char *key;
    int defaultValue;
};
struct TextSetting {
    const char *section;
    const char *key;
    const char *defaultValue;
};

namespace SettingsKeys
{
inline constexpr BoolSetting UseDarkDesign{"Optionen", "UseDarkDesign", true};
inline constexpr TextSetting Language{"Optionen", "Language", "DE"};
inline constexpr TextSetting MyProgDatapath{"Optionen", "MyProgDatapath", ""};
inline constexpr BoolSetting EnglishDelphiIDE{"Optionen", "EnglishDelphiIDE", false};
inline constexpr IntegerSetting DoubleClickOpenProjIn{"Optionen", "DoubleClickOpenProjIn", 0};
inline constexpr BoolSetting StopAfterExec{"Optionen", "StopAfterExec", false};
inline constexpr IntegerSetting UsedProjectColumns{"Optionen", "UsedProjectColumns", 5};
inline constexpr TextSetting FileMan{"Optionen", "FileMan", ""};
inline constexpr TextSetting LastSelectedProjNodeText{"Optionen", "LastSelectedProjNodeText", ""};
inline constexpr TextSetting LastSelectedTV{"Optionen", "LastSelectedTV", ""};
inline constexpr IntegerSetting DetailsWidth{"Optionen", "DetailsWidth", 380}; // the designed panel width
// The height of the details page's upper panel with both lists (the designed 233 pixels).
inline constexpr IntegerSetting DetailsHeight{"Optionen", "DetailsHeight", 233};
inline constexpr TextSetting LastUsedProject{"Optionen", "LastUsedProject", ""};
// A command line with %f for the file and %l for the line, for the editor when QuarnE.exe is missing.
inline constexpr TextSetting EditorCommand{"Optionen", "EditorCommand", ""};
// The options dialog's own keys.
inline constexpr TextSetting PDFProg{"Optionen", "PDFProg", ""};
inline constexpr TextSetting Schriftgrad{"Optionen", "Schriftgrad", "Automatisch"};
inline constexpr TextSetting LastOption{"Options", "LastOption", "Ansicht"};
inline constexpr TextSetting Programlocation{"PlugInSettings", "Programlocation", ""};
inline constexpr BoolSetting MobileModus{"Optionen", "MobileModus", false};
// The IDE manager's tools: the KSDEV style folder, where PAServer installers are copied to, and
// the backup folder of the Delphi 2007 target files.
inline constexpr TextSetting KSDEV{"Optionen", "KSDEV", ""};
inline constexpr TextSetting PAServer{"Optionen", "PAServer", ""};
inline constexpr TextSetting TargetsBackupDir{"Optionen", "TargetsBackupDir", ""};
} // namespace SettingsKeys

bool readSetting(const BoolSetting &setting);
// The same key read from another INI file than the settings file.
bool readSetting(const IniFile &file, const BoolSetting &setting);
int readSetting(const IntegerSetting &setting);
QString readSetting(const TextSetting &setting);
bool writeSetting(const BoolSetting &setting, bool value);
bool writeSetting(const IntegerSetting &setting, int value);
bool writeSetting(const TextSetting &setting, const QString &value);
