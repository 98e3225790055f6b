#include "shared/ToolsUnit.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/SystemInfo.h"

#include <QDir>
#include <QFileInfo>

ToolsUnitValues &toolsUnit()
{
    static ToolsUnitValues values;
    return values;
}

void startToolsUnit()
{
    ToolsUnitValues &values = toolsUnit();
    values = ToolsUnitValues();
    InitFormatSettings();

    const QString programFile = Platform::current().folders().programFile();
    const QString iniName = ChangeFileExt(ExtractFileName(programFile), QStringLiteral(".INI"));
    values.AppDataFolder = withoutTrailingSeparator(GetSpecialFolder(Csidl::AppData));
    values.DocumentsFolder = withoutTrailingSeparator(GetSpecialFolder(Csidl::Personal));

    values.DriveKind = GetDriveKind();
    // A portable installation keeps its INI beside the program; a copy made on Windows may spell
    // the extension in any case.
    QString besideProgram = resolvePathIgnoringCase(GetProgramFolder() + iniName);
    if (!QFileInfo(besideProgram).isFile())
        besideProgram.clear();
    if (!besideProgram.isEmpty() &&
        IniFile(besideProgram).readBool(QStringLiteral("Optionen"), QStringLiteral("MobileModus"), false))
        values.DriveKind = QStringLiteral("Mobile");

    if (values.DriveKind != QLatin1String("Mobile")) {
        const QString folder = AddBackslash(values.AppDataFolder) + QStringLiteral("orvane");
        QDir().mkpath(folder);
        values.SettingsFolder = AddBackslash(folder);
    } else {
        values.SettingsFolder = GetProgramFolder();
    }
    values.OSName = GetOSName();
}
