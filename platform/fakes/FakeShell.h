#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QMap>

// Records every request so tests can compare exact files, parameter texts and folders.
class FakeShell final : public Shell
{
public:
    struct Call {
        QString verb; // "open", "runas", "properties", "openwith", "copy", "delete", "deleteforgood",
                      // "openwithapp" (the application's id as the parameters)
        QString file;
        QString parameters;
        QString workingFolder;
        bool operator==(const Call &) const = default;
    };

    // A program started with its exact arguments (startDetached).
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
        QStringList environment; // the "NAME=value" entries added
        bool operator==(const Start &) const = default;
    };

    QList<Call> calls;
    QList<Start> starts;
    bool nextResult = true;                 // what the next requests report
    QMap<QString, QString> associations;    // document extension (".pdf") -> program
    QList<Application> applications;        // what applicationsFor answers, for every file
    QIcon desktopIcon;                      // what fileIcon answers (null: no icon)
    QStringList iconRequests;               // "<file> large" or "<file> small" per fileIcon call

    bool open(const QString &file, const QString &parameters, const QString &workingFolder) override;
    bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                       const QStringList &extraEnvironment) override;
    bool runAsAdministrator(const QString &file, const QString &parameters, const QString &workingFolder) override;
    bool showProperties(const QString &file) override;
    bool openWith(const QString &file) override;
    QString findExecutable(const QString &document) override;
    bool copyFiles(const QStringList &sources, const QString &targetFolder) override;
    bool deleteFiles(const QStringList &files) override;
    bool deleteFilesForGood(const QStringList &files) override;
    QList<Application> applicationsFor(const QString &file) override;
    bool openWithApplication(const QString &file, const QString &applicationId) override;
    QIcon fileIcon(const QString &fileName, bool large) override;
};
