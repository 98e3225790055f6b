#pragma once

#include <QString>

// The desktop's own file and folder dialogs through xdg-desktop-portal. Qt shows them when its
// platform theme is the portal's; that theme keeps the desktop's look and falls back to Qt's own
// dialogs where no portal answers.

struct DesktopDialogFacts {
    QString chosenTheme;      // QT_QPA_PLATFORMTHEME as the user set it
    QString platform;         // QT_QPA_PLATFORM ("xcb", "wayland", "offscreen", ...)
    bool sessionBus = false;  // a D-Bus session bus to reach the portal on
    bool portalTheme = false; // Qt's portal theme plugin is installed
};

// The platform theme to ask Qt for: the portal's when nobody chose one, a desktop session is there
// and the plugin is installed; else empty (Qt's own choice stays).
QString desktopDialogTheme(const DesktopDialogFacts &facts);

// Reads the facts from the environment and sets QT_QPA_PLATFORMTHEME when desktopDialogTheme says so.
// Call before the application object is made.
void preferDesktopDialogs();
