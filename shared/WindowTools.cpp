/*
 * Finds top-level windows by class name and title through the platform's window system, and posts
 * a short message with optional text to a window. Both finders share one matcher that differs only
 * in whether hidden windows count.
 */
#include "shared/WindowTools.h"

#include "platform/Platform.h"

namespace
{

// Window texts are read into buffers of this many characters.
constexpr qsizetype WindowTextLimit = 78;
constexpr qsizetype AtomNameLimit = 255;

WindowHandle findWindow(const QString &className, const QString &titlePart, bool visibleOnly)
{
    // Any title contains the empty string, so an empty title part would match every titled window;
    // 0 is returned before the window system is asked.
    if (titlePart.isEmpty())
        return 0;
    const QString wantedTitle = titlePart.toLower();
    return Platform::current().windowSystem().findWindow([&](const TopLevelWindow &window) {
        if (visibleOnly && !window.visible)
            return false;
        const QString title = window.title.left(WindowTextLimit);
        if (title.isEmpty())
            return false;
        if (!className.isEmpty() && window.className.left(WindowTextLimit).compare(className, Qt::CaseInsensitive) != 0)
            return false;
        return title.toLower().contains(wantedTitle);
    });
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
    // A text over 255 characters is dropped, not cut short, so the receiver gets no text at all;
    // the message and wParam are cut to 16 bits.
    const QString carried = text.size() <= AtomNameLimit ? text : QString();
    Platform::current().windowSystem().postText(window, quint16(message), quint16(wParam), carried);
    return window != 0;
}
