#pragma once

#include "platform/SystemFolders.h"

#include <QDir>

// Special folders inside a test's temporary folder.
class TempSystemFolders final : public SystemFolders
{
public:
    explicit TempSystemFolders(const QString &root)
        : rootFolder(root)
    {
        for (const char *sub : {"config", "Documents", "opt", "bin"})
            QDir(root).mkpath(QLatin1String(sub));
        programPath = root + QStringLiteral("/bin/quarn-manager");
    }

    QString appData() const override { return rootFolder + QStringLiteral("/config"); }
    QString documents() const override { return rootFolder + QStringLiteral("/Documents"); }
    QString programFiles() const override { return rootFolder + QStringLiteral("/opt"); }
    QString programFile() const override { return programPath; }

    QString programPath; // tests may move the program file
private:
    QString rootFolder;
};
