// The search dialog driven as a user would: a search over two catalogued projects fills the result
// tree, and a hit opens in the editor at its line.
#include "search/forms/FindAll.h"
#include "catalogue/ProjectLists.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLists.h"
#include "tests/search/SearchFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

// Points the settings at a fresh INI in the temporary folder, so history and extra files persist
// there; writes projects B and A with one unit each; and catalogues them as Beta and alpha under
// the first child of the project tree's first heading.
class FindAllDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so TearDown can hand the previous settings file back to later tests.
        savedSettings = SettingsFileName();
        setSettingsFileName(folder.path(QStringLiteral("quarn-manager.INI")));
        const QString b = folder.writeDpr(QStringLiteral("B/B.dpr"), {QStringLiteral("UB.pas")});
        const QString a = folder.writeDpr(QStringLiteral("A/A.dpr"), {QStringLiteral("UA.pas")});
        folder.write(QStringLiteral("B/UB.pas"), "unit UB;\r\n// needle\r\n");
        folder.write(QStringLiteral("A/UA.pas"), "unit UA;\r\n\r\nx := Needle; y := needle;\r\nneedle\r\n");
        CatalogueTree &tree = lists.TVProj();
        CatalogueNode *vcl = tree.first()->firstChild();
        for (const auto &[caption, file] : {std::pair{"Beta", b}, std::pair{"alpha", a}}) {
            CatalogueNode *node = tree.addChild(vcl, QString::fromUtf8(caption), NodeKind::Entry);
            auto info = std::make_unique<TDataInfo>();
            info->ProjFile = file;
            node->setData(std::move(info));
        }
    }

    void TearDown() override { setSettingsFileName(savedSettings); }

    SearchFolder folder;
    ProjectLists lists;
    QString savedSettings;
};

TEST_F(FindAllDialog, ASearchFillsTheTreeAndAHitOpensAtItsLine)
{
    TF_FindAll dialog({&lists, QStringLiteral("Projekte"), false, nullptr});
    QList<ProgramLaunch> started;
    // The editor start is replaced by a recorder, so no process runs; %l and %f in the command
    // stand for line and file.
    dialog.setLaunchEnvironment([&] {
        LaunchEnvironment environment;
        environment.editorCommand = QStringLiteral("/bin/sh --line %l %f");
        environment.start = [&](const ProgramLaunch &launch) {
            started << launch;
            return true;
        };
        return environment;
    });
    ASSERT_EQ(dialog.cbProj->count(), 2);
    EXPECT_EQ(dialog.cbProj->item(0)->text(), QStringLiteral("alpha")); // sorted ignoring case
    // Starting needs a find text, and the box is still empty.
    EXPECT_FALSE(dialog.bnStartSearch->isEnabled());

    dialog.cbFind->setEditText(QStringLiteral("needle"));
    ASSERT_TRUE(dialog.bnStartSearch->isEnabled());
    dialog.bnStartSearch->click();

    // The search has finished by the time click returns.
    EXPECT_FALSE(dialog.isSearching());
    EXPECT_EQ(dialog.cbFind->itemText(0), QStringLiteral("needle"));
    EXPECT_EQ(dialog.pages->currentWidget(), dialog.tsResult);
    ASSERT_EQ(dialog.TVFind->topLevelItemCount(), 2);
    QTreeWidgetItem *project = dialog.TVFind->topLevelItem(0);
    EXPECT_EQ(project->text(0), folder.path(QStringLiteral("A/A.dpr")) + QStringLiteral(" ( -- 2 -- )"));
    QTreeWidgetItem *file = project->child(0);
    EXPECT_EQ(file->text(0), folder.path(QStringLiteral("A/UA.pas")) + QStringLiteral(" (2)"));
    ASSERT_EQ(file->childCount(), 2);
    EXPECT_EQ(file->child(0)->text(0), QStringLiteral("UA.pas(3): x := Needle; y := needle;"));
    EXPECT_TRUE(dialog.lbFound->text() == QStringLiteral("Gefunden: 3"));
    EXPECT_EQ(dialog.pb->value(), dialog.pb->maximum());

    dialog.TVFind->setCurrentItem(file->child(1));
    dialog.TVFindDblClick();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.first().arguments,
              (QStringList{QStringLiteral("--line"), QStringLiteral("4"), folder.path(QStringLiteral("A/UA.pas"))}));
}

TEST_F(FindAllDialog, HistoryAndAdditionalFilesAreKept)
{
    {
        // The inner scope ends this dialog before the settings are read back, so its history and
        // extra files are saved by then.
        TF_FindAll dialog({&lists, QStringLiteral("Projekte"), false, nullptr});
        dialog.mMoreFiles->setPlainText(QStringLiteral("notes.inc\nextra.pas\n"));
        dialog.cbFind->setEditText(QStringLiteral("first"));
        dialog.bnStartSearchClick();
        dialog.cbFind->setEditText(QStringLiteral("second"));
        dialog.bnStartSearchClick();
    }
    QStringList history;
    LoadListFromSettings(history, QStringLiteral("FindAll"));
    EXPECT_EQ(history, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    TF_FindAll again({&lists, QStringLiteral("Projekte"), false, nullptr});
    // The trailing line break of the extra files is not kept.
    EXPECT_EQ(again.mMoreFiles->toPlainText(), QStringLiteral("notes.inc\nextra.pas"));
    EXPECT_EQ(again.cbFind->count(), 2);
}

TEST_F(FindAllDialog, UncheckedProjectsAndTheFrameworkFilter)
{
    TF_FindAll dialog({&lists, QStringLiteral("Projekte"), false, nullptr});
    // Item 0 is alpha, so only B is searched.
    dialog.cbProj->item(0)->setCheckState(Qt::Unchecked);
    dialog.cbFind->setEditText(QStringLiteral("needle"));
    dialog.bnStartSearchClick();
    ASSERT_EQ(dialog.TVFind->topLevelItemCount(), 1);
    EXPECT_TRUE(dialog.TVFind->topLevelItem(0)->text(0).contains(QStringLiteral("B.dpr")));

    // Changing the framework filter refills the project list, and neither entry has a framework
    // set.
    dialog.cbProTypes->setCurrentIndex(3); // only LCL: none of them
    EXPECT_EQ(dialog.cbProj->count(), 0);
}

} // namespace
