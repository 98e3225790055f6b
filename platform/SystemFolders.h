#pragma once

#include <QString>

// Folders the program keeps its data in or offers to the user. Paths carry no trailing separator.
class SystemFolders
{
public:
    virtual ~SystemFolders() = default;

    virtual QString appData() const = 0;      // $XDG_CONFIG_HOME or ~/.config
    virtual QString documents() const = 0;    // the XDG documents folder or ~/Documents
    virtual QString programFiles() const = 0; // /opt
    virtual QString programFile() const = 0;  // full path of the running program file
};
