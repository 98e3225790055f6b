/*
 * Tests how window positions are kept and restored. The INI section name depends on resolution and
 * computer, and the value holds left, top, right, bottom and show state separated by carets. The
 * tests cover parsing that value into a status and record, writing and reading it per window key,
 * and fitting a stored record back onto a DesktopLayout. Each layout gives the desktop rectangle,
 * the work area and the monitors. The restore cases trace how far a window may stick out before it
 * is moved.
 */
#include "shared/WindowPlacement.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Found by GoogleTest next to QRect, in the global namespace.
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace
{

// One 1920 x 1080 monitor with a 40-pixel task bar at the bottom.
const DesktopLayout SingleMonitor{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), {QRect(0, 0, 1920, 1080)}};
// The same with a panel of 30 pixels at the top.
const DesktopLayout PanelAtTop{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), {QRect(0, 0, 1920, 1080)}};
// A primary 1920 x 1080 monitor and a 1280 x 1024 monitor to its right.
const DesktopLayout TwoMonitors{
    QRect(0, 0, 3200, 1080), QRect(0, 0, 1920, 1040), {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}};
// A 1280 x 1024 monitor to the left of the primary one.
const DesktopLayout MonitorAtLeft{
    QRect(-1280, 0, 3200, 1080), QRect(0, 0, 1920, 1040), {QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)}};

} // namespace

TEST(WinPosRecordText, SectionAndValueFormat)
{
    EXPECT_EQ(WinPosSection(QSize(1920, 1080), QStringLiteral("WORKSTATION7")),
              QStringLiteral("1920x1080:WORKSTATION7:WinPos"));
    // Each field, the show state included, ends with a caret; ShowNormal is written as 1 and
    // ShowMaximized as 3.
    EXPECT_EQ(FormatWinPos({100, 50, 900, 650, ShowNormal}), QStringLiteral("100^50^900^650^1^"));
    EXPECT_EQ(FormatWinPos({-8, -8, 1928, 1048, ShowMaximized}), QStringLiteral("-8^-8^1928^1048^3^"));
}

TEST(WinPosRecordText, ParseTellsValidMissingAndMalformedApart)
{
    struct Case {
        const char *value;
        WinPosStatus status;
        WinPosRecord record;
    };
    // The trailing caret is optional, spaces around numbers and extra fields are ignored, a show
    // state of 7 is kept as is, and "$64" is read as hexadecimal 100. The value is Malformed when
    // a field is empty, is not a whole number or lies outside the int range, or when there are
    // fewer than five fields. An empty value is Missing.
    const Case cases[] = {
        {"100^50^900^650^1^", WinPosStatus::Valid, {100, 50, 900, 650, 1}},
        {"100^50^900^650^1", WinPosStatus::Valid, {100, 50, 900, 650, 1}},
        {"-8^-8^1928^1048^3^", WinPosStatus::Valid, {-8, -8, 1928, 1048, 3}},
        {" 100^ 50 ^900^650^2^more^", WinPosStatus::Valid, {100, 50, 900, 650, 2}},
        {"$64^50^900^650^7^", WinPosStatus::Valid, {100, 50, 900, 650, 7}},
        {"", WinPosStatus::Missing, {}},
        {"100^abc^900^650^1^", WinPosStatus::Malformed, {}},
        {"100^50^", WinPosStatus::Malformed, {}},
        {"^^^^^", WinPosStatus::Malformed, {}},
        {"100^50^900^650^1.5^", WinPosStatus::Malformed, {}},
        {"99999999999^50^900^650^1^", WinPosStatus::Malformed, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const WinPosRead read = ParseWinPos(QString::fromUtf8(c.value));
        EXPECT_EQ(read.status, c.status);
        // The record is defined only for a valid value, so it is compared only then.
        if (c.status == WinPosStatus::Valid) {
            EXPECT_EQ(read.record, c.record);
        }
    }
}

TEST(WinPosRecordFile, ComputersAndResolutionsKeepSeparateRecords)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    const QString alpha = WinPosSection(QSize(1920, 1080), QStringLiteral("ALPHA"));
    const QString beta = WinPosSection(QSize(1920, 1080), QStringLiteral("BETA"));
    // ASSERT is used because the reads below mean nothing if a write failed.
    ASSERT_TRUE(WriteWinPosRecord(ini, alpha, QStringLiteral("Find"), {10, 20, 410, 320, ShowNormal}));
    ASSERT_TRUE(WriteWinPosRecord(ini, beta, QStringLiteral("Find"), {500, 400, 900, 700, ShowMaximized}));

    // The key lookup ignores case: "find" finds the record written as "Find".
    EXPECT_EQ(ReadWinPosRecord(ini, alpha, QStringLiteral("find")).record, (WinPosRecord{10, 20, 410, 320, 1}));
    EXPECT_EQ(ReadWinPosRecord(ini, beta, QStringLiteral("Find")).record, (WinPosRecord{500, 400, 900, 700, 3}));

    const QString otherResolution = WinPosSection(QSize(2560, 1440), QStringLiteral("ALPHA"));
    // A record is found only under the same resolution, computer and key; anything else is
    // Missing, not Malformed.
    EXPECT_EQ(ReadWinPosRecord(ini, otherResolution, QStringLiteral("Find")).status, WinPosStatus::Missing);
    EXPECT_EQ(ReadWinPosRecord(ini, alpha, QStringLiteral("Import")).status, WinPosStatus::Missing);
}

TEST(WinPosRecordFile, UnwritableFileReportsFailure)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("no-such-folder/settings.ini"));
    // The file's folder does not exist, so the write reports false.
    EXPECT_FALSE(WriteWinPosRecord(ini, QStringLiteral("1x1:A:WinPos"), QStringLiteral("Main"), {}));
}

TEST(WinPosRestore, PullsWindowsBackOntoTheDesktop)
{
    struct Case {
        const char *name;
        DesktopLayout layout;
        WinPosRecord record;
        QRect expected;
    };
    // The fields are left, top, right and bottom, so {100, 50, 900, 650} becomes QRect(100, 50,
    // 800, 600). An edge may lie up to 8 pixels beyond the desktop's right or the monitor's
    // bottom. At 9, the window gets left 0 and the monitor's width, or top 0 and the monitor's
    // height. A top more than 15 above the work area's top moves to one below it: with the panel,
    // 14 is 16 above 30 and becomes 31. In the panel case, bottom 1200 first pulls the window to
    // top 0 and height 1080, and that top 0 then moves to 31.
    const Case cases[] = {
        {"fits as stored", SingleMonitor, {100, 50, 900, 650, 1}, QRect(100, 50, 800, 600)},
        {"right edge 8 beyond the desktop stays", SingleMonitor, {1128, 50, 1928, 650, 1}, QRect(1128, 50, 800, 600)},
        {"right edge 9 beyond the desktop: left 0, monitor wide",
         SingleMonitor,
         {1129, 50, 1929, 650, 1},
         QRect(0, 50, 1920, 600)},
        {"bottom edge 9 below the monitor: top 0, monitor high",
         SingleMonitor,
         {100, 500, 900, 1089, 1},
         QRect(100, 0, 800, 1080)},
        {"bottom edge 8 below the monitor stays", SingleMonitor, {100, 500, 900, 1088, 1}, QRect(100, 500, 800, 588)},
        {"a few pixels left of the desktop: the work area's left",
         SingleMonitor,
         {-8, -8, 1928, 1048, 3},
         QRect(0, -8, 1936, 1056)},
        {"top 16 above the work area", PanelAtTop, {100, 14, 900, 614, 1}, QRect(100, 31, 800, 600)},
        {"top exactly 15 above the work area stays", PanelAtTop, {100, 15, 900, 615, 1}, QRect(100, 15, 800, 600)},
        {"top far above the screen", SingleMonitor, {100, -400, 900, 200, 1}, QRect(100, 1, 800, 600)},
        {"pulled to top 0, then below the panel", PanelAtTop, {100, 600, 900, 1200, 1}, QRect(100, 31, 800, 1080)},
        {"left of the desktop", SingleMonitor, {-300, 50, 500, 650, 1}, QRect(0, 50, 800, 600)},
        {"left beyond the desktop width keeps its size", SingleMonitor, {1925, 50, 1926, 650, 1}, QRect(0, 50, 1, 600)},
        {"on the second monitor", TwoMonitors, {2000, 100, 2800, 700, 1}, QRect(2000, 100, 800, 600)},
        {"below the smaller second monitor", TwoMonitors, {2000, 500, 2800, 1040, 1}, QRect(2000, 0, 800, 1024)},
        {"beyond both monitors: the nearest one's width",
         TwoMonitors,
         {2800, 100, 3600, 700, 1},
         QRect(0, 100, 1280, 600)},
        {"on a monitor left of the primary", MonitorAtLeft, {-1000, 100, -200, 700, 1}, QRect(-1000, 100, 800, 600)},
        {"left of every monitor", MonitorAtLeft, {-1500, 100, -700, 700, 1}, QRect(0, 100, 800, 600)},
        {"absurd numbers stay in range",
         SingleMonitor,
         {INT_MIN, INT_MIN, 100, 100, 1},
         QRect(0, 1, 16777215, 16777215)},
    };
    // The window from 2800 to 3600 overlaps the second monitor most, so it takes that monitor's
    // width of 1280. Left of every monitor, a window goes to left 0, not to the desktop's left of
    // -1280. INT_MIN fields end at top 1 with sizes of 16777215.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RestoredWinPosBounds(c.record, c.layout), c.expected);
    }
}

TEST(WinPosRestore, NearestMonitorPrefersOverlapThenDistance)
{
    const QList<QRect> monitors{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // The window from 1800 to 2200 overlaps the first monitor by 120 and the second by 280, so the
    // second wins; the one from 1600 to 2000 overlaps the first by 320.
    EXPECT_EQ(NearestMonitor(monitors, QRect(1800, 100, 400, 300)), monitors[1]);
    EXPECT_EQ(NearestMonitor(monitors, QRect(1600, 100, 400, 300)), monitors[0]);
    // With no overlap, distance decides: the square at 3300, 1100 lies 100 right of and 76 below
    // the second monitor. An empty list gives a null QRect.
    EXPECT_EQ(NearestMonitor(monitors, QRect(3300, 1100, 100, 100)), monitors[1]);
    EXPECT_EQ(NearestMonitor(monitors, QRect(-500, -500, 100, 100)), monitors[0]);
    EXPECT_EQ(NearestMonitor({}, QRect(0, 0, 10, 10)), QRect());
}

TEST(WinPosRestore, CentredTopLeft)
{
    // The top left is the area's origin plus half the spare room: (1920 - 400) / 2 = 760 and (1040
    // - 300) / 2 = 370. A window larger than the area gets negative offsets, such as (600 - 800) /
    // 2 = -100, with no clamping.
    EXPECT_EQ(CentredTopLeft(QSize(400, 300), QRect(0, 0, 1920, 1040)), QPoint(760, 370));
    EXPECT_EQ(CentredTopLeft(QSize(400, 300), QRect(100, 200, 600, 500)), QPoint(200, 300));
    EXPECT_EQ(CentredTopLeft(QSize(800, 600), QRect(0, 0, 600, 100)), QPoint(-100, -250));
}
