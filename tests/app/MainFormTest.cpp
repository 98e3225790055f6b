/*
 * Drives the main window end to end on the catalogue view fixture. start makes and shows a
 * TMainForm owned by the test, and select picks a project-tree node by its backslash path the way
 * a click does. The tests set program() values and the settings before starting a form, and answer
 * its dialogs in one of two ways. Modal windows are answered through answerNext, which must be set
 * before the command that opens them. Message boxes, choices and file pickers are answered through
 * the fixture's fake dialogs, which also record what was shown. The catalogue file under the
 * fixture's folder is read back to check what closing or a change stored.
 */
#include "../catalogue/forms/CatalogueViewFixture.h"

#include "app/MainForm.h"
#include "app/OpenFiles.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/EntryInfoPage.h"
#include "catalogue/forms/FilterResults.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "options/forms/OptionsDialog.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "shared/forms/InfoMsg.h"
#include "shared/forms/MoreInfo.h"
#include "tests/EnglishTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace
{

class MainFormTest : public CatalogueViewFixture
{
protected:
    // The form is shown so that it is laid out and exposed; destroying the returned pointer ends
    // it.
    std::unique_ptr<TMainForm> start()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        return form;
    }
    // Besides selecting the node, it makes the project tree the active tree and runs its click
    // handler, so everything tied to the selection updates as after a real click.
    static CatalogueNode *select(TMainForm &form, const QString &path)
    {
        TChild_Manager *view = form.childManager();
        CatalogueNode *node = FindNodeByPath(view->projectLists().TVProj(), path);
        view->TVProj()->selectNode(node);
        view->setActiveTree(view->TVProj());
        view->TVProjClick();
        return node;
    }
};

} // namespace

TEST_F(MainFormTest, KeepsACatalogueAcrossARestart)
{
    {
        auto form = start();
        EXPECT_EQ(form->windowTitle(), "Quarn Manager  5.1");
        EXPECT_EQ(form->objectName(), "TMainForm");
        select(*form, "Archiv\\VCL");
        // The answer for the input dialog is queued before the click that opens it; bnEditSub then
        // adds "Ideen" below the selected heading.
        typeIntoNextInput("Ideen");
        form->bnEditSub->click();
        select(*form, "Archiv\\VCL\\Ideen");
        form->close();
        EXPECT_EQ(storedPaths(), QStringList({"Aktuelle Projekte", "Aktuelle Projekte\\VCL", "Aktuelle Projekte\\FMX",
                                              "Archiv", "Archiv\\VCL", "Archiv\\VCL\\Ideen", "Archiv\\FMX"}));
        // Closing saves once: a second close writes nothing.
        QFile file(cataloguePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        file.remove();
        form->close();
        EXPECT_FALSE(QFile::exists(cataloguePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
    }
    // Closing also stored the selected node, the active tree and a positive details width in the
    // settings.
    EXPECT_EQ(ReadSettingString("Optionen", "LastSelectedProjNodeText", ""), "Archiv\\VCL\\Ideen");
    EXPECT_EQ(ReadSettingString("Optionen", "LastSelectedTV", ""), "TVProj");
    EXPECT_GT(ReadSettingInteger("Optionen", "DetailsWidth", -1), 0);

    // The restart reads what was saved and selects the remembered node at once, and shows it.
    program().LastSelectedProjNodeText = ReadSettingString("Optionen", "LastSelectedProjNodeText", "");
    program().LastSelectedTV = ReadSettingString("Optionen", "LastSelectedTV", "");
    auto form = start();
    TChild_Manager *view = form->childManager();
    EXPECT_EQ(NodePath(view->TVProj()->selectedNode()), "Archiv\\VCL\\Ideen");
    // Shown too: a heading has no name line, and the page no longer waits for a selection.
    EXPECT_EQ(view->infoPage->lbProjName->text(), "");
    // Showing the projects again must keep the remembered node selected.
    form->bnShowProjects->click();
    EXPECT_EQ(NodePath(view->TVProj()->selectedNode()), "Archiv\\VCL\\Ideen");
}

TEST_F(MainFormTest, EmptyStatesSayWhatIsMissing)
{
    for (const bool english : {false, true}) {
        inLanguage(english, [&] {
            // Nothing remembered: the information area says that nothing is selected yet.
            program().LastSelectedProjNodeText.clear();
            auto form = start();
            TChild_Manager *view = form->childManager();
            EXPECT_EQ(view->infoPage->lbProjName->text(), english ? "No entry selected" : "Kein Eintrag gewählt");

            // A filter without matches says so in place of the list; one with matches does not.
            ProjectListPanel *panel = view->panel(0);
            // "zzzz" matches nothing, so the results view replaces the tree and the no-match label
            // is shown.
            panel->setFilterText(QStringLiteral("zzzz"));
            EXPECT_TRUE(panel->resultsShown());
            EXPECT_TRUE(panel->lbNoMatches->isVisibleTo(panel));
            EXPECT_EQ(panel->lbNoMatches->text(), english ? "No matches" : "Keine Treffer");
            select(*form, "Archiv");
            // The entry dialog opened by the next command is answered with this file and name,
            // giving "Bill" a match.
            fillNextEntryDialog(root.path() + "/Billing.dproj", "Billing");
            view->pmi_AddEntryClick();
            panel->setFilterText(QStringLiteral("Bill"));
            EXPECT_GT(panel->results->rowCount(), 0);
            EXPECT_FALSE(panel->lbNoMatches->isVisibleTo(panel));
            // The first form is destroyed before the second start so that only one main form
            // exists.
            form.reset();

            // A remembered node that is gone leaves it so too.
            program().LastSelectedProjNodeText = QStringLiteral("Archiv\\Gone");
            program().LastSelectedTV = QStringLiteral("TVProj");
            auto again = start();
            EXPECT_EQ(again->childManager()->infoPage->lbProjName->text(),
                      english ? "No entry selected" : "Kein Eintrag gewählt");
            return 0;
        });
    }
}

TEST_F(MainFormTest, SlaveModeSavesEveryChangeAndNotAtClosing)
{
    // Slave mode, the calling IDE and the catalogue file name are set before the form is made,
    // because the form reads them when it starts.
    program().SlaveMode = true;
    program().CallerIDE = program().CurrentIDE = "Delphi 11 Alexandria";
    program().CatalogueFileName = "WPProjekte.dat";
    auto form = start();
    EXPECT_EQ(form->windowTitle(), "QuarnPlugIn Slave Delphi 11 Alexandria");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form->menuWidget() && form->menuWidget()->isVisible());
    // The slave window sits off screen at x -10000 and is registered with the fake window system
    // as hidden from the taskbar under the TMainForm class.
    EXPECT_EQ(form->x(), -10000);
    EXPECT_EQ(fake.windows().hiddenFromTaskbar.value(0), form->winId());
    EXPECT_EQ(fake.windows().classesSet.value(0).className, "TMainForm");
    EXPECT_TRUE(form->pnShort->isVisible());
    EXPECT_FALSE(form->pnEdit->isVisible());
    EXPECT_FALSE(form->childManager()->panel(1)->isVisible());

    select(*form, "Archiv");
    typeIntoNextInput("Plug-ins");
    form->childManager()->pmi_AddSubEntryClick();
    // The new sub-entry is already in the file before any close.
    EXPECT_TRUE(storedPaths().contains("Archiv\\Plug-ins"));

    // The file is removed before closing, so its absence afterwards proves that closing wrote
    // nothing.
    QFile::remove(cataloguePath());
    form->close();
    EXPECT_FALSE(QFile::exists(cataloguePath()));
}

TEST_F(MainFormTest, ShowsEnglishTextsWhenTheLanguageIsEN)
{
    EnglishTexts english;
    auto form = start();
    EXPECT_EQ(form->bnOwnFav->text(), "Own Projects");
    EXPECT_EQ(form->Datei1->title(), "&File");
    EXPECT_EQ(form->bnAddEntry->toolTip(), "Add a project or a Link <F4>");
    EXPECT_EQ(form->InformationberVerzeichnisse1->text(), "Info about used paths...");
    EXPECT_EQ(form->childManager()->pmi_AddEntry->text(), "Add entry");
}

TEST_F(MainFormTest, GivesTheListsTheirColumnWidths)
{
    const struct {
        int columns;
        int divisor;
        int visible;
    } cases[] = {{5, 3, 5}, {3, 3, 3}, {2, 2, 2}, {1, 1, 1}};
    for (const auto &c : cases) {
        program().UsedProjectColumns = c.columns;
        auto form = start();
        form->resize(1300, 700);
        form->layoutLists();
        TChild_Manager *view = form->childManager();
        // For example a view 1200 wide with details 300 and 5 columns gives (1200 - 300 - 5 - 4) /
        // 3 - 5 = 292.
        const int expected = (view->width() - view->detailsWidth() - c.columns - 4) / c.divisor - 5;
        // The panel width never falls below 60.
        EXPECT_EQ(view->panel(0)->width(), qMax(expected, 60)) << c.columns;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view->panel(i)->isVisibleTo(view), i < c.visible) << c.columns << " " << i;
    }
}

TEST_F(MainFormTest, DirectoriesDialogListsWhereTheFilesAre)
{
    auto form = start();
    QStringList rows;
    // The dialog is modal, so the answer is set up first; trigger returns only after the answer
    // has accepted the dialog.
    answerNext<Tf_MoreInfo>([&rows](Tf_MoreInfo *dialog) {
        rows << dialog->windowTitle();
        for (int row = 0; row < dialog->ve->rowCount(); ++row)
            rows << dialog->ve->item(row, 0)->text() + "=" + dialog->ve->item(row, 1)->text();
        dialog->accept();
    });
    form->InfoUeberVerzeichnispfade1->trigger();
    // The dialog title plus five rows of name and path.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], "Information über Verzeichnispfade...");
    // no folder of the standard installation here; what exists is shown with its path
    EXPECT_EQ(rows[1], "Programmverzeichnis standard=nicht vorhanden");
    // Folders and files that do not exist are shown as "nicht vorhanden" instead of a path.
    const auto shown = [](const QString &path) { return QFileInfo::exists(path) ? path : "nicht vorhanden"; };
    EXPECT_EQ(rows[3], "Programmdatenverzeichnis=" + program().DataPath);
    EXPECT_EQ(rows[4], "Programm-Ini-Datei=" + shown(SettingsFileName()));
    EXPECT_EQ(rows[5], "Projekt-Daten-Datei=" + shown(cataloguePath()));
}

TEST_F(MainFormTest, UndoRedoAndTheKeysOfTheWindow)
{
    auto form = start();
    // The window must be active for the key shortcuts below to reach it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->Rueckgaengig1->isEnabled());
    select(*form, "Archiv");
    // Answers the delete confirmation with yes.
    fake.dialogs().yesNoAnswers.enqueue(true);
    form->bnDeleteEntry->click();
    ASSERT_EQ(FindNodeByPath(form->childManager()->projectLists().TVProj(), "Archiv"), nullptr);
    EXPECT_TRUE(form->Rueckgaengig1->isEnabled());

    // Ctrl+Z brings the heading back with both of its children and selects it again; Ctrl+Shift+Z
    // then redoes the delete.
    QTest::keyClick(form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    CatalogueNode *back = FindNodeByPath(form->childManager()->projectLists().TVProj(), "Archiv");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->childCount(), 2);
    EXPECT_EQ(form->childManager()->TVProj()->selectedNode(), back);
    EXPECT_TRUE(form->Wiederholen1->isEnabled());
    QTest::keyClick(form->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(FindNodeByPath(form->childManager()->projectLists().TVProj(), "Archiv"), nullptr);

    // Ctrl+Q ends the program as closing does, saving the catalogue.
    QTest::keyClick(form->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    // Closing by Ctrl+Q stored the catalogue as it was after the redo.
    EXPECT_FALSE(storedPaths().contains("Archiv"));
    EXPECT_TRUE(storedPaths().contains("Aktuelle Projekte"));
}

TEST_F(MainFormTest, ADataFolderThatCannotBeWrittenIsToldAtStartAndClosingOffersAWayOut)
{
    // A file where the data folder should be: nothing can be stored there, not even as root.
    const QString blocker = root.filePath("blocker");
    // A file in place of the folder makes any data path below it impossible to create.
    QFile(blocker).open(QIODevice::WriteOnly);
    program().DataPath = blocker + "/data";
    const QString elsewhere = root.filePath("saved-elsewhere.dat");
    enum Choice { Retry, SaveAs, CloseWithoutSaving, Cancel };
    const struct {
        const char *what;
        QList<int> choices;
        bool closes;
        bool savedElsewhere;
    } cases[] = {
        {"cancel keeps the window open", {Cancel}, false, false},
        {"retry, then close without saving", {Retry, CloseWithoutSaving}, true, false},
        {"save as", {SaveAs}, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(elsewhere);
        fake.dialogs().shownTexts.clear();
        fake.dialogs().choiceButtons.clear();
        auto form = start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The start message names the data path in native form and why it fails.
        ASSERT_FALSE(fake.dialogs().shownTexts.isEmpty());
        EXPECT_TRUE(fake.dialogs().shownTexts.first().contains(QDir::toNativeSeparators(program().DataPath)))
            << qPrintable(fake.dialogs().shownTexts.first());
        EXPECT_TRUE(fake.dialogs().shownTexts.first().contains(QDir::toNativeSeparators(blocker) + " is not a folder"));

        select(*form, "Archiv");
        typeIntoNextInput("Neu");
        form->bnEditSub->click();
        // Each choice answers one prompt at closing; Retry fails again and asks once more, so the
        // number of prompts equals the number of choices.
        for (int choice : c.choices)
            fake.dialogs().choices.enqueue(choice);
        // Only the Save as case uses the queued file name.
        fake.dialogs().saveFileAnswers.enqueue(elsewhere);
        form->close();
        EXPECT_EQ(form->isVisible(), !c.closes);
        ASSERT_FALSE(fake.dialogs().choiceButtons.isEmpty());
        EXPECT_EQ(fake.dialogs().choiceButtons.first(),
                  QStringList({"Erneut versuchen", "Speichern unter…", "Ohne Speichern beenden", "Abbrechen"}));
        EXPECT_EQ(fake.dialogs().choiceButtons.size(), c.choices.size());
        CatalogueTree stored;
        // The other file exists and holds the new entry only after Save as.
        EXPECT_EQ(LoadTreeFromFile(stored, elsewhere).fileRead, c.savedElsewhere);
        if (c.savedElsewhere) {
            EXPECT_NE(FindNodeByPath(stored, "Archiv\\Neu"), nullptr);
        }
        form.reset();
        fake.dialogs().choices.clear();
        fake.dialogs().saveFileAnswers.clear();
    }
}

TEST_F(MainFormTest, ADamagedCatalogueIsExplainedAtStartAndItsBackupOffered)
{
    CatalogueTree tree;
    // Sixty headings make a file long enough for a 700-byte cut to leave part of it unread.
    for (int i = 0; i < 60; ++i)
        tree.addTopLevel(QString("Heading %1").arg(i));
    ASSERT_TRUE(SaveTreeToFile(tree, cataloguePath()));
    ASSERT_TRUE(SaveTreeToFile(tree, cataloguePath())); // the backup is whole now
    const QByteArray whole = CatalogueFileImage(tree);
    QFile file(cataloguePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cuts the current file to its first 700 bytes, leaving the backup whole.
    file.write(whole.left(700));
    file.close();

    // Yes to the offer of loading the backup.
    fake.dialogs().yesNoAnswers.enqueue(true);
    auto form = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(fake.dialogs().captions.value(0), "Beschädigte Datei");
    const QString told = fake.dialogs().shownTexts.value(0);
    EXPECT_TRUE(told.contains("von 60 Einträgen gelesen")) << qPrintable(told);
    EXPECT_TRUE(told.contains(".damaged-")) << qPrintable(told);
    EXPECT_TRUE(told.contains("WPProjekteD12.bak")) << qPrintable(told);
    EXPECT_EQ(form->childManager()->projectLists().TVProj().count(), 60) << "the backup was loaded";
    // The damaged file is kept beside the catalogue under a ".damaged-" name, exactly once.
    const QStringList copies = QDir(program().DataPath).entryList({"WPProjekteD12.dat.damaged-*"});
    ASSERT_EQ(copies.size(), 1);

    form->close();
    EXPECT_EQ(storedPaths().size(), 60);
    QFile copy(QDir(program().DataPath).filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The kept copy holds the damaged bytes unchanged.
    EXPECT_EQ(copy.readAll(), whole.left(700));
}

TEST_F(MainFormTest, ASettingsFileThatCannotBeWrittenGetsOneLineOnStderrAtTheEnd)
{
    const QString blocker = root.filePath("settings-blocker");
    QFile(blocker).open(QIODevice::WriteOnly);
    // A path below a file cannot be written, so the settings cannot be saved.
    setSettingsFileName(blocker + "/quarn-manager.INI");
    auto form = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(fake.dialogs().shownTexts.value(0).contains("quarn-manager.INI"));
    const int toldAtStart = fake.dialogs().shownTexts.size();
    form->close();
    // Only the destruction of the form is captured: saving the settings at the end must print one
    // line and show no dialog.
    testing::internal::CaptureStderr();
    form.reset();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fake.dialogs().shownTexts.size(), toldAtStart) << "no message box after the window has gone";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("settings not saved to"), std::string::npos) << err;
}

TEST_F(MainFormTest, TheVersionWarningExplainsItself)
{
    auto form = start();
    const struct {
        int picture;
        bool english;
        const char *begins;
    } cases[] = {
        {17, false, "\nWarnung: Das Projekt wurde mit einer älteren Version von Delphi erstellt. \n\nBevor Sie"},
        {16, false, "\nWarnung: Das Projekt wurde mit einer neueren Version von Delphi erstellt. \n\nÖffnen Sie"},
        {17, true, "\nWarning: The project was created using an older version of Delphi. \n\nBefore opening"},
        {16, true, "\nWarning: The project was created with a newer version of Delphi. \n\nOnly open this project"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.picture) + (c.english ? " EN" : " DE"));
        const QString text = inLanguage(c.english, [&] {
            // Picture 17 gives the older-version text and 16 the newer-version one; the click then
            // opens the info dialog in the current language.
            emit form->childManager()->warningChanged(c.picture);
            QString text;
            answerNext<Tf_Info>([&text](Tf_Info *info) {
                text = info->mInfo->toPlainText();
                info->accept();
            });
            form->bnWarning->click();
            return text;
        });
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.begins))) << qPrintable(text);
    }
}

TEST_F(MainFormTest, TheImportCommandsAreLive)
{
    auto form = start();
    select(*form, "Aktuelle Projekte");
    EXPECT_TRUE(form->bnFromClipboard->isEnabled());
    // The command is enabled but only shows a message asking to copy a file list first.
    form->bnFromClipboard->click();
    EXPECT_EQ(fake.dialogs().shownTexts,
              QStringList{"Kopieren Sie zunächst eine Dateiliste mit Projekten in die Zwischenablage!"});

    EXPECT_TRUE(form->Projektevonwuppdiimportieren1->isEnabled());
    QString caption;
    answerNext<TkvInput>([&caption](TkvInput *dialog) {
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        // Cancels the import dialog.
        dialog->bnESC->click();
    });
    form->Projektevonwuppdiimportieren1->trigger();
    EXPECT_EQ(caption, "Projekte aus wuppdi importieren");
    // The wuppdi import stores the catalogue also when it was cancelled.
    EXPECT_TRUE(QFile::exists(cataloguePath()));
}

TEST_F(MainFormTest, TheOptionsTakeEffectAtOnceAfterOk)
{
    const struct {
        const char *name;
        bool fromSettingsMenu;
        int columns;
        int doubleClick;
        const char *hint;
    } cases[] = {
        {"Extras > Optionen", false, 2, 1, "Per Doppelklick in QUARN EDITOR öffnen"},
        {"the settings menu", true, 4, 0, "Per Doppelklick in IDE öffnen"},
    };
    auto form = start();
    form->resize(1300, 700);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both commands open the same options dialog, and its effect must be visible at once
        // without a restart.
        QAction *command = c.fromSettingsMenu ? form->Optionen2 : form->Optionen1;
        ASSERT_TRUE(command->isEnabled());
        answerNext<Tfrm_Options>([&c](Tfrm_Options *dialog) {
            ASSERT_NE(dialog, nullptr);
            // The combo index is the column count minus one.
            dialog->cbColumns->setCurrentIndex(c.columns - 1);
            dialog->cbDoubleClick->setCurrentIndex(c.doubleClick);
            dialog->bnOK->click();
        });
        command->trigger();
        TChild_Manager *view = form->childManager();
        EXPECT_EQ(program().UsedProjectColumns, c.columns);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view->panel(i)->isVisibleTo(view), i < c.columns) << i;
        // The tree's tooltip follows the double-click choice.
        EXPECT_EQ(view->panel(0)->tree->toolTip(), c.hint);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(MainFormTest, MovingTheDataFolderAloneEndsTheProgramWithThisRunsCatalogueStored)
{
    auto form = start();
    select(*form, "Archiv");
    typeIntoNextInput("Vor dem Umzug");
    form->bnEditSub->click();
    const QString target = root.path() + "/moved";
    answerNext<Tfrm_Options>([&target](Tfrm_Options *dialog) {
        ASSERT_NE(dialog, nullptr);
        // Choosing a free data folder and the button that moves only the data folder closes the
        // program, after storing the catalogue and the new path.
        dialog->rbDataFree->setChecked(true);
        dialog->edDataFree->setText(target);
        dialog->bnDataOnly->click();
    });
    form->Optionen1->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(storedPaths().contains("Archiv\\Vor dem Umzug"));
    EXPECT_EQ(ReadSettingString("Optionen", "MyProgDatapath", ""), target);
}

TEST_F(MainFormTest, HandedOverFilesGoThroughTheEntryDialogBelowTheSelectedHeadingOneAfterAnother)
{
    const QString generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");
    auto form = start();
    select(*form, "Archiv\\VCL");
    FakeWindowSystem &windows = fake.windows();
    // The form is entered in the fake window list so that data sent to its window id reaches it.
    windows.windows << TopLevelWindow{form->winId(), form->windowTitle(), "TMainForm", true, {}, "quarn-manager"};
    const auto handOver = [&](const QStringList &files) {
        return windows.sendData(form->winId(), OpenFilesKind, EncodeFileList(files));
    };

    // While the first dialog is open a second instance hands over another file: it waits its turn.
    QStringList titles;
    // The first dialog's answer hands over another file while the dialog is still open, and queues
    // the answer for the dialog that file will open, which records that dialog's title.
    answerNext<TF_ProjDlg>([&](TF_ProjDlg *dialog) {
        ASSERT_NE(dialog, nullptr);
        titles << dialog->windowTitle();
        EXPECT_TRUE(handOver({generations + "athens/Dashboard.dproj"}));
        fillNextEntryDialog(generations + "athens/Dashboard.dproj", "Armaturen", QString(), &titles.emplaceBack());
        dialog->edProjName->setText("Bestellungen");
        dialog->bnOK->click();
    });
    // One handed-over file exists and one does not.
    EXPECT_TRUE(handOver({generations + "xe2/Orders.dpr", "/nicht/da/Gone.dproj"}));
    const auto below = [&] {
        QStringList names;
        if (const CatalogueNode *heading = FindNodeByPath(form->childManager()->projectLists().TVProj(), "Archiv\\VCL"))
            for (int row = 0; row < heading->childCount(); ++row)
                names << heading->child(row)->text();
        return names;
    };
    // The second dialog opens only after the first one closes, so this waits up to 10 seconds for
    // both entries.
    EXPECT_TRUE(QTest::qWaitFor([&] { return below().size() == 2; }, 10000)) << below().join(", ").toStdString();
    EXPECT_EQ(below(), QStringList({"Bestellungen", "Armaturen"}));
    EXPECT_EQ(titles, QStringList({"Projekt hinzufügen zu: Archiv\\VCL", "Projekt hinzufügen zu: Archiv\\VCL"}));
    // The file that is not there is told, not dropped in silence.
    ASSERT_EQ(fake.dialogs().shownTexts.size(), 1);
    // The missing file is named on its own last line of the message.
    EXPECT_TRUE(fake.dialogs().shownTexts.first().endsWith("\n/nicht/da/Gone.dproj"));
}
