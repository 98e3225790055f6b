#include "platform/WindowSystem.h"

WindowHandle WindowSystem::findWindow(const std::function<bool(const TopLevelWindow &)> &matches) const
{
    // A listed window may be gone by the time it is looked at.
    for (const TopLevelWindow &window : topLevelWindows())
        if (matches(window) && isWindow(window.handle))
            return window.handle;
    return 0;
}
