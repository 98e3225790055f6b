#include "shared/WindowTools.h"

#include "platform/Platform.h"

namespace
{

// Window texts are read into buffers of this many characters.
constexpr qsizetype WindowTextLimit = 78;
constexpr qsizetype AtomNameLimit = 255;

WindowHandle findWindow(const QString &className, const QString &titlePart, bool visibleOnly)
{
    if (titlePart.isEmpty())
        return 0;
    const WindowSystem &windows = Platform::current().windowSystem();
    const QString wantedTitle = titlePart.toLower();
    for (const TopLevelWindow &window : windows.topLevelWindows()) {
        if (!windows.isWindow(window.handle) || (visibleOnly && !window.visible))
            continue;
        const QString title = window.title.left(WindowTextLimit);
        if (title.isEmpty())
            continue;
        if (!className.isEmpty() && window.className.left(WindowTextLimit).compare(className, Qt::CaseInsensitive) != 0)
            continue;
        if (title.toLower().contains(wantedTitle))
            return window.handle;
    }
    return 0;
}

} // namespace

WindowHandle FindVisibleWindow(const QString &className, const QString &titlePart)
{
    return findWindow(className, titlePart, true);
}

WindowHandle FindWindowByTitle(const QString &className, const QString &titlePart)
{
    return findWindow(className, titlePart, false);
}

bool PostTextMessage(WindowHandle window, quint32 message, quint32 wParam, const QString &text)
{
    WindowSystem &windows = Platform::current().windowSystem();
    qint64 atom = 0;
    if (!text.isEmpty() && text.size() <= AtomNameLimit)
        atom = windows.addAtom(text);
    windows.postMessage(window, quint16(message), quint16(wParam), atom);
    return window != 0;
}
