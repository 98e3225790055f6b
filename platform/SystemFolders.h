#pragma once

#include <QString>

// Folders the program keeps its data in or offers to the user, the stand-ins of the Windows
// special folders. Paths carry no trailing separator. The XDG backend (host/XdgSystemFolders.cpp)
// answers for this machine; tests use fakes/TempSystemFolders.h, every folder in a temporary one.
class SystemFolders
{
public:
    virtual ~SystemFolders() = default;

    virtual QString appData() const = 0;         // $XDG_CONFIG_HOME or ~/.config
    virtual QString documents() const = 0;       // the XDG documents folder or ~/Documents
    virtual QString programFiles() const = 0;    // /opt
    virtual QString programFile() const = 0;     // full path of the running program file
    virtual QString desktop() const = 0;         // the XDG desktop folder
    virtual QString localAppData() const = 0;    // $XDG_DATA_HOME or ~/.local/share
    virtual QString profile() const = 0;         // the home folder
    virtual QString commonDocuments() const = 0; // the XDG public share folder
    virtual QString commonAppData() const = 0;   // /etc/xdg, the settings shared by all users
    // $XDG_CACHE_HOME or ~/.cache: data the program can make again
    virtual QString cache() const { return profile() + QStringLiteral("/.cache"); }
};
