/*
 * Checks the project files page and the project details page against a small project that each
 * test writes into its own folder. The fixture points the settings file into that folder and swaps
 * in a fake platform, so clipboard text, shell calls and dialog answers can be read back after the
 * pages act. The files test runs once with the default texts and once with English texts. It then
 * checks the filter list and the context actions. The details test walks from checking a project
 * through validating, copying and exporting its values to clearing it again.
 */
#include "../ProjectFolder.h"

#include "platform/fakes/FakePlatform.h"
#include "projects/ProjectDetails.h"
#include "projects/forms/ChildDetails.h"
#include "projects/forms/ProjectFilesPage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "tests/EnglishTexts.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeView>

namespace
{

// Project file read by the details tests: one property group with a two-entry unit search path, a
// define and an output folder, plus one referenced unit.
const char *const Dproj = "<Project>\r\n"
                          "    <PropertyGroup Condition=\"'$(Base)'!=''\">\r\n"
                          "        <DCC_UnitSearchPath>..\\Lib;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>\r\n"
                          "        <DCC_Define>DEBUG</DCC_Define>\r\n"
                          "        <DCC_DcuOutput>Dcu</DCC_DcuOutput>\r\n"
                          "    </PropertyGroup>\r\n"
                          "    <ItemGroup>\r\n"
                          "        <DCCReference Include=\"About.pas\"/>\r\n"
                          "    </ItemGroup>\r\n"
                          "</Project>\r\n";

// SetUp writes an App project whose program file names About.pas with a form and Gone\Gone.pas,
// which is never written, so the tree holds one missing file; TearDown puts the previous settings
// file name back.
class ProjectPagesTest : public ::testing::Test
{
protected:
    ProjectFolder folder;
    // Records clipboard text, shell calls and dialog answers, which the tests read back after
    // triggering page actions.
    FakePlatform fake{folder.path("platform")};
    QStringList opened; // files handed to the editor
    // Taken when the fixture is constructed, before SetUp swaps in the folder's file, so TearDown
    // can restore it.
    QString savedSettings = SettingsFileName();

    void TearDown() override { setSettingsFileName(savedSettings); }
    void SetUp() override
    {
        setSettingsFileName(folder.path("quarn-manager.INI"));
        folder.write("App/App.dpr", "program App;\r\nuses\r\n  About in 'About.pas' {AboutBox},\r\n"
                                    "  Gone in 'Gone\\Gone.pas';\r\n");
        folder.write("App/App.dproj", Dproj);
        folder.write("App/About.pas", "unit About;");
        folder.write("App/About.dfm", "object AboutBox");
        // Not named by the project, so the filter for "ab" below must list only the two About
        // files and not this one.
        folder.write("App/Abc.txt", "text");
        // Gives the ..\Lib entry of the search path a real folder, which is why validation marks
        // that entry "ok".
        folder.write("Lib/Tools.pas", "unit Tools;");
    }
};

// The node of the tree whose text is `text`.
QModelIndex nodeNamed(QTreeView *tree, const QString &text)
{
    // Searches from the first top-level node through all levels and stops at the first exact
    // display-text match; an invalid index comes back when nothing matches.
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

TEST_F(ProjectPagesTest, FilesPageShowsPathsFilterAndMenu)
{
    // The default texts come first, then English: the optional holds EnglishTexts only for the
    // second pass, and the texts switch while it lives.
    for (const bool english : {false, true}) {
        std::optional<EnglishTexts> language;
        if (english)
            language.emplace();
        ProjectFilesPage page;
        page.setEditorOpener([this](const QString &file) { opened << file; });
        page.ShowProjectFiles(folder.path("App/App.dpr"), std::nullopt);
        EXPECT_EQ(page.LastTreeFile, folder.path("App/App.dpr"));
        EXPECT_EQ(page.pnFileInfo->text(), english ? "4 files (2 .pas, 1 .frm) " : "4 Dateien (2 .pas, 1 .frm) ");
        // After loading, the folder holding About.pas is already open, without any click.
        EXPECT_TRUE(page.TVUnits->isExpanded(nodeNamed(page.TVUnits, "About.pas").parent()));

        page.TVUnits->setCurrentIndex(nodeNamed(page.TVUnits, "About.pas"));
        EXPECT_EQ(page.pnFileInfo->text(), " " + folder.path("App/About.pas"));
        // "unit About;" is 11 bytes, and 11 / 1024 rounds to 0.01; the decimal separator follows
        // the locale, so both forms are accepted.
        EXPECT_TRUE(page.pnFileInfo2->text().startsWith(" 0,01 kb (") ||
                    page.pnFileInfo2->text().startsWith(" 0.01 kb ("))
            << page.pnFileInfo2->text().toStdString();

        // The node keeps the path exactly as the program file wrote it, backslash included.
        page.TVUnits->setCurrentIndex(nodeNamed(page.TVUnits, "Gone\\Gone.pas"));
        EXPECT_EQ(page.pnFileInfo->text(), english ? "FILE DOES NOT EXIST ( also not Dir )"
                                                   : "DATEI EXISTIERT NICHT ( Verzeichnis auch nicht )");
        EXPECT_TRUE(page.pnFileInfo2->text().isEmpty());
        // A missing file is told by a text colour that differs from the application's default for
        // the label.
        EXPECT_NE(page.pnFileInfo->palette().color(QPalette::WindowText),
                  QApplication::palette(page.pnFileInfo).color(QPalette::WindowText));
    }

    ProjectFilesPage page;
    page.setEditorOpener([this](const QString &file) { opened << file; });
    page.ShowProjectFiles(folder.path("App/App.dpr"), std::nullopt);
    // Typing a filter hides the tree and lists the matching project files in the list instead.
    page.edFilterProjFiles->setText("ab");
    ASSERT_EQ(page.lbUFind->count(), 2);
    EXPECT_EQ(page.lbUFind->item(0)->text(), "About.pas");
    EXPECT_EQ(page.lbUFind->item(1)->text(), "About.dfm");
    EXPECT_TRUE(page.TVUnits->isHidden());
    page.lbUFind->setCurrentRow(1);
    // The filter's right button returns to the tree and selects the node of the row chosen in the
    // list.
    page.edFilterProjFilesRightButtonClick();
    EXPECT_FALSE(page.TVUnits->isHidden());
    EXPECT_EQ(page.TVUnits->currentIndex().data().toString(), "About.dfm");

    // Each context action works on the current tree node, which is About.dfm here.
    page.CopyFileNameToClipboard->trigger();
    EXPECT_EQ(fake.clipboard().text(), folder.path("App/About.dfm"));
    page.OpenInQuarnEditor->trigger();
    EXPECT_EQ(opened, QStringList{folder.path("App/About.dfm")});
    page.ShowFolderInExplorer->trigger();
    ASSERT_FALSE(fake.shell().calls.isEmpty());
    // The shell gets the file's folder in quotes, with its trailing slash.
    EXPECT_EQ(fake.shell().calls.last().file, '"' + folder.path("App/") + '"');
}

TEST_F(ProjectPagesTest, DetailsPageValidatesCopiesAndExports)
{
    TF_ChildDetails details;
    details.setEditorOpener([this](const QString &file) { opened << file; });
    // Export stays disabled until a project has been checked, and clearProject disables it again.
    EXPECT_FALSE(details.bnExportSettings->isEnabled());
    const ProjectCheck check = details.CheckProj(folder.path("App/App.dpr"), "Delphi 12 Athens");
    EXPECT_TRUE(check.exists);
    EXPECT_TRUE(details.bnExportSettings->isEnabled());
    EXPECT_TRUE(details.pnDelphiInfos->text().startsWith("  Delphi 12 Athens"));

    ASSERT_EQ(details.lbPlattforms->count(), 1);
    EXPECT_EQ(details.lbPlattforms->item(0)->text(), "(Base)");
    // One row for each entry of the search path, split at ';'.
    ASSERT_EQ(details.sgVal->rowCount(), 2);
    EXPECT_EQ(details.sgVal->item(1, 1)->text(), "$(DCC_UnitSearchPath)");
    EXPECT_EQ(details.lbValCount->text(), "1 von 2");
    // ..\Lib resolves to the written Lib folder and gets "ok"; the unexpanded macro cannot be
    // checked and gets "-".
    details.bnValidate->click();
    EXPECT_EQ(details.sgVal->item(0, 0)->text(), "ok");
    EXPECT_EQ(details.sgVal->item(1, 0)->text(), "-");
    // Copies the values of every row, joined again with ';'.
    details.KopierealleWerteinZwischenablage1->trigger();
    EXPECT_EQ(fake.clipboard().text(), "..\\Lib;$(DCC_UnitSearchPath)");
    // With no value cell chosen, the menu offers the file manager but not opening a file.
    details.PopupMenu1Popup();
    EXPECT_TRUE(details.mnuShowInFileManager->isVisible());
    EXPECT_FALSE(details.mnuOpenInQuarnEditor->isVisible());

    // Choosing a keyword in the action list enables validation only for some keywords, checked
    // here one by one.
    const struct {
        QString keyword;
        bool validate;
    } keywords[] = {{"<DCC_Define>", false}, {"<DCC_DcuOutput>", true}, {"<DCCReference>", true}};
    for (const auto &k : keywords) {
        details.lbActionInfo->setCurrentRow(int(DetailKeywords().indexOf(k.keyword)));
        EXPECT_EQ(details.bnValidate->isEnabled(), k.validate) << k.keyword.toStdString();
    }
    // The loop ended on <DCCReference>, so row 0 holds About.pas and the editor item becomes
    // available.
    details.sgVal->setCurrentCell(0, 1);
    details.PopupMenu1Popup();
    ASSERT_TRUE(details.mnuOpenInQuarnEditor->isVisible());
    details.mnuOpenInQuarnEditor->trigger();
    EXPECT_EQ(opened, QStringList{folder.path("App/About.pas")});

    // Answers yes to the question about opening the file, so the exported unit goes to the editor.
    fake.dialogs().yesNoAnswers.enqueue(true);
    details.bnExportSettings->click();
    const QString unit = folder.path("App/App_Quarn_Config.pas");
    ASSERT_TRUE(QFile::exists(unit));
    EXPECT_TRUE(fake.clipboard().text().startsWith("Unit App_Quarn_Config;\r\n"));
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Daten wurden in Zwischenablage kopiert und in Datei \r\n\r\n" + unit +
                                                    " gespeichert.\r\n\r\nDatei jetzt öffnen?");
    EXPECT_EQ(opened.last(), unit);
    // The keyword chosen before the export is still chosen.
    EXPECT_EQ(details.lbActionInfo->currentItem()->text(), "<DCCReference>");

    details.clearProject();
    EXPECT_FALSE(details.bnExportSettings->isEnabled());
    // Lazy.lpr is never written: the check yields no platforms and no value rows.
    const ProjectCheck lazarus = details.CheckProj(folder.path("App/Lazy.lpr"), "Lazarus 3.0");
    EXPECT_FALSE(lazarus.delphi);
    EXPECT_EQ(details.lbPlattforms->count(), 0);
    EXPECT_EQ(details.sgVal->rowCount(), 0);
}

TEST_F(ProjectPagesTest, DetailsPageKeepsItsListsHeight)
{
    {
        TF_ChildDetails hidden; // never shown: nothing to keep
    }
    // The unshown page kept nothing, so the setting still reads 233.
    EXPECT_EQ(readSetting(SettingsKeys::DetailsHeight), 233);
    int kept = 0;
    {
        TF_ChildDetails details;
        details.resize(400, 800);
        details.show();
        details.Panel1->setSizes({300, 480});
        kept = details.Panel1->sizes().value(0);
        ASSERT_NE(kept, 233);
    }
    EXPECT_EQ(readSetting(SettingsKeys::DetailsHeight), kept);
    // A new page takes the stored size back when shown.
    TF_ChildDetails again;
    again.resize(400, 800);
    again.show();
    EXPECT_EQ(again.Panel1->sizes().value(0), kept);
}

} // namespace
