// The import dialog driven as a user drives it: check marks, the framework filter, "without
// dialog", the entry dialogs of a run, and cancelling or closing while the run goes on.
#include "../../catalogue/forms/CatalogueViewFixture.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "importing/EntryPreparation.h"
#include "importing/ImportList.h"
#include "importing/forms/EntryDialogs.h"
#include "importing/forms/ImportDialog.h"
#include "settings/Settings.h"
#include "tests/EnglishTexts.h"
#include "tests/Printing.h"

#include <QCheckBox>
#include <QListView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>

namespace
{

// The fixture folder with projects of several IDE generations.
const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

// Builds import dialogs against the first list of the fixture's catalogue view and reads back what
// they added below "Aktuelle Projekte\\VCL".
class ImportDialogTest : public CatalogueListsFixture
{
protected:
    // A dialog that imports below "Aktuelle Projekte\VCL" of the first list.
    std::unique_ptr<TF_ImportProj> dialogFor(const QStringList &files)
    {
        // The tree and target node are set on the dialog's fields before setFiles, and the
        // document must exist first; document_() sees to that.
        auto dialog = std::make_unique<TF_ImportProj>(*document_(), ides, &owner);
        dialog->TV = view().tree(0);
        dialog->TN = FindNodeByPath(view().projectLists().TVProj(), QStringLiteral("Aktuelle Projekte\\VCL"));
        dialog->setFiles(files);
        return dialog;
    }
    CatalogueDocument *document_()
    {
        // Building the view creates the document the dialog works on.
        view();
        return document.get();
    }
    // Lists only the direct children of the VCL heading, in their order, not deeper nodes.
    QStringList entriesBelowVcl()
    {
        QStringList names;
        const CatalogueNode *vcl =
            FindNodeByPath(view().projectLists().TVProj(), QStringLiteral("Aktuelle Projekte\\VCL"));
        for (int i = 0; i < vcl->childCount(); ++i)
            names << vcl->child(i)->text();
        return names;
    }
    // The files /fehlt/P1.dproj and onward do not exist, and their names P1, P2 … show in which
    // order the run made entries.
    static QStringList numbered(int count)
    {
        QStringList files;
        for (int i = 1; i <= count; ++i)
            files << QStringLiteral("/fehlt/P%1.dproj").arg(i);
        return files;
    }
};

} // namespace

TEST_F(ImportDialogTest, ImportsTheCheckedFilesOfTheChosenFrameworkWithoutDialog)
{
    // Index 3, the second Viewer file, is unchecked below, and the filter "Nur FMX" leaves out the
    // XE2 project. Viewer.dpr and Gallery.dpr remain.
    auto dialog = dialogFor({Generations + "fmx/Viewer.dpr", Generations + "xe2/Orders.dpr",
                             Generations + "fmxnone/Gallery.dpr", Generations + "fmx/Viewer.dproj"});
    EXPECT_EQ(dialog->windowTitle(), "Importiere Projekte...");
    EXPECT_EQ(dialog->cbProTypes->count(), 4);
    dialog->items().setChecked(3, false);
    dialog->cbProTypes->setCurrentIndex(2); // "Nur FMX"
    dialog->ckNoDlg->setChecked(true);
    QSignalSpy added(dialog.get(), &TF_ImportProj::entriesAdded);
    dialog->show();
    dialog->bnImport->click();

    EXPECT_EQ(entriesBelowVcl(), (QStringList{"Viewer", "Gallery"}));
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{"Es wurden 2 Projekte ( Nur FMX ) importiert!"});
    // The progress bar ends full after a run that was not stopped.
    EXPECT_EQ(dialog->pb->value(), dialog->pb->maximum());
    EXPECT_EQ(document->undoStack()->count(), 1);
    // The last entry made is to be shown.
    ASSERT_EQ(added.count(), 1);
    // entriesAdded is emitted once per run, with the tree and the last entry made.
    EXPECT_EQ(added.at(0).at(0).value<ProjectTreeView *>(), view().tree(0));
    EXPECT_EQ(NodePath(added.at(0).at(1).value<CatalogueNode *>()), "Aktuelle Projekte\\VCL\\Gallery");
    document->undo();
    EXPECT_TRUE(entriesBelowVcl().isEmpty());

    // The choices are kept for the next import.
    dialog.reset();
    EXPECT_TRUE(ReadSettingBool("Import", "NoDlg", false));
    EXPECT_EQ(ReadSettingInteger("Import", "ProjType", 0), 2);
    auto again = dialogFor({});
    EXPECT_TRUE(again->ckNoDlg->isChecked());
    EXPECT_EQ(again->cbProTypes->currentIndex(), 2);
    // Both buttons are pressed on a dialog without files.
    again->bnUselAll->click();
    again->bnSelAll->click();
}

TEST_F(ImportDialogTest, AsksForEachProjectAndAllesAbbrechenEndsTheRun)
{
    QStringList titles;
    QList<bool> cancelAllShown;
    auto dialog = dialogFor(
        {Generations + "xe2/Orders.dpr", Generations + "berlin/Stock.dpr", Generations + "alexandria/Weather.dpr"});
    // The second answer is registered before OK is pressed, because OK moves the run on to the
    // next file's dialog. The third project's dialog never opens.
    answerNext<TF_ProjDlg>([&](TF_ProjDlg *first) {
        ASSERT_NE(first, nullptr);
        titles << first->windowTitle();
        cancelAllShown << first->bnCancelAll->isVisible();
        EXPECT_EQ(first->cbDevVersion->currentText(), "Delphi XE2");
        answerNext<TF_ProjDlg>([&](TF_ProjDlg *second) {
            ASSERT_NE(second, nullptr);
            titles << second->windowTitle();
            cancelAllShown << second->bnCancelAll->isVisible();
            second->bnCancelAll->click();
        });
        // The name typed in the dialog is the one the entry gets.
        first->edProjName->setText("Bestellungen");
        first->bnOK->click();
    });
    dialog->show();
    dialog->bnImport->click();

    EXPECT_EQ(titles, QStringList(2, "Projekt hinzufügen zu: Aktuelle Projekte\\VCL"));
    EXPECT_EQ(cancelAllShown, (QList<bool>{true, true}));
    EXPECT_EQ(entriesBelowVcl(), QStringList{"Bestellungen"});
    EXPECT_TRUE(dialog->DoCancel);
    // The count includes only the project confirmed before "Alles abbrechen".
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{"Es wurden 1 Projekte ( Alle Framework-Typen ) importiert!"});
}

TEST_F(ImportDialogTest, TheWindowWorksWhileTheRunGoesOnAndAbbrechenStopsIt)
{
    auto dialog = dialogFor(numbered(30));
    dialog->ckNoDlg->setChecked(true);
    dialog->show();
    // As a user would, between two files: uncheck a file further down, later press "Abbrechen".
    QObject::connect(dialog->pb, &QProgressBar::valueChanged, dialog.get(), [&](int value) {
        if (value == 2)
            QTimer::singleShot(0, dialog.get(), [&] { dialog->items().setChecked(4, false); });
        if (value == 8)
            QTimer::singleShot(0, dialog->bnCancelImport, &QPushButton::click);
    });
    dialog->bnImport->click();

    EXPECT_EQ(entriesBelowVcl(), (QStringList{"P1", "P2", "P3", "P4", "P6", "P7", "P8"}));
    EXPECT_TRUE(dialog->DoCancel);
    // The bar is filled to 30 after the stop although only eight files were reached.
    EXPECT_EQ(dialog->pb->value(), 30);
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{"Es wurden 7 Projekte ( Alle Framework-Typen ) importiert!"});
    EXPECT_TRUE(dialog->bnImport->isEnabled());
}

TEST_F(ImportDialogTest, ClosingWhileTheRunGoesOnCancelsItAndClosesAfterwards)
{
    auto dialog = dialogFor(numbered(20));
    dialog->ckNoDlg->setChecked(true);
    dialog->show();
    // Closing after the third file stops the run there. The dialog closes only once the run has
    // ended, with a rejected result.
    QObject::connect(dialog->pb, &QProgressBar::valueChanged, dialog.get(), [&](int value) {
        if (value == 3)
            QTimer::singleShot(0, dialog.get(), &QWidget::close);
    });
    dialog->bnImport->click();
    EXPECT_EQ(entriesBelowVcl(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(ImportDialogTest, WithoutReceivingNodeNothingIsImported)
{
    auto dialog = dialogFor({Generations + "xe2/Orders.dpr"});
    // Without a target node the import shows a message and makes no undo command.
    dialog->TN = nullptr;
    dialog->bnImport->click();
    EXPECT_EQ(fake.dialogs().shownTexts,
              QStringList{"Selektieren Sie zunächst einen Knoten in einer der Projektlisten."});
    EXPECT_EQ(document->undoStack()->count(), 0);
}

TEST_F(ImportDialogTest, EnglishCaptionsAndAGermanFilterInTheMessage)
{
    EnglishTexts english;
    auto dialog = dialogFor({Generations + "xe2/Orders.dpr"});
    EXPECT_EQ(dialog->bnSelAll->text(), "&Select all");
    EXPECT_EQ(dialog->bnUselAll->text(), "&Unselect all");
    EXPECT_EQ(dialog->bnImport->text(), "&Import");
    EXPECT_EQ(dialog->bnClose->text(), "C&lose");
    EXPECT_EQ(dialog->bnHelp->text(), "&Help");
    EXPECT_EQ(dialog->bnCancelImport->text(), "&Cancel");
    EXPECT_EQ(dialog->ckNoDlg->text(), "Import projects without dialog-prompt");
    EXPECT_EQ(dialog->lbProjects->text(), "Projects");
    const QStringList shown{"All framework-types", "Only VCL", "Only FMX", "Only LCL"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog->cbProTypes->itemText(i), shown[i]);
    dialog->cbProTypes->setCurrentIndex(1);
    dialog->ckNoDlg->setChecked(true);
    dialog->bnImport->click();
    // The message keeps the German filter name "Nur VCL" while the combo box shows "Only VCL".
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{"1 projects ( Nur VCL ) imported!"});
}

TEST_F(ImportDialogTest, WithoutDialogAnEntryIsPreparedAsTheEntryDialogPreparesIt)
{
    EntryDialogs dialogs(ides, &owner);
    const IdeNameLists names = IdeNamesOf(ides);
    // The files cover several IDE generations, Lazarus projects, a group and a file that does not
    // exist. For each, the entry made without a dialog must match what the entry dialog would
    // show.
    for (const char *file : {"xe2/Orders.dproj", "fmx/Viewer.dpr", "fmxnone/Gallery.dproj", "lowernone/Convert.dproj",
                             "delphi7/Inventory.dpr", "lazarus2/photos.lpr", "lazarus09/notes.lpr",
                             "athens/Dashboard.dproj", "group/Suite.groupproj", "fehlt/Weg.dproj"}) {
        SCOPED_TRACE(file);
        const QString path = Generations + QLatin1String(file);
        const ProjectEntryValues shown = dialogs.prepare({path, QStringLiteral("X"), false});
        const ProjectEntryValues prepared = PreparedEntry(path, names);
        EXPECT_EQ(prepared.projectFile, shown.projectFile);
        EXPECT_EQ(prepared.name, shown.name);
        EXPECT_EQ(prepared.framework, shown.framework);
        EXPECT_EQ(prepared.devVersion, shown.devVersion);
        EXPECT_EQ(prepared.note, shown.note);
        // The pictures are compared for presence first, then pixel by pixel in one format, so
        // equal images stored in different formats still match.
        EXPECT_EQ(prepared.picture.isNull(), shown.picture.isNull());
        if (!shown.picture.isNull()) {
            EXPECT_EQ(prepared.picture.convertToFormat(QImage::Format_ARGB32),
                      shown.picture.convertToFormat(QImage::Format_ARGB32));
        }
    }
}
