/*
 * Reads the command line and settles the program-wide values from it and from the settings.
 * parseCommandLine feeds applicationTitle, handOffToSlaveInstance and settleMainWindowValues.
 * settleCurrentIde must follow settleMainWindowValues, because it replaces only CurrentIDE and
 * leaves the catalogue file name that was derived before.
 */
#include "app/StartUp.h"

#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"
#include "shared/PathTools.h"
#include "shared/ToolsUnit.h"
#include "shared/WindowTools.h"

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    // QStringList::value gives an empty string for a missing index, so a shorter command line
    // leaves the later fields empty.
    result.argument1 = arguments.value(1);
    result.argument2 = arguments.value(2);
    result.argument3 = arguments.value(3);
    return result;
}

qint32 parseCallerWindow(const QString &text)
{
    bool ok = false;
    // Base 10 only: "0x1A", an empty text or a number outside the 32-bit range fails, giving 0.
    const qint32 value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString helpFileNameFor(const QString &languageSetting)
{
    return GetProgramFolder() +
           (languageSetting == QLatin1String("EN") ? QStringLiteral("QuarnEEN.Folio") : QStringLiteral("QuarnE.Folio"));
}

QString applicationTitle(const CommandLine &commandLine)
{
    if (commandLine.slaveMode())
        return QLatin1String(SlaveTitlePrefix) + commandLine.argument2;
    return QStringLiteral("Quarn Manager");
}

bool handOffToSlaveInstance(const CommandLine &commandLine)
{
    const WindowHandle target = FindVisibleWindow(QLatin1String("TMainform"), QStringLiteral("QuarnPlugIn Slave"));
    if (target == 0)
        return false;
    Platform::current().windowSystem().activateWindow(target);
    // The window is shown even when there is no argument to pass; an empty argument 1 is not
    // posted.
    if (!commandLine.argument1.isEmpty())
        PostTextMessage(target, HandOffMessage, HandOffWParam, commandLine.argument1);
    return true;
}

void settleMainWindowValues(const CommandLine &commandLine)
{
    ProgramValues &values = program();
    values.SlaveMode = commandLine.slaveMode();
    // The caller values are set only in SlaveMode; in normal mode CurrentIDE keeps the value it
    // already had.
    if (values.SlaveMode) {
        values.CallerIDE = commandLine.argument2;
        values.CurrentIDE = values.CallerIDE;
        values.CallerWindow = parseCallerWindow(commandLine.argument3);
    }
    values.UILanguage = readSetting(SettingsKeys::Language);
    values.EnglishIDE = readSetting(SettingsKeys::EnglishDelphiIDE);
    values.StopAfterExec = readSetting(SettingsKeys::StopAfterExec);
    values.DoubleClickOpenProjIn = readSetting(SettingsKeys::DoubleClickOpenProjIn);
    values.UsedProjectColumns = readSetting(SettingsKeys::UsedProjectColumns);
    values.FileMan = readSetting(SettingsKeys::FileMan);
    values.PDFProg = readSetting(SettingsKeys::PDFProg);
    values.LastSelectedProjNodeText = readSetting(SettingsKeys::LastSelectedProjNodeText);
    values.LastSelectedTV = readSetting(SettingsKeys::LastSelectedTV);
    // Derived after CurrentIDE is settled, so in SlaveMode the catalogue belongs to the calling
    // IDE.
    values.CatalogueFileName = catalogueFileNameFor(values.CurrentIDE);
    writeSetting(SettingsKeys::Programlocation, Platform::current().folders().programFile());
}

void settleCurrentIde(const QString &newestDelphi)
{
    // A no-op in SlaveMode or when no Delphi was found, and CatalogueFileName is left untouched
    // either way.
    if (!program().SlaveMode && !newestDelphi.isEmpty())
        program().CurrentIDE = newestDelphi;
}
