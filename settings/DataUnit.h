#pragma once

// Settles whether the installation is portable and the settings folder (toolsUnit().DriveKind,
// SettingsFolder), then the data folder and the settings file (program().DataPath,
// SettingsFileName()) after the tools unit has started and before any window exists,
// and sets the IDE the catalogue is kept for.
void startDataUnit();
