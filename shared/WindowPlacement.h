#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;

// Window placement records: one INI value per window, in a section named after the primary
// monitor's size and the computer's name ("1920x1080:WORKSTATION7:WinPos"), so that different
// screen setups and computers sharing one settings file keep separate positions. The value is
// "L^T^R^B^S^": the normal (restored) rectangle and the show command.

// Show commands as stored in a record.
enum WinPosShowCommand { ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };

struct WinPosRecord {
    int left = 0;
    int top = 0;
    int right = 0;  // left + width
    int bottom = 0; // top + height
    int showCommand = ShowNormal;
    bool operator==(const WinPosRecord &) const = default;
};

// What reading a record found.
enum class WinPosStatus {
    Valid,
    Missing,   // no value, or an empty one
    Malformed, // one of the five fields is missing or not a number
};

struct WinPosRead {
    WinPosStatus status = WinPosStatus::Missing;
    WinPosRecord record;
};

// "1920x1080:WORKSTATION7:WinPos".
QString WinPosSection(const QSize &monitorSize, const QString &computerName);
// "100^50^900^650^1^".
QString FormatWinPos(const WinPosRecord &record);
// The fields of a stored value; further fields after the fifth are ignored.
WinPosRead ParseWinPos(const QString &value);

// Reading and writing one record of an INI file. Writing returns false when the file cannot be written.
WinPosRead ReadWinPosRecord(const QString &iniFile, const QString &section, const QString &key);
bool WriteWinPosRecord(const QString &iniFile, const QString &section, const QString &key, const WinPosRecord &record);

// The screens as the restore rules see them, in virtual-desktop coordinates.
struct DesktopLayout {
    QRect desktop;         // the virtual desktop, all monitors together
    QRect workArea;        // the primary monitor's work area (without panels and task bars)
    QList<QRect> monitors; // every monitor's full rectangle
};

// The monitor rectangle that overlaps `rect` most; when none overlaps, the nearest one.
QRect NearestMonitor(const QList<QRect> &monitors, const QRect &rect);

// Where a stored rectangle is put back (left, top, width, height), pulled back onto the desktop
// when it no longer fits:
//  - a right edge more than 8 pixels beyond the desktop width gives left 0 and the nearest
//    monitor's width as right edge; a bottom edge more than 8 pixels below the nearest monitor's
//    height gives top 0 and that height as bottom edge;
//  - the size is taken after that;
//  - a top more than 15 pixels above the work area starts one pixel below the work area's top;
//  - a left edge left of the desktop or beyond the desktop width starts at the work area's left.
// Absurd stored numbers never overflow: the size is kept within what a window can have.
QRect RestoredWinPosBounds(const WinPosRecord &record, const DesktopLayout &layout);

// The top-left corner that centres a window of `size` in `area`.
QPoint CentredTopLeft(const QSize &size, const QRect &area);

// The primary monitor: the one the window system marks primary, else the first; null without screens.
QScreen *GetPrimaryMonitor();
// The layout of the current screens.
DesktopLayout CurrentDesktopLayout();
