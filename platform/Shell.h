#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

// What the program asks of the desktop shell: open documents and folders, start programs with a
// parameter text, find associated programs, copy and delete files, file-type icons.
class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a document or folder, or starts a program with `parameters` (one text, split by the
    // Windows command-line rules) in `workingFolder` (empty: the current one). Not waited for.
    // Returns false when nothing could be started.
    virtual bool open(const QString &file, const QString &parameters = {}, const QString &workingFolder = {}) = 0;
    // Starts `program` with exactly `arguments` (no command interpreter, no splitting) in
    // `workingFolder` (empty: the current one), with `extraEnvironment` ("NAME=value" each) added to
    // this program's environment. Not waited for. Returns false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                               const QStringList &extraEnvironment = {}) = 0;
    virtual bool runAsAdministrator(const QString &file, const QString &parameters = {},
                                    const QString &workingFolder = {}) = 0;
    virtual bool showProperties(const QString &file) = 0;
    virtual bool openWith(const QString &file) = 0;
    // Full path of the program associated with the document; empty when there is none.
    virtual QString findExecutable(const QString &document) = 0;
    virtual bool copyFiles(const QStringList &sources, const QString &targetFolder) = 0;
    // Moves the files to the trash.
    virtual bool deleteFiles(const QStringList &files) = 0;
    // Deletes the files for good, without the trash.
    virtual bool deleteFilesForGood(const QStringList &files) = 0;
    // The installed programs that open the file's type, the user's default first.
    struct Application {
        QString id;   // the desktop entry's name ("org.gnome.eog.desktop")
        QString name; // what the user reads
        bool operator==(const Application &) const = default;
    };
    virtual QList<Application> applicationsFor(const QString &file) = 0;
    // Opens the file with one of the programs applicationsFor named; false when it could not start.
    virtual bool openWithApplication(const QString &file, const QString &applicationId) = 0;
    // The icon of the file's type; the file need not exist.
    virtual QIcon fileIcon(const QString &fileName, bool large) = 0;
};
