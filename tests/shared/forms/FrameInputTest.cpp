/*
 * Checks the TFrameInput dialog: German texts by default and English ones while EnglishTexts is
 * alive, its look, a field that keeps the cursor where it is when entered, and the result and text
 * a caller reads after exec. One dialog is built per case.
 */
#include "shared/forms/FrameInput.h"

#include "shared/forms/KvInput.h"

#include "tests/EnglishTexts.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <QTest>
#include <QTimer>

TEST(FrameInput, GermanTextsAndLook)
{
    // The English program shows it in English: no German word is left in an English window.
    {
        // EnglishTexts lives only inside this block, so the dialog made after it is German again.
        EnglishTexts english;
        TFrameInput dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit..."));
        EXPECT_EQ(dialog.lbInput->text(), QStringLiteral("&Input:"));
        EXPECT_EQ(dialog.bnCancel->text(), QStringLiteral("&Cancel"));
    }
    TFrameInput dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bearbeiten..."));
    EXPECT_EQ(dialog.lbInput->text(), QStringLiteral("&Eingabe:"));
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.bnCancel->text(), QStringLiteral("&Abbrechen"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog.lbPrompt->wordWrap());
    // The prompt's parent panel is painted in a pale yellow.
    EXPECT_EQ(dialog.lbPrompt->parentWidget()->palette().color(QPalette::Window), QColor(255, 255, 225));
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
}

TEST(FrameInput, EnteringTheFieldKeepsTheTextUnselected)
{
    // Baseline: an ordinary QLineEdit selects all its text when entered by Tab, so the check on
    // edInput below is meaningful.
    QLineEdit plain(QStringLiteral("Unit1.pas"));
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&plain, &tabIn);
    ASSERT_TRUE(plain.hasSelectedText()); // what a plain line edit does

    TFrameInput dialog;
    dialog.edInput->setText(QStringLiteral("Unit1.pas"));
    dialog.edInput->setCursorPosition(4);
    QApplication::sendEvent(dialog.edInput, &tabIn);
    EXPECT_FALSE(dialog.edInput->hasSelectedText());
    EXPECT_EQ(dialog.edInput->cursorPosition(), 4);
}

TEST(FrameInput, CallerReadsTheEditedTextAfterOk)
{
    struct Case {
        const char *name;
        bool confirm;
        int result;
    };
    for (const Case &c : {Case{"OK", true, QDialog::Accepted}, Case{"Cancel", false, QDialog::Rejected}}) {
        SCOPED_TRACE(c.name);
        TFrameInput dialog;
        dialog.setWindowTitle(QStringLiteral("Umbenennen"));
        dialog.lbPrompt->setText(QStringLiteral("Neuer Name:"));
        dialog.edInput->setText(QStringLiteral("Unit1.pas"));
        // A zero-delay timer runs once exec's modal loop is going. It checks the dialog is centred
        // on the screen within 4 px, replaces the text, and clicks OK or Cancel.
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            const QRect screen = dialog.screen()->availableGeometry();
            EXPECT_NEAR(dialog.frameGeometry().center().x(), screen.center().x(), 4);
            EXPECT_NEAR(dialog.frameGeometry().center().y(), screen.center().y(), 4);
            dialog.edInput->selectAll();
            QTest::keyClicks(dialog.edInput, QStringLiteral("Main.pas"));
            (c.confirm ? dialog.BitBtn1 : dialog.bnCancel)->click();
        });
        EXPECT_EQ(dialog.exec(), c.result);
        // The field keeps the typed text even after Cancel; callers tell the cases apart by the
        // value exec returns.
        EXPECT_EQ(dialog.edInput->text(), QStringLiteral("Main.pas"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Umbenennen"));
    }
}
