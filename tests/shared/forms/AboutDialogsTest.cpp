/*
 * Builds the About, MoreInfo and Info dialogs for real and checks their texts, sizes and
 * behaviour. The dialogs are in German by default, and in English through applyUiLanguage or
 * EnglishTexts. Tests that change program() or appColors() hold a ValuesGuard, so the values
 * return to what they were. MoreInfo's folder action is observed through FakePlatform's record of
 * shell calls. saveShot stores a dialog as a picture only when QUARN_SHOTS_DIR is set, so ordinary
 * runs write nothing.
 */
#include "shared/forms/About.h"
#include "shared/forms/InfoMsg.h"
#include "shared/forms/MoreInfo.h"

#include "platform/fakes/FakePlatform.h"
#include "settings/Language.h"
#include "settings/ProgramValues.h"
#include "shared/AppColors.h"
#include "shared/forms/ColorModule.h"
#include "tests/EnglishTexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Keeps the program-wide values a test changes.
struct ValuesGuard {
    ValuesGuard() { ColorModule(); } // made first, so its own DPI reading does not overwrite a test's scale
    // Members are initialised before the constructor body runs, so the saved values are those from
    // before ColorModule ran, and the destructor also undoes what ColorModule changed.
    ProgramValues savedProgram = program();
    AppColorValues savedColors = appColors();
    ~ValuesGuard()
    {
        program() = savedProgram;
        appColors() = savedColors;
    }
};

// With QUARN_SHOTS_DIR set, the dialog is saved there as a picture for a person to look at.
void saveShot(QWidget &dialog, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUARN_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The layout is activated first, so the grabbed picture shows the laid-out sizes.
    dialog.layout()->activate();
    dialog.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

TEST(AboutBox, TextsFollowTheLanguageAndTheIde)
{
    struct Case {
        const char *language;
        bool slaveMode;
        const char *ide;
        const char *title, *compiled, *running;
    };
    // The German texts keep a trailing space after the colon that the English ones lack.
    const Case cases[] = {
        {"DE", false, "Delphi 12 Athens", "Info über...", "Kompiliert mit: ", "Ausgeführt in: Delphi 12 Athens"},
        {"EN", false, "Delphi 12 Athens", "Info about...", "Compiled with:", "Running in: Delphi 12 Athens"},
        // in SlaveMode the current IDE is the calling one
        {"DE", true, "Delphi 11 Alexandria", "Info über...", "Kompiliert mit: ", "Ausgeführt in: Delphi 11 Alexandria"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.ide);
        // The language is set before construction and set back right after it, so these checks
        // show that the dialog keeps the texts it was built with.
        applyUiLanguage(QLatin1String(c.language));
        Tf_About about(QString::fromUtf8(c.ide));
        applyUiLanguage(QStringLiteral("DE"));
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(about.lbCompiled->text(), QString::fromUtf8(c.compiled));
        EXPECT_EQ(about.lbCurrentDelphi->text(), QString::fromUtf8(c.running));
        EXPECT_EQ(about.ProductName->text(), QStringLiteral("Quarn Manager - Welcome page plugin 5.1"));
        // the build's day and tools, not a Windows IDE
        const QString build = about.lbBuild->text();
        EXPECT_TRUE(build.startsWith(QStringLiteral("(Build: ")) && build.endsWith(QLatin1Char(')')))
            << qPrintable(build);
        // "(Build: " is 8 characters long, so mid(8, 10) takes the dd.MM.yyyy date, which may not
        // lie after today.
        const QDate built = QDate::fromString(build.mid(8, 10), QStringLiteral("dd.MM.yyyy"));
        EXPECT_TRUE(built.isValid() && built <= QDate::currentDate()) << qPrintable(build);
        // The label ends with the running Qt library's version, as qVersion reports it.
        EXPECT_TRUE(about.lbCompiledWith->text().endsWith(QStringLiteral(", Qt ") + QLatin1String(qVersion())))
            << qPrintable(about.lbCompiledWith->text());
        EXPECT_FALSE(about.lbCompiledWith->text().contains(QStringLiteral("Delphi")));
        EXPECT_FALSE(about.Image1->pixmap().isNull());
        EXPECT_TRUE(about.OKButton->isDefault());
        saveShot(about, QStringLiteral("about-%1%2").arg(QLatin1String(c.language), c.slaveMode ? "-slave" : ""));
    }
}

TEST(AboutBox, OkCloses)
{
    Tf_About about(QStringLiteral("Delphi 12 Athens"));
    about.show();
    // A click on OK accepts the dialog and hides it.
    QTest::mouseClick(about.OKButton, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST(MoreInfo, RowsHoldKeysAndValues)
{
    ValuesGuard guard;
    // A scale of 1.0 gives the designed sizes; the guard restores the previous scale afterwards.
    appColors().DPIScale = 1.0;
    Tf_MoreInfo dialog;
    dialog.addRow(QStringLiteral("Programmdatenverzeichnis"), QStringLiteral("/home/u/.config/Quarn/"));
    dialog.addRow(QStringLiteral("Programm-Ini-Datei"), QStringLiteral("/home/u/.config/Quarn/Quarn.ini"));
    dialog.setWindowTitle(QStringLiteral("Information über Verzeichnispfade..."));

    ASSERT_EQ(dialog.ve->rowCount(), 2);
    EXPECT_EQ(dialog.ve->horizontalHeaderItem(0)->text(), QStringLiteral("Eigenschaft"));
    EXPECT_EQ(dialog.ve->horizontalHeaderItem(1)->text(), QStringLiteral("Inhalt"));
    EXPECT_EQ(dialog.ve->item(1, 0)->text(), QStringLiteral("Programm-Ini-Datei"));
    EXPECT_EQ(dialog.rowValue(1), QStringLiteral("/home/u/.config/Quarn/Quarn.ini"));
    // A row past the end gives empty text rather than failing.
    EXPECT_TRUE(dialog.rowValue(5).isEmpty());
    EXPECT_FALSE(dialog.ve->item(0, 0)->flags() & Qt::ItemIsEditable) << "property names stay as given";
    // Only the value column is editable.
    EXPECT_TRUE(dialog.ve->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(dialog.Verzeichnisanzeigen1->text(), QStringLiteral("Verzeichnis anzeigen"));
    saveShot(dialog, QStringLiteral("moreinfo"));

    // In English nothing of the window stays German.
    const EnglishTexts english;
    Tf_MoreInfo englishDialog;
    EXPECT_EQ(englishDialog.windowTitle(), "Properties (extended information)...");
    EXPECT_EQ(englishDialog.ve->horizontalHeaderItem(0)->text(), "Property");
    EXPECT_EQ(englishDialog.ve->horizontalHeaderItem(1)->text(), "Value");
    EXPECT_EQ(englishDialog.Verzeichnisanzeigen1->text(), "Show folder");
}

TEST(MoreInfo, ShowFolderOpensTheFolderOfTheRow)
{
    QTemporaryDir root;
    FakePlatform fake(root.path());
    const QString folder = root.path() + QStringLiteral("/Daten");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Quarn.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        QString value;
        QString opened; // empty: nothing is opened
    };
    // A file gives its folder with a trailing slash, and an existing folder gives itself without
    // one. A path below a missing folder gives its parent part, even though that folder does not
    // exist. A bare name opens nothing.
    const Case cases[] = {
        {folder + QStringLiteral("/Quarn.ini"), folder + QLatin1Char('/')}, // a file: its folder
        {folder, folder},                                                   // a folder: itself
        {folder + QStringLiteral("/missing/Neu.dat"), folder + QStringLiteral("/missing/")},
        {QStringLiteral("Quarn.ini"), QString()}, // no folder part
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // The calls are cleared so that each case sees only its own open request.
        fake.shell().calls.clear();
        Tf_MoreInfo dialog;
        // The first row holds another folder, so choosing the wrong row would open the wrong path.
        dialog.addRow(QStringLiteral("Erste"), QStringLiteral("/anderswo/"));
        dialog.addRow(QStringLiteral("Zweite"), c.value);
        dialog.resize(700, 300);
        dialog.show();
        // a right click on the second row makes it the one the menu acts on
        const QRect rowRect = dialog.ve->visualRect(dialog.ve->model()->index(1, 1));
        emit dialog.ve->customContextMenuRequested(rowRect.center());
        EXPECT_EQ(dialog.ve->currentRow(), 1);
        // The menu opened by the request is hidden, and its action is triggered directly.
        dialog.popDir->hide();
        dialog.Verzeichnisanzeigen1->trigger();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(fake.shell().calls.isEmpty());
        } else {
            ASSERT_EQ(fake.shell().calls.size(), 1);
            EXPECT_EQ(fake.shell().calls.first().verb, QStringLiteral("open"));
            EXPECT_EQ(fake.shell().calls.first().file, c.opened);
        }
    }
}

TEST(MoreInfo, RowHeightsFollowTheScreenScale)
{
    struct Case {
        double scale;
        int rowHeight, keyColumn;
    };
    const Case cases[] = {
        {1.0, 20, 167}, // the designed sizes
        {1.5, 30, 250}, // 167 x 1.5 = 250.5, rounded to the even 250
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        // The guard lives inside the loop, so each scale starts from the saved values and returns
        // to them.
        ValuesGuard guard;
        appColors().DPIScale = c.scale;
        Tf_MoreInfo dialog;
        dialog.addRow(QStringLiteral("Ini-Datei"), QStringLiteral("/opt/quarn/quarn.ini"));
        // Row height scales with the factor: 20 at 1.0, 30 at 1.5.
        EXPECT_EQ(dialog.ve->rowHeight(0), c.rowHeight);
        // the designed width, or wider when the name would be cut
        EXPECT_EQ(dialog.ve->columnWidth(0), c.keyColumn);
        // a name longer than the designed column widens it
        dialog.addRow(QStringLiteral("Programmverzeichnis standard der Installation für alle Benutzer"),
                      QStringLiteral("nicht vorhanden"));
        EXPECT_GT(dialog.ve->columnWidth(0), c.keyColumn);
        // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so the
        // call goes through the base type.
        EXPECT_GE(dialog.ve->columnWidth(0), static_cast<QAbstractItemView *>(dialog.ve)->sizeHintForColumn(0));
        // one font at every scale: the application's
        EXPECT_EQ(dialog.lbHint->font(), QApplication::font());
        EXPECT_EQ(dialog.ve->font(), QApplication::font());
    }
}

TEST(InfoMsg, ShowsTheTextReadOnly)
{
    Tf_Info info;
    const QString text = QStringLiteral("Das Projekt wurde mit einer älteren Delphi-Version erstellt.\n\nZeile 2");
    info.mInfo->setPlainText(text);
    info.show();
    info.mInfo->setFocus();
    // Typing and Backspace must leave the text as it was set.
    QTest::keyClicks(info.mInfo, QStringLiteral("xyz"));
    QTest::keyClick(info.mInfo, Qt::Key_Backspace);
    EXPECT_EQ(info.mInfo->toPlainText(), text);
    EXPECT_TRUE(info.mInfo->isReadOnly());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Hinweis"));
    saveShot(info, QStringLiteral("info"));
    // BitBtn1 closes the dialog as accepted.
    QTest::mouseClick(info.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(info.result(), QDialog::Accepted);
}
