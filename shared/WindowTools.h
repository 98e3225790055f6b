#pragma once

#include "platform/WindowSystem.h"

#include <QString>

// The first top-level window, in Z order, that is visible, has a title, whose class name equals
// `className` ignoring case (any class when empty) and whose title contains `titlePart` ignoring case.
// Titles and class names are looked at up to 78 characters. 0 when none matches or `titlePart` is empty.
WindowHandle FindVisibleWindow(const QString &className, const QString &titlePart);
// The same, hidden windows included.
WindowHandle FindWindowByTitle(const QString &className, const QString &titlePart);

// Posts the 16-bit `message` with the 16-bit `wParam` to `window`, or to every top-level window when
// `window` is 0. A non-empty text of at most 255 characters travels with it as a global atom; an
// empty or longer text gives none. The receiver deletes the atom. True when a window was given.
bool PostTextMessage(WindowHandle window, quint32 message, quint32 wParam, const QString &text);
