#include "app/Directories.h"

#include "settings/ProgramValues.h"
#include "platform/Platform.h"
#include "shared/PathTools.h"
#include "shared/ToolsUnit.h"
#include "settings/SettingsFile.h"

QList<QPair<QString, QString>> DirectoryRows(bool english)
{
    const SystemFolders &folders = Platform::current().folders();
    const QString standard = AddBackslash(folders.programFiles()) + QStringLiteral("orvane/QuarnE");
    const QString current = AddBackslash(ExtractFilePath(folders.programFile()));
    const QString catalogue = AddBackslash(program().DataPath) + program().CatalogueFileName;
    if (english)
        return {{QStringLiteral("Program path standard"), standard},
                {QStringLiteral("Program path current"), current},
                {QStringLiteral("Program data path"), program().DataPath},
                {QStringLiteral("Program ini-file"), SettingsFileName()},
                {QStringLiteral("Project-data-file"), catalogue}};
    return {{QStringLiteral("Programmverzeichnis standard"), standard},
            {QStringLiteral("Programmverzeichnis aktuell"), current},
            {QStringLiteral("Programmdatenverzeichnis"), program().DataPath},
            {QStringLiteral("Programm-Ini-Datei"), SettingsFileName()},
            {QStringLiteral("Projekt-Daten-Datei"), catalogue}};
}

QString DirectoriesCaption(bool english)
{
    return english ? QStringLiteral("Information about used directories...")
                   : QStringLiteral("Information über Verzeichnispfade...");
}

QString DirectoriesHint(bool english)
{
    return english ? QStringLiteral("Right click on an entry on the ride column for more info.")
                   : QStringLiteral("Klicken Sie rechts auf einen Eintrag mit der rechten Maustaste, um das "
                                    "Verzeichnis anzuzeigen.");
}
