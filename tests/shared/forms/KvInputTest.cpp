/*
 * Checks the TkvInput dialog and the functions InputDialog, InputDialogInfo and InputDialogEx that
 * show it modally. whenShown must be called before the modal function: its zero-delay timer fires
 * inside the modal loop, finds the active TkvInput and acts on it as a user would. The fixture
 * roots a FakePlatform in a temporary folder; the fake records shell calls and supplies dialog
 * answers and clipboard text. It also copies inputUnit and writes the copy back in TearDown,
 * because tests change InputInitialDir.
 */
#include "shared/forms/KvInput.h"

#include "platform/fakes/FakePlatform.h"
#include "shared/ThemeColours.h"
#include "shared/ToolsUnit.h"
#include "shared/forms/HeadPanel.h"
#include "shared/forms/WinPos.h"

#include "tests/EnglishTexts.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// Runs `act` on the input dialog once its modal loop runs, as a user would act on it. A dialog
// that `act` leaves open is cancelled so the test cannot hang.
void whenShown(std::function<void(TkvInput &)> act)
{
    // The zero timer only fires once an event loop runs, which is the modal loop the function
    // about to be called starts.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<TkvInput *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no input dialog is shown";
            // With no input dialog active, any open TkvInput is rejected so the pending modal call
            // returns.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *input = qobject_cast<TkvInput *>(widget))
                    input->reject();
            return;
        }
        act(*dialog);
        // A dialog still visible after act is rejected so InputDialog returns.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

void type(TkvInput &dialog, const QString &text)
{
    // Keys go to the combo box's line edit, where typing happens.
    QTest::keyClicks(dialog.edInput->lineEdit(), text);
}

class KvInput : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    // Copied when the fixture is built, before the test body changes any input setting.
    InputUnitValues saved = inputUnit();

    void TearDown() override { inputUnit() = saved; }
};

} // namespace

TEST_F(KvInput, TypedTextComesBackWithOk)
{
    QString text = QStringLiteral("Alt");
    whenShown([](TkvInput &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Rubrik"));
        EXPECT_EQ(dialog.lbPrompt->text(), QStringLiteral("Name der Rubrik:"));
        EXPECT_EQ(dialog.edInput->currentText(), QStringLiteral("Alt"));
        // The existing text starts selected, so the typed keys replace "Alt" entirely.
        type(dialog, QStringLiteral("Projekte 2024")); // the shown text is selected, typing replaces it
        dialog.bnOK->click();
    });
    // True on OK, and the typed text is written back into text.
    EXPECT_TRUE(InputDialog(QStringLiteral("Neue Rubrik"), QStringLiteral("Name der Rubrik:"), text, false));
    EXPECT_EQ(text, QStringLiteral("Projekte 2024"));
}

TEST_F(KvInput, EnterConfirmsAndEscapeCancels)
{
    QString text = QStringLiteral("Alt");
    whenShown([](TkvInput &dialog) {
        type(dialog, QStringLiteral("Neu"));
        QTest::keyClick(dialog.edInput->lineEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(InputDialog(QStringLiteral("Titel"), QStringLiteral("Eingabe"), text, true));
    EXPECT_EQ(text, QStringLiteral("Neu"));
}

TEST_F(KvInput, CancelLeavesTheTextAndOkWithoutChangeKeepsIt)
{
    struct Case {
        const char *name;
        std::function<void(TkvInput &)> act;
        bool result;
        QString text;
    };
    // Cancel button and Escape both return false and leave "Alt" even after typing; OK without
    // typing returns true and keeps "Alt".
    const Case cases[] = {
        {"Cancel button",
         [](TkvInput &d) {
             type(d, QStringLiteral("verworfen"));
             d.bnESC->click();
         },
         false, QStringLiteral("Alt")},
        {"Escape key",
         [](TkvInput &d) {
             type(d, QStringLiteral("verworfen"));
             QTest::keyClick(d.edInput->lineEdit(), Qt::Key_Escape);
         },
         false, QStringLiteral("Alt")},
        {"OK unchanged", [](TkvInput &d) { d.bnOK->click(); }, true, QStringLiteral("Alt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = QStringLiteral("Alt");
        whenShown(c.act);
        EXPECT_EQ(InputDialog(QStringLiteral("Titel"), QStringLiteral("Eingabe"), text, false), c.result);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(KvInput, GermanAndEnglishTexts)
{
    struct Case {
        const char *language;
        QString cancel;
        QString help;
    };
    // Only "EN" in upper case gives English texts; "en" gets the German ones.
    const Case cases[] = {{"DE", QStringLiteral("&Abbrechen"), QStringLiteral("?  &Hilfe")},
                          {"EN", QStringLiteral("&Cancel"), QStringLiteral("&Help")},
                          {"en", QStringLiteral("&Abbrechen"), QStringLiteral("?  &Hilfe")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        applyUiLanguage(QString::fromLatin1(c.language));
        TkvInput dialog;
        // The language goes back to "DE" right after the dialog is built, so later cases start
        // from German. The texts checked are the ones set at construction.
        applyUiLanguage(QStringLiteral("DE"));
        EXPECT_EQ(dialog.bnESC->text(), c.cancel);
        EXPECT_EQ(dialog.bnHelp->text(), c.help);
        EXPECT_EQ(dialog.bnOK->text(), QStringLiteral("&OK"));
        EXPECT_EQ(dialog.lbInput->text(), QStringLiteral("Text:"));
        EXPECT_EQ(dialog.bnDir->text(), QStringLiteral("..."));
        // The popup menu's entries are German in every case.
        EXPECT_EQ(dialog.Einfgen1->text(), QStringLiteral("Einfügen"));
        EXPECT_EQ(dialog.AlleListeneintrgelschen1->text(), QStringLiteral("Alle Listeneinträge löschen"));
        EXPECT_EQ(dialog.AktuellenListeneintraglschen1->text(), QStringLiteral("Aktuellen Listeneintrag löschen"));
    }

    EnglishTexts english;
    QString text;
    // Under EnglishTexts the title passed in is shown unchanged while the button turns English.
    whenShown([](TkvInput &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Gruppe"));
        EXPECT_EQ(dialog.bnESC->text(), QStringLiteral("&Cancel"));
        dialog.bnESC->click();
    });
    EXPECT_FALSE(InputDialog(QStringLiteral("Neue Gruppe"), QStringLiteral("Name:"), text, false));
}

TEST_F(KvInput, HeadPanelPictureAndColours)
{
    // The value is laid out as 0x00BBGGRR: 16051942 is 0xF4EEE6, giving red 0xE6 = 230, green 0xEE
    // = 238 and blue 0xF4 = 244. 0x0000FF is therefore pure red.
    EXPECT_EQ(ColorFromTColor(16051942), QColor(230, 238, 244));
    EXPECT_EQ(ColorFromTColor(14811135), QColor(255, 255, 225));
    EXPECT_EQ(ColorFromTColor(0x0000FF), QColor(Qt::red));

    TkvInput dialog;
    EXPECT_EQ(dialog.lbPrompt->parentWidget()->palette().color(QPalette::Window), QColor(230, 238, 244));
    EXPECT_EQ(dialog.Image1->parentWidget(), dialog.lbPrompt->parentWidget());
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    EXPECT_GE(dialog.Image1->width(), 24);
    EXPECT_EQ(dialog.lbMoreInfo->palette().color(QPalette::WindowText), themeColour(ThemeColour::AlertText));
    EXPECT_EQ(dialog.lbPrompt->font(), QApplication::font());
    EXPECT_EQ(dialog.edInput->font(), QApplication::font());
    EXPECT_TRUE(dialog.lbPrompt->wordWrap());
    EXPECT_TRUE(dialog.edInput->isEditable());
    EXPECT_EQ(dialog.edInput->count(), 0);
}

TEST_F(KvInput, WithoutDirButtonTheDialogIsNarrower)
{
    int widthWithButton = 0;
    int fieldWidthWithButton = 0;
    QString text;
    // Captured by reference so the second dialog can compare against the first one's sizes.
    whenShown([&](TkvInput &dialog) {
        EXPECT_TRUE(dialog.bnDir->isVisible());
        widthWithButton = dialog.width();
        fieldWidthWithButton = dialog.edInput->width();
        dialog.bnESC->click();
    });
    InputDialog(QStringLiteral("Titel"), QStringLiteral("Eingabe"), text, true);

    whenShown([&](TkvInput &dialog) {
        EXPECT_FALSE(dialog.bnDir->isVisible());
        // Hiding the folder button narrows the dialog by the button's width plus 10 px, while the
        // field keeps its width.
        EXPECT_EQ(dialog.width(), widthWithButton - (dialog.bnDir->width() + 10));
        EXPECT_EQ(dialog.edInput->width(), fieldWidthWithButton);
        dialog.bnESC->click();
    });
    InputDialog(QStringLiteral("Titel"), QStringLiteral("Eingabe"), text, false);
    // Shows the first callback ran; without it both widths would stay 0.
    EXPECT_GT(widthWithButton, 0);
}

TEST_F(KvInput, HelpButtonOnlyWithATopicAndItOpensTheHelp)
{
    toolsUnit().HelpFileName = QStringLiteral("/opt/quarn/QuarnManager.help");
    // The Windows help viewer lies beside the program.
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    QFile viewer(dir.filePath(QStringLiteral("bin/Pagewise.exe")));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.close();
    QString text = QStringLiteral("Alt");
    // InputDialogInfo passes no help topic, so no help button is shown.
    whenShown([](TkvInput &dialog) {
        EXPECT_FALSE(dialog.bnHelp->isVisible());
        dialog.bnOK->click();
    });
    EXPECT_TRUE(
        InputDialogInfo(QStringLiteral("Titel"), QStringLiteral("Eingabe"), QStringLiteral("Hinweis"), false, text));

    whenShown([](TkvInput &dialog) {
        EXPECT_TRUE(dialog.bnHelp->isVisible());
        EXPECT_EQ(dialog.lbMoreInfo->text(), QStringLiteral("Hinweis"));
        type(dialog, QStringLiteral("verworfen"));
        // Help closes the dialog as cancelled, leaving "Alt". It launches the help viewer through
        // the shell with the quoted help file and topic as parameters.
        dialog.bnHelp->click();
    });
    // The arguments are title, prompt, extra info, picker mode, help topic, folder-button flag and
    // the text.
    EXPECT_FALSE(InputDialogEx(QStringLiteral("Titel"), QStringLiteral("Eingabe"), QStringLiteral("Hinweis"), QString(),
                               QStringLiteral("Optionen.htm"), false, text));
    EXPECT_EQ(text, QStringLiteral("Alt"));
    ASSERT_EQ(fake.shell().calls.size(), 1);
    EXPECT_TRUE(fake.shell().calls[0].file.endsWith(QStringLiteral("Pagewise.exe")));
    EXPECT_EQ(fake.shell().calls[0].parameters, QStringLiteral("\"/opt/quarn/QuarnManager.help\" \"Optionen.htm\""));
}

TEST_F(KvInput, DirButtonPicksAFileOrAFolder)
{
    const QString chosenFile = dir.filePath(QStringLiteral("Seite.htm"));
    const QString chosenFolder = dir.filePath(QStringLiteral("www"));
    struct Case {
        const char *name;
        QString mode;
        QString initialDir;
        QString expectedStart;
        bool answered;
        QString expectedText;
        QString shownTitle;
    };
    // Mode "file" takes its answer from the file queue; any other mode uses the folder picker,
    // titled "Homepage-Ordner". The start folder is InputInitialDir when that folder exists and
    // empty otherwise. A cancelled pick keeps "Alt", yet OK still returns true.
    const Case cases[] = {
        {"file, initial folder exists", QStringLiteral("file"), dir.path(), dir.path(), true, chosenFile, QString()},
        {"file, initial folder missing", QStringLiteral("file"), dir.filePath(QStringLiteral("gone")), QString(), true,
         chosenFile, QString()},
        {"file, cancelled", QStringLiteral("file"), QString(), QString(), false, QStringLiteral("Alt"), QString()},
        {"folder", QString(), dir.path(), dir.path(), true, chosenFolder, QStringLiteral("Homepage-Ordner")},
        {"folder, cancelled", QStringLiteral("dir"), QString(), QString(), false, QStringLiteral("Alt"),
         QStringLiteral("Homepage-Ordner")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        inputUnit().InputInitialDir = c.initialDir;
        // Cleared per case so exactly this case's one shown text is compared.
        fake.dialogs().shownTexts.clear();
        if (c.answered) {
            if (c.mode == QLatin1String("file"))
                fake.dialogs().fileAnswers.enqueue(chosenFile);
            else
                fake.dialogs().folderAnswers.enqueue(chosenFolder);
        }
        QString text = QStringLiteral("Alt");
        whenShown([&c](TkvInput &dialog) {
            EXPECT_EQ(dialog.fileDialogFolder(), c.expectedStart);
            dialog.bnDir->click();
            dialog.bnOK->click();
        });
        EXPECT_TRUE(InputDialogEx(QStringLiteral("Titel"), QStringLiteral("Eingabe"), QString(), c.mode, QString(),
                                  true, text));
        EXPECT_EQ(text, c.expectedText);
        EXPECT_EQ(fake.dialogs().shownTexts, QStringList{c.shownTitle});
    }
}

TEST_F(KvInput, PasteTakesTheClipboardText)
{
    TkvInput dialog;
    dialog.edInput->setEditText(QStringLiteral("Alt"));
    dialog.Einfgen1->trigger();
    // An empty clipboard leaves the field as it was.
    EXPECT_EQ(dialog.edInput->currentText(), QStringLiteral("Alt")); // empty clipboard: no change

    fake.clipboard().setText(QStringLiteral("C:\\Projekte\\Demo"));
    dialog.Einfgen1->trigger();
    EXPECT_EQ(dialog.edInput->currentText(), QStringLiteral("C:\\Projekte\\Demo"));
}

TEST_F(KvInput, ClickOnTheLabelOpensTheMenuBelowIt)
{
    TkvInput dialog;
    dialog.show();
    ASSERT_FALSE(dialog.PopupMenu1->isVisible());
    QTest::mouseClick(dialog.lbInput, Qt::LeftButton);
    ASSERT_TRUE(dialog.PopupMenu1->isVisible());
    const QPoint labelBottomLeft = dialog.lbInput->mapToGlobal(dialog.lbInput->rect().bottomLeft());
    // The menu opens 2 px below the label's bottom-left corner.
    EXPECT_EQ(dialog.PopupMenu1->pos(), labelBottomLeft + QPoint(0, 2));
    dialog.PopupMenu1->hide();

    QList<QAction *> items = dialog.PopupMenu1->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], dialog.Einfgen1);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], dialog.AlleListeneintrgelschen1);
    EXPECT_EQ(items[3], dialog.AktuellenListeneintraglschen1);
}

TEST_F(KvInput, ListItemsAreDeleted)
{
    TkvInput dialog;
    dialog.edInput->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});

    dialog.edInput->setCurrentIndex(1);
    dialog.AktuellenListeneintraglschen1->trigger();
    EXPECT_EQ(dialog.edInput->count(), 2);
    EXPECT_EQ(dialog.edInput->findText(QStringLiteral("zwei")), -1);

    dialog.edInput->setCurrentIndex(0);
    // Typed text sets no current entry, so "delete current" removes nothing.
    dialog.edInput->setEditText(QStringLiteral("getippt")); // typed text chooses no entry
    dialog.AktuellenListeneintraglschen1->trigger();
    EXPECT_EQ(dialog.edInput->count(), 2);

    dialog.AlleListeneintrgelschen1->trigger();
    EXPECT_EQ(dialog.edInput->count(), 0);
    // Deleting all entries empties the list but keeps the typed text.
    EXPECT_EQ(dialog.edInput->currentText(), QStringLiteral("getippt"));

    dialog.AktuellenListeneintraglschen1->trigger(); // nothing chosen in an empty list
    EXPECT_EQ(dialog.edInput->count(), 0);
}

TEST_F(KvInput, DialogNearTheTopMovesDown)
{
    struct Case {
        const char *name;
        QRect mainWindow;
        int shift;
    };
    // The dialog is centred on the main window; a flat main window at the top puts it at or above 50.
    const Case cases[] = {{"near the top", QRect(0, 0, 700, 60), 100}, {"lower", QRect(0, 250, 700, 300), 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        main.setGeometry(c.mainWindow);
        main.show();
        QString text;
        whenShown([&](TkvInput &dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            // The centred position is worked out from the dialog's actual frame size, so the check
            // holds for any dialog height.
            const int centred = CentredTopLeft(dialog.frameGeometry().size(), main.frameGeometry()).y();
            if (c.shift)
                ASSERT_LE(centred, 50);
            else
                ASSERT_GT(centred, 50);
            EXPECT_NEAR(dialog.pos().y(), centred + c.shift, 4); // frame borders may differ at show time
            dialog.bnESC->click();
        });
        InputDialog(QStringLiteral("Titel"), QStringLiteral("Eingabe"), text, false);
    }
}
