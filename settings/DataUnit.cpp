#include "settings/DataUnit.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "shared/PathTools.h"
#include "shared/ToolsUnit.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// A portable installation: the drive is removable, or an INI file beside the program (whatever the
// case of its extension) switches MobileModus on. A portable one keeps its settings beside the
// program, any other in "orvane" of the application data folder, created when missing.
void settleInstallKind(ToolsUnitValues &tools, const QString &programName)
{
    const QString besideProgram =
        resolvePathIgnoringCase(GetProgramFolder() + ChangeFileExt(programName, QStringLiteral(".INI")));
    if (QFileInfo(besideProgram).isFile() && readSetting(IniFile(besideProgram), SettingsKeys::MobileModus))
        tools.DriveKind = QStringLiteral("Mobile");

    if (tools.DriveKind != QLatin1String("Mobile")) {
        const QString folder = AddBackslash(tools.AppDataFolder) + QStringLiteral("orvane");
        QDir().mkpath(folder);
        tools.SettingsFolder = AddBackslash(folder);
    } else {
        tools.SettingsFolder = GetProgramFolder();
    }
}

} // namespace

void startDataUnit()
{
    ToolsUnitValues &tools = toolsUnit();
    ProgramValues &values = program();
    const QString programName = ExtractFileName(Platform::current().folders().programFile());
    settleInstallKind(tools, programName);

    if (tools.DriveKind == QLatin1String("Mobile")) {
        values.DataPath = GetProgramFolder();
        // The file that switched the portable mode on, whatever the case of its extension.
        setSettingsFileName(
            resolvePathIgnoringCase(GetProgramFolder() + ChangeFileExt(programName, QStringLiteral(".ini"))));
    } else {
        const QString base =
            AddBackslash(tools.AppDataFolder) + QStringLiteral("orvane") + PathDelim + QStringLiteral("QuarnPlugIn");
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
