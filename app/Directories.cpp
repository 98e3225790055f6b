#include "app/Directories.h"

#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "shared/PathTools.h"

#include <QCoreApplication>

QList<QPair<QString, QString>> DirectoryRows()
{
    const SystemFolders &folders = Platform::current().folders();
    const QString standard = AddBackslash(folders.programFiles()) + QStringLiteral("orvane/QuarnE");
    const QString current = AddBackslash(ExtractFilePath(folders.programFile()));
    const QString catalogue = AddBackslash(program().DataPath) + program().CatalogueFileName;
    return {{QCoreApplication::translate("Directories", "Programmverzeichnis standard"), standard},
            {QCoreApplication::translate("Directories", "Programmverzeichnis aktuell"), current},
            {QCoreApplication::translate("Directories", "Programmdatenverzeichnis"), program().DataPath},
            {QCoreApplication::translate("Directories", "Programm-Ini-Datei"), SettingsFileName()},
            {QCoreApplication::translate("Directories", "Projekt-Daten-Datei"), catalogue}};
}

QString DirectoriesCaption()
{
    return QCoreApplication::translate("Directories", "Information über Verzeichnispfade...");
}

QString DirectoriesHint()
{
    return QCoreApplication::translate("Directories", "Klicken Sie rechts auf einen Eintrag mit der rechten "
                                                      "Maustaste, um das Verzeichnis anzuzeigen.");
}
