#pragma once

#include "ide/ProjectLaunch.h"

#include <QObject>
#include <QString>

#include <functional>

class CatalogueNode;
class IdeMenus;
class QAction;
class QMenu;
class QWidget;
class TDataInfo;

// The catalogue's commands that hand an entry's project to another program: its IDE (or the one the
// user picks, or the running one through the macro tool), the editor, the calling add-in in
// SlaveMode, or its compiled program. Refusals are the program's plain messages.
class EntryOpener final : public QObject
{
    Q_OBJECT
public:
    EntryOpener(IdeMenus &ideMenus, QWidget *owner);

    // How starts are made: the program's own environment unless a test gives another.
    void setLaunchEnvironment(std::function<LaunchEnvironment()> make) { environment = std::move(make); }
    // Hands a path to the add-in that started the program (SlaveMode); false when it did not answer.
    void setCallerLink(std::function<bool(const QString &path)> send) { sendToCaller = std::move(send); }

    // OpenProjectIn: `entry` is the selected node of the active list (null: none). With `ideWanted`
    // the entry's IDE, else the editor. Emits closeRequested() after a start when StopAfterExec is set.
    void openProjectIn(const CatalogueNode *entry, bool ideWanted);
    // "Öffne in Delphi-IDE" and "Öffnen in aktueller Delphi IDE" of the context menu.
    void openInEntryIde(const CatalogueNode *entry);
    void openInCurrentIde(const CatalogueNode *entry);
    // "Öffne in IDE": remembers the entry and opens the IDE menu of its framework below `button`.
    void chooseIdeFor(const CatalogueNode *entry, QWidget *button);
    // "Starte EXE" / "Starte Programm": the compiled program, or a menu of those found below `button`.
    void runCompiledProgram(const CatalogueNode *entry, QWidget *button);
    // "Öffne Projekt (mit Auswahl IDE)".
    void openProjectChoosingIde();
    // The companion editor with a project at a unit and line ("Öffne In Delphi geladenes Projekt in
    // Editor" after the window finder).
    void openProjectAtUnit(const QString &projectFile, const QString &unit, const QString &line);
    // The companion editor with one file of a project (this machine's path): the project pages'
    // "Datei im Quarn-Editor öffnen" and the opening of an exported settings unit.
    void openFileInEditor(const QString &file);

    // The compiled programs offered by the last runCompiledProgram (rebuilt on every use).
    QMenu *popMoreExe() const { return moreExe; }

signals:
    // A project was handed on and StopAfterExec asks the program to close.
    void closeRequested();

private:
    void delphiItemChosen(QAction *item);
    void lazarusItemChosen(QAction *item);
    ProjectLauncher launcher() const;
    // Shows the outcome's message, if any; true when something started.
    bool settle(const LaunchOutcome &outcome);
    bool handToCaller(const QString &path);
    // The entry's record when its project file exists; otherwise null, after the message that says
    // why (none for an entry without record).
    const TDataInfo *openableRecord(const CatalogueNode *entry);
    void tell(const QString &message);

    IdeMenus &ides;
    QWidget *owner;
    QMenu *moreExe;
    std::function<LaunchEnvironment()> environment;
    std::function<bool(const QString &)> sendToCaller;
    QString TmpDevVersion;
    QString TmpProjFile;
};
