/*
 * Tests saving and restoring a window's placement through an INI file and centring a window. Each
 * test fixture gets a fresh temporary folder that holds both the fake platform and the INI file,
 * so tests never share records. A record is stored under a section named from the primary screen's
 * size and the computer name, as `left^top^right^bottom^showCommand^`. It is written by SaveWinPos
 * and read back by LoadWinPos or LoadWinPosOnMonitor; the fixture's `stored` and `store` helpers
 * read and write that raw text directly.
 */
#include "shared/forms/WinPos.h"

#include "platform/IniFile.h"
#include "platform/fakes/FakePlatform.h"
#include "shared/SystemInfo.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

// Found by GoogleTest next to QRect, in the global namespace.
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace
{

class WinPos : public ::testing::Test
{
protected:
    // Declared before `fake` and `ini` so that it exists when their initialisers call `dir.path()`
    // and `dir.filePath()`, since members are built in declaration order.
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    QString ini = dir.filePath(QStringLiteral("quarn-manager.INI"));

    static QString primarySection()
    {
        return WinPosSection(QGuiApplication::primaryScreen()->geometry().size(), GetComputerNameText());
    }
    QString stored(const QString &key) const { return IniFile(ini).readString(primarySection(), key, {}); }
    void store(const QString &key, const QString &value)
    {
        // ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on
        // after a failed write.
        ASSERT_TRUE(IniFile(ini).writeString(primarySection(), key, value));
    }
};

} // namespace

TEST_F(WinPos, RoundTripGivesTheSameWindow)
{
    QWidget saved;
    saved.setGeometry(120, 90, 420, 310);
    saved.show();
    SaveWinPos(&saved, ini, QStringLiteral("TMainForm"));

    // The record keeps right and bottom edges rather than the size: 120 + 420 = 540 and 90 + 310 =
    // 400. Show command 1 marks a normal window.
    EXPECT_EQ(stored(QStringLiteral("TMainForm")), QStringLiteral("120^90^540^400^1^"));

    QWidget restored;
    // Preset to a value LoadWinPos must overwrite, so a call that left it untouched would fail the
    // next check.
    WinPosStatus status = WinPosStatus::Malformed;
    // The key is given in a different case from the one saved, so this checks that keys are
    // matched without regard to case.
    ASSERT_TRUE(LoadWinPos(&restored, ini, QStringLiteral("tmainform"), true, &status));
    EXPECT_EQ(status, WinPosStatus::Valid);
    restored.show();
    EXPECT_EQ(restored.geometry(), saved.geometry());
    EXPECT_EQ(restored.frameGeometry(), saved.frameGeometry());
    EXPECT_FALSE(restored.isMaximized() || restored.isMinimized());
}

TEST_F(WinPos, MaximizedWindowKeepsItsNormalRectangle)
{
    QWidget saved;
    saved.setGeometry(60, 70, 300, 200);
    saved.show();
    // The window is placed at its normal rectangle first, so the record keeps that rectangle with
    // show command 3 instead of the maximized size.
    saved.setWindowState(Qt::WindowMaximized);
    SaveWinPos(&saved, ini, QStringLiteral("Find"));
    EXPECT_EQ(stored(QStringLiteral("Find")), QStringLiteral("60^70^360^270^3^"));

    QWidget restored;
    ASSERT_TRUE(LoadWinPos(&restored, ini, QStringLiteral("Find"), true));
    restored.show();
    EXPECT_TRUE(restored.isMaximized());
    EXPECT_EQ(restored.normalGeometry(), QRect(60, 70, 300, 200));
    restored.showNormal();
    EXPECT_EQ(restored.geometry(), QRect(60, 70, 300, 200));

    // Saved again while maximized, the record is the same: no drift over sessions.
    restored.showMaximized();
    SaveWinPos(&restored, ini, QStringLiteral("Find"));
    EXPECT_EQ(stored(QStringLiteral("Find")), QStringLiteral("60^70^360^270^3^"));

    QWidget onMonitor;
    ASSERT_TRUE(LoadWinPosOnMonitor(&onMonitor, ini, QStringLiteral("Find")));
    EXPECT_TRUE(onMonitor.isMaximized());
}

TEST_F(WinPos, MinimizedWindowIsSavedWithShowCommand2)
{
    QWidget saved;
    saved.setGeometry(60, 70, 300, 200);
    saved.show();
    saved.setWindowState(Qt::WindowMinimized);
    SaveWinPos(&saved, ini, QStringLiteral("Import"));
    EXPECT_EQ(stored(QStringLiteral("Import")), QStringLiteral("60^70^360^270^2^"));
}

TEST_F(WinPos, ShowCommandRestoresTheState)
{
    // Plain passes true as the fourth argument of LoadWinPos and PlainWithoutState passes false.
    // OnMonitor uses LoadWinPosOnMonitor.
    enum Load { Plain, PlainWithoutState, OnMonitor };
    struct Case {
        int showCommand;
        Load load;
        Qt::WindowStates expected;
    };
    // Commands 7 and 0 are not handled, and the state set beforehand survives. The same is true of
    // any command when loading without state. The monitor loader turns 2 into a normal window
    // instead of minimizing.
    const Case cases[] = {
        {1, Plain, Qt::WindowNoState},
        {2, Plain, Qt::WindowMinimized},
        {3, Plain, Qt::WindowMaximized},
        {7, Plain, Qt::WindowFullScreen},
        {3, PlainWithoutState, Qt::WindowFullScreen},
        {1, OnMonitor, Qt::WindowNoState},
        {2, OnMonitor, Qt::WindowNoState},
        {3, OnMonitor, Qt::WindowMaximized},
        {0, OnMonitor, Qt::WindowFullScreen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "show command " << c.showCommand << ", load " << c.load);
        store(QStringLiteral("Main"), QStringLiteral("100^50^500^350^%1^").arg(c.showCommand));
        QWidget form;
        // Sets a state that no record names, so each case shows whether loading replaced the state
        // or kept it.
        form.setWindowState(Qt::WindowFullScreen); // a state the record does not name, to see it kept
        const bool loaded = c.load == OnMonitor ? LoadWinPosOnMonitor(&form, ini, QStringLiteral("Main"))
                                                : LoadWinPos(&form, ini, QStringLiteral("Main"), c.load == Plain);
        EXPECT_TRUE(loaded);
        // Activation can be added by the window system, so it is masked out before the comparison.
        EXPECT_EQ(form.windowState() & ~Qt::WindowActive, c.expected);
    }
}

TEST_F(WinPos, StoredRectangleIsPutBackAndPulledOntoTheDesktop)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();

    store(QStringLiteral("Main"), QStringLiteral("20^30^320^230^1^"));
    QWidget fits;
    ASSERT_TRUE(LoadWinPos(&fits, ini, QStringLiteral("Main"), false));
    EXPECT_EQ(fits.geometry(), QRect(20, 30, 300, 200));

    store(QStringLiteral("Main"), QStringLiteral("100^50^%1^250^1^").arg(desktop.width() + 9));
    QWidget tooWide;
    ASSERT_TRUE(LoadWinPos(&tooWide, ini, QStringLiteral("Main"), false));
    // The record's right edge is 9 pixels past the desktop width. The window comes back at x 0
    // with the desktop's full width and keeps its top and height.
    EXPECT_EQ(tooWide.geometry(), QRect(0, 50, desktop.width(), 200));

    store(QStringLiteral("Main"),
          QStringLiteral("100^%1^400^%2^1^").arg(workArea.top() - 16).arg(workArea.top() + 200));
    QWidget tooHigh;
    ASSERT_TRUE(LoadWinPos(&tooHigh, ini, QStringLiteral("Main"), false));
    // The top edge lies 16 pixels above the work area, so the window moves down to one pixel below
    // the work area's top and keeps its height of 216 (from 200 - (-16)).
    EXPECT_EQ(tooHigh.geometry(), QRect(100, workArea.top() + 1, 300, 216));
}

TEST_F(WinPos, MissingOrMalformedRecordLeavesTheWindowAlone)
{
    struct Case {
        const char *value; // nullptr: no record
        WinPosStatus status;
    };
    // An empty value counts as no record at all. A non-number or too few fields counts as
    // malformed.
    const Case cases[] = {{nullptr, WinPosStatus::Missing},
                          {"", WinPosStatus::Missing},
                          {"100^abc^900^650^1^", WinPosStatus::Malformed},
                          {"100^50^", WinPosStatus::Malformed}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no record");
        // Clears the section before each case, so a record left by the previous case does not turn
        // "no record" into a found one.
        IniFile(ini).eraseSection(primarySection());
        if (c.value)
            store(QStringLiteral("Main"), QString::fromUtf8(c.value));
        QWidget form;
        form.setGeometry(11, 22, 333, 244);
        form.setWindowState(Qt::WindowMaximized);
        WinPosStatus status = WinPosStatus::Valid;
        EXPECT_FALSE(LoadWinPos(&form, ini, QStringLiteral("Main"), true, &status));
        EXPECT_EQ(status, c.status);
        EXPECT_FALSE(LoadWinPosOnMonitor(&form, ini, QStringLiteral("Main"), &status));
        EXPECT_EQ(status, c.status);
        // On failure neither loader touches the geometry or the maximized state set before the
        // call.
        EXPECT_EQ(form.geometry(), QRect(11, 22, 333, 244));
        EXPECT_TRUE(form.isMaximized());
    }
}

TEST_F(WinPos, UnwritableFileShowsTheGermanMessage)
{
    const QString unwritable = dir.filePath(QStringLiteral("missing-folder/quarn-manager.INI"));
    QWidget form;
    form.setGeometry(10, 10, 200, 100);
    // The folder in the path does not exist, so the write fails and the fake platform records the
    // message text instead of showing a dialog.
    SaveWinPos(&form, unwritable, QStringLiteral("Main"));
    EXPECT_EQ(fake.dialogs().shownTexts,
              QStringList{QStringLiteral("Nach ") + unwritable +
                          QStringLiteral(" konnte nicht geschrieben werden!\r\rMöglicherweise bestehen keine "
                                         "Schreibrechte des Anwenders.")});

    SaveWinPos(&form, ini, QStringLiteral("Main"));
    // A successful save to the fixture's file adds no message, so the count stays at one.
    EXPECT_EQ(fake.dialogs().shownTexts.size(), 1);
}

TEST_F(WinPos, CentreWindowOverAWindowOrTheScreen)
{
    QWidget over;
    over.setGeometry(100, 100, 600, 400);
    over.show();
    QWidget form;
    form.resize(200, 100);
    CentreWindow(&form, &over);
    const QRect area = over.frameGeometry();
    // The expected position comes from CentredTopLeft over the other window's frame geometry,
    // including its frame. Without a second window the form is centred in the primary screen's
    // available area.
    EXPECT_EQ(form.pos(), CentredTopLeft(QSize(200, 100), area));

    CentreWindow(&form);
    EXPECT_EQ(form.pos(), CentredTopLeft(QSize(200, 100), QGuiApplication::primaryScreen()->availableGeometry()));
}
