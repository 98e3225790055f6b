/*
 * Drives the IDE manager form through its widgets against a Wine prefix made by IdeManagerPrefix
 * and a fake platform, checking lists, pages, clipboard copies, messages and launches. The
 * IdeFormTest fixture points the settings file into a temporary folder and builds the IDE menus
 * from the prefix's Delphi IDEs plus one Lazarus. It gives the form functions that return the
 * prefix's sources and a launch environment whose start only records each ProgramLaunch in
 * started. Messages and folder choices go through the fake dialogs, text through the fake
 * clipboard and help pages through the fake shell, and TearDown restores the earlier settings file
 * name.
 */
#include "ide/forms/IdeForm.h"
#include "ide/forms/IdeMenus.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/forms/FileBoxExt1.h"
#include "tests/EnglishTexts.h"
#include "tests/Printing.h"
#include "tests/ide/IdeManagerPrefix.h"

#include "shared/TextTrim.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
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
        // Settings go into the temporary folder, so the pages that read and write them touch no
        // other file.
        setSettingsFileName(dir.path() + "/quarn-manager.INI");
        environment.programFolder = dir.path() + "/program";
        // Every picture request gets a null image, so building the menus needs no picture files.
        menus.setPictureSource([](const QString &, int) { return QImage(); });
        // The Delphi entries come from what the prefix discovered; the single Lazarus entry uses
        // the lazarus member, which is created before SetUp runs.
        menus.build(wine.discovered(), {{"Lazarus 3.0", lazarus, -1, IdeSource::System}});
        environment.winePrefix = wine.prefix;
        environment.wineProgram = QStringLiteral("/usr/bin/wine");
        environment.desktopOpener = QStringLiteral("/usr/bin/xdg-open");
        // Launches are recorded instead of run and always report success, so every button that
        // starts something leaves its ProgramLaunch in started.
        environment.start = [this](const ProgramLaunch &launch) {
            started.append(launch);
            return true;
        };
    }

    void TearDown() override { setSettingsFileName(savedSettings); }

    // The tools beside the program (the macro tool, the copy and settings tools).
    QString companion(const QString &name)
    {
        // Created on demand, so a test can first see the message about the missing tool and then
        // the launch once the tool exists.
        return IdeManagerPrefix::makeFile(environment.programFolder + "/" + name);
    }

    std::unique_ptr<TIDEForm> makeForm()
    {
        auto form = std::make_unique<TIDEForm>(menus, &owner);
        // The form receives its sources and environment through these functions, which return the
        // fixture's members by value.
        form->setSources([this] { return wine.sources(); });
        form->setLaunchEnvironment([this] { return environment; });
        form->resize(1000, 600);
        // Both are shown because QWidget::isVisible is only true when a widget and all its parents
        // are shown, which the slave-mode test depends on.
        owner.show();
        form->show();
        return form;
    }

    static void selectIde(TIDEForm &form, const QString &name)
    {
        // Exact-text lookup; a failing assertion ends only this helper, so a missing name fails
        // the test without any selection.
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

    // Member order matters: the folder is made first and destroyed last, savedSettings reads the
    // settings file name before SetUp changes it, and fake and lazarus use the folder's path.
    QTemporaryDir dir;
    QString savedSettings = SettingsFileName();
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
    // c is the prefix's drive_c folder as a host path; the form shows host paths for the
    // executable and the project folder.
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
    // The row is set and itemClicked is sent by hand, as a mouse click would do both.
    emit form->lbLazarus->itemClicked(form->lbLazarus->item(0));
    // The form shows the Lazarus program's canonical path.
    EXPECT_EQ(form->edIDEExe->text(), QFileInfo(lazarus).canonicalFilePath());

    // "Starte IDE" and "Zeige Ordner" through the launcher: Wine for the IDE, the desktop or FileMan.
    selectIde(*form, "Delphi 7");
    form->bnStartIDE->click();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.last().program, "/usr/bin/wine");
    EXPECT_EQ(started.last().arguments, QStringList{c + "Program Files/Borland/Delphi7/Bin/delphi32.exe"});
    // The executable's folder, with a trailing slash, goes to the desktop opener.
    form->bnShowExeDir->click();
    EXPECT_EQ(started.last(),
              (ProgramLaunch{"/usr/bin/xdg-open", {c + "Program Files/Borland/Delphi7/"}, {}, false, {}, "desktop"}));
    const QString fileManager = IdeManagerPrefix::makeFile(dir.path() + "/bin/files");
    QFile(fileManager).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // Set in the global program values only around this click and cleared right after, so it does
    // not reach later tests.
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
    // The key line begins with a space; the copy further down drops it and puts "Computer" in
    // front.
    EXPECT_EQ(form->pnRegKey->text(), R"( \HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win32)");
    ASSERT_EQ(form->sgPathKind->rowCount(), 2);
    EXPECT_EQ(form->sgPathKind->item(0, 0)->text(), "Search Path");
    // Row 0 is the Search Path kind, and its entries fill the content list.
    EXPECT_EQ(lines(form->lbPathContent), (QStringList{R"($(bdslib)\$(platform)\release)", R"(c:\comps\vcl)"}));

    // The path kind chosen stays when the platform changes.
    form->sgPathKind->selectRow(1);
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"($(bdslib)\$(platform)\debug)"});
    form->cbPlatform->setCurrentText("Win64");
    // setCurrentText sends no activated signal, which Qt emits only for user choices, so the test
    // emits it to run the form's handler.
    emit form->cbPlatform->activated(form->cbPlatform->currentIndex());
    EXPECT_EQ(form->pnRegKey->text(), R"( \HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win64)");
    // The Win64 values replace the Win32 ones, while row 1 stays the chosen kind.
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"($(bdslib)\win64\debug)"});

    form->sgPathKind->selectRow(0);
    // Typed as "VCL", the filter still finds "c:\comps\vcl64", so filtering ignores letter case.
    QTest::keyClicks(form->edPathFilter, "VCL");
    EXPECT_EQ(lines(form->lbPathContent), QStringList{R"(c:\comps\vcl64)"});
    form->edPathFilter->clear();
    form->lbPathContent->selectAll();
    // With the filter cleared and all lines selected, both Win64 search-path entries are copied,
    // joined by ";".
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
    // Only A.dproj exists on disk under the prefix; B.dproj is listed by the favourites but
    // missing, which the editor step below relies on.
    IdeManagerPrefix::makeFile(wine.host(R"(C:\Projects\Eleven\A.dproj)"));
    const auto form = makeForm();
    TIDEProjectsPage &page = *form->tabProjects;
    selectIde(*form, "Delphi 11 Alexandria");
    form->pgDelphi->setCurrentWidget(&page);
    EXPECT_EQ(page.lbProjects->count(), 0); // no recent projects
    EXPECT_EQ(page.lbCount->text(), "0 Projekte");

    // The favourites of Delphi 11 Alexandria list both projects, and the first becomes current, as
    // the full-path line shows.
    page.bnFavorites->click();
    EXPECT_EQ(lines(page.lbProjects), (QStringList{R"(C:\Projects\Eleven\A.dproj)", R"(C:\Projects\Eleven\B.dproj)"}));
    EXPECT_EQ(page.lbCount->text(), "2 Projekte");
    EXPECT_EQ(page.pnFullPath->text(), R"(C:\Projects\Eleven\A.dproj)");
    page.lbProjects->setCurrentRow(1);
    // With row 1 current, the count reads as number 2 of 2.
    EXPECT_EQ(page.lbCount->text(), "Nr. 2 von 2 (2) Projekten");
    EXPECT_EQ(page.pnFullPath->text(), R"(C:\Projects\Eleven\B.dproj)");

    // Another IDE reloads the pressed list; one without favourites shows none.
    selectIde(*form, "Delphi 10.4 Sydney");
    EXPECT_EQ(lines(page.lbProjects), (QStringList{R"(C:\Projects\Fav\One.dproj)", R"(C:\Projects\Fav\Two.dproj)"}));
    selectIde(*form, "Delphi 2007");
    EXPECT_EQ(page.lbProjects->count(), 0);
    selectIde(*form, "Delphi 11 Alexandria");

    // Lower-case "b.dp" matches B.dproj, so the project filter also ignores letter case.
    QTest::keyClicks(page.edFilterProjects, "b.dp");
    EXPECT_EQ(lines(page.lbProjects), QStringList{R"(C:\Projects\Eleven\B.dproj)"});
    page.edFilterProjects->clear();

    // Opening: in the IDE of the menu's caption through Wine, with the project as Wine sees it.
    page.lbProjects->setCurrentRow(0);
    // Preparing the popup puts the IDE that will be used into the open item's caption.
    page.PopProjectsPopup();
    EXPECT_EQ(page.mnuOpenInDelphi->text(), QString::fromUtf8("Öffnen in Delphi -Delphi 11 Alexandria"));
    page.mnuOpenInDelphi->trigger();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.last().via, "ide");
    // The arguments are the IDE's host path followed by the project in its Windows form.
    EXPECT_EQ(started.last().arguments,
              (QStringList{wine.prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/22.0/bin/bds.exe",
                           R"(C:\Projects\Eleven\A.dproj)"}));
    // A listed file that is gone: the message, nothing starts.
    page.lbProjects->setCurrentRow(1);
    page.mnuOpenInEditor->trigger();
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Kein Eintrag vorhanden oder Datei nicht gefunden!");

    page.lbProjects->selectAll();
    // Each selected path is on its own line, with no newline after the last.
    page.mnuCopySelected->trigger();
    EXPECT_EQ(fake.clipboard().text(), "C:\\Projects\\Eleven\\A.dproj\nC:\\Projects\\Eleven\\B.dproj");
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "2 Projektpfade wurden in die Zwischenablage kopiert.");
    page.lbProjects->setCurrentRow(1);
    page.mnuCopyPath->trigger();
    EXPECT_EQ(fake.clipboard().text(), R"(C:\Projects\Eleven\B.dproj)");

    // The demos of the IDE the program works for, shown below their folder.
    const QString samples = wine.prefix + "/drive_c/users/Public/Documents/Embarcadero/Studio/23.0/Samples/";
    IdeManagerPrefix::makeFile(samples + "Object Pascal/VCL/Hello.dproj");
    // The 23.0 Samples folder is searched even while Delphi 11 Alexandria is selected, and its hit
    // is listed as a Windows path.
    page.bnDemos->click();
    EXPECT_EQ(
        lines(page.lbProjects),
        QStringList{R"(C:\Users\Public\Documents\Embarcadero\Studio\23.0\Samples\Object Pascal\VCL\Hello.dproj)"});
    const QImage shot = page.lbProjects->grab().toImage(); // drawn without trouble
    EXPECT_FALSE(shot.isNull());
}

TEST_F(IdeFormTest, EnglishTexts)
{
    // Created before the form, which is then built with the English texts checked below.
    const EnglishTexts english;
    const auto form = makeForm();
    QStringList tabs;
    for (int i = 0; i < form->pgDelphi->count(); ++i)
        tabs << form->pgDelphi->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Generally", "Styles", "PAServer", "Paths", "Projects", "Delphi-Targets"}));
    EXPECT_EQ(form->lbDelphiHeader->text(), "Installed Delphi -IDE's");
    EXPECT_EQ(form->bnStartIDE->text(), "Start IDE");
    EXPECT_EQ(form->bnShowExeDir->text(), "Show &Dir");
    TIDEProjectsPage &page = *form->tabProjects;
    EXPECT_EQ(page.bnLast->text(), "Last");
    EXPECT_EQ(page.bnFavorites->text(), "Favorites");
    EXPECT_EQ(page.mnuOpenInEditor->text(), "Open in Quarn Editor");
    EXPECT_EQ(page.mnuCopySelected->text(), "Copy all selected project paths to clipboard");
    // Preparing the popup names the selected IDE, still the newest one, in the caption.
    page.PopProjectsPopup();
    EXPECT_EQ(page.mnuOpenInDelphi->text(), "Open in Delphi -Delphi 12 Athens");
}

TEST_F(IdeFormTest, SlaveModeShowsOnlyTheProjects)
{
    // Set only while the form is made and shown, then reset so that other tests run in normal
    // mode; the checks show the form applied it at that time.
    program().SlaveMode = true;
    const auto form = makeForm();
    program().SlaveMode = false;
    EXPECT_FALSE(form->pnLeft->isVisible());
    EXPECT_FALSE(form->pnManager->isVisible());
    EXPECT_EQ(form->pgDelphi->currentWidget(), form->tabProjects);
}

namespace
{

// Selects the line of a file list frame, as a click does.
void selectFile(TFrame_FileBox &frame, const QString &name)
{
    const QList<QListWidgetItem *> found = frame.Files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    frame.Files->setCurrentItem(found.first());
}

QStringList fileNames(const TFrame_FileBox &frame)
{
    QStringList names;
    for (int i = 0; i < frame.Files->count(); ++i)
        names << frame.Files->item(i)->text();
    return names;
}

} // namespace

TEST_F(IdeFormTest, StylesPageViewerAndDesigner)
{
    const QString c = wine.prefix + "/drive_c/";
    const QString bin = c + "Program Files (x86)/Embarcadero/Studio/23.0/bin/";
    const QString styles = c + "users/Public/Documents/Embarcadero/Studio/23.0/Styles/";
    // Of these, only Light.style fits the FMX pattern and only Dark (2).vsf fits the VCL one;
    // readme.txt fits neither.
    IdeManagerPrefix::makeFile(styles + "Light.style");
    IdeManagerPrefix::makeFile(styles + "Dark (2).vsf");
    IdeManagerPrefix::makeFile(styles + "readme.txt");
    const QString redist = c + "Program Files (x86)/Embarcadero/Studio/23.0/Redist/styles/vcl/";
    IdeManagerPrefix::makeFile(redist + "Installed.vsf");
    const QString viewer = IdeManagerPrefix::makeFile(bin + "VCLStyleViewer.exe");
    const QString designer = IdeManagerPrefix::makeFile(bin + "BitmapStyleDesigner.exe");

    const auto form = makeForm();
    TIDEStylesPage &page = *form->tabStyles;
    form->pgDelphi->setCurrentWidget(&page);
    // An empty list shows the FMX styles.
    EXPECT_EQ(fileNames(*page.flbStyles), QStringList{"Light.style"});
    EXPECT_EQ(page.lbFiles->text(), "Stil-Dateien FMX (*.style; *.fsf)");
    // The designer button is disabled while FMX files are listed and enabled for VCL files.
    EXPECT_FALSE(page.bnDesigner->isEnabled());

    page.bnShowVCLFiles->click();
    EXPECT_EQ(fileNames(*page.flbStyles), QStringList{"Dark (2).vsf"});
    EXPECT_EQ(page.lbFiles->text(), "Stil-Dateien VCL (*.vsf)");
    EXPECT_TRUE(page.bnDesigner->isEnabled());
    // Nothing selected: nothing starts.
    page.flbStyles->Files->clearSelection();
    page.bnViewer->click();
    EXPECT_TRUE(started.isEmpty());

    selectFile(*page.flbStyles, "Dark (2).vsf");
    page.bnViewer->click();
    ASSERT_EQ(started.size(), 1);
    const QString seen = R"(C:\users\Public\Documents\Embarcadero\Studio\23.0\Styles\Dark (2).vsf)";
    // The viewer gets the style as a Windows path under C:, with the parentheses kept as written
    // and no working folder.
    EXPECT_EQ(started.last(), (ProgramLaunch{"/usr/bin/wine", {viewer, seen}, {}, true, wine.prefix, "viewer"}));

    // The designer starts; without the macro tool the user learns which file is missing.
    page.bnDesigner->click();
    ASSERT_EQ(started.size(), 2);
    // The designer launch comes first, with the styles folder as its working folder, and then the
    // message naming the macro tool looked for in the program folder.
    EXPECT_EQ(started.last(), (ProgramLaunch{"/usr/bin/wine", {designer}, styles, true, wine.prefix, "designer"}));
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "Das Programm " + dir.path() + "/program/Wispel.exe wurde nicht gefunden.");
    const QString macro = companion("Wispel.exe");
    page.bnDesigner->click();
    // Once the tool exists, one click makes two launches, the designer and the tool, so started
    // grows from 2 to 4.
    ASSERT_EQ(started.size(), 4);
    // The tool gets the same file the viewer got, with each parenthesis wrapped in braces.
    EXPECT_EQ(started.last().arguments,
              (QStringList{macro, "Open_VSF",
                           R"(C:\users\Public\Documents\Embarcadero\Studio\23.0\Styles\Dark {(}2{)}.vsf)"}));

    // The installation folder's styles, chosen in the box while the manager shows.
    page.lbVCLInstall->setCurrentIndex(1);
    // As with the platform box, setting the index alone sends no activated signal.
    emit page.lbVCLInstall->activated(1);
    // The choice fills the folder field without its trailing slash and lists that folder's VCL
    // styles.
    EXPECT_EQ(page.edVCLStyles->text(), redist.chopped(1));
    EXPECT_EQ(fileNames(*page.flbStyles), QStringList{"Installed.vsf"});
    // "Zeige Ordner" shows the folder that holds the style folder.
    page.bnShowVCLDir->click();
    EXPECT_EQ(started.last().arguments, QStringList{c + "Program Files (x86)/Embarcadero/Studio/23.0/Redist/styles/"});

    // The KSDEV folder is chosen, remembered and listed.
    const QString ksdev = dir.path() + "/KSDEV {styles}";
    // The file name holds a non-ASCII letter and both kinds of quote, and the folder name holds
    // braces; the list shows the name unchanged.
    IdeManagerPrefix::makeFile(ksdev + "/Ä'quote\".vsf");
    // The fake folder dialog answers from this queue.
    fake.dialogs().folderAnswers.enqueue(ksdev);
    page.bnSelectKSDEVFolder->click();
    EXPECT_EQ(page.edKSDEV->text(), ksdev);
    EXPECT_EQ(readSetting(SettingsKeys::KSDEV), ksdev);
    EXPECT_EQ(fileNames(*page.flbStyles), QStringList{"Ä'quote\".vsf"});
}

TEST_F(IdeFormTest, PlatformStyleFolderMenu)
{
    const QString styles = wine.prefix + "/drive_c/users/Public/Documents/Embarcadero/Studio/23.0/Styles";
    IdeManagerPrefix::makeFile(styles + "/iOS/Phone.style");
    const auto form = makeForm();
    TIDEStylesPage &page = *form->tabStyles;
    form->pgDelphi->setCurrentWidget(&page);
    // The menu lists the Styles folder's subfolders, then a separator, then Styles itself.
    page.bnSelectPFClick();
    QStringList items;
    for (QAction *item : page.popPF->actions())
        items << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(items, (QStringList{"iOS", "-", "Styles"}));
    // Choosing iOS makes it the FMX folder and lists its .style file.
    page.popPF->actions().first()->trigger();
    page.popPF->close();
    EXPECT_EQ(page.edFMXStyles->text(), styles + "/iOS");
    EXPECT_EQ(fileNames(*page.flbStyles), QStringList{"Phone.style"});
}

TEST_F(IdeFormTest, PAServerCopy)
{
    const QString server = wine.prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/23.0/PAServer/";
    IdeManagerPrefix::makeFile(server + "PAServer23.0.pkg", "pkg");
    IdeManagerPrefix::makeFile(server + "LinuxPAServer23.0.tar.gz", "gz");
    IdeManagerPrefix::makeFile(server + "setup_paserver.exe", "exe");
    IdeManagerPrefix::makeFile(server + "notes.txt");
    const auto form = makeForm();
    TIDEServerPage &page = *form->tabPAServer;
    form->pgDelphi->setCurrentWidget(&page);
    // notes.txt is left out of the server files.
    EXPECT_EQ(fileNames(*page.flbServer),
              (QStringList{"LinuxPAServer23.0.tar.gz", "PAServer23.0.pkg", "setup_paserver.exe"}));

    // No folder chosen yet: nothing is copied anywhere.
    selectFile(*page.flbServer, "PAServer23.0.pkg");
    // Without a target folder the copy fails with a message.
    page.bnCopyPAServerTo->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Datei konnte nicht kopiert werden");

    const QString target = dir.path() + "/Mac Server";
    fake.dialogs().folderAnswers.enqueue(target);
    page.bnSelectPAServerDir->click();
    // The chosen folder is stored in the settings file, and the copy below goes into it with its
    // content unchanged.
    EXPECT_EQ(readSetting(SettingsKeys::PAServer), target);
    page.bnCopyPAServerTo->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Datei wurde nach " + target + "/PAServer23.0.pkg kopiert.");
    QFile copy(target + "/PAServer23.0.pkg");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "pkg");
}

TEST_F(IdeFormTest, DelphiTargetsBackupAndRestore)
{
    const QString targets = wine.prefix + "/drive_c/windows/Microsoft.NET/Framework/v2.0.50727/";
    IdeManagerPrefix::makeFile(targets + "Borland.Common.Targets", "common");
    IdeManagerPrefix::makeFile(targets + "Borland.Delphi.Targets", "delphi");
    const auto form = makeForm();
    TIDETargetsPage &page = *form->tabTargets;
    form->pgDelphi->setCurrentWidget(&page);

    // With no backup folder yet, saving stops with a message.
    page.bnSaveTargetsToDir->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Geben Sie ein (gültiges) Verzeichnis als Sicherungsziel an!");
    const QString backup = dir.path() + "/Sicherung";
    QDir().mkpath(backup);
    fake.dialogs().folderAnswers.enqueue(backup);
    page.bnSelectTargetsDir->click();
    EXPECT_EQ(readSetting(SettingsKeys::TargetsBackupDir), backup);
    page.bnSaveTargetsToDir->click();
    // Both targets files go into the backup folder.
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Es wurden 2 Dateien kopiert.");

    // Windows took them away; without the copy tool they are copied back straight.
    QFile::remove(targets + "Borland.Common.Targets");
    QFile::remove(targets + "Borland.Delphi.Targets");
    page.bnRestoreTargetsToWin->click();
    // Copied straight back into the framework folder, named without its trailing slash, each file
    // on its own line.
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Es wurden 2 Dateien nach " + targets.chopped(1) +
                                                    " kopiert:\nBorland.Common.Targets\nBorland.Delphi.Targets");
    EXPECT_TRUE(QFileInfo(targets + "Borland.Delphi.Targets").isFile());
    EXPECT_TRUE(started.isEmpty());

    // With the copy tool: its job file, the tool started with it.
    const QString tool = companion("Vintra.exe");
    page.bnRestoreTargetsToWin->click();
    ASSERT_EQ(started.size(), 1);
    ASSERT_EQ(started.last().arguments.size(), 2);
    EXPECT_EQ(started.last().arguments.first(), tool);
    // The job argument is a Wine Z: path: dropping its first three characters ("Z:\") and turning
    // backslashes into slashes gives the host path, e.g. "Z:\tmp\x\job" becomes "/tmp/x/job".
    const QString job = "/" + started.last().arguments.last().mid(3).replace('\\', '/');
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Three bytes come ahead of the text; the rest is UTF-8 lines ended by CR LF.
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
    ASSERT_EQ(lines.size(), 7 + 2 + 1); // the last line ends with CR LF too
    // Entry 1 holds the backup folder as the Z: drive sees it, e.g. /tmp/b becomes Z:\tmp\b.
    EXPECT_EQ(lines.at(1), "Z:" + QString(backup).replace('/', '\\'));
    const QPoint corner = form->window()->geometry().topLeft() + QPoint(100, 100);
    // Entry 6 is the form window's top-left corner moved 100 pixels right and down, written as
    // x,y.
    EXPECT_EQ(lines.at(6), QString("%1,%2").arg(corner.x()).arg(corner.y()));
    file.remove();

    // An empty backup folder: no job, nothing started.
    QFile::remove(backup + "/Borland.Common.Targets");
    QFile::remove(backup + "/Borland.Delphi.Targets");
    page.bnRestoreTargetsToWin->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Es wurden keine Dateien zum kopieren gefunden!");
    EXPECT_EQ(started.size(), 1);
}

TEST_F(IdeFormTest, GeneralPageToolsAndCount)
{
    const auto form = makeForm();
    TIDEGeneralTools &tools = *form->pnGeneralTools;
    const QString bin = wine.prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/23.0/bin/";

    // Both tools are missing from the IDE's bin folder at first, so each click only shows a
    // message and nothing starts.
    tools.bnSetLanguage->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "Diese Delphi-Version kann die Sprache nicht mit dem Language-Tool (BDSSetLang.exe) ändern!");
    tools.bnMigration->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Diese Delphi kann mit dem Migrationtool nicht verwendet werden!");
    EXPECT_TRUE(started.isEmpty());
    const QString language = IdeManagerPrefix::makeFile(bin + "BDSSetLang.exe");
    const QString migration = IdeManagerPrefix::makeFile(bin + "migrationtool.exe");
    tools.bnSetLanguage->click();
    tools.bnMigration->click();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started.at(0), (ProgramLaunch{"/usr/bin/wine", {language}, {}, true, wine.prefix, "tool"}));
    // The language tool starts without a working folder, the migration tool in the bin folder.
    EXPECT_EQ(started.at(1), (ProgramLaunch{"/usr/bin/wine", {migration}, bin, true, wine.prefix, "tool"}));

    // Counting the project folder, its ".svn" left out; pressing again stops it.
    const QString projects = form->edProj->text();
    // App.dpr holds 12 bytes, the text "program App;", and is the one file counted, since .svn is
    // skipped.
    IdeManagerPrefix::makeFile(projects + "/App/App.dpr", "program App;");
    IdeManagerPrefix::makeFile(projects + "/.svn/entries", "x");
    bool finished = false;
    QObject::connect(&tools, &TIDEGeneralTools::countFinished, [&] { finished = true; });
    tools.bnCountFiles->click();
    // Counting runs while events are processed: counting() is true right after the click, and
    // countFinished is sent at the end.
    EXPECT_TRUE(tools.counting());
    // Events are processed for up to 1000 rounds of at most 50 ms each, until the signal arrives.
    for (int round = 0; !finished && round < 1000; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(finished);
    // The size as the program formats sizes (its own tests fix the separator).
    EXPECT_EQ(tools.lbCountFiles->text(),
              "Projekt Ordner enthält 1 Dateien; Benötigter Platz: " + FormatFileSize(12) + ".");
    // The first click starts a new count, and the second stops it before any file is counted.
    tools.bnCountFiles->click();
    tools.bnCountFiles->click();
    EXPECT_FALSE(tools.counting());
    EXPECT_EQ(tools.lbCountFiles->text(), "Zählen abgebrochen nach 0 Dateien.");
    EXPECT_EQ(withoutMnemonic(tools.bnCountFiles->text()), "Dateien zählen &  Speicherplatz");
    selectIde(*form, "Delphi XE7");
    // Choosing another IDE resets the count line to "-".
    EXPECT_EQ(tools.lbCountFiles->text(), "-");

    // The toolbar's settings tool and help.
    form->bnSettings->click();
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              "Das Programm " + dir.path() + "/program/Glimmer.exe wurde nicht gefunden.");
    const QString settings = companion("Glimmer.exe");
    form->bnSettings->click();
    // The settings tool is started with the argument Delphi-Settings.
    EXPECT_EQ(started.last().arguments, (QStringList{settings, "Delphi-Settings"}));
    const struct {
        QAbstractButton *button;
        const char *topic;
    } help[] = {{form->bnHelp, "IDEManager.htm"},
                {form->bnCompilerHelp, "CompilerSettings.htm"},
                {tools.bnLanguageHelp, "ChangeIDELanguage.htm"},
                {tools.bnMigrationHelp, "UseMigrationTool.htm"}};
    // Each help button opens its topic's page under help/de through the fake shell's open calls,
    // not through the launch environment.
    for (const auto &h : help) {
        // The German page beside the program opens in the browser.
        const QString page = IdeManagerPrefix::makeFile(dir.path() + "/bin/help/de/" + h.topic);
        h.button->click();
        ASSERT_FALSE(fake.shell().calls.isEmpty());
        EXPECT_EQ(fake.shell().calls.last().file, page) << h.topic;
    }
}

TEST_F(IdeFormTest, ToolsPagesInEnglish)
{
    const EnglishTexts english;
    const auto form = makeForm();
    const TIDEStylesPage &styles = *form->tabStyles;
    const TIDETargetsPage &targets = *form->tabTargets;
    const TIDEGeneralTools &tools = *form->pnGeneralTools;
    // The texts are read right after the form is built in English, with mnemonics stripped where
    // buttons carry them.
    const struct {
        QString shown;
        QString english;
    } texts[] = {
        {styles.lbKSDEV->text(), "KSDEV-Path (DelphiStyles)"},
        {styles.lbFiles->text(), "Style-Files:"},
        {withoutMnemonic(styles.bnShowFMXDir->text()), "Show Dir"},
        {withoutMnemonic(styles.bnShowVCLFiles->text()), "Show Files"},
        {styles.lbFMXInstall->itemText(0), "FMX Documents folder"},
        {styles.lbVCLInstall->itemText(1), "VCL Installation Folder"},
        {form->tabPAServer->lbSource->text(), "Source:"},
        {form->tabPAServer->lbDestination->text(), "Destination-Folder:"},
        {withoutMnemonic(form->tabPAServer->bnCopyPAServerTo->text()), "Copy to destination"},
        {form->tabPAServer->bnSelectPAServerDir->toolTip(), "Select Directory"},
        {targets.lbBackup->text(), "Backup-Directory:"},
        {withoutMnemonic(targets.bnSaveTargetsToDir->text()), "Save To Dest."},
        {withoutMnemonic(targets.bnRestoreTargetsToWin->text()), "Restore"},
        {targets.lbRestore->text(),
         "To copy the files from the backup back into the Windows .net directory, press the \"Restore\" button."},
        {withoutMnemonic(tools.bnSetLanguage->text()), "Set IDE Language"},
        {tools.lbLanguageHint->text(), "( Changing the IDE-Language )"},
        {withoutMnemonic(tools.bnMigration->text()), "Start Migration Tool"},
        {tools.lbMigrationHint->text(), "( Update a major Delphi version )"},
        {withoutMnemonic(tools.bnCountFiles->text()), "Count files & Used space"},
        {withoutMnemonic(form->bnSettings->text()), "Settings"},
        {withoutMnemonic(form->bnHelp->text()), "Help"},
        {styles.flbStyles->hcFiles->model()->headerData(0, Qt::Horizontal).toString(), "File"},
        {styles.flbStyles->hcFiles->model()->headerData(3, Qt::Horizontal).toString(), "Size"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(t.shown, t.english);
    // Only the beginning of the long info text is compared.
    EXPECT_TRUE(targets.lbInfo->text().startsWith("If you have Delphi 2007 installed on Windows 10"));
}
