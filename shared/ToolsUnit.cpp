/*
 * Keeps the program-wide values in one function-static record and fills it at start-up with the
 * format settings, special folders, drive kind and OS name.
 */
#include "shared/ToolsUnit.h"

#include "platform/Paths.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/SystemInfo.h"

ToolsUnitValues &toolsUnit()
{
    static ToolsUnitValues values;
    return values;
}

void startToolsUnit()
{
    ToolsUnitValues &values = toolsUnit();
    // Resetting first means a repeated start keeps nothing from an earlier one.
    values = ToolsUnitValues();
    InitFormatSettings();

    values.AppDataFolder = withoutTrailingSeparator(GetSpecialFolder(Csidl::AppData));
    values.DocumentsFolder = withoutTrailingSeparator(GetSpecialFolder(Csidl::Personal));

    values.DriveKind = GetDriveKind();
    values.OSName = GetOSName();
}
