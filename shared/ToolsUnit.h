#pragma once

#include <QString>

// Program-wide values that the tools unit settles when the program starts, before any window
// exists. The start-up of the data unit (app/) may later overwrite SettingsFileName and reads the
// folders settled here.
struct ToolsUnitValues {
    QString SettingsFileName; // full path of the settings file
    QString AppDataFolder;    // application data folder, no trailing separator
    QString DocumentsFolder;  // documents folder, no trailing separator
    QString DriveKind;        // "Mobile" (portable installation) or "Fixed"
    QString SettingsFolder;   // folder of the settings file, with trailing separator
    QString OSName;           // GetOSName()
    QString HelpFileName;     // help file of the current language; set by the program start

    // The menu font of the screen.
    QString MenuFontName = QStringLiteral("Arial");
    int MenuFontSize = 9; // points
};

ToolsUnitValues &toolsUnit();

// Settles the values above, and the format settings (FormatSettings.h), from the current Platform's
// folders and program file. The settings folder is created when it is missing.
void startToolsUnit();
