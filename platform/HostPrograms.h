#pragma once

#include <QString>
#include <QStringList>

class Registry;

// Other programs of this machine, as far as the program looks for them: the Wine prefix Windows
// programs live in, the folders programs are looked for in, where Lazarus versions get installed,
// and what a program answers when asked for its version. The rules that use the answers stay with
// their callers (ide/IdeDiscovery.h). Backend: linux/LinuxPrograms.cpp; fake: fakes/FakePrograms.h.
class HostPrograms
{
public:
    virtual ~HostPrograms() = default;

    // The Wine prefix whose drives the drive letters of `registry`'s paths stand for; empty when
    // there is none.
    virtual QString winePrefix(const Registry &registry) const = 0;
    // The absolute folders of the program search path, in order.
    virtual QStringList searchPath() const = 0;
    // Folders holding one folder per installed Lazarus version.
    virtual QStringList lazarusInstallRoots() const = 0;
    // What "program --version" prints; empty when the program cannot be started or gives no answer
    // in time.
    virtual QString versionAnswer(const QString &program) const = 0;
};
