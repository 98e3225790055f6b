/*
 * Carries out the catalogue's commands that open or run an entry's project. Each command first
 * checks the entry, then picks an IDE executable from IdeMenus. It then either hands the project
 * file to the calling IDE through sendToCaller in SlaveMode, or starts it through a
 * ProjectLauncher built fresh from the environment function. Every launch result goes through
 * settle, which shows the outcome's message and reports whether something started. chooseIdeFor
 * stores the project in TmpProjFile before popping up an IDE menu; that menu's signals come back
 * to delphiItemChosen or lazarusItemChosen, which use the stored project and clear it.
 */
#include "catalogue/forms/EntryOpener.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/forms/ProjectDialog.h"
#include "ide/forms/IdeMenus.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "projects/CompiledPrograms.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"
#include "shared/PathTools.h"
#include "shared/forms/ControlTools.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace
{

QString selectProjectFirst()
{
    return EntryOpener::tr("Selektieren Sie zunächst ein Projekt in der Liste!");
}

QString ideNotFound()
{
    return noFittingIdeMessage();
}

QString fileNotFound()
{
    return noEntryOrFileMessage();
}

// An empty path fails without touching the disk; otherwise the local path must name a regular
// file, so a directory also fails.
bool projectFileExists(const QString &projectFile)
{
    return !projectFile.isEmpty() && QFileInfo(localPathFromProjectFile(projectFile)).isFile();
}

// The project file as this machine names it.
QString hostPath(const QString &projectFile)
{
    return localPathFromProjectFile(projectFile);
}

// The view repaints before a program starts, which may take a moment.
void letPendingWorkRun()
{
    // Pending paints and timers run, but clicks and key presses wait, so no second command can
    // start in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Starts with DefaultLaunchEnvironment. The connections to IdeMenus route picks from the shared
// IDE menus to the two private handlers.
EntryOpener::EntryOpener(IdeMenus &ideMenus, QWidget *owner)
    : QObject(owner), ides(ideMenus), owner(owner), moreExe(new QMenu(owner)), environment(&DefaultLaunchEnvironment)
{
    moreExe->setObjectName(QStringLiteral("popMoreExe"));
    connect(&ides, &IdeMenus::delphiIdeChosen, this, &EntryOpener::delphiItemChosen);
    connect(&ides, &IdeMenus::lazarusIdeChosen, this, &EntryOpener::lazarusItemChosen);
}

ProjectLauncher EntryOpener::launcher() const
{
    // A new launcher is built on every call, so an environment set through setLaunchEnvironment
    // applies from the next command on.
    return ProjectLauncher(environment());
}

void EntryOpener::tell(const QString &message)
{
    Platform::current().dialogs().showMessage(message);
}

bool EntryOpener::settle(const LaunchOutcome &outcome)
{
    if (!outcome.message.isEmpty())
        tell(outcome.message);
    return outcome.started;
}

const TDataInfo *EntryOpener::openableRecord(const CatalogueNode *entry)
{
    if (!entry) {
        tell(selectProjectFirst());
        return nullptr;
    }
    const TDataInfo *record = entry->data();
    // An entry without record is passed over in silence.
    if (record && !projectFileExists(record->ProjFile)) {
        tell(fileNotFound());
        return nullptr;
    }
    return record;
}

bool EntryOpener::handToCaller(const QString &path)
{
    // An unset caller link is treated like a caller that does not answer: the message is shown and
    // false returned.
    if (sendToCaller && sendToCaller(path))
        return true;
    tell(tr("Die IDE, die das Programm gestartet hat, antwortet nicht."));
    return false;
}

void EntryOpener::openProjectIn(const CatalogueNode *entry, bool ideWanted)
{
    const TDataInfo *record = openableRecord(entry);
    if (!record)
        return;
    // Any framework text containing "LCL" counts as Lazarus here.
    const bool lazarus = record->FrameWork.contains(QLatin1String("LCL"));
    QString executable;
    if (ideWanted) {
        if (lazarus)
            executable = ides.lazarusExecutableFor(record->DevVersion);
        else
            executable = ides.delphiExecutable(program().SlaveMode ? program().CallerIDE : record->DevVersion);
        if (executable.isEmpty()) {
            tell(ideNotFound());
            return;
        }
        // In SlaveMode, once a fitting executable exists, the project is only handed to the
        // caller, for Lazarus and Delphi alike; nothing is started.
        if (program().SlaveMode) {
            handToCaller(record->ProjFile);
            return;
        }
    }
    letPendingWorkRun();
    // An editor open in SlaveMode records the project as the last used one before starting.
    if (program().SlaveMode && !ideWanted)
        writeSetting(SettingsKeys::LastUsedProject, record->ProjFile);
    const QString project = hostPath(record->ProjFile);
    LaunchOutcome outcome;
    if (!ideWanted)
        outcome = launcher().openProjectInEditor(project);
    else if (lazarus)
        outcome = launcher().launchLazarus(executable, project);
    else
        outcome = launcher().launchInIde(record->DevVersion, executable, project);
    // Only a project that was handed on lets the program close; a refusal keeps it open.
    if (settle(outcome) && program().StopAfterExec && !program().SlaveMode)
        emit closeRequested();
}

void EntryOpener::openInEntryIde(const CatalogueNode *entry)
{
    const TDataInfo *record = openableRecord(entry);
    if (!record)
        return;
    // Always the entry's own Delphi version, whatever its framework.
    const QString executable = ides.delphiExecutable(record->DevVersion);
    if (executable.isEmpty()) {
        tell(ideNotFound());
        return;
    }
    // The project is handed on only when the entry's version is the one the calling IDE runs. Any
    // other version starts a separate IDE, even in SlaveMode.
    if (program().SlaveMode && record->DevVersion == program().CurrentIDE) {
        handToCaller(record->ProjFile);
        return;
    }
    letPendingWorkRun();
    // Unlike openProjectIn, a successful start here never requests closing.
    settle(launcher().launchInIde(record->DevVersion, executable, hostPath(record->ProjFile)));
}

void EntryOpener::openInCurrentIde(const CatalogueNode *entry)
{
    const TDataInfo *record = openableRecord(entry);
    if (!record)
        return;
    // Outside SlaveMode there is no calling IDE, so this ends with the message.
    if (program().CallerIDE.isEmpty() || ides.delphiExecutable(program().CallerIDE).isEmpty()) {
        tell(ideNotFound());
        return;
    }
    // The project is always handed to the caller, never started directly.
    handToCaller(record->ProjFile);
}

void EntryOpener::chooseIdeFor(const CatalogueNode *entry, QWidget *button)
{
    if (!entry) {
        tell(selectProjectFirst());
        return;
    }
    const TDataInfo *record = entry->data();
    // An entry without record ends here silently.
    if (!record)
        return;
    // Both values are remembered for the menu's chosen signal, which arrives after this method has
    // returned.
    TmpDevVersion = record->DevVersion;
    TmpProjFile = record->ProjFile;
    PopupMenuAtControl(
        button, record->FrameWork == QLatin1String("LCL") ? ides.PopOpenInLazarus() : ides.PopOpenInDelphi(), false);
}

void EntryOpener::delphiItemChosen(QAction *item)
{
    // The menu also opens elsewhere (the IDE manager); only a remembered entry is opened here.
    if (TmpProjFile.isEmpty())
        return;
    // The project is copied and cleared first, so a later use of the same menu from elsewhere does
    // not open this project again.
    const QString project = TmpProjFile;
    TmpProjFile.clear();
    letPendingWorkRun();
    if (program().SlaveMode) {
        handToCaller(project);
        return;
    }
    // The action's text is the IDE name and its menu hint gives the executable.
    settle(launcher().launchInIde(item->text(), menuItemHint(item), hostPath(project)));
}

void EntryOpener::lazarusItemChosen(QAction *item)
{
    if (TmpProjFile.isEmpty())
        return;
    const QString project = TmpProjFile;
    TmpProjFile.clear();
    // Lazarus picks are started directly, even in SlaveMode.
    settle(launcher().launchLazarus(menuItemHint(item), hostPath(project)));
}

void EntryOpener::runCompiledProgram(const CatalogueNode *entry, QWidget *button)
{
    // A null entry or an entry without record does nothing and shows no message.
    const TDataInfo *record = entry ? entry->data() : nullptr;
    if (!record)
        return;
    TmpDevVersion = record->DevVersion;
    const CompiledPrograms found = FindCompiledPrograms(record->ProjFile);
    // clear() removes the previous actions, which also removes their connections.
    moreExe->clear();
    for (const CompiledProgram &program : found.more) {
        QAction *item = moreExe->addAction(program.caption);
        item->setToolTip(program.path);
        // Each action captures its own copy of the path.
        const QString path = program.path;
        connect(item, &QAction::triggered, this, [this, path] { settle(launcher().runProgram(path)); });
    }
    // When other programs were found, the menu is shown and nothing starts until one is chosen,
    // even if the main exe exists.
    if (!found.more.isEmpty()) {
        PopupMenuAtControl(button, moreExe, false);
        return;
    }
    if (found.exeExists) {
        settle(launcher().runProgram(found.exe));
        return;
    }
    // The missing file is shown with native separators.
    tell(tr("Es existiert keine Datei mit dem Namen: ") + QStringLiteral("\n\n") +
         QDir::toNativeSeparators(found.exe));
}

void EntryOpener::openProjectChoosingIde()
{
    TF_ProjDlg dialog(ides, owner);
    dialog.setWindowTitle(tr("Projekt auswählen und in IDE öffnen..."));
    dialog.cbDevVersion->clear();
    for (int i = 0; i < ides.cbDVersions()->count(); ++i)
        dialog.cbDevVersion->addItem(ides.cbDVersions()->itemText(i));
    // The last IDE of the list is preselected.
    dialog.cbDevVersion->setCurrentIndex(dialog.cbDevVersion->count() - 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString ideName = dialog.cbDevVersion->currentText();
    const QString project = dialog.edProjFile->text();
    // An IDE name containing "delphi" in any case is looked up as Delphi; any other name is looked
    // up as Lazarus.
    const QString executable = ideName.toLower().contains(QLatin1String("delphi")) ? ides.delphiExecutable(ideName)
                                                                                   : ides.lazarusExecutable(ideName);
    letPendingWorkRun();
    // Without an executable only a running IDE can be asked; otherwise nothing starts, silently.
    const LaunchOutcome outcome = launcher().launchInIde(ideName, executable, hostPath(project));
    if (outcome.started || !executable.isEmpty())
        settle(outcome);
}

void EntryOpener::openProjectAtUnit(const QString &projectFile, const QString &unit, const QString &line)
{
    if (projectFile.isEmpty())
        return;
    // A non-empty unit is passed with a ".pas" extension through ChangeFileExt; an empty unit
    // stays empty.
    const QString unitFile = unit.isEmpty() ? QString() : ChangeFileExt(unit, QStringLiteral(".pas"));
    settle(launcher().openProjectInEditor(hostPath(projectFile), unitFile, line));
}

void EntryOpener::openFileInEditor(const QString &file)
{
    // An empty file name is ignored without a message.
    if (!file.isEmpty())
        settle(launcher().openFileInEditor(file));
}
