#pragma once

#include <QString>

// Where the settings file lies. startDataUnit() decides it once at start: beside the program in a
// portable installation, else in the application data folder; every setting reads it from here.
const QString &SettingsFileName();
void setSettingsFileName(const QString &fileName); // start-up, and tests that use their own file

// A write to the settings file failed: one line on stderr, the first time in a run only. The user
// was told at start when the file cannot be written; a message box, perhaps after the window has
// gone, would tell nothing new.
void reportSettingsNotWritten();
