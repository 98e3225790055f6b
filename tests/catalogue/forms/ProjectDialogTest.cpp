/*
 * Tests the project entry dialog, which takes a project file, a name, a note, a framework and an
 * IDE version, and recognises the last two from the project files. The fixture switches the
 * program to German and fills `IdeMenus` with two found Delphi IDEs. Tests write small project
 * files into a `ProjectFolder`, type into the dialog's edits and press its buttons, then read the
 * dialog's fields and `values()`. File pickers, messages and the shell go through `FakePlatform`:
 * queued answers stand in for the user, and the texts shown and calls made are recorded.
 */
#include "../../projects/ProjectFolder.h"

#include "catalogue/forms/ProjectDialog.h"
#include "ide/forms/IdeMenus.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "tests/EnglishTexts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

class ProjectDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts in German, so the texts the dialog and the pickers show are the German
        // ones unless a test switches over.
        program().UILanguage = QStringLiteral("DE");
        // Both found IDEs point at this one written file, so each has an executable that exists.
        const QString bds = folder.write("ide/bds.exe", "MZ");
        ides.build({FoundIde{QStringLiteral("Delphi XE2"), bds, 14, IdeSource::Settings},
                    FoundIde{QStringLiteral("Delphi 7"), bds, 6, IdeSource::Settings}},
                   {});
    }
    // Puts German back so a test that changed the language leaves the next test unaffected.
    void TearDown() override { program().UILanguage = QStringLiteral("DE"); }

    // Declared before `fake`, because members are built in declaration order and `fake` needs
    // `root.path()` when it is built.
    QTemporaryDir root;
    FakePlatform fake{root.path()};
    ProjectFolder folder;
    // Declared before `ides`, which takes its address and so needs it built first.
    QWidget owner;
    IdeMenus ides{&owner};
};

// Replaces the edit's text by typing it key by key, so the dialog reacts as it would to a user and
// not only to a programmatic change.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST_F(ProjectDialogTest, RecognisesADprojAndMakesTheEntry)
{
    folder.write("App/App.dpr", "program App;\r\nuses\r\n  Main in 'Main.pas' {Form1};\r\nbegin\r\nend.\r\n");
    // Project version 13.4 is expected to map to Delphi XE2, and FrameworkType gives the
    // framework.
    const QString dproj = folder.write("App/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n"
                                                        "<MainSource>App.dpr</MainSource>\r\n"
                                                        "<FrameworkType>VCL</FrameworkType>\r\n");
    TF_ProjDlg dialog(ides);
    EXPECT_EQ(dialog.windowTitle(), "Projekt");
    // Before any recognition the version box holds a single generic entry.
    EXPECT_EQ(dialog.cbDevVersion->count(), 1);
    EXPECT_EQ(dialog.cbDevVersion->itemText(0), "Delphi");
    EXPECT_FALSE(dialog.bnCancelAll->isVisibleTo(&dialog));

    typeInto(dialog.edProjFile, dproj);
    typeInto(dialog.edProjName, QStringLiteral("My App"));
    // The Return typed between the two lines comes back from `values()` as a CR LF pair, as
    // checked below.
    QTest::keyClicks(dialog.mInfo, QStringLiteral("line one"));
    QTest::keyClick(dialog.mInfo, Qt::Key_Return);
    QTest::keyClicks(dialog.mInfo, QStringLiteral("line two"));
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);

    EXPECT_EQ(dialog.cbFramework->currentText(), "VCL");
    // Recognition swaps the single entry for the full Delphi list and then selects in it.
    EXPECT_EQ(dialog.cbDevVersion->count(), 28); // the main window's Delphi list
    EXPECT_EQ(dialog.cbDevVersion->currentText(), "Delphi XE2");
    EXPECT_EQ(dialog.DVersion, "Delphi XE2");

    const ProjectEntryValues values = dialog.values();
    EXPECT_EQ(values.projectFile, dproj);
    EXPECT_EQ(values.name, "My App");
    EXPECT_EQ(values.note, "line one\r\nline two");
    EXPECT_EQ(values.devVersion, "Delphi XE2");
    EXPECT_EQ(values.framework, "VCL");
}

TEST_F(ProjectDialogTest, RecognisesOldDelphiAndLazarusProjects)
{
    const QString dpr = folder.write("Old/Old.dpr", "program Old;\r\nbegin\r\nend.\r\n");
    // The .dof file beside the .dpr supplies Version=7.0, which the dialog maps to Delphi 7.
    folder.write("Old/Old.dof", "[FileVersion]\r\nVersion=7.0\r\n");
    TF_ProjDlg dialog(ides);
    typeInto(dialog.edProjFile, dpr);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.cbDevVersion->currentText(), "Delphi 7");

    // A source without any version source keeps what the dialog found before.
    const QString plain = folder.write("New/New.dpr", "program New;\r\nbegin\r\nend.\r\n");
    typeInto(dialog.edProjFile, plain);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.cbDevVersion->currentText(), "Delphi 7");

    // Lazarus: the LCL list is offered and a version it lacks is added and chosen.
    const QString lpr = folder.write("Laz/project1.lpr", "program project1;\r\n");
    // The .lpi names unit1.pas as part of the project with a form as its resource class, which
    // leads the recognition to unit1.lfm and the LCLVersion in it.
    folder.write("Laz/project1.lpi", "<Unit0>\n<Filename Value=\"unit1.pas\"/>\n<IsPartOfProject Value=\"True\"/>\n"
                                     "<x/>\n<x/>\n<ResourceBaseClass Value=\"Form\"/>\n");
    folder.write("Laz/unit1.lfm", "object Form1: TForm1\n  LCLVersion = '2.2.6.0'\nend\n");
    typeInto(dialog.edProjFile, lpr);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.cbFramework->currentText(), "LCL");
    EXPECT_EQ(dialog.cbDevVersion->count(), 15);
    EXPECT_EQ(dialog.cbDevVersion->currentText(), "Lazarus 2.2.6.0");
    // What it found stays at hand for the window that opened the dialog.
    ASSERT_TRUE(dialog.recognition().has_value());
    EXPECT_EQ(dialog.recognition()->project.DPR, "project1.lpr");
    // The file list holds the form and the unit the .lpi led to, as names relative to the project
    // folder.
    EXPECT_EQ(dialog.recognition()->files, QStringList({"unit1.lfm", "unit1.pas"}));
}

TEST_F(ProjectDialogTest, UnknownVersionLeavesNoSelection)
{
    // Version 20.0 maps to no known IDE, so the box is left without a selection.
    const QString dproj =
        folder.write("P/P.dproj", "<ProjectVersion>20.0</ProjectVersion>\r\n<MainSource>P.dpr</MainSource>\r\n");
    TF_ProjDlg dialog(ides);
    typeInto(dialog.edProjFile, dproj);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.cbDevVersion->currentIndex(), -1);
    // With nothing selected, the stored version is an empty string and not a guess.
    EXPECT_EQ(dialog.values().devVersion, "");
}

TEST_F(ProjectDialogTest, ChoosingFilesAndTheOtherButtons)
{
    // Here version 20.1 is expected to map to Delphi 12 Athens.
    const QString dproj = folder.write("Chosen/Tool.dproj", "<ProjectVersion>20.1</ProjectVersion>\r\n");
    const QString picture = folder.path("pic.png");
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(picture);

    TF_ProjDlg dialog(ides);
    // The fake file picker returns the next queued answer; once the queue is empty, the picker
    // counts as cancelled.
    fake.dialogs().fileAnswers.enqueue(dproj);
    QTest::mouseClick(dialog.bnOpenPr, Qt::LeftButton);
    EXPECT_EQ(dialog.edProjFile->text(), dproj);
    EXPECT_EQ(dialog.edProjName->text(), "Tool");
    EXPECT_EQ(dialog.DVersion, "Delphi 12 Athens");                   // the recognition ran
    // The start folder comes from the project file edit, which is still empty here.
    EXPECT_EQ(fake.dialogs().startFolders.last(), "");                // nothing typed yet: no start folder
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Projekt wählen..."); // the button's text, no mnemonic mark
    // The filter uses a description, a bar, then semicolon-separated patterns.
    EXPECT_EQ(fake.dialogs().fileFilters.last(), "Projektdateien (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr");

    // A project file in a folder that is gone: the picker starts in the folder above it.
    typeInto(dialog.edProjFile, folder.path("Chosen/Gone/Tool.dproj"));
    QTest::mouseClick(dialog.bnOpenPr, Qt::LeftButton); // cancelled: nothing changes
    EXPECT_EQ(fake.dialogs().startFolders.last(), QFileInfo(dproj).path() + "/");
    // A cancelled picker leaves the typed path as it was.
    EXPECT_EQ(dialog.edProjFile->text(), folder.path("Chosen/Gone/Tool.dproj"));
    typeInto(dialog.edProjFile, dproj);

    fake.dialogs().fileAnswers.enqueue(picture);
    QTest::mouseClick(dialog.bnSelectIcon, Qt::LeftButton);
    EXPECT_EQ(dialog.picture().size(), QSize(20, 20));
    // The icon picker starts in the folder of the current project file.
    EXPECT_EQ(fake.dialogs().startFolders.last(), QFileInfo(dproj).path() + "/"); // the project's folder
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Icon auswählen...");
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());

    // A file that is no picture leaves the picture and says so.
    fake.dialogs().fileAnswers.enqueue(folder.write("notes.txt", "text"));
    QTest::mouseClick(dialog.bnSelectIcon, Qt::LeftButton);
    // The earlier 20 x 20 picture stays, and the message shown names the rejected file.
    EXPECT_EQ(dialog.picture().size(), QSize(20, 20));
    EXPECT_TRUE(fake.dialogs().shownTexts.last().contains("notes.txt"));

    // Help: the dialog's page beside the program, in the browser.
    const QString helpPage = root.path() + QStringLiteral("/bin/help/de/Projektdialog.htm");
    QDir().mkpath(QFileInfo(helpPage).path());
    QFile page(helpPage);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QTest::mouseClick(dialog.bnHelp, Qt::LeftButton);
    // Help goes to the shell with the page's full path as the file to open.
    ASSERT_FALSE(fake.shell().calls.isEmpty());
    EXPECT_EQ(fake.shell().calls.last().file, helpPage);

    // The button is hidden by default (see the first test), so it is shown before it is clicked.
    dialog.bnCancelAll->show();
    QTest::mouseClick(dialog.bnCancelAll, Qt::LeftButton);
    EXPECT_TRUE(dialog.CancelAll);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ProjectDialogTest, EnglishTexts)
{
    // The dialog built while this object lives uses the English texts, as the German expectations
    // elsewhere show.
    EnglishTexts english;
    TF_ProjDlg dialog(ides);
    EXPECT_EQ(dialog.bnOpenPr->text(), "Select &Project...");
    EXPECT_EQ(dialog.bnSelectIcon->text(), "Select &Icon...");
    EXPECT_EQ(dialog.bnAuto->text(), "A&utomatic recognition");
    EXPECT_EQ(dialog.bnCancel->text(), "&Cancel");
    EXPECT_EQ(dialog.bnHelp->text(), "&Help");
    EXPECT_EQ(dialog.bnCancelAll->text(), "Cancel a&ll");
    QTest::mouseClick(dialog.bnOpenPr, Qt::LeftButton); // the file picker speaks English too
    // The picker title is the button text with its mnemonic ampersand removed.
    EXPECT_EQ(fake.dialogs().shownTexts.last(), "Select Project...");
    EXPECT_EQ(fake.dialogs().fileFilters.last(), "Project files (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr");
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    // All six label texts must be present, in any order and among any others.
    for (const char *text : {"Project file (*.dproj, *.dpr, *.lpr):", "Description of Project",
                             "Short info:", "Framework", "Develop-Environment", "Application-Icon"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

// The OK button needs either a file path or a name. The "file not found" label shows only for a
// path that is typed but does not exist.
TEST_F(ProjectDialogTest, NameFileAndOkRules)
{
    TF_ProjDlg dialog(ides);
    // Nothing typed: nothing to keep, and no file to miss.
    EXPECT_FALSE(dialog.bnOK->isEnabled());
    QLabel *missing = dialog.findChild<QLabel *>(QStringLiteral("lbFileMissing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isVisibleTo(&dialog));

    // Each row types a file path and a name, then checks OK and the missing-file label. The last
    // row clears both fields again.
    const struct {
        const char *file, *name;
        bool ok, missingShown;
    } cases[] = {
        {"", "Notes", true, false},
        {"Gone/Gone.dproj", "", true, true},
        {"App/App.dpr", "", true, false},
        {"", "", false, false},
    };
    // Written before the loop so that the third row's path exists and hides the label.
    const QString dpr = folder.write("App/App.dpr", "program App;\r\nbegin\r\nend.\r\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + c.name);
        // An empty `file` cell clears the edit instead of typing the folder's own path.
        typeInto(dialog.edProjFile, *c.file ? folder.path(QString::fromUtf8(c.file)) : QString());
        typeInto(dialog.edProjName, QString::fromUtf8(c.name));
        EXPECT_EQ(dialog.bnOK->isEnabled(), c.ok);
        EXPECT_EQ(missing->isVisibleTo(&dialog), c.missingShown);
    }
    EXPECT_EQ(missing->text(), "Datei nicht gefunden");

    // The recognition names an unnamed entry after its project file, and keeps a name given.
    typeInto(dialog.edProjFile, dpr);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    // With no name typed, the recognition takes the project file's base name, so App.dpr gives
    // "App".
    EXPECT_EQ(dialog.edProjName->text(), "App");
    typeInto(dialog.edProjName, QStringLiteral("Billing"));
    // A second recognition does not overwrite the name typed in between.
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.edProjName->text(), "Billing");

    EnglishTexts english;
    TF_ProjDlg englishDialog(ides);
    typeInto(englishDialog.edProjFile, folder.path("Gone/Gone.dproj"));
    EXPECT_EQ(englishDialog.findChild<QLabel *>(QStringLiteral("lbFileMissing"))->text(), "File not found");
}

TEST_F(ProjectDialogTest, TheLazarusListOffersTheVersionsFoundAndRecognised)
{
    const QString lazarus = folder.write("lazarus/3.6/lazarus", "#!");
    // Only a Lazarus found on the system is known now; -1 stands where the Delphi IDEs above carry
    // a version number.
    ides.build({}, {FoundIde{QStringLiteral("Lazarus 3.6"), lazarus, -1, IdeSource::System}});
    TF_ProjDlg dialog(ides);
    dialog.cbFramework->setCurrentText(QStringLiteral("LCL"));
    // `setCurrentText` does not run the close-up handler, so the test calls it directly to rebuild
    // the version list for LCL.
    dialog.cbFrameworkCloseUp();
    EXPECT_EQ(dialog.cbDevVersion->count(), 15); // the 14 built-in names and the one found
    EXPECT_EQ(dialog.cbDevVersion->itemText(14), "Lazarus 3.6");
    dialog.cbDevVersion->setCurrentText(QStringLiteral("Lazarus 3.6"));
    EXPECT_EQ(dialog.values().devVersion, "Lazarus 3.6");

    // A project of a version neither built in nor found is offered and chosen as recognised.
    const QString lpr = folder.write("Laz/project1.lpr", "program project1;\r\n");
    folder.write("Laz/project1.lpi", "<Unit0>\n<Filename Value=\"unit1.pas\"/>\n<IsPartOfProject Value=\"True\"/>\n"
                                     "<x/>\n<x/>\n<ResourceBaseClass Value=\"Form\"/>\n");
    folder.write("Laz/unit1.lfm", "object Form1: TForm1\n  LCLVersion = '3.5.0.0'\nend\n");
    typeInto(dialog.edProjFile, lpr);
    QTest::mouseClick(dialog.bnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog.cbDevVersion->currentText(), "Lazarus 3.5.0.0");
    EXPECT_NE(dialog.cbDevVersion->findText(QStringLiteral("Lazarus 3.6")), -1);
    EXPECT_EQ(dialog.values().devVersion, "Lazarus 3.5.0.0");
}
