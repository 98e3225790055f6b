#include "settings/DataUnit.h"

#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "shared/PathTools.h"
#include "shared/ToolsUnit.h"

#include <QDir>

void startDataUnit()
{
    const ToolsUnitValues &tools = toolsUnit();
    ProgramValues &values = program();
    const QString programName = ExtractFileName(Platform::current().folders().programFile());

    if (tools.DriveKind == QLatin1String("Mobile")) {
        values.DataPath = GetProgramFolder();
        // The file that switched the portable mode on, whatever the case of its extension.
        setSettingsFileName(resolvePathIgnoringCase(GetProgramFolder() + ChangeFileExt(programName, QStringLiteral(".ini"))));
    } else {
        const QString base = AddBackslash(tools.AppDataFolder) + QStringLiteral("orvane") + PathDelim +
                             QStringLiteral("QuarnPlugIn");
        values.DataPath = base;
        setSettingsFileName(base + PathDelim + ChangeFileExt(programName, QStringLiteral(".INI")));
        QDir().mkpath(base);
    }

    // A folder moved in the options dialog. A value that is not an absolute path here (a Windows
    // "D:\..." carried over with the settings file) would put the catalogue in whatever folder the
    // program was started from, so it is ignored and the standard folder stays.
    const QString moved = readSetting(SettingsKeys::MyProgDatapath);
    if (!moved.isEmpty() && QDir::isAbsolutePath(moved)) {
        values.DataPath = moved;
        QDir().mkpath(moved);
    }

    values.CurrentIDE = CurrentIdeName;
}
