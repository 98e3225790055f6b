#pragma once

#include "shared/WindowPlacement.h"

#include <QString>

class QWidget;

// Storing and restoring a window's placement in an INI file (see shared/WindowPlacement.h for the
// record and the rules). The rectangle is the client area's (QWidget::geometry, or normalGeometry
// of a maximized or minimized window), so a saved window comes back exactly as it was in every state.

// Stores the form's normal rectangle and show state under `key` in the section of the primary
// monitor and this computer. When the file cannot be written the user is told (in German).
void SaveWinPos(QWidget *form, const QString &iniFile, const QString &key);
// The same without the message when the file cannot be written; false then.
bool StoreWinPos(QWidget *form, const QString &iniFile, const QString &key);

// Restores position and size and, when restoreState, the window state (1 normal, 2 minimized,
// 3 maximized; other numbers, and restoreState false, keep the form's state). Best called before
// the window is shown.
// Returns true when a record was restored. A record with a field that is not a number restores
// nothing and also returns false, so callers that centre a window without a record centre it then
// too; `status`, when given, tells the two cases apart.
bool LoadWinPos(QWidget *form, const QString &iniFile, const QString &key, bool restoreState,
                WinPosStatus *status = nullptr);

// As LoadWinPos with restoreState, except that the section is the one of the monitor the form is on
// now, and a minimized record comes back in the normal state.
bool LoadWinPosOnMonitor(QWidget *form, const QString &iniFile, const QString &key, WinPosStatus *status = nullptr);

// Centres the form over `over` when that is a visible window, else on the work area of the form's
// screen. For windows without a stored placement.
void CentreWindow(QWidget *form, const QWidget *over = nullptr);
