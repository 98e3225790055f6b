/*
 * Tests the options dialog Tfrm_Options on top of the catalogue fixture. It checks which pages are
 * offered and remembered, and what OK and Cancel write to the settings file and take over into the
 * program values. It also covers editing the IDE lists and moving the data folder with or without
 * the catalogue. Fake dialogs answer file, folder, yes/no and input prompts and record the texts
 * shown, so each test queues answers before the click that asks. SetUp gives the IDE lists one
 * Delphi and one Lazarus and reads the catalogue before any dialog opens.
 */
#include "../../catalogue/forms/CatalogueViewFixture.h"

#include "options/forms/OptionsDialog.h"
#include "options/forms/PathLineDelegate.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"
#include "tests/EnglishTexts.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

namespace
{

class OptionsDialogTest : public CatalogueListsFixture
{
protected:
    void SetUp() override
    {
        CatalogueListsFixture::SetUp();
        // The Delphi entry carries its index in the version combo box, looked up by name; the
        // Lazarus entry uses 0.
        ides.build({FoundIde{"Delphi 12 Athens", "/opt/d12/bds.exe", delphiIndex("Delphi 12 Athens")}},
                   {FoundIde{"Lazarus 2.2", "/opt/lazarus/lazarus", 0}});
        view(); // the catalogue, read from the data folder
    }
    // findText returns -1 when the name is not in the combo box.
    int delphiIndex(const QString &name) const { return ides.cbDVersions()->findText(name); }
    // Each call builds a new dialog from the current settings, so a second open() reads back what
    // an earlier OK wrote.
    std::unique_ptr<Tfrm_Options> open() { return std::make_unique<Tfrm_Options>(ides, *document); }
    // Page names come from Qt::UserRole, not the shown text, so the checks hold in any UI
    // language.
    static QStringList offeredPages(const Tfrm_Options &dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.lbTree->count(); ++i)
            names << dialog.lbTree->item(i)->data(Qt::UserRole).toString();
        return names;
    }
    // Returns the first item whose text starts with start, or nullptr; a "Name#" prefix picks a
    // line without knowing its path.
    static QListWidgetItem *line(QListWidget *list, const QString &start)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(start))
                return list->item(i);
        return nullptr;
    }
    FakeDialogs &dialogs() { return fake.dialogs(); }
    QString moved() const { return ReadSettingString("Optionen", "MyProgDatapath", "<none>"); }
};

} // namespace

// Slave mode drops four pages, and the remaining pages keep their order.
TEST_F(OptionsDialogTest, OffersEveryPageAndFewerInSlaveMode)
{
    const QStringList all = Tfrm_Options::pageNames();
    EXPECT_EQ(all.mid(0, 3), QStringList({"Hilfsprogramme", "Programmsprache", "Oberflächendesign"}));
    EXPECT_EQ(offeredPages(*open()), all);
    for (const QString &name : all) {
        SCOPED_TRACE(name.toStdString());
        // Each page is a widget in the stack named after its page name.
        EXPECT_NE(open()->nb1->findChild<QWidget *>(name), nullptr);
    }

    program().SlaveMode = true;
    QStringList fewer = all;
    for (const char *gone : {"Delphi-Programmpfade", "Lazarus-Programmpfade", "Projekt-Spalten", "Programmverhalten"})
        fewer.removeAll(QString::fromUtf8(gone));
    EXPECT_EQ(offeredPages(*open()), fewer);
}

// An unknown stored name, here "Ansicht", falls back to the first page.
TEST_F(OptionsDialogTest, ShowsThePageShownLastAndRemembersItOnAnyClosing)
{
    struct Case {
        const char *stored; // nullptr: no key
        const char *shown;
    } cases[] = {
        {nullptr, "Hilfsprogramme"},
        {"Ansicht", "Hilfsprogramme"},
        {"Programmsprache", "Programmsprache"},
        {"Programm-Datenverzeichnis", "Programm-Datenverzeichnis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Clears the key left by the previous case, so the nullptr case really starts without it.
        IniFile(SettingsFileName()).deleteKey("Options", "LastOption");
        if (c.stored)
            WriteSettingString("Options", "LastOption", c.stored);
        auto dialog = open();
        EXPECT_EQ(dialog->currentPageName(), c.shown);
        EXPECT_EQ(dialog->nb1->currentWidget()->objectName(), c.shown);
    }

    auto dialog = open();
    // Rows follow pageNames order, so selecting a row switches the stack to that page.
    dialog->lbTree->setCurrentRow(int(Tfrm_Options::pageNames().indexOf("Projekt-Spalten")));
    EXPECT_EQ(dialog->nb1->currentWidget()->objectName(), "Projekt-Spalten");
    dialog->cbColumns->setCurrentIndex(1);
    // The changed column choice lets the last check see whether Cancel wrote anything.
    dialog->bnCancel->click();
    EXPECT_EQ(ReadSettingString("Options", "LastOption", ""), "Projekt-Spalten");
    EXPECT_EQ(ReadSettingInteger("Optionen", "UsedProjectColumns", -1), -1); // Cancel writes no option
}

// After OK, all 28 Delphi names are keys holding the paths the IDE list knows. Combo indexes are
// stored as values, with columns as index plus one (index 1 gives "2"), and the font size is
// written as "Automatisch".
TEST_F(OptionsDialogTest, TheFirstOkWritesEveryDelphiKeyAndTheOptions)
{
    auto dialog = open();
    ASSERT_EQ(dialog->lbDVers->count(), ides.cbDVersions()->count());
    dialog->cbLanguage->setCurrentIndex(1);
    dialog->cbDarkDesign->setChecked(false);
    dialog->cbColumns->setCurrentIndex(1);
    dialog->cbDoubleClick->setCurrentIndex(1);
    dialog->cbStopAfterExec->setChecked(true);
    dialog->edEditorCommand->setText("kate %f --line %l");
    dialog->bnOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    const IniFile ini(SettingsFileName());
    ASSERT_EQ(ini.sectionKeyCount("Delphi"), 28);
    for (int i = 0; i < ides.cbDVersions()->count(); ++i) {
        const QString name = ides.cbDVersions()->itemText(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ini.readString("Delphi", name, "missing"), ides.delphiExecutable(name));
    }
    EXPECT_EQ(ini.readString("Delphi", "Delphi 12 Athens", ""), "/opt/d12/bds.exe");
    struct Key {
        const char *key;
        const char *value;
    } keys[] = {{"Language", "EN"},
                {"UseDarkDesign", "0"},
                {"UsedProjectColumns", "2"},
                {"DoubleClickOpenProjIn", "1"},
                {"StopAfterExec", "1"},
                {"Schriftgrad", "Automatisch"},
                {"EditorCommand", "kate %f --line %l"}};
    for (const Key &k : keys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(ini.readString("Optionen", k.key, "missing"), k.value);
    }
    // Taken over at once; the language only at the next start.
    EXPECT_EQ(program().UsedProjectColumns, 2);
    EXPECT_EQ(program().DoubleClickOpenProjIn, 1);
    EXPECT_TRUE(program().StopAfterExec);
    EXPECT_EQ(program().UILanguage, "DE");
}

// Adding inserts the typed line without taking row 0, so the delete that follows removes the old
// "Lazarus 9". Editing the Delphi 7 line asks only for its path.
TEST_F(OptionsDialogTest, EditsTheIdeListsThroughTheInputDialog)
{
    WriteSettingString("Lazarus", "Lazarus 9", "/old");
    auto dialog = open();
    ASSERT_EQ(dialog->lbLVers->count(), 1);

    dialog->lbLVers->setCurrentRow(0);
    // Queued before the click, because the fake answers the input dialog as soon as it is asked.
    typeIntoNextInput("Lazarus 2.2.6#C:\\lazarus\\lazarus.exe");
    dialog->bnAddLaz->click();
    dialog->lbLVers->setCurrentRow(0);
    dialog->bnDelLaz->click();
    dialog->lbDVers->setCurrentItem(line(dialog->lbDVers, "Delphi 7#"));
    typeIntoNextInput("/wine/d7/delphi32.exe");
    dialog->bnEdit->click();
    dialog->bnOK->click();

    const IniFile ini(SettingsFileName());
    EXPECT_EQ(ini.keys("Lazarus"), QStringList{"Lazarus 2.2.6"});
    EXPECT_EQ(ini.readString("Lazarus", "Lazarus 2.2.6", ""), "C:\\lazarus\\lazarus.exe");
    EXPECT_EQ(ini.readString("Delphi", "Delphi 7", ""), "/wine/d7/delphi32.exe");
}

// With the list emptied there is no selection, so the add button must not ask for input.
TEST_F(OptionsDialogTest, AddingWithoutASelectedLazarusLineDoesNothing)
{
    WriteSettingString("Lazarus", "Lazarus 9", "/old");
    auto dialog = open();
    dialog->lbLVers->setCurrentRow(0);
    dialog->bnDelLaz->click();
    ASSERT_EQ(dialog->lbLVers->count(), 0);
    dialog->bnAddLaz->click(); // no input dialog comes up: nothing would answer it
    EXPECT_EQ(dialog->lbLVers->count(), 0);
}

TEST_F(OptionsDialogTest, TheProgramPickersOfferProgramsWithoutExtension)
{
    auto dialog = open();
    dialogs().fileAnswers << "/usr/bin/okular";
    dialog->bnPDFProg->click();
    EXPECT_EQ(dialog->edPDFProg->text(), "/usr/bin/okular");
    ASSERT_EQ(dialogs().fileFilters.size(), 1);
    // The filter is a '|'-separated list of description and pattern pairs, with extensionless
    // programs first and EXE and all files last.
    EXPECT_TRUE(dialogs().fileFilters[0].startsWith("Programme|*|"));
    EXPECT_TRUE(dialogs().fileFilters[0].endsWith("EXE-Dateien|*.EXE|Alle Dateien|*.*"));
    dialog->bnFileMan->click(); // cancelled: the field stays
    EXPECT_EQ(dialog->edFileMan->text(), "");
}

// Making the settings path a directory makes the write fail. The dialog stays open, shows one
// message naming the file and takes nothing over.
TEST_F(OptionsDialogTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    setSettingsFileName(root.path() + "/settings-folder");
    QDir().mkpath(SettingsFileName());
    auto dialog = open();
    // One column differs from the default of 5, so any takeover would show.
    dialog->cbColumns->setCurrentIndex(0);
    dialog->bnOK->click();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(dialogs().shownTexts.size(), 1);
    EXPECT_TRUE(dialogs().shownTexts[0].contains(SettingsFileName()));
    EXPECT_EQ(program().UsedProjectColumns, 5);
}

// Each case resets the data path, the catalogue location and the stored key, and clears the
// documents folder. Cases starting "1:" move with the data, "2:" without.
TEST_F(OptionsDialogTest, TheDataFolderButtonsMoveWithoutLoss)
{
    const QString oldFolder = program().DataPath;
    const QString documents = DataFolderChoicesOf(fake.folders()).documents;
    const QString catalogueName = program().CatalogueFileName;
    const QString blocked = root.path() + "/blocked";
    // A file where a folder must be made makes creating the target fail, here and for the path
    // below it.
    QFile(blocked).open(QIODevice::WriteOnly);
    struct Case {
        const char *name;
        bool withData;
        QString folder;      // typed as the free choice; empty: the documents choice
        bool catalogueThere; // the target holds a catalogue already
        bool replace;        // the answer to the question about it
        QString message;     // the last message shown
        bool moved;
    } cases[] = {
        {"1: the same folder", true, oldFolder, false, false,
         "Aktuelles und neues Verzeichnis unterscheiden sich nicht. Aktion abgebrochen.", false},
        {"1: a file in the way", true, blocked, false, false,
         "Zielverzeichnis konnte nicht erstellt werden. Aktion abgebrochen.", false},
        {"1: a catalogue there, kept", true, "", true, false,
         "Aktion abgebrochen. Der Katalog im neuen Verzeichnis bleibt unverändert.", false},
        {"1: a catalogue there, replaced", true, "", true, true, "Aktion wurde erfolgreich ausgeführt.", true},
        {"1: a new free folder", true, root.path() + "/team/quarn", false, false,
         "Aktion wurde erfolgreich ausgeführt.", true},
        {"2: a file in the way", false, blocked + "/sub", false, false,
         "Zielverzeichnis konnte nicht erstellt werden. Aktion abgebrochen.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        program().DataPath = oldFolder;
        // Puts the catalogue back in the old folder after a case that moved it.
        ASSERT_TRUE(document->moveToFolder(oldFolder));
        IniFile(SettingsFileName()).deleteKey("Optionen", "MyProgDatapath");
        const QString target = c.folder.isEmpty() ? documents : c.folder;
        // Clearing the documents choice each time leaves only the planted catalogue there.
        QDir(documents).removeRecursively();
        if (c.catalogueThere) {
            QDir().mkpath(target);
            QFile theirs(target + "/" + catalogueName);
            ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
            theirs.write("theirs");
        }
        dialogs().yesNoAnswers.clear();
        dialogs().yesNoAnswers.enqueue(c.replace);
        dialogs().shownTexts.clear();

        auto dialog = open();
        if (c.folder.isEmpty()) {
            dialog->rbDataDocuments->setChecked(true);
        } else {
            dialog->rbDataFree->setChecked(true);
            dialog->edDataFree->setText(c.folder);
        }
        dialog->moveDataFolder(c.withData);

        ASSERT_FALSE(dialogs().shownTexts.isEmpty());
        EXPECT_EQ(dialogs().shownTexts.last(), c.message);
        // A successful move stores the target as MyProgDatapath, takes it into DataPath and moves
        // the document's file; a refused one changes none of them.
        EXPECT_EQ(moved(), c.moved ? target : "<none>");
        EXPECT_EQ(program().DataPath, c.moved ? target : oldFolder);
        EXPECT_EQ(document->filePath(), (c.moved ? target : oldFolder) + "/" + catalogueName);
        QFile there(target + "/" + catalogueName);
        if (c.moved) {
            EXPECT_NE(CatalogueFileImage(document->lists().list(0)).size(), 0);
            ASSERT_TRUE(there.open(QIODevice::ReadOnly));
            // When replacing, the planted "theirs" catalogue gives way to exactly the current
            // catalogue image.
            EXPECT_EQ(there.readAll(), CatalogueFileImage(document->lists().list(0)));
            EXPECT_TRUE(QFile::exists(oldFolder + "/" + catalogueName)); // the old folder keeps its files
        } else if (c.catalogueThere) {
            ASSERT_TRUE(there.open(QIODevice::ReadOnly));
            EXPECT_EQ(there.readAll(), "theirs");
        }
        // Moving with data never ends the program.
        EXPECT_FALSE(dialog->programEndRequested());
    }
}

// Without data, the changed catalogue is saved in the old folder, the new path is stored for the
// next start, and the program is asked to end.
TEST_F(OptionsDialogTest, TheSecondButtonStoresThisRunsCatalogueInTheOldFolderAndEnds)
{
    const QString oldFolder = program().DataPath;
    const QString target = root.path() + "/elsewhere";
    typeIntoNextInput("Neu im alten Ordner");
    // Adds an unsaved entry, so the test can see that the catalogue is saved before the end.
    manager->pmi_AddMainEntryClick();
    ASSERT_TRUE(document->isChanged());

    auto dialog = open();
    dialog->rbDataFree->setChecked(true);
    dialog->edDataFree->setText(target);
    dialog->moveDataFolder(false);

    EXPECT_TRUE(dialog->programEndRequested());
    EXPECT_EQ(moved(), target);
    EXPECT_EQ(program().DataPath, oldFolder); // the new folder is read at the next start
    // The new entry among the stored paths shows the changed catalogue was written out.
    EXPECT_TRUE(storedPaths().contains("Neu im alten Ordner"));
    EXPECT_FALSE(document->isChanged());
    EXPECT_TRUE(dialogs().shownTexts.last().startsWith(
        "Aktion wurde erfolgreich ausgeführt. Programm wird nun beendet.\n\nStarten Sie das Programm"));
}

// Picking a folder selects the free choice even when the standard one was checked, and the
// picker's prompt is recorded as a shown text.
TEST_F(OptionsDialogTest, TheFolderPickerFillsTheFreeChoice)
{
    auto dialog = open();
    dialog->rbDataStandard->setChecked(true);
    dialogs().folderAnswers << root.path() + "/picked";
    dialog->bnSelectDir->click();
    EXPECT_TRUE(dialog->rbDataFree->isChecked());
    EXPECT_EQ(dialog->edDataFree->text(), root.path() + "/picked");
    EXPECT_EQ(dialogs().shownTexts.last(), "Wählen Sie ein Verzeichnis aus:");
}

// With English texts, the captions are translated while UserRole keeps the German names, and the
// window title stays as it is.
TEST_F(OptionsDialogTest, ThePageListIsDrawnInEnglishAndStillSelectsByGermanName)
{
    const EnglishTexts english;
    auto dialog = open();
    const QStringList names = Tfrm_Options::pageNames();
    const QStringList captions{
        "Utilities",       "Program language",    "Program style",    "Delphi program paths", "Lazarus program paths",
        "Project-Columns", "Behavior of program", "Program data path"};
    ASSERT_EQ(dialog->lbTree->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(captions[i].toStdString());
        EXPECT_EQ(dialog->lbTree->item(i)->text(), captions[i]);
        EXPECT_EQ(dialog->lbTree->item(i)->data(Qt::UserRole).toString(), names[i]);
    }
    EXPECT_EQ(dialog->windowTitle(), "Optionen...");
    EXPECT_EQ(dialog->bnCancel->text(), "&Cancel");
}

// Both IDE lists draw through PathLineDelegate. The name column is at least 78 pixels, even for an
// empty list, and wider than every name part of the lines.
TEST_F(OptionsDialogTest, TheIdeListsShowNameAndPathInColumnsWideEnoughForEveryName)
{
    auto dialog = open();
    for (QListWidget *list : {dialog->lbDVers, dialog->lbLVers}) {
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_NE(dynamic_cast<PathLineDelegate *>(list->itemDelegate()), nullptr);
        const QFontMetrics metrics(list->font());
        const int column = PathLineDelegate::nameColumnWidth(metrics, list->model());
        EXPECT_GE(column, 78);
        for (int row = 0; row < list->count(); ++row)
            EXPECT_LT(metrics.horizontalAdvance(PathLineName(list->item(row)->text())), column);
    }
    QListWidget empty;
    EXPECT_EQ(PathLineDelegate::nameColumnWidth(QFontMetrics(empty.font()), empty.model()), 78);
}

// Texts with '#', '=', brackets, ';', quotes or 5001 characters must survive writing and reading,
// both in the settings and in the program values, while a foreign key stays.
TEST_F(OptionsDialogTest, OddTextsInTheFieldsReadBackAsTyped)
{
    WriteSettingString("Fremd", "Bleibt", "ja");
    const QString odd[] = {"/opt/c#/tool",    "a=b",
                           "[Optionen]",      ";kein Kommentar",
                           "\"quoted\" tail", "/" + QString(5000, QLatin1Char('p'))};
    for (const QString &text : odd) {
        SCOPED_TRACE(text.left(40).toStdString());
        auto dialog = open();
        dialog->edFileMan->setText(text);
        dialog->edPDFProg->setText(text);
        dialog->bnOK->click();
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        // A fresh dialog reads the field back from the settings file.
        EXPECT_EQ(open()->edFileMan->text(), text);
        EXPECT_EQ(ReadSettingString("Optionen", "PDFProg", ""), text);
        EXPECT_EQ(program().FileMan, text);
        EXPECT_EQ(ReadSettingString("Fremd", "Bleibt", ""), "ja");
    }
}

// The font size has no visible control; OK writes back the value that was read, or "Automatisch"
// when the key is absent.
TEST_F(OptionsDialogTest, TheHiddenFontSizeIsWrittenBackAsItWasRead)
{
    const struct {
        const char *stored; // nullptr: no key
        const char *written;
    } cases[] = {{nullptr, "Automatisch"}, {"9", "9"}, {"12", "12"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        IniFile(SettingsFileName()).deleteKey("Optionen", "Schriftgrad");
        if (c.stored)
            WriteSettingString("Optionen", "Schriftgrad", c.stored);
        auto dialog = open();
        EXPECT_FALSE(dialog->cbSchriftgrad->isVisibleTo(dialog.get()));
        dialog->bnOK->click();
        EXPECT_EQ(ReadSettingString("Optionen", "Schriftgrad", ""), c.written);
    }
}
