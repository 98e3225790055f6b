#pragma once

#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QString>

// What the program hands the IDE add-in that started it (`Slave "<IDE name>" <window>`): the path
// of a project to open in that IDE, as a data message to the add-in's window.

// The data message's kind (WM_COPYDATA's dwData) that means "open this project".
inline constexpr quint64 OpenProjectDataKind = 10023;

// The message's bytes: the path in UTF-16LE followed by the low byte of its terminating zero. The
// Windows program counts 2 * length + 1 bytes (a character too few for the whole zero, which the
// receiver's buffer then ends with); the same count travels here, so an add-in reads length / 2
// UTF-16 code units and ignores the odd last byte.
QByteArray CallerIdeRecord(const QString &path);

// Sends the path to the caller IDE's window, naming `ownWindow` (the program's main window) as the
// sender, and waits until the add-in handled it. False without a caller window, for a window that is
// gone, or when the add-in did not answer in time (5 s on X11).
bool SendToCallerIDE(WindowSystem &windows, WindowHandle callerWindow, WindowHandle ownWindow, const QString &path);
