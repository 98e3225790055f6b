/*
 * Checks the IDE naming and window rules on hand-built window descriptions, with no window system
 * involved. Short and macro names are derived from an IDE's full name. IdeWindowRuns looks for a
 * short name in the titles of the windows IsIdeWindow accepts. FindIdeWindows keeps those windows,
 * sorts them and trims their titles for SplitIdeTitle to break up.
 */
#include "ide/IdeWindows.h"
#include "ide/IdeNames.h"

#include <gtest/gtest.h>

namespace
{

// Builds a visible 1024 by 768 window with the given names, so each case changes only the property
// it is about.
TopLevelWindow window(WindowHandle handle, const QString &title, const QString &instance, const QString &className)
{
    TopLevelWindow w;
    w.handle = handle;
    w.title = title;
    w.instanceName = instance;
    w.className = className;
    w.visible = true;
    w.width = 1024;
    w.height = 768;
    return w;
}

} // namespace

// Only the word after the version is dropped. Seattle keeps a trailing blank, which the macro name
// turns into a second underscore, and an empty name stays empty.
TEST(IdeNames, ShortAndMacroNames)
{
    const struct {
        const char *ide, *shortName, *macro;
    } cases[] = {
        {"Delphi 11 Alexandria", "Delphi 11", "Delphi_11"},
        {"Delphi 12 Athens", "Delphi 12", "Delphi_12"},
        {"Delphi 10 Seattle", "Delphi 10 ", "Delphi_10_"},
        {"Delphi 10.4 Sydney", "Delphi 10.4", "Delphi_10.4"},
        {"Delphi 10.1 Berlin", "Delphi 10.1", "Delphi_10.1"},
        {"Delphi XE8", "Delphi XE8", "Delphi_XE8"},
        {"Delphi 2007", "Delphi 2007", "Delphi_2007"},
        {"Lazarus 2.0.4", "Lazarus 2.0.4", "Lazarus_2.0.4"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ide);
        EXPECT_EQ(ShortIDEName(QString::fromUtf8(c.ide)), QString::fromUtf8(c.shortName));
        EXPECT_EQ(MacroIdeName(QString::fromUtf8(c.ide)), QString::fromUtf8(c.macro));
    }
}

// TAppBuilder counts in either name slot but only in that letter case, while DELPHI32.EXE counts
// in any case; the hidden, 1 by 1 and transient bds.exe windows do not count.
TEST(IdeWindows, TellsIdeMainWindowsFromOthers)
{
    TopLevelWindow hidden = window(1, "App - Delphi 12", "bds.exe", "bds.exe");
    hidden.visible = false;
    TopLevelWindow ime = window(2, "Default IME", "bds.exe", "bds.exe");
    ime.width = ime.height = 1;
    TopLevelWindow dialog = window(3, "Optionen", "bds.exe", "bds.exe");
    dialog.transient = true;
    const struct {
        const char *what;
        TopLevelWindow window;
        bool ide;
    } cases[] = {
        {"Windows class", window(4, "App - Delphi 11", "", "TAppBuilder"), true},
        {"class as instance name", window(5, "App", "TAppBuilder", "Other"), true},
        {"Wine's class of bds.exe", window(6, "App - Delphi 12", "bds.exe", "bds.exe"), true},
        {"program name in another case", window(7, "Delphi 7", "DELPHI32.EXE", "Delphi32.exe"), true},
        {"class in another case", window(8, "App - Delphi 11", "", "TAPPBUILDER"), false},
        {"another program", window(9, "notepad", "notepad.exe", "notepad.exe"), false},
        {"hidden", hidden, false},
        {"1 x 1 helper", ime, false},
        {"transient dialog", dialog, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsIdeWindow(c.window), c.ide);
    }
}

// Letter case is ignored ("delphi 10 " finds "Delphi 10 "), but only 78 title characters are read:
// in window 2 "Delphi 12" spans indices 70 to 78, one past the last index read. Window 3 has a
// matching title but is no IDE window.
TEST(IdeWindows, RunningIdeIsFoundByItsShortNameInTheFirst78Characters)
{
    const QList<TopLevelWindow> windows{
        window(1, "Billing - delphi 10 Seattle - Main", "bds.exe", "bds.exe"),
        window(2, QString(70, 'x') + "Delphi 12 - Late", "", "TAppBuilder"),
        window(3, "Delphi 11 - Notes", "gedit", "Gedit"),
    };
    EXPECT_TRUE(IdeWindowRuns(windows, ShortIDEName("Delphi 10 Seattle")));
    EXPECT_FALSE(IdeWindowRuns(windows, ShortIDEName("Delphi 12 Athens"))) << "beyond the 78 characters read";
    EXPECT_FALSE(IdeWindowRuns(windows, ShortIDEName("Delphi 11 Alexandria"))) << "not an IDE window";
    EXPECT_FALSE(IdeWindowRuns(windows, QString()));
}

// The IDE window with an empty title is dropped too, the rest are sorted by title whatever the
// order given, and " [Built]" is cut off. A title without " - " is all project.
TEST(IdeWindows, FinderListSortsByTitleAndSplitsIt)
{
    const QList<TopLevelWindow> windows{
        window(7, "Zeta - Delphi 12 - Main", "bds.exe", "bds.exe"),
        window(3, "Alpha - Delphi 11 - MainUnit [Built]", "", "TAppBuilder"),
        window(5, "", "bds.exe", "bds.exe"),
        window(9, "notepad", "notepad.exe", "notepad.exe"),
    };
    const QList<IdeWindow> found = FindIdeWindows(windows);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].handle, 3u);
    EXPECT_EQ(found[0].title, "Alpha - Delphi 11 - MainUnit");
    EXPECT_EQ(found[0].className, "TAppBuilder");
    EXPECT_EQ(found[1].title, "Zeta - Delphi 12 - Main");

    const IdeTitle parts = SplitIdeTitle(found[0].title);
    EXPECT_EQ(parts.project, "Alpha");
    EXPECT_EQ(parts.ide, "Delphi 11");
    EXPECT_EQ(parts.unit, "MainUnit");
    const IdeTitle single = SplitIdeTitle("Project1");
    EXPECT_EQ(single.project, "Project1");
    EXPECT_TRUE(single.unit.isEmpty());
}
