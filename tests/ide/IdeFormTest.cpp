#include "ide/forms/IdeForm.h"
#include "ide/forms/IdeMenus.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "tests/EnglishTexts.h"
#include "tests/Printing.h"
#include "tests/ide/IdeManagerPrefix.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace
{

// The manager over the test's Wine prefix, as a user sees it: the IDEs found there, starts
// recorded instead of made.
class IdeFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menus.setPictureSource([](const QString &, int) { return QImage(); });
        menus.build(wine.discovered(), {{"Lazarus 3.0", lazarus, -1, IdeSource::System}});
        environment.winePrefix = wine.prefix;
        environment.wineProgram = QStringLiteral("/usr/bin/wine");
        environment.desktopOpener = QStringLiteral("/usr/bin/xdg-open");
        environment.start = [this](const ProgramLaunch &launch) {
            started.append(launch);
            return true;
        };
    }

    std::unique_ptr<TIDEForm> makeForm()
    {
        auto form = std::make_unique<TIDEForm>(menus, &owner);
        form->setSources([this] { return wine.sources(); });
        form->setLaunchEnvironment([this] { return environment; });
        form->resize(1000, 600);
        owner.show();
        form->show();
        return form;
    }

    static void selectIde(TIDEForm &form, const QString &name)
    {
        const QList<QListWidgetItem *> found = form.lbDelphi->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form.lbDelphi->setCurrentItem(found.first());
    }

    static QStringList lines(const QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    IdeManagerPrefix wine;
    QString lazarus = IdeManagerPrefix::makeFile(dir.path() + "/lazarus/lazarus");
    QWidget owner;
    IdeMenus menus{&owner};
    LaunchEnvironment environment;
    QList<ProgramLaunch> started;
};

} // namespace

TEST_F(IdeFormTest, IdeListAndGeneralPage)
{
    const auto form = makeForm();
    EXPECT_EQ(lines(form->lbDelphi), (QStringList{"Delphi 7", "Delphi 2007", "Delphi XE7", "Delphi 10.4 Sydney",
                                                  "Delphi 11 Alexandria", "Delphi 12 Athens"}));
    EXPECT_EQ(lines(form->lbLazarus), QStringList{"Lazarus 3.0"});
    // The newest is shown first.
    EXPECT_EQ(form->selectedIde(), "Delphi 12 Athens");
    const QString c = wine.prefix + "/drive_c/";
    EXPECT_EQ(form->edIDEExe->text(), c + "Program Files (x86)/Embarcadero/Studio/23.0/bin/bds.exe");
    EXPECT_EQ(form->edProj->text(), c + "users/dev/Documents/Embarcadero/Studio/Projects");
    EXPECT_TRUE(form->lbIDEName->text().startsWith("Delphi 12 Athens ( "));
    EXPECT_EQ(form->cbComp->currentText(), "");

    selectIde(*form, "Delphi XE7");
    EXPECT_EQ(form->cbComp->currentText(), "Delphi XE7  ( 28 )  VER280");
    EXPECT_EQ(form->edCommon->text(), c + "Program Files (x86)/Embarcadero/Common Files");
    selectIde(*form, "Delphi 12 Athens");
    EXPECT_EQ(form->cbComp->currentText(), "Delphi XE7  ( 28 )  VER280"); // kept: no line names it

    // A Lazarus line only sets the executable.
    form->lbLazarus->setCurrentRow(0);
    emit form->lbLazarus->itemClicked(form->lbLazarus->item(0));
    EXPECT_EQ(form->edIDEExe->text(), QFileInfo(lazarus).canonicalFilePath());

    // "Starte IDE" and "Zeige Ordner" through the launcher: Wine for the IDE, the desktop or FileMan.
    selectIde(*form, "Delphi 7");
    form->bnStartIDE->click();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.last().program, "/usr/bin/wine");
    EXPECT_EQ(started.last().arguments, QStringList{c + "Program Files/Borland/Delphi7/Bin/delphi32.exe"});
    form->bnShowExeDir->click();
    EXPECT_EQ(started.last(),
              (ProgramLaunch{"/usr/bin/xdg-open", {c + "Program Files/Borland/Delphi7/"}, {}, false, {}, "desktop"}));
    const QString fileManager = IdeManagerPrefix::makeFile(dir.path() + "/bin/files");
    QFile(fileManager).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    program().FileMan = fileManager;
    form->bnShowProjDir->click();
    program().FileMan.clear();
    EXPECT_EQ(started.last(), (ProgramLaunch{fileManager, {c + "users/dev/Documents/"}, {}, false, {}, "filemanager"}));
}

TEST_F(IdeFormTest, PathsPerPlatformFilterAndCopy)
{
    const auto form = makeForm();
    selectIde(*form, "Delphi XE7");
    form->pgDelphi->setCurrentWidget(form->tabPaths);
    EXPECT_EQ(form->pnRegKey->text(), R"( \HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win32)");
    ASSERT_EQ(form->sgPathKind->rowCount(), 2);
    EXPECT_EQ(form->sgPathKind->item(0, 0)->text(), "Search Path");
    EXPECT_EQ(lines(form->lbPathContent), (QStringList{R"($(bdslib)\$(platform)\release)", R"(c:\comps\vcl)"}));

    // The path kind chosen stays when the platform changes.
    form->sgPathKind->selectRow(1);
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"($(bdslib)\$(platform)\debug)"});
    form->cbPlatform->setCurrentText("Win64");
    emit form->cbPlatform->activated(form->cbPlatform->currentIndex());
    EXPECT_EQ(form->pnRegKey->text(), R"( \HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win64)");
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"($(bdslib)\win64\debug)"});

    form->sgPathKind->selectRow(0);
    QTest::keyClicks(form->edPathFilter, "VCL");
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"(c:\comps\vcl64)"});
    form->edPathFilter->clear();
    form->lbPathContent->selectAll();
    form->bnPaste->click();
    EXPECT_EQ(fake.clipboard().text(), R"($(bdslib)\win64\release;c:\comps\vcl64)");
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "Es wurden 2 Einträge in die Zwischenablage kopiert (Pfade durch \";\" getrennt).");
    form->bnCopyRegKey->click();
    EXPECT_EQ(fake.clipboard().text(), R"(Computer\HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win64)");

    // An IDE without library key of this platform shows none, not those of the IDE before.
    selectIde(*form, "Delphi 12 Athens");
    EXPECT_EQ(form->pnRegKey->text(), "");
    EXPECT_EQ(form->sgPathKind->rowCount(), 0);
    EXPECT_EQ(form->lbPathContent->count(), 0);
}

TEST_F(IdeFormTest, ProjectListsFilterOpenAndCopy)
{
    IdeManagerPrefix::makeFile(wine.host(R"(C:\Projects\Eleven\A.dproj)"));
    const auto form = makeForm();
    TIDEProjectsPage &page = *form->tabProjects;
    selectIde(*form, "Delphi 11 Alexandria");
    form->pgDelphi->setCurrentWidget(&page);
    EXPECT_EQ(page.lbProjects->count(), 0); // no recent projects
    EXPECT_EQ(page.lbCount->text(), "0 Projekte");

    page.bnFavorites->click();
    EXPECT_EQ(lines(page.lbProjects), (QStringList{R"(C:\Projects\Eleven\A.dproj)", R"(C:\Projects\Eleven\B.dproj)"}));
    EXPECT_EQ(page.lbCount->text(), "2 Projekte");
    EXPECT_EQ(page.pnFullPath->text(), R"(C:\Projects\Eleven\A.dproj)");
    page.lbProjects->setCurrentRow(1);
    EXPECT_EQ(page.lbCount->text(), "Nr. 2 von 2 (2) Projekten");
    EXPECT_EQ(page.pnFullPath->text(), R"(C:\Projects\Eleven\B.dproj)");

    // Another IDE reloads the pressed list; one without favourites shows none.
    selectIde(*form, "Delphi 10.4 Sydney");
    EXPECT_EQ(lines(page.lbProjects), (QStringList{R"(C:\Projects\Fav\One.dproj)", R"(C:\Projects\Fav\Two.dproj)"}));
    selectIde(*form, "Delphi 2007");
    EXPECT_EQ(page.lbProjects->count(), 0);
    selectIde(*form, "Delphi 11 Alexandria");

    QTest::keyClicks(page.edFilterProjects, "b.dp");
    EXPECT_EQ(lines(page.lbProjects), QStringList{R"(C:\Projects\Eleven\B.dproj)"});
    page.edFilterProjects->clear();

    // Opening: in the IDE of the menu's caption through Wine, with the project as Wine sees it.
    page.lbProjects->setCurrentRow(0);
    page.PopProjectsPopup();
    EXPECT_EQ(page.mnuOpenInDelphi->text(), QString::fromUtf8("Öffnen in Delphi -Delphi 11 Alexandria"));
    page.mnuOpenInDelphi->trigger();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.last().via, "ide");
    EXPECT_EQ(started.last().arguments,
              (QStringList{wine.prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/22.0/bin/bds.exe",
                           R"(C:\Projects\Eleven\A.dproj)"}));
    // A listed file that is gone: the message, nothing starts.
    page.lbProjects->setCurrentRow(1);
    page.mnuOpenInEditor->trigger();
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Kein Eintrag vorhanden oder Datei nicht gefunden!");

    page.lbProjects->selectAll();
    page.mnuCopySelected->trigger();
    EXPECT_EQ(fake.clipboard().text(), "C:\\Projects\\Eleven\\A.dproj\nC:\\Projects\\Eleven\\B.dproj");
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "2 Projektpfade wurden in die Zwischenablage kopiert.");
    page.lbProjects->setCurrentRow(1);
    page.mnuCopyPath->trigger();
    EXPECT_EQ(fake.clipboard().text(), R"(C:\Projects\Eleven\B.dproj)");

    // The demos of the IDE the program works for, shown below their folder.
    const QString samples = wine.prefix + "/drive_c/users/Public/Documents/Embarcadero/Studio/23.0/Samples/";
    IdeManagerPrefix::makeFile(samples + "Object Pascal/VCL/Hello.dproj");
    page.bnDemos->click();
    EXPECT_EQ(
        lines(page.lbProjects),
        QStringList{R"(C:\Users\Public\Documents\Embarcadero\Studio\23.0\Samples\Object Pascal\VCL\Hello.dproj)"});
    const QImage shot = page.lbProjects->grab().toImage(); // drawn without trouble
    EXPECT_FALSE(shot.isNull());
}

TEST_F(IdeFormTest, EnglishTexts)
{
    const EnglishTexts english;
    const auto form = makeForm();
    EXPECT_EQ(form->pgDelphi->tabText(0), "Generally");
    EXPECT_EQ(form->pgDelphi->tabText(1), "Paths");
    EXPECT_EQ(form->pgDelphi->tabText(2), "Projects");
    EXPECT_EQ(form->lbDelphiHeader->text(), "Installed Delphi -IDE's");
    EXPECT_EQ(form->bnStartIDE->text(), "Start IDE");
    EXPECT_EQ(form->bnShowExeDir->text(), "Show &Dir");
    TIDEProjectsPage &page = *form->tabProjects;
    EXPECT_EQ(page.bnLast->text(), "Last");
    EXPECT_EQ(page.bnFavorites->text(), "Favorites");
    EXPECT_EQ(page.mnuOpenInEditor->text(), "Open in Quarn Editor");
    EXPECT_EQ(page.mnuCopySelected->text(), "Copy all selected project paths to clipboard");
    page.PopProjectsPopup();
    EXPECT_EQ(page.mnuOpenInDelphi->text(), "Open in Delphi -Delphi 12 Athens");
}

TEST_F(IdeFormTest, SlaveModeShowsOnlyTheProjects)
{
    program().SlaveMode = true;
    const auto form = makeForm();
    program().SlaveMode = false;
    EXPECT_FALSE(form->pnLeft->isVisible());
    EXPECT_FALSE(form->pnManager->isVisible());
    EXPECT_EQ(form->pgDelphi->currentWidget(), form->tabProjects);
}
