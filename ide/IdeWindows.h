#pragma once

#include "platform/WindowSystem.h"

#include <QList>
#include <QString>

// Which of the desktop's windows are Delphi IDEs, and what their titles tell.
//
// On Windows an IDE's main window has the class "TAppBuilder". A Delphi IDE running under Wine does
// not show that class to X11: its WM_CLASS names the program file ("bds.exe"; "delphi32.exe" up to
// Delphi 7). So a window is an IDE window when either part of its class is exactly "TAppBuilder",
// or names one of those programs ignoring case; and only main windows count: mapped and visible,
// not transient for another window, larger than the 1 x 1 helper windows Wine maps.
bool IsIdeWindow(const TopLevelWindow &window);

// Whether an IDE window runs whose title contains `shortName` ignoring case (titles compared by
// their first 78 characters, as the Windows program reads them).
bool IdeWindowRuns(const QList<TopLevelWindow> &windows, const QString &shortName);

// One line of the window finder.
struct IdeWindow {
    WindowHandle handle = 0;
    QString title;     // up to the first "[", trimmed
    QString className; // the class as the finder shows it
    QString processFile;
};
// The IDE windows with a title, sorted by title, class and handle ignoring case.
QList<IdeWindow> FindIdeWindows(const QList<TopLevelWindow> &windows);

// What an IDE's title "Project - IDE - Unit" names; missing parts are empty.
struct IdeTitle {
    QString project; // FindProj
    QString ide;     // FindIDE
    QString unit;    // FindUnit
};
IdeTitle SplitIdeTitle(const QString &title);
