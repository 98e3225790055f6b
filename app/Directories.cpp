/*
 * Builds the five rows of the directories dialog, its caption and its hint. Each row's name is
 * translated in the Directories context, and its path is checked for existence when the list is
 * built.
 */
#include "app/Directories.h"

#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "shared/PathTools.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{

// present is false for an empty path, so a path that was never filled in shows as missing instead
// of being looked up.
DirectoryRow row(const char *name, const QString &path)
{
    return {QCoreApplication::translate("Directories", name), path, !path.isEmpty() && QFileInfo::exists(path)};
}

} // namespace

QString DirectoryRow::shown() const
{
    // no row points at a folder that does not exist
    return present ? path : QCoreApplication::translate("Directories", "nicht vorhanden");
}

QList<DirectoryRow> DirectoryRows()
{
    const SystemFolders &folders = Platform::current().folders();
    // The standard program folder is a fixed subfolder of the system's program files folder; the
    // current one is the folder of the running program file, with a trailing separator added.
    const QString standard = AddBackslash(folders.programFiles()) + QStringLiteral("orvane/QuarnE");
    const QString current = AddBackslash(ExtractFilePath(folders.programFile()));
    // The catalogue row joins the data folder and the catalogue file name, so it counts as present
    // only when that file itself exists, even if the folder does.
    const QString catalogue = AddBackslash(program().DataPath) + program().CatalogueFileName;
    return {row(QT_TRANSLATE_NOOP("Directories", "Programmverzeichnis standard"), standard),
            row(QT_TRANSLATE_NOOP("Directories", "Programmverzeichnis aktuell"), current),
            row(QT_TRANSLATE_NOOP("Directories", "Programmdatenverzeichnis"), program().DataPath),
            row(QT_TRANSLATE_NOOP("Directories", "Programm-Ini-Datei"), SettingsFileName()),
            row(QT_TRANSLATE_NOOP("Directories", "Projekt-Daten-Datei"), catalogue)};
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
