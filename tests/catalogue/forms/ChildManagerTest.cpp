/*
 * Drives the catalogue manager view through its public slots and through drop signals emitted
 * directly on its trees. Modal dialogs are answered in advance with the fixture helpers, and
 * yes/no questions take their answers from the fake platform's queue. The view, its document and
 * its five lists are built on the first call to view(), so program values set before that call
 * shape the view. Results are checked in three places: on the in-memory lists by node path, on the
 * catalogue file through storedPaths or its raw bytes, and on the program values the view writes
 * back.
 */
#include "CatalogueViewFixture.h"

#include "../../projects/ProjectFolder.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/FilterResults.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "tests/EnglishTexts.h"
#include "tests/catalogue/CatalogueBytes.h"

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

namespace
{

// Adds shortcuts by list index (0 to 4) to the tree model, the node paths and the filter results,
// plus a folder for the project files that the entry dialogs point at.
class ChildManagerTest : public CatalogueListsFixture
{
protected:
    // Goes through view(), so the first use of any helper builds the view with the program values
    // set so far.
    CatalogueTree &list(int index) { return view().projectLists().list(index); }
    // Selects the node at `path` in list `index` and makes that list active.
    CatalogueNode *select(int index, const QString &path)
    {
        CatalogueNode *node = FindNodeByPath(list(index), path);
        EXPECT_NE(node, nullptr) << qPrintable(path);
        view().tree(index)->selectNode(node);
        view().setActiveTree(view().tree(index));
        return node;
    }
    QStringList paths(int index)
    {
        QStringList result;
        // nodes() yields parents before their children, depth first; the start test shows this,
        // with "Aktuelle Projekte" followed by its two sub-headings before "Archiv".
        for (CatalogueNode *node : list(index).nodes())
            result << NodePath(node);
        return result;
    }
    QStringList resultTexts(int index)
    {
        QStringList texts;
        const ProjectListPanel *panel = view().panel(index);
        // Rows are read in the order the filter listed them, so comparisons with a QStringList
        // also check the order.
        for (int row = 0; row < panel->results->rowCount(); ++row)
            texts << panel->results->nodeAt(row)->text();
        return texts;
    }

    // write() returns the full path of the file it creates, and that path is what the entry
    // dialogs are given.
    ProjectFolder folder;
};

} // namespace

TEST_F(ChildManagerTest, StartsWithTheBuiltInListsAndTheFirstNodeSelected)
{
    const QStringList titles{"Delphi-FMX", "Delphi-VCL", "Delphi-FMX-Mobil", "Lazarus", "Demos / Ablage"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view().panel(i)->title(), titles[i]);
        // The first tree is named TVProj and the others TVProj2 to TVProj5. The restore test looks
        // trees up by these names.
        EXPECT_EQ(view().tree(i)->objectName(), i == 0 ? QString("TVProj") : "TVProj" + QString::number(i + 1));
        EXPECT_EQ(view().tree(i)->selectedNode(), list(i).first());
    }
    // The first list starts with two headings of two sub-headings each, six nodes in all.
    EXPECT_EQ(paths(0), QStringList({"Aktuelle Projekte", "Aktuelle Projekte\\VCL", "Aktuelle Projekte\\FMX", "Archiv",
                                     "Archiv\\VCL", "Archiv\\FMX"}));
    EXPECT_EQ(list(1).count(), 8);
    EXPECT_EQ(view().ActivTV(), view().TVProj());
    EXPECT_EQ(view().TVProj()->toolTip(), "Per Doppelklick in IDE öffnen");
}

TEST_F(ChildManagerTest, AddsHeadingsAndEntriesWhereTheRulesPutThem)
{
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n");

    select(0, "Aktuelle Projekte\\VCL");
    QString title;
    // The note's CRLF line break is stored with QChar(2) between the lines, as the Info check
    // below shows.
    fillNextEntryDialog(dproj, "Billing", "first line\r\nsecond line", &title);
    view().pmi_AddEntryClick();
    EXPECT_EQ(title, "Projekt hinzufügen zu: [ Aktuelle Projekte\\VCL ]");
    CatalogueNode *billing = FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing");
    ASSERT_NE(billing, nullptr);
    EXPECT_EQ(billing->imageIndex(), NodeKind::Entry);
    EXPECT_EQ(billing->data()->ProjFile, dproj);
    EXPECT_EQ(billing->data()->Info, QString("first line") + QChar(2) + "second line");
    EXPECT_EQ(view().TVProj()->selectedNode(), billing);

    // With an entry selected the next entry goes to the heading above it.
    fillNextEntryDialog(dproj, "Payroll");
    view().pmi_AddEntryClick();
    EXPECT_NE(FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Payroll"), nullptr);

    // A sub entry of an entry becomes its child.
    select(0, "Aktuelle Projekte\\VCL\\Billing");
    fillNextEntryDialog(dproj, "Billing tools", QString(), &title);
    view().pmi_AddSubProgramClick();
    EXPECT_EQ(title, "Sub-Projekt hinzufügen zu: [ Aktuelle Projekte\\VCL\\Billing ]");
    EXPECT_NE(FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing\\Billing tools"), nullptr);

    QString caption;
    typeIntoNextInput("Tools", &caption);
    // The new main heading is added after the existing top-level nodes and becomes selected. That
    // is why the following sub-heading lands under Tools, as the dialog's more-info text confirms.
    view().pmi_AddMainEntryClick();
    EXPECT_EQ(caption, "Haupteintrag (Liste Projekte) hinzufügen");
    EXPECT_EQ(list(0).topLevel(list(0).topLevelCount() - 1)->text(), "Tools");
    EXPECT_EQ(view().TVProj()->selectedNode()->text(), "Tools");

    QString moreInfo;
    typeIntoNextInput("Scripts", &caption, &moreInfo);
    view().pmi_AddSubEntryClick();
    EXPECT_EQ(caption, "Gliederung einfügen (Liste: Projekte)");
    EXPECT_EQ(moreInfo, "Wird ein Unterpunkt von: Tools");
    CatalogueNode *scripts = FindNodeByPath(list(0), "Tools\\Scripts");
    ASSERT_NE(scripts, nullptr);
    EXPECT_EQ(scripts->imageIndex(), NodeKind::SubHeading);

    // An empty name adds nothing; cancelling the entry dialog adds nothing.
    const int before = list(0).count();
    typeIntoNextInput("");
    view().pmi_AddMainEntryClick();
    answerNext<TF_ProjDlg>([](TF_ProjDlg *dialog) { dialog->reject(); });
    view().pmi_AddEntryClick();
    // One count check covers both attempts: the empty name and the cancelled dialog.
    EXPECT_EQ(list(0).count(), before);
}

TEST_F(ChildManagerTest, SavesEveryChangeInSlaveModeOnly)
{
    typeIntoNextInput("Kept in memory");
    view().pmi_AddMainEntryClick();
    EXPECT_TRUE(storedPaths().isEmpty()) << "normal mode saves when the window closes";

    // Dropping the manager makes the next view() call build a new manager and a new document. That
    // call reads SlaveMode again and so picks the save-after-every-change policy.
    manager.reset();
    program().SlaveMode = true;
    typeIntoNextInput("Saved at once");
    view().pmi_AddMainEntryClick();
    EXPECT_TRUE(storedPaths().contains("Saved at once"));
    // The change was written at once, so the document has nothing left to save.
    EXPECT_FALSE(document->isChanged());
}

TEST_F(ChildManagerTest, EditsHeadingsAndEntries)
{
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n");
    select(0, "Archiv");
    QString caption;
    typeIntoNextInput("Altes", &caption);
    // With a heading selected, editing asks only for a new name in the one-line input.
    view().editSelectedNode();
    EXPECT_EQ(caption, "Gliederungs-Name ändern");
    EXPECT_EQ(list(0).topLevel(1)->text(), "Altes");

    select(0, "Altes\\VCL");
    fillNextEntryDialog(dproj, "Billing", "note");
    view().pmi_AddEntryClick();
    CatalogueNode *entry = FindNodeByPath(list(0), "Altes\\VCL\\Billing");
    ASSERT_NE(entry, nullptr);

    QString title;
    answerNext<TF_ProjDlg>([&title](TF_ProjDlg *dialog) {
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->edProjName->text(), "Billing");
        EXPECT_EQ(dialog->mInfo->toPlainText(), "note");
        dialog->edProjName->setText("Billing 2");
        // Blanks around each line and the trailing line break are dropped, and the inner line
        // break becomes QChar(2). So "  two\nlines \n" is stored as "two", QChar(2), "lines".
        dialog->mInfo->setPlainText("  two\nlines \n");
        dialog->bnOK->click();
    });
    view().editSelectedNode();
    // The title names the entry's project file by its file name, without the folder.
    EXPECT_EQ(title, "Bearbeite Projekt App.dproj");
    EXPECT_EQ(entry->text(), "Billing 2");
    EXPECT_EQ(entry->data()->Info, QString("two") + QChar(2) + "lines");
}

TEST_F(ChildManagerTest, RemovesAfterTheQuestion)
{
    select(0, "Archiv");
    // The first answer is No, so the question is shown but the node stays.
    fake.dialogs().yesNoAnswers.enqueue(false);
    view().removeSelectedNode();
    ASSERT_EQ(fake.dialogs().shownTexts.size(), 1);
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "Soll der Eintrag \r\n\r\n[ Archiv ] aus der Liste [ Delphi-FMX ] \r\n\r\nwirklich entfernt werden?"
              "\r\n\r\nACHTUNG (!) Der Eintrag hat weitere Untereinträge, die auch entfernt werden.");
    EXPECT_EQ(fake.dialogs().captions.last(), "Eintrag entfernen");
    EXPECT_NE(FindNodeByPath(list(0), "Archiv"), nullptr);

    fake.dialogs().yesNoAnswers.enqueue(true);
    view().removeSelectedNode();
    EXPECT_EQ(FindNodeByPath(list(0), "Archiv"), nullptr);
    // Archiv and its two sub-headings go together, leaving three of the six nodes.
    EXPECT_EQ(list(0).count(), 3);
    // A neighbour takes the selection and is shown.
    ASSERT_NE(view().TVProj()->selectedNode(), nullptr);
    // The node that takes the selection is also written to the program values, as a path.
    EXPECT_EQ(program().LastSelectedProjNodeText, NodePath(view().TVProj()->selectedNode()));
}

TEST_F(ChildManagerTest, FiltersEntriesAndCopiesTheTextToAllLists)
{
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n");
    for (const char *name : {"VCL Billing", "Payroll", "Old vcl tool"}) {
        select(0, "Aktuelle Projekte\\VCL");
        fillNextEntryDialog(dproj, name);
        view().pmi_AddEntryClick();
    }
    ProjectListPanel *first = view().panel(0);
    // One character does not start filtering; the second one does.
    QTest::keyClicks(first->edFileFilter, "v");
    EXPECT_FALSE(first->resultsShown()) << "one character changes nothing";
    QTest::keyClicks(first->edFileFilter, "C");
    EXPECT_TRUE(first->resultsShown());
    // Matching ignores case, so "vC" finds "VCL Billing" and "Old vcl tool" but not Payroll. The
    // VCL heading is not listed, because only entries are.
    EXPECT_EQ(resultTexts(0), QStringList({"VCL Billing", "Old vcl tool"})) << "no heading called VCL";
    // Without bnFilterAll checked, the text stays in this panel only.
    EXPECT_TRUE(view().panel(1)->filterText().isEmpty());

    // Stepping with Down shows the first result; clearing the filter selects it in the tree.
    QTest::keyClick(first->edFileFilter, Qt::Key_Down);
    EXPECT_EQ(view().TVProj()->selectedNode()->text(), "VCL Billing");
    QTest::keyClick(first->edFileFilter, Qt::Key_Down);
    // The second Down moves to "Old vcl tool". Escape hides the results and leaves that node
    // selected in the tree.
    QTest::keyClick(first->edFileFilter, Qt::Key_Escape);
    EXPECT_FALSE(first->resultsShown());
    EXPECT_EQ(view().TVProj()->selectedNode()->text(), "Old vcl tool");

    // With bnFilterAll checked, typing copies the filter text to the other four panels as well.
    // The field is empty again after Escape, so the filter is just "ay".
    first->bnFilterAll->setChecked(true);
    QTest::keyClicks(first->edFileFilter, "ay");
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(view().panel(i)->filterText(), "ay");
    EXPECT_EQ(resultTexts(0), QStringList({"Payroll"}));
    // Each panel filters its own list, and the second list has no entry containing "ay".
    EXPECT_TRUE(resultTexts(1).isEmpty());
}

TEST_F(ChildManagerTest, AnEntryDroppedOnAnotherListIsRecognisedAgain)
{
    folder.write("App/App.dpr", "program App;\r\nbegin\r\nend.\r\n");
    // This project file names a main source and a framework, so analysing it again yields values
    // the dialog never set.
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n"
                                                        "<MainSource>App.dpr</MainSource>\r\n"
                                                        "<FrameworkType>VCL</FrameworkType>\r\n");
    select(1, "Aktuelle Projekte\\LCL");
    fillNextEntryDialog(dproj, "Billing", "a\r\nb");
    view().pmi_AddEntryClick();
    CatalogueNode *dragged = FindNodeByPath(list(1), "Aktuelle Projekte\\LCL\\Billing");
    ASSERT_NE(dragged, nullptr);

    CatalogueNode *target = FindNodeByPath(list(0), "Archiv\\FMX");
    // The receiving tree emits the drop: the first list receives a node dragged from the second,
    // and it lands under Archiv\FMX.
    emit view().TVProj()->foreignNodeDropped(view().tree(1), dragged, target);
    CatalogueNode *moved = FindNodeByPath(list(0), "Archiv\\FMX\\Billing");
    ASSERT_NE(moved, nullptr);
    // FrameWork and DevVersion are worked out again from the project file on the drop. The note
    // keeps its QChar(2) separator.
    EXPECT_EQ(moved->data()->FrameWork, "VCL");
    EXPECT_EQ(moved->data()->DevVersion, "Delphi XE2");
    EXPECT_EQ(moved->data()->Info, QString("a") + QChar(2) + "b");
    EXPECT_EQ(FindNodeByPath(list(1), "Aktuelle Projekte\\LCL\\Billing"), nullptr);
    EXPECT_EQ(view().TVProj()->selectedNode(), moved);
    EXPECT_EQ(program().LastSelectedProjNodeText, "Archiv\\FMX\\Billing") << "the moved entry is shown";
    ASSERT_TRUE(view().CurrentProject.has_value()) << "the view keeps the project analysed last";
    EXPECT_EQ(view().CurrentProject->DPROJ, "App.dproj");
    EXPECT_EQ(view().CurrentProject->Path, QFileInfo(dproj).path() + "/");

    // A node with children stays where it is.
    CatalogueNode *heading = FindNodeByPath(list(1), "Archiv");
    emit view().TVProj()->foreignNodeDropped(view().tree(1), heading, target);
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "It is not possible to move nodes, that have subnodes. Move the subnodes first.");
    EXPECT_NE(FindNodeByPath(list(1), "Archiv"), nullptr);
}

TEST_F(ChildManagerTest, ContextMenuFollowsTheSelectedNode)
{
    const QString lpi = folder.write("L/Tool.lpi", "<CONFIG>\r\n</CONFIG>\r\n");
    program().CurrentIDE = "Delphi 12 Athens";
    select(0, "Archiv\\VCL");
    answerNext<TF_ProjDlg>([lpi](TF_ProjDlg *dialog) {
        dialog->edProjFile->setText(lpi);
        dialog->edProjName->setText("Tool");
        dialog->cbFramework->setCurrentText("LCL");
        // The framework close-up step runs after LCL is chosen and before a development version is
        // set.
        dialog->cbFrameworkCloseUp();
        dialog->cbDevVersion->addItem("Lazarus 2.2");
        dialog->cbDevVersion->setCurrentText("Lazarus 2.2");
        dialog->bnOK->click();
    });
    view().pmi_AddEntryClick();

    // PopTreePopup fills the context menu for the current selection, and inMenu reports whether an
    // action is in it.
    view().PopTreePopup();
    EXPECT_FALSE(view().inMenu(view().pmi_AddMainEntry));
    EXPECT_TRUE(view().inMenu(view().pmi_ShowFolder));
    // One item names the entry's own development version. The other names the CurrentIDE program
    // value set before the view was built.
    EXPECT_EQ(view().popOpenInSelDelphi->text(), "Öffne in Lazarus-IDE ( Lazarus 2.2 )");
    EXPECT_EQ(view().popOpenInCurrentDelphi->text(), "Öffnen in aktueller Delphi IDE ( Delphi 12 Athens )");

    select(0, "Archiv");
    view().PopTreePopup();
    // For a heading the menu offers the heading commands and drops the project actions.
    EXPECT_TRUE(view().inMenu(view().pmi_AddMainEntry));
    EXPECT_FALSE(view().inMenu(view().pmi_ShowFolder));
    EXPECT_FALSE(view().inMenu(view().popOpenInCurrentDelphi));
    EXPECT_FALSE(view().inMenu(view().popOpenInSelDelphi));
}

TEST_F(ChildManagerTest, RenamesAListTitleAndSpeaksEnglish)
{
    EnglishTexts english;
    // This is set before the first view() call, so the tree's tooltip is built from it.
    program().DoubleClickOpenProjIn = 1;
    EXPECT_EQ(view().pmi_AddMainEntry->text(), "Add main header");
    EXPECT_EQ(view().pmi_AddEntryFromClipboard->text(), "Add Entry from clipboard");
    EXPECT_EQ(view().TVProj()->toolTip(), "Double-Click open project in QUARN EDITOR");

    QString caption;
    typeIntoNextInput("Mobile apps", &caption);
    // Index 2 is the third list; its panel title takes the typed text.
    view().renameListTitle(2);
    EXPECT_EQ(caption, "Rename Header");
    EXPECT_EQ(view().panel(2)->title(), "Mobile apps");

    select(0, "Archiv\\FMX");
    fake.dialogs().yesNoAnswers.enqueue(false);
    view().removeSelectedNode();
    // For a node without children the question has no warning part.
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Really remove entry \r\n\r\n[ FMX ] from list [ Delphi-FMX ]  ?");
    EXPECT_EQ(fake.dialogs().captions.last(), "Remove entry");
}

TEST_F(ChildManagerTest, RemembersTheShownNodeAndRestoresIt)
{
    select(0, "Archiv\\FMX");
    // A click writes both the node's path and the name of its tree to the program values.
    view().TVProjClick();
    EXPECT_EQ(program().LastSelectedProjNodeText, "Archiv\\FMX");
    EXPECT_EQ(program().LastSelectedTV, "TVProj");

    // TVProj3 is the object name of the tree at index 2, so restoring activates that tree.
    program().LastSelectedTV = "TVProj3";
    program().LastSelectedProjNodeText = "Aktuelle Projekte\\LCL";
    EXPECT_TRUE(view().restoreLastProject());
    EXPECT_EQ(view().ActivTV(), view().tree(2));
    EXPECT_EQ(NodePath(view().tree(2)->selectedNode()), "Aktuelle Projekte\\LCL");

    // A tree name that matches none of the five trees makes restoring fail.
    program().LastSelectedTV = "TVProjFiles";
    EXPECT_FALSE(view().restoreLastProject());
}

TEST_F(ChildManagerTest, CopesWithALargeCatalogueOfOddNamesAndPaths)
{
    // 50,000 entries with long Unicode names, some on a network path or a missing drive.
    CatalogueTree stored;
    const QString longName = QString(300, QChar(0x00DF)) + QStringLiteral(" 数据 🚀 ") + QString(300, QChar('x'));
    int made = 0;
    // Headings of 500 entries each are added until 50,000 entries exist, which makes 100 headings.
    // Every third heading is stored expanded.
    for (int h = 0; made < 50000; ++h) {
        CatalogueNode *heading = stored.addTopLevel(QStringLiteral("Kunde %1 – Überblick").arg(h));
        heading->setExpanded(h % 3 == 0);
        for (int e = 0; e < 500 && made < 50000; ++e, ++made) {
            CatalogueNode *entry =
                stored.addChild(heading, QStringLiteral("Projekt %1 ").arg(made) + longName, NodeKind::Entry);
            auto record = std::make_unique<TDataInfo>();
            // Odd-numbered entries get a network share path and even-numbered ones a drive path.
            record->ProjFile = made % 2 ? QStringLiteral("\\\\server\\share\\P%1.dproj").arg(made)
                                        : QStringLiteral("Z:\\gone\\P%1.dproj").arg(made);
            record->DevVersion = QStringLiteral("Delphi XE2");
            record->FrameWork = QStringLiteral("VCL");
            entry->setData(std::move(record));
        }
    }
    // The file is written before the first view() call, so the view loads it instead of starting
    // with the built-in lists.
    ASSERT_TRUE(SaveTreeToFile(stored, cataloguePath()));

    // count() includes the headings, so both trees must hold the same number of nodes.
    EXPECT_EQ(list(0).count(), stored.count());
    // The space in "t 12" ties the match to "Projekt " followed by a number that begins with 12.
    // The long name contains no such run.
    QTest::keyClicks(view().panel(0)->edFileFilter, "t 12");
    EXPECT_EQ(view().panel(0)->results->rowCount(), 1111); // 12, 120-129, 1200-1299, 12000-12999
    // Down selects the first result, the entry numbered 12.
    QTest::keyClick(view().panel(0)->edFileFilter, Qt::Key_Down);
    CatalogueNode *shown = view().TVProj()->selectedNode();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().startsWith("Projekt 12 "));

    // Removing a listed entry takes it out of the results as well.
    fake.dialogs().yesNoAnswers.enqueue(true);
    view().removeSelectedNode();
    // The removed entry leaves the results at once, not only the tree.
    EXPECT_EQ(view().panel(0)->results->rowCount(), 1110);
    EXPECT_EQ(list(0).count(), stored.count() - 1);
}

TEST_F(ChildManagerTest, AnEntryMovedToAnotherListSurvivesARestart)
{
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n");
    select(0, "Aktuelle Projekte\\VCL");
    fillNextEntryDialog(dproj, "Billing");
    view().pmi_AddEntryClick();
    CatalogueNode *dragged = FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing");
    ASSERT_NE(dragged, nullptr);
    // The third tree emits the drop, so the entry moves from list 0 into list 2 under Archiv\FMX.
    emit view().tree(2)->foreignNodeDropped(view().TVProj(), dragged, FindNodeByPath(list(2), "Archiv\\FMX"));
    // With the at-closing policy nothing is written before closing(), so this call stores the
    // change.
    document->closing();
    // A changed list other than the first gets its own file, named after the catalogue with
    // ".list" and its number. The second list was not changed and gets no file.
    const QString thirdListFile = program().DataPath + "/WPProjekteD12.list3.dat";
    EXPECT_TRUE(QFileInfo::exists(thirdListFile));
    EXPECT_FALSE(QFileInfo::exists(program().DataPath + "/WPProjekteD12.list2.dat")) << "an unchanged list has no file";

    // With both reset, the next view() call loads every list again from the data folder.
    manager.reset();
    document.reset();
    EXPECT_NE(FindNodeByPath(list(2), "Archiv\\FMX\\Billing"), nullptr);
    EXPECT_EQ(FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing"), nullptr);
    EXPECT_EQ(list(1).count(), 8) << "lists without a file keep the built-in items";
}

TEST_F(ChildManagerTest, UndoAndRedoOfEveryEditingCommandRestoreTheListsAndTheFile)
{
    program().SlaveMode = true; // every change is stored at once, so the file shows each step
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n");
    typeIntoNextInput("Seed");
    view().pmi_AddMainEntryClick();
    select(0, "Aktuelle Projekte\\VCL");
    fillNextEntryDialog(dproj, "Billing", "note");
    view().pmi_AddEntryClick();

    struct Case {
        const char *what;
        std::function<void()> command;
        // The command must leave that node selected in the first tree after undo.
        const char *shownAfterUndo = nullptr; // in the first list; nullptr: not checked
    };
    const Case cases[] = {
        {"add main heading",
         [&] {
             typeIntoNextInput("Tools");
             view().pmi_AddMainEntryClick();
         }},
        {"add sub-heading",
         [&] {
             select(0, "Archiv");
             typeIntoNextInput("Scripts");
             view().pmi_AddSubEntryClick();
         }},
        {"add entry",
         [&] {
             select(0, "Archiv\\FMX");
             fillNextEntryDialog(dproj, "Payroll");
             view().pmi_AddEntryClick();
         }},
        {"rename heading",
         [&] {
             select(0, "Archiv");
             typeIntoNextInput("Old");
             view().editSelectedNode();
         }},
        {"edit entry",
         [&] {
             select(0, "Aktuelle Projekte\\VCL\\Billing");
             answerNext<TF_ProjDlg>([](TF_ProjDlg *dialog) {
                 dialog->edProjName->setText("Billing 2");
                 dialog->mInfo->setPlainText("other");
                 dialog->bnOK->click();
             });
             view().editSelectedNode();
         }},
        {"remove heading with children",
         [&] {
             select(0, "Aktuelle Projekte");
             fake.dialogs().yesNoAnswers.enqueue(true);
             view().removeSelectedNode();
         },
         "Aktuelle Projekte"},
        {"move within the list",
         [&] {
             emit view().TVProj()->nodeDroppedWithinList(FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing"),
                                                         FindNodeByPath(list(0), "Archiv"), nullptr);
         }},
        {"drop onto another list",
         [&] {
             emit view().tree(3)->foreignNodeDropped(view().TVProj(),
                                                     FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing"),
                                                     FindNodeByPath(list(3), "Archiv\\LCL"));
         },
         "Aktuelle Projekte\\VCL\\Billing"},
    };
    // What the lists hold, without the expanded state: the view opens a heading to show a node
    // added under it, and that stays open when the node goes again.
    const auto images = [&] {
        QStringList all;
        for (int i = 0; i < ProjectLists::Count; ++i) {
            list(i).forEach([&](const CatalogueNode *node, int level) {
                // Each line holds the list index, depth, image index, caption and data text, so a
                // change in any of these makes the two images differ.
                all << QString("%1:%2 %3 %4").arg(i).arg(level).arg(node->imageIndex()).arg(node->text()) +
                           DataInfoToText(node->data());
            });
        }
        return all;
    };

    // Each case starts from the same state, because the loop ends with an undo after the redo.
    // Later cases therefore see only Seed and Billing added.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = images();
        c.command();
        const QStringList after = images();
        // A command that changed nothing would make the undo and redo checks pass without proving
        // anything.
        ASSERT_NE(after, before) << "the command changed nothing";

        view().undo();
        EXPECT_EQ(images(), before);
        if (c.shownAfterUndo) {
            EXPECT_EQ(view().ActivTV(), view().TVProj());
            EXPECT_EQ(NodePath(view().TVProj()->selectedNode()), c.shownAfterUndo);
        }
        // CatalogueFileImage(list(0)) is the byte form of the first list. Matching the file
        // against it shows that undo wrote the file straight away.
        EXPECT_EQ(catalogue_bytes::readFile(cataloguePath()), CatalogueFileImage(list(0)))
            << "the undone state is stored at once";
        view().redo();
        EXPECT_EQ(images(), after);
        EXPECT_EQ(catalogue_bytes::readFile(cataloguePath()), CatalogueFileImage(list(0)));
        view().undo();
    }
    // Everything undone in turn leaves the seed and the first entry.
    EXPECT_NE(FindNodeByPath(list(0), "Aktuelle Projekte\\VCL\\Billing"), nullptr);
    // The two undos left take back the Billing entry and then the Seed heading, emptying the
    // stack.
    view().undo();
    view().undo();
    EXPECT_EQ(FindNodeByPath(list(0), "Seed"), nullptr);
    EXPECT_FALSE(document->undoStack()->canUndo());
}

TEST_F(ChildManagerTest, DeleteOnAListRemovesAfterTheQuestionButNotInTheFilterBox)
{
    view(); // made before the window is shown, so it is shown with it
    owner.show();
    owner.activateWindow();
    // Key clicks reach the tree only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    select(0, "Archiv\\FMX");
    view().TVProj()->setFocus();
    fake.dialogs().yesNoAnswers.enqueue(true);
    // Delete on the tree asks the question, answered yes from the queue, and removes the node.
    QTest::keyClick(view().TVProj(), Qt::Key_Delete);
    EXPECT_EQ(FindNodeByPath(list(0), "Archiv\\FMX"), nullptr);
    EXPECT_EQ(fake.dialogs().captions.last(), "Eintrag entfernen");

    view().panel(0)->edFileFilter->setText("ab");
    view().panel(0)->edFileFilter->setCursorPosition(0);
    view().panel(0)->edFileFilter->setFocus();
    // Delete in the filter box only deletes the character after the cursor. The caption count
    // stays 1, so no question was asked.
    QTest::keyClick(view().panel(0)->edFileFilter, Qt::Key_Delete);
    EXPECT_EQ(view().panel(0)->filterText(), "b");
    EXPECT_EQ(fake.dialogs().captions.size(), 1);
}

TEST_F(ChildManagerTest, InSlaveModeAnotherProgramsChangeIsTakenOverBeforeTheNextChangeIsStored)
{
    program().SlaveMode = true;
    typeIntoNextInput("Mine 1");
    view().pmi_AddMainEntryClick();

    // Another program appends a heading to the same file.
    CatalogueTree theirs;
    ASSERT_TRUE(LoadTreeFromFile(theirs, cataloguePath()).fileRead);
    theirs.addTopLevel("Theirs");
    ASSERT_TRUE(SaveTreeToFile(theirs, cataloguePath()));

    typeIntoNextInput("Mine 2");
    // Before storing Mine 2, the view takes over the other program's change. Theirs then sits
    // between the two of them, and no conflict choice is shown.
    view().pmi_AddMainEntryClick();
    // The filter leaves out the built-in headings, so only the three added headings are compared,
    // in file order.
    EXPECT_EQ(storedPaths().filter(QRegularExpression("^(Mine|Theirs)")), QStringList({"Mine 1", "Theirs", "Mine 2"}));
    EXPECT_EQ(paths(0).filter(QRegularExpression("^(Mine|Theirs)")), QStringList({"Mine 1", "Theirs", "Mine 2"}));
    ASSERT_NE(view().TVProj()->selectedNode(), nullptr);
    EXPECT_EQ(view().TVProj()->selectedNode()->text(), "Mine 2");
    EXPECT_TRUE(fake.dialogs().choiceButtons.isEmpty()) << "nothing to ask: the change was replayed";
}
