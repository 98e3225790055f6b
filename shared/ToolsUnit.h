#pragma once

#include <QString>

// Program-wide values that the tools unit settles when the program starts, before any window
// exists. The data unit (settings/DataUnit.h) then decides whether the installation is portable
// (the key MobileModus beside the program), the settings folder and the settings file's path.
struct ToolsUnitValues {
    QString AppDataFolder;   // application data folder, no trailing separator
    QString DocumentsFolder; // documents folder, no trailing separator
    QString DriveKind;       // "Mobile" (portable installation) or "Fixed"
    QString SettingsFolder;  // the program's settings folder, with trailing separator
    QString OSName;          // GetOSName()
    QString HelpFileName;    // help file of the current language; set by the program start
    QString HelpLanguage = QStringLiteral("de"); // the help pages' language ("de" or "en"); likewise

    // The menu font of the screen.
    QString MenuFontName = QStringLiteral("Arial");
    int MenuFontSize = 9; // points
};

ToolsUnitValues &toolsUnit();

// Settles the values above, and the format settings (FormatSettings.h), from the current Platform's
// folders and program file. The settings folder is created when it is missing.
void startToolsUnit();
