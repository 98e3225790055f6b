#pragma once

#include "platform/Shell.h"

#include <functional>

// The desktop shell on Linux. Documents, folders and web addresses go to "xdg-open"; programs are
// started directly (never through a command interpreter) with their parameter text split by the
// Windows rules; Windows programs (.exe, .com, .bat) run through Wine.
class LinuxShell final : public Shell
{
public:
    // Starts `program` with `arguments` in `workingFolder` (empty: the current one) without waiting;
    // false when it could not be started.
    using Launcher =
        std::function<bool(const QString &program, const QStringList &arguments, const QString &workingFolder)>;

    LinuxShell(); // starts programs detached
    explicit LinuxShell(Launcher launcher);

    bool open(const QString &file, const QString &parameters = {}, const QString &workingFolder = {}) override;
    bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                       const QStringList &extraEnvironment = {}) override;
    bool runAsAdministrator(const QString &file, const QString &parameters = {},
                            const QString &workingFolder = {}) override;
    bool showProperties(const QString &file) override;
    bool openWith(const QString &file) override;
    QString findExecutable(const QString &document) override;
    bool copyFiles(const QStringList &sources, const QString &targetFolder) override;
    bool deleteFiles(const QStringList &files) override;
    bool deleteFilesForGood(const QStringList &files) override;
    QList<Application> applicationsFor(const QString &file) override;
    bool openWithApplication(const QString &file, const QString &applicationId) override;
    QIcon fileIcon(const QString &fileName, bool large) override;

private:
    // What a file text stands for, and the program line that opens it.
    struct Command {
        enum Kind { Nothing, Document, Program, WindowsProgram } kind = Nothing;
        QString program;
        QStringList arguments;
    };
    Command commandFor(const QString &file, const QString &parameters) const;
    bool launch(const Command &command, const QString &workingFolder);
    // Hands an existing file, or with `folderOnly` its folder, to xdg-open.
    bool openExistingWithXdg(const QString &file, bool folderOnly);

    Launcher launcher;
};

// The program file named by the first word of a desktop entry's "Exec=" line, found on PATH when
// it is not a full path; empty when the entry has none.
QString desktopEntryProgram(const QString &desktopFile);
