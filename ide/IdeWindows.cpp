/*
 * Selects the Delphi IDE main windows from the desktop's top-level windows and uses them in three
 * ways. IdeWindowRuns tests for a title, FindIdeWindows builds the sorted lines of the window
 * finder, and SplitIdeTitle takes a title apart at its dashes.
 */
#include "ide/IdeWindows.h"

#include "shared/TextFields.h"
#include "shared/TextTrim.h"

#include <algorithm>

namespace
{

constexpr int TitleLimit = 78; // the Windows program read titles into buffers of 79 characters

const QLatin1String AppBuilderClass("TAppBuilder");

// Compares the whole part, ignoring case, with no path allowed.
bool namesDelphiProgram(const QString &part)
{
    return part.compare(QLatin1String("bds.exe"), Qt::CaseInsensitive) == 0 ||
           part.compare(QLatin1String("delphi32.exe"), Qt::CaseInsensitive) == 0;
}

bool isMainWindow(const TopLevelWindow &window)
{
    const bool helperSize = window.width == 1 && window.height == 1;
    return window.visible && !window.transient && !helperSize;
}

} // namespace

bool IsIdeWindow(const TopLevelWindow &window)
{
    if (!isMainWindow(window))
        return false;
    return window.className == AppBuilderClass || window.instanceName == AppBuilderClass ||
           namesDelphiProgram(window.className) || namesDelphiProgram(window.instanceName);
}

bool IdeWindowRuns(const QList<TopLevelWindow> &windows, const QString &shortName)
{
    // Refused because an empty text is contained in every title.
    if (shortName.isEmpty())
        return false;
    return std::any_of(windows.cbegin(), windows.cend(), [&](const TopLevelWindow &window) {
        return !window.title.isEmpty() && IsIdeWindow(window) &&
               window.title.left(TitleLimit).contains(shortName, Qt::CaseInsensitive);
    });
}

QList<IdeWindow> FindIdeWindows(const QList<TopLevelWindow> &windows)
{
    QList<IdeWindow> found;
    for (const TopLevelWindow &window : windows) {
        if (window.title.isEmpty() || !IsIdeWindow(window))
            continue;
        QString title = window.title;
        // "Project1 - Delphi 7 [Running]" keeps "Project1 - Delphi 7 " before trimming.
        if (const qsizetype bracket = title.indexOf(QLatin1Char('[')); bracket >= 0)
            title = title.left(bracket);
        // Falls back to the instance name when the class is empty.
        const QString className = window.className.isEmpty() ? window.instanceName : window.className;
        found.append({window.handle, TrimControls(title), className, window.processFile});
    }
    // Sorted as the lines "title U+0001 class U+0001 handle" sort, ignoring case.
    const auto line = [](const IdeWindow &w) {
        return w.title + QChar(1) + w.className + QChar(1) + QString::number(w.handle);
    };
    // U+0001 sorts below every printable character, so title "A" comes before "AB". Being a stable
    // sort, lines that are equal ignoring case keep their input order.
    std::stable_sort(found.begin(), found.end(), [&](const IdeWindow &a, const IdeWindow &b) {
        return line(a).compare(line(b), Qt::CaseInsensitive) < 0;
    });
    return found;
}

IdeTitle SplitIdeTitle(const QString &title)
{
    // Each of fields 1 to 3, split at "-", is trimmed of control characters; absent fields are
    // empty.
    const auto field = [&](int n) { return TrimControls(GetField(QLatin1Char('-'), title, n)); };
    return {field(1), field(2), field(3)};
}
