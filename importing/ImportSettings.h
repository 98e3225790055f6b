#pragma once

#include "settings/SettingsKeys.h"

// The import dialog's keys of the settings file.
namespace ImportSettings
{
inline constexpr BoolSetting NoDlg{"Import", "NoDlg", false};
inline constexpr IntegerSetting ProjType{"Import", "ProjType", 0};
// The window placement record of the import dialog.
inline constexpr char WindowName[] = "Import";
} // namespace ImportSettings
