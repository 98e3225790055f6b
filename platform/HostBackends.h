#pragma once

#include "platform/Platform.h"

// Factories of this machine's backends; each lives in the file of its backend.
std::unique_ptr<Registry> makeHostRegistry();
std::unique_ptr<Shell> makeHostShell();
std::unique_ptr<Dialogs> makeHostDialogs();
std::unique_ptr<Clipboard> makeHostClipboard();
std::unique_ptr<WindowSystem> makeHostWindowSystem();
std::unique_ptr<SystemFolders> makeHostFolders();
std::unique_ptr<HostPrograms> makeHostPrograms();
