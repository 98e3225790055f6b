/*
 * Saves and restores window positions as a record of five integers separated by "^" in the
 * settings file, in a section keyed by screen size and computer name. After a read,
 * RestoredWinPosBounds fits the record to the current desktop. It finds the monitor the stored
 * rectangle overlaps most, or else the nearest one, and pulls the edges back into range.
 * CurrentDesktopLayout supplies the desktop, work area and monitor rectangles for that step.
 */
#include "shared/WindowPlacement.h"

#include "platform/IniFile.h"
#include "shared/TextFields.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <optional>

namespace
{

const QChar FieldSeparator(u'^');

// The integer rules of the settings file (blanks, sign, "$" hexadecimal); nothing when the text
// is not a number. A valid number reads the same whatever the default is.
std::optional<int> toInteger(const QString &field)
{
    // Parsing with two different defaults tells a real number from a failure: "12" gives 12 both
    // times, while "x" gives 0 and then 1.
    const int value = parseIntegerOr(field, 0);
    if (value != parseIntegerOr(field, 1))
        return std::nullopt;
    return value;
}

// Window sizes beyond this are not possible; it also keeps differences of absurd stored numbers in range.
constexpr qint64 MaxExtent = 16777215;

int clampExtent(qint64 value)
{
    // Keeps qint64 differences of extreme stored values, such as right - left, within int.
    return int(std::clamp(value, -MaxExtent, MaxExtent));
}

// Squared distance between two rectangles that do not overlap.
qint64 distanceSquared(const QRect &a, const QRect &b)
{
    // Only a positive gap on each axis counts, and overlapping axes give 0; a horizontal gap of 3
    // and a vertical gap of 4 give 9 + 16 = 25.
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QString WinPosSection(const QSize &monitorSize, const QString &computerName)
{
    // A 1920 by 1080 screen on host PC1 gives "1920x1080:PC1:WinPos", so each screen size keeps
    // its own positions.
    return QStringLiteral("%1x%2:%3:WinPos").arg(monitorSize.width()).arg(monitorSize.height()).arg(computerName);
}

QString FormatWinPos(const WinPosRecord &record)
{
    QString value;
    // Every field, the last included, ends with "^", as in "10^20^810^620^1^", which FieldCount
    // still counts as 5 fields.
    for (const int field : {record.left, record.top, record.right, record.bottom, record.showCommand})
        value += QString::number(field) + FieldSeparator;
    return value;
}

WinPosRead ParseWinPos(const QString &value)
{
    WinPosRead read;
    // An empty value returns the read untouched; any other text must give five numeric fields or
    // it is Malformed.
    if (FieldCount(FieldSeparator, value) == 0)
        return read;
    int fields[5];
    // Fields after the fifth are ignored.
    for (int n = 0; n < 5; ++n) {
        const std::optional<int> field = toInteger(GetField(FieldSeparator, value, n + 1));
        if (!field) {
            read.status = WinPosStatus::Malformed;
            return read;
        }
        fields[n] = *field;
    }
    read.status = WinPosStatus::Valid;
    read.record = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    return read;
}

WinPosRead ReadWinPosRecord(const QString &iniFile, const QString &section, const QString &key)
{
    return ParseWinPos(IniFile(iniFile).readString(section, key, QString()));
}

bool WriteWinPosRecord(const QString &iniFile, const QString &section, const QString &key, const WinPosRecord &record)
{
    return IniFile(iniFile).writeString(section, key, FormatWinPos(record));
}

QRect NearestMonitor(const QList<QRect> &monitors, const QRect &rect)
{
    QRect best;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &monitor : monitors) {
        const QRect overlap = monitor.intersected(rect);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // More overlap always wins, and distance decides only while no monitor has overlapped yet,
        // so any overlapping monitor beats every non-overlapping one.
        if (area > bestOverlap) {
            bestOverlap = area;
            best = monitor;
        } else if (bestOverlap == 0 && area == 0) {
            const qint64 distance = distanceSquared(monitor, rect);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = monitor;
            }
        }
    }
    // With no monitors the result is an empty QRect.
    return best;
}

QRect RestoredWinPosBounds(const WinPosRecord &record, const DesktopLayout &layout)
{
    qint64 left = record.left;
    qint64 top = record.top;
    qint64 right = record.right;
    qint64 bottom = record.bottom;

    // The stored rectangle as far as a QRect can hold it, only to find its monitor.
    const int x = clampExtent(left);
    const int y = clampExtent(top);
    // Width and height stay at least 1, so a zero or inverted stored rectangle still gives a
    // rectangle to search with.
    const QRect stored(x, y, std::max(1, clampExtent(right - x)), std::max(1, clampExtent(bottom - y)));
    const QRect monitor = NearestMonitor(layout.monitors, stored);

    // A right edge more than 8 pixels past the desktop width makes the window start at x 0 with
    // the found monitor's width: with a 1920 desktop, right 2000 becomes the monitor's width.
    if (right > qint64(layout.desktop.width()) + 8) {
        right = monitor.width();
        left = 0;
    }
    // Likewise, a bottom more than 8 pixels below the monitor's height gives a window as tall as
    // the monitor, starting at y 0.
    if (bottom > qint64(monitor.height()) + 8) {
        bottom = monitor.height();
        top = 0;
    }
    // The size is settled here, so the later top and left moves shift the window without resizing
    // it.
    const int width = clampExtent(right - left);
    const int height = clampExtent(bottom - top);

    const QRect &workArea = layout.workArea;
    // A top more than 15 pixels above the work area moves the window to one pixel below the work
    // area's top, so with a work area top of 0, a top of -20 becomes 1.
    if (top + 15 < workArea.top())
        top = qint64(workArea.top()) + 1;
    // A left edge before the desktop or beyond its width moves to the work area's left edge.
    if (left < layout.desktop.left() || left > layout.desktop.width())
        left = workArea.left();
    return QRect(clampExtent(left), clampExtent(top), width, height);
}

QPoint CentredTopLeft(const QSize &size, const QRect &area)
{
    // Uses integer halves: a 300-wide window in a 1001-wide area at x 0 starts at 350, and a
    // window larger than the area gets a negative offset.
    return QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

QScreen *GetPrimaryMonitor()
{
    // Falls back to the first screen when Qt reports no primary, and gives nullptr when there are
    // no screens.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

DesktopLayout CurrentDesktopLayout()
{
    DesktopLayout layout;
    QScreen *primary = GetPrimaryMonitor();
    // Without any screen the layout is returned default-constructed.
    if (!primary)
        return layout;
    // virtualGeometry spans the virtual desktop the primary screen belongs to, while the work area
    // is only the primary screen's available part.
    layout.desktop = primary->virtualGeometry();
    layout.workArea = primary->availableGeometry();
    for (const QScreen *screen : QGuiApplication::screens())
        layout.monitors << screen->geometry();
    return layout;
}
