/*
 * Checks what the catalogue view's entry opener does with the selected entry: a double click,
 * OpenProjectIn, runCompiledProgram and slave mode each lead to a recorded ProgramLaunch, a
 * refusal message, or a path handed to the caller. The fixture writes IDE scripts, an editor
 * script and a project file into a ProjectFolder and registers the two IDEs. addEntry selects a
 * fresh entry and installs a launch environment whose start callback only appends to starts. Each
 * test then reads starts, handedToCaller and the fake dialogs' shownTexts. An entry must be added
 * before the opener is triggered, since that step installs the recording launcher.
 */
#include "CatalogueViewFixture.h"

#include "../../projects/ProjectFolder.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/EntryOpener.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

#include <functional>

namespace
{

// The catalogue view with one entry, its IDEs installed as native stand-ins, and every start
// recorded instead of made.
class EntryOpenerTest : public CatalogueListsFixture
{
protected:
    void SetUp() override
    {
        CatalogueListsFixture::SetUp();
        delphi12 = folder.write("ide/bds12", "#!/bin/sh\n");
        lazarus20 = folder.write("ide/lazarus20", "#!/bin/sh\n");
        // One IDE comes from the settings and one from the system list, so a test picks either
        // through the entry's DevVersion.
        ides.build({FoundIde{"Delphi 12 Athens", delphi12, 27, IdeSource::Settings}},
                   {FoundIde{"Lazarus 2.0", lazarus20, -1, IdeSource::System}});
        project = folder.write("My Projects/App.dproj", "<ProjectVersion>20.1</ProjectVersion>\r\n");
        QFile editor(folder.write("editor", "#!/bin/sh\n"));
        // The editor script gets the owner execute bit, and editorCommand is its path followed by
        // the %l and %f placeholders. The double-click test sees these expanded to "--line", "1"
        // and the project path.
        editor.setPermissions(editor.permissions() | QFileDevice::ExeOwner);
        editorCommand = folder.path("editor") + " --line %l %f";
    }

    // Adds an entry under "Aktuelle Projekte\VCL" and selects it.
    CatalogueNode *addEntry(const QString &projectFile, const QString &devVersion, const QString &frameWork)
    {
        CatalogueTree &list = view().projectLists().TVProj();
        // New entries always go under the same heading of the first list, so each call adds a
        // sibling named "App".
        CatalogueNode *heading = FindNodeByPath(list, "Aktuelle Projekte\\VCL");
        CatalogueNode *entry = view().model(0)->addChild(heading, "App", NodeKind::Entry);
        auto record = std::make_unique<TDataInfo>();
        record->ProjFile = projectFile;
        record->DevVersion = devVersion;
        record->FrameWork = frameWork;
        entry->setData(std::move(record));
        // Both the selection and the active tree are set, so the opener's commands work on this
        // entry.
        view().TVProj()->selectNode(entry);
        view().setActiveTree(view().TVProj());
        // Every call installs the recording launcher again, so no entry added here starts a real
        // program.
        useRecordingLauncher();
        return entry;
    }

    void useRecordingLauncher()
    {
        // The environment is built by a function, so windows, editorCommand and EnglishIDE are
        // read when a launch happens, not when the launcher is installed.
        view().entryOpener().setLaunchEnvironment([this] {
            LaunchEnvironment environment;
            environment.programFolder = folder.path("program");
            environment.wineProgram = "/usr/bin/wine";
            environment.editorCommand = editorCommand;
            environment.englishIde = program().EnglishIDE;
            environment.windows = [this] { return windows; };
            // Returning true reports a successful start, so the opener goes on as if the program
            // had run.
            environment.start = [this](const ProgramLaunch &launch) {
                starts << launch;
                return true;
            };
            return environment;
        });
        // In slave mode the project path lands here instead of being started.
        view().entryOpener().setCallerLink([this](const QString &path) {
            handedToCaller << path;
            return true;
        });
    }

    ProjectFolder folder;
    QString delphi12, lazarus20, project;
    QString editorCommand;
    QList<TopLevelWindow> windows;
    QList<ProgramLaunch> starts;
    QStringList handedToCaller;
};

} // namespace

TEST_F(EntryOpenerTest, DoubleClickStartsTheEntrysIdeOrTheEditor)
{
    const struct {
        const char *what;
        int doubleClickOpenProjIn;
        const char *via;
    } cases[] = {{"IDE", 0, "ide"}, {"editor", 1, "editor"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // starts is cleared for each case, so after the loop starts[0] is the editor launch of the
        // last case.
        starts.clear();
        // 0 sends a double click to the entry's IDE and 1 to the editor, as the expected via
        // values show.
        program().DoubleClickOpenProjIn = c.doubleClickOpenProjIn;
        addEntry(project, "Delphi 12 Athens", "VCL");
        emit view().TVProj()->nodeDoubleClicked();
        ASSERT_EQ(starts.size(), 1);
        EXPECT_EQ(starts[0].via, QString::fromLatin1(c.via));
        EXPECT_TRUE(starts[0].arguments.contains(project)) << qPrintable(starts[0].arguments.join('|'));
        EXPECT_TRUE(fake.dialogs().shownTexts.isEmpty()) << qPrintable(fake.dialogs().shownTexts.join('|'));
    }
    // %l becomes "1" and %f becomes the project path, each as its own argument.
    EXPECT_EQ(starts[0].arguments, QStringList({"--line", "1", project}));
}

TEST_F(EntryOpenerTest, RefusalsAreThePlainMessagesAndKeepTheProgramOpen)
{
    // StopAfterExec is on from the start, so a refusal that still closed the program would show in
    // the spy's count.
    program().StopAfterExec = true;
    QSignalSpy close(&view().entryOpener(), &EntryOpener::closeRequested);
    const struct {
        const char *what;
        const char *projectFile; // nullptr: no entry selected
        const char *devVersion;
        const char *message;
    } cases[] = {
        {"nothing selected", nullptr, "", "Selektieren Sie zunächst ein Projekt in der Liste!"},
        {"project file missing", "/nowhere/App.dproj", "Delphi 12 Athens",
         "Kein Eintrag vorhanden oder Datei nicht gefunden!"},
        {"IDE not installed", "<project>", "Delphi 7",
         "Die benötigte IDE wurde nicht gefunden. Bitte wählen Sie selber eine aus."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fake.dialogs().shownTexts.clear();
        if (c.projectFile) {
            // "<project>" is replaced by the real file, so the third case has an existing project
            // but Delphi 7, an IDE that was never registered.
            addEntry(QString(c.projectFile).replace("<project>", project), c.devVersion, "VCL");
        } else {
            useRecordingLauncher();
            // Clearing both the selection and the current index leaves the opener with no entry at
            // all.
            view().TVProj()->clearSelection();
            view().TVProj()->setCurrentIndex(QModelIndex());
        }
        view().OpenProjectIn(true);
        EXPECT_EQ(fake.dialogs().shownTexts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(starts.isEmpty());
    }
    EXPECT_EQ(close.count(), 0);

    // Only a successful handover with StopAfterExec set is expected to emit closeRequested, and
    // exactly once.
    addEntry(project, "Delphi 12 Athens", "VCL");
    view().OpenProjectIn(true);
    EXPECT_EQ(close.count(), 1) << "StopAfterExec closes once a project was handed on";
}

TEST_F(EntryOpenerTest, LazarusProjectsGoToTheLazarusWhoseNameFits)
{
    const QString lpi = folder.write("Laz/Tool.lpi", "<CONFIG/>");
    // "Lazarus 2.0.4" is not the exact name of any registered IDE; the registered "Lazarus 2.0" is
    // expected to be chosen for it.
    addEntry(lpi, "Lazarus 2.0.4", "LCL");
    view().OpenProjectIn(true);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, lazarus20);
    EXPECT_EQ(starts[0].arguments, QStringList{lpi}) << "one argument, blanks or not";
    EXPECT_EQ(starts[0].via, "lazarus");
}

TEST_F(EntryOpenerTest, ARunningIdeIsAskedThroughTheMacroTool)
{
    // The macro tool sits in the launch environment's programFolder.
    folder.write("program/wispel.EXE", "MZ");
    TopLevelWindow ide;
    ide.handle = 7;
    // The visible window's title holds the entry's IDE name, so the opener treats that IDE as
    // running.
    ide.title = "Billing - Delphi 12 Athens - Main";
    ide.className = ide.instanceName = "bds.exe";
    ide.visible = true;
    windows = {ide};
    // With EnglishIDE set, the macro argument is expected to carry the _EN suffix.
    program().EnglishIDE = true;
    addEntry(project, "Delphi 12 Athens", "VCL");
    view().OpenProjectIn(true);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].via, "macro");
    EXPECT_TRUE(starts[0].arguments.contains("Open_Delphi_12_Project_EN")) << qPrintable(starts[0].arguments.join('|'));
}

TEST_F(EntryOpenerTest, InSlaveModeTheProjectGoesToTheCallingIde)
{
    program().SlaveMode = true;
    program().CallerIDE = program().CurrentIDE = "Delphi 12 Athens";
    // The entry names a different IDE than CallerIDE, yet the project still goes to the caller.
    addEntry(project, "Delphi 11 Alexandria", "VCL");
    emit view().TVProj()->nodeDoubleClicked();
    EXPECT_EQ(handedToCaller, QStringList{project});
    EXPECT_TRUE(starts.isEmpty());

    // The editor is started as everywhere, and the project is remembered for the next start.
    view().OpenProjectIn(false);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(readSetting(SettingsKeys::LastUsedProject), project);
}

TEST_F(EntryOpenerTest, StartsTheCompiledProgramOrOffersThoseFound)
{
    CatalogueNode *entry = addEntry(project, "Delphi 12 Athens", "VCL");
    view().runCompiledProgram();
    // With no compiled program yet, the message names the project path with .dproj replaced by
    // .exe.
    EXPECT_EQ(fake.dialogs().shownTexts,
              QStringList{"Es existiert keine Datei mit dem Namen: \n\n" + folder.path("My Projects/App.exe")});

    folder.write("My Projects/App.exe", "MZ");
    view().runCompiledProgram();
    ASSERT_EQ(starts.size(), 1) << "only the exe: started at once";
    EXPECT_EQ(starts[0].via, "program");

    // A second exe under win64/Debug makes the opener offer a menu instead of starting one at
    // once.
    const QString debug = folder.write("My Projects/win64/Debug/App.exe", "MZ");
    view().runCompiledProgram();
    QMenu *menu = view().entryOpener().popMoreExe();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "App.exe");
    // The menu label capitalises the folder to "Win64" and uses backslashes, although the folder
    // on disk is "win64".
    EXPECT_EQ(menu->actions()[1]->text(), "Win64\\Debug\\App.exe");
    menu->actions()[1]->trigger();
    // The menu is hidden by hand after the triggered action, so it does not stay open for the rest
    // of the run.
    menu->hide();
    ASSERT_EQ(starts.size(), 2);
    // Either form counts, because the debug exe may be started directly or passed as an argument.
    EXPECT_TRUE(starts[1].arguments.contains(debug) || starts[1].program == debug);
    Q_UNUSED(entry);
}
