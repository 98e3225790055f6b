#include "../catalogue/forms/CatalogueViewFixture.h"

#include "app/MainForm.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "shared/forms/MoreInfo.h"
#include "tests/EnglishTexts.h"

#include <QMenuBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

namespace
{

class MainFormTest : public CatalogueViewFixture
{
protected:
    std::unique_ptr<TMainForm> start()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        return form;
    }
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
    EXPECT_EQ(ReadSettingString("Optionen", "LastSelectedProjNodeText", ""), "Archiv\\VCL\\Ideen");
    EXPECT_EQ(ReadSettingString("Optionen", "LastSelectedTV", ""), "TVProj");
    EXPECT_GT(ReadSettingInteger("Optionen", "DetailsWidth", -1), 0);

    // The restart reads what was saved; the remembered node comes back when the view is shown again.
    program().LastSelectedProjNodeText = ReadSettingString("Optionen", "LastSelectedProjNodeText", "");
    program().LastSelectedTV = ReadSettingString("Optionen", "LastSelectedTV", "");
    auto form = start();
    TChild_Manager *view = form->childManager();
    EXPECT_NE(FindNodeByPath(view->projectLists().TVProj(), "Archiv\\VCL\\Ideen"), nullptr);
    EXPECT_EQ(NodePath(view->TVProj()->selectedNode()), "Aktuelle Projekte");
    form->bnShowProjects->click();
    EXPECT_EQ(NodePath(view->TVProj()->selectedNode()), "Archiv\\VCL\\Ideen");
}

TEST_F(MainFormTest, SlaveModeSavesEveryChangeAndNotAtClosing)
{
    program().SlaveMode = true;
    program().CallerIDE = program().CurrentIDE = "Delphi 11 Alexandria";
    program().CatalogueFileName = "WPProjekte.dat";
    auto form = start();
    EXPECT_EQ(form->windowTitle(), "QuarnPlugIn Slave Delphi 11 Alexandria");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form->menuWidget() && form->menuWidget()->isVisible());
    EXPECT_EQ(form->x(), -10000);
    EXPECT_EQ(fake.windows().hiddenFromTaskbar.value(0), form->winId());
    EXPECT_EQ(fake.windows().classesSet.value(0).className, "TMainForm");
    EXPECT_TRUE(form->pnShort->isVisible());
    EXPECT_FALSE(form->pnEdit->isVisible());
    EXPECT_FALSE(form->childManager()->panel(1)->isVisible());

    select(*form, "Archiv");
    typeIntoNextInput("Plug-ins");
    form->childManager()->pmi_AddSubEntryClick();
    EXPECT_TRUE(storedPaths().contains("Archiv\\Plug-ins"));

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
    EXPECT_EQ(form->bnAddEntry->toolTip(), "Add ad project or a Link <F4>");
    EXPECT_EQ(form->InformationberVerzeichnisse1->text(), "Info about used pathes...");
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
        const int expected = (view->width() - view->detailsWidth() - c.columns - 4) / c.divisor - 5;
        EXPECT_EQ(view->panel(0)->width(), qMax(expected, 60)) << c.columns;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view->panel(i)->isVisibleTo(view), i < c.visible) << c.columns << " " << i;
    }
}

TEST_F(MainFormTest, DirectoriesDialogListsWhereTheFilesAre)
{
    auto form = start();
    QStringList rows;
    answerNext<Tf_MoreInfo>([&rows](Tf_MoreInfo *dialog) {
        rows << dialog->windowTitle();
        for (int row = 0; row < dialog->ve->rowCount(); ++row)
            rows << dialog->ve->item(row, 0)->text() + "=" + dialog->ve->item(row, 1)->text();
        dialog->accept();
    });
    form->InfoUeberVerzeichnispfade1->trigger();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], "Information über Verzeichnispfade...");
    EXPECT_TRUE(rows[1].startsWith("Programmverzeichnis standard=")) << qPrintable(rows[1]);
    EXPECT_TRUE(rows[1].endsWith("/orvane/QuarnE"));
    EXPECT_EQ(rows[3], "Programmdatenverzeichnis=" + program().DataPath);
    EXPECT_EQ(rows[4], "Programm-Ini-Datei=" + SettingsFileName());
    EXPECT_EQ(rows[5], "Projekt-Daten-Datei=" + cataloguePath());
}
