#pragma once

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/HostPrograms.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/SystemFolders.h"
#include "platform/WindowSystem.h"

#include <memory>

// The operating-system services the program uses, each replaceable. The program installs its real
// backends at start; tests install fakes. Logic reaches the services through Platform::current().
class Platform
{
public:
    Platform(); // the backends of this machine that need no window system
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    static Platform &current();
    // Makes `platform` the current one (not owned); nullptr returns to the built-in default.
    static void setCurrent(Platform *platform);

    Registry &registry() const { return *registryService; }
    Shell &shell() const { return *shellService; }
    Dialogs &dialogs() const { return *dialogsService; }
    Clipboard &clipboard() const { return *clipboardService; }
    WindowSystem &windowSystem() const { return *windowSystemService; }
    SystemFolders &folders() const { return *foldersService; }
    HostPrograms &programs() const { return *programsService; }

    void setRegistry(std::unique_ptr<Registry> service) { registryService = std::move(service); }
    void setShell(std::unique_ptr<Shell> service) { shellService = std::move(service); }
    void setDialogs(std::unique_ptr<Dialogs> service) { dialogsService = std::move(service); }
    void setClipboard(std::unique_ptr<Clipboard> service) { clipboardService = std::move(service); }
    void setWindowSystem(std::unique_ptr<WindowSystem> service) { windowSystemService = std::move(service); }
    void setFolders(std::unique_ptr<SystemFolders> service) { foldersService = std::move(service); }
    void setPrograms(std::unique_ptr<HostPrograms> service) { programsService = std::move(service); }

private:
    std::unique_ptr<Registry> registryService;
    std::unique_ptr<Shell> shellService;
    std::unique_ptr<Dialogs> dialogsService;
    std::unique_ptr<Clipboard> clipboardService;
    std::unique_ptr<WindowSystem> windowSystemService;
    std::unique_ptr<SystemFolders> foldersService;
    std::unique_ptr<HostPrograms> programsService;
};
