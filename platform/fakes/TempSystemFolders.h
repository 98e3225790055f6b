/*
 * Gives each special folder a fixed sub-folder of the test's root and creates them all at
 * construction, so code under test can write into them at once.
 */
#pragma once

#include "platform/SystemFolders.h"

#include <QDir>

// Special folders inside a test's temporary folder, each a folder of its own.
class TempSystemFolders final : public SystemFolders
{
public:
    explicit TempSystemFolders(const QString &root) : rootFolder(root)
    {
        // mkpath also creates the root itself if it does not exist yet.
        for (const char *sub : {"config", "Documents", "opt", "bin", "Desktop", "local", "home", "Public", "etc"})
            QDir(root).mkpath(QLatin1String(sub));
        // Only the path is set; no file is created there, and a test may reassign the public
        // field.
        programPath = root + QStringLiteral("/bin/quarn-manager");
    }

    QString appData() const override { return rootFolder + QStringLiteral("/config"); }
    QString documents() const override { return rootFolder + QStringLiteral("/Documents"); }
    QString programFiles() const override { return rootFolder + QStringLiteral("/opt"); }
    QString programFile() const override { return programPath; }
    QString desktop() const override { return rootFolder + QStringLiteral("/Desktop"); }
    QString localAppData() const override { return rootFolder + QStringLiteral("/local"); }
    QString profile() const override { return rootFolder + QStringLiteral("/home"); }
    QString commonDocuments() const override { return rootFolder + QStringLiteral("/Public"); }
    QString commonAppData() const override { return rootFolder + QStringLiteral("/etc"); }

    QString programPath; // tests may move the program file
private:
    QString rootFolder;
};
