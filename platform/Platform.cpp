/*
 * Keeps the process-wide current Platform: a pointer installed by setCurrent, which is not owned,
 * and otherwise a default built from the host backends.
 */
#include "platform/Platform.h"

#include "platform/HostBackends.h"

namespace
{
Platform *currentPlatform = nullptr;
}

Platform::Platform()
    : registryService(makeHostRegistry()), shellService(makeHostShell()), dialogsService(makeHostDialogs()),
      clipboardService(makeHostClipboard()), windowSystemService(makeHostWindowSystem()),
      foldersService(makeHostFolders()), programsService(makeHostPrograms())
{
}

Platform::~Platform() = default;

Platform &Platform::current()
{
    if (currentPlatform)
        return *currentPlatform;
    // Constructed only when current() first runs with no platform installed.
    static Platform hostPlatform;
    return hostPlatform;
}

void Platform::setCurrent(Platform *platform)
{
    currentPlatform = platform;
}
