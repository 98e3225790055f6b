/*
 * Tests desktopDialogTheme, which names the xdgdesktopportal platform theme only when no theme is
 * set yet, a session bus exists, the plugin is installed and the platform is not offscreen. In
 * every other case it gives an empty name.
 */
#include "platform/linux/DesktopDialogs.h"

#include <gtest/gtest.h>

TEST(DesktopDialogs, ThePortalThemeOnlyWhereItCanHelp)
{
    struct Case {
        const char *what;
        // Going by the case names, the facts are, in order: a theme already chosen, the Qt
        // platform name, whether a session bus exists and whether the portal plugin is installed.
        DesktopDialogFacts facts;
        const char *theme;
    };
    const Case cases[] = {
        {"a desktop session on X11", {"", "xcb", true, true}, "xdgdesktopportal"},
        {"no platform named", {"", "", true, true}, "xdgdesktopportal"},
        {"Wayland", {"", "wayland", true, true}, "xdgdesktopportal"},
        {"the user's own theme stays", {"qt6ct", "xcb", true, true}, ""},
        {"no session bus", {"", "xcb", false, true}, ""},
        {"plugin not installed", {"", "xcb", true, false}, ""},
        {"offscreen (tests)", {"", "offscreen", true, true}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(desktopDialogTheme(c.facts), QLatin1String(c.theme));
    }
}
