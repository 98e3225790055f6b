// The IDE window rules against what a real X server reports of each window.
#include "ide/IdeWindows.h"
#include "platform/x11/X11WindowSystem.h"

#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using IdeWindowsOnX11Test = PrivateDisplayTest;

// Seven real windows are made on the private display, read back through the window system, and
// checked twice: each reported property against what was set, and the IDE rule against the case's
// expectation. The finder must then keep only the two windows the rule accepted.
TEST_F(IdeWindowsOnX11Test, ReportsWhatTellsAnIdeMainWindowAndTheFinderListsOnlyThose)
{
    // Later cases leave trailing fields out, so they take these defaults: mapped, 800 by 600, not
    // transient and not an IDE window.
    struct Case {
        const char *what;
        QByteArray title, instance, className;
        bool mapped = true;
        quint16 width = 800, height = 600;
        bool transient = false;
        bool ide = false;
    };
    // Only the first two are expected to count as IDE main windows; the upper-case "TAPPBUILDER"
    // case shows the class is not matched regardless of letter case.
    const QList<Case> cases = {
        {"Windows class", "Zeta - Delphi 11 - Main [Built]", "appbuilder", "TAppBuilder", true, 800, 600, false, true},
        {"Wine's class", "Alpha - Delphi 12 - MainUnit", "bds.exe", "bds.exe", true, 640, 480, false, true},
        {"hidden", "Hidden - Delphi 12", "bds.exe", "bds.exe", false},
        {"class in another case", "Case - Delphi 11", "tappbuilder", "TAPPBUILDER"},
        {"transient dialog", "Optionen", "bds.exe", "bds.exe", true, 300, 200, true},
        {"1 x 1 helper", "Default IME", "bds.exe", "bds.exe", true, 1, 1},
        {"another program", "notes", "gedit", "Gedit"},
    };
    QList<xcb_window_t> made;
    for (const Case &each : cases) {
        const xcb_window_t window = client->createWindow(0, each.mapped, each.width, each.height);
        client->setText(window, "_NET_WM_NAME", "UTF8_STRING", each.title);
        client->setWindowClass(window, each.instance, each.className);
        // The dialog names the first window made as its owner, so at least one window must exist
        // before it; as the fifth case it points at the "Windows class" window.
        if (each.transient)
            client->setNumbers(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {made.first()});
        made << window;
    }
    // Waiting for the server here makes sure every property set above is in place before the
    // windows are listed.
    client->sync();

    const QList<TopLevelWindow> listed = windows->topLevelWindows();
    // The count matches only if the private display holds no top-level windows besides those made
    // here.
    ASSERT_EQ(listed.size(), cases.size());
    QList<WindowHandle> expected;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &each = cases.at(i);
        SCOPED_TRACE(each.what);
        // With seven cases, case 0 is read at index 6 and the last case at index 0.
        const TopLevelWindow &window = listed.at(cases.size() - 1 - i); // the last made is topmost
        ASSERT_EQ(window.handle, made.at(i));
        EXPECT_EQ(window.title, QString::fromUtf8(each.title));
        EXPECT_EQ(window.instanceName, QString::fromLatin1(each.instance));
        EXPECT_EQ(window.className, QString::fromLatin1(each.className));
        EXPECT_EQ(window.visible, each.mapped);
        EXPECT_EQ(window.transient, each.transient);
        EXPECT_EQ(window.width, each.width);
        EXPECT_EQ(window.height, each.height);
        // expected gathers the accepted handles in creation order: the Zeta window, then the Alpha
        // window.
        EXPECT_EQ(IsIdeWindow(window), each.ide);
        if (each.ide)
            expected << window.handle;
    }

    // The finder works on the list as reported, and its title for the first window comes back
    // without the " [Built]" suffix that was set on the window.
    const QList<IdeWindow> found = FindIdeWindows(listed);
    ASSERT_EQ(found.size(), 2);
    // Sorted by title: Alpha before Zeta.
    EXPECT_EQ(found.at(0).handle, made.at(1));
    EXPECT_EQ(found.at(0).title, QStringLiteral("Alpha - Delphi 12 - MainUnit"));
    EXPECT_EQ(found.at(0).className, QStringLiteral("bds.exe"));
    EXPECT_EQ(found.at(1).handle, made.at(0));
    EXPECT_EQ(found.at(1).title, QStringLiteral("Zeta - Delphi 11 - Main"));
    EXPECT_EQ(found.at(1).className, QStringLiteral("TAppBuilder"));
    // Reversing the finder's order gives back the creation order, so the finder returns exactly
    // the windows IsIdeWindow accepted.
    EXPECT_EQ(QList<WindowHandle>({found.at(1).handle, found.at(0).handle}), expected);
}

} // namespace
