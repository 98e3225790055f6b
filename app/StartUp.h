#pragma once

#include "settings/ProgramValues.h"

#include <QString>
#include <QStringList>

// The program's command line: argument 1 "Slave" starts SlaveMode, argument 2 names the calling
// IDE, argument 3 is the calling add-in's window handle. In normal mode argument 1 is handed to a
// running SlaveMode instance.
struct CommandLine {
    QString argument1;
    QString argument2;
    QString argument3;

    bool slaveMode() const { return argument1 == QLatin1String("Slave"); }
};

CommandLine parseCommandLine(const QStringList &arguments); // arguments[0] is the program file

// Argument 3 as a decimal 32-bit number; 0 when it is missing or not a number.
qint32 parseCallerWindow(const QString &text);


// The help file of the language setting read at start ("EN" exactly selects the English one).
QString helpFileNameFor(const QString &languageSetting);

QString applicationTitle(const CommandLine &commandLine);

// Title and window class of the main window of a SlaveMode instance, which a normal start looks for.
inline constexpr const char *SlaveWindowClass = "TMainForm";
// The first part of the main window's WM_CLASS, the same in every mode.
inline constexpr const char *ProgramWindowInstance = "quarn-manager";
inline constexpr const char *SlaveTitlePrefix = "QuarnPlugIn Slave ";
inline constexpr quint32 HandOffMessage = 7024; // WM_USER + 6000
inline constexpr quint32 HandOffWParam = 9999;

// In normal mode: finds a running SlaveMode instance, shows it and posts argument 1 to it. Returns
// true when one was found, in which case this process ends without a window.
bool handOffToSlaveInstance(const CommandLine &commandLine);

// The values the main window settles from the command line and the settings when it is created:
// mode, calling IDE, language, IDE language, stop-after-exec and the catalogue file name; it also
// records where the program lies (PlugInSettings/Programlocation).
void settleMainWindowValues(const CommandLine &commandLine);

// Once the installed IDEs are known: outside SlaveMode the program works for the newest Delphi found
// (`newestDelphi`, empty when none was), so menus and version warnings name an IDE that is here.
// The catalogue file keeps the name settled before, so the catalogue stays the same one.
void settleCurrentIde(const QString &newestDelphi);
