/*
 * Exercises the entry information page. The tests cover what it shows for an entry, for a heading
 * and for no node, which IDE picture it picks, which documentation links it shows and how clicks
 * on them reach the fake shell, the note's context menu, the two signal buttons and its German and
 * English texts. Entries and files come from the EntryFolderFixture base through touch, path,
 * addEntry and heading. SetUp builds a fresh page with German and a fixed current IDE, and
 * TearDown restores the program values saved when the fixture was made.
 */
#include "../EntryFolder.h"

#include "catalogue/forms/EntryInfoPage.h"
#include "tests/EnglishTexts.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/EntryInfo.h"
#include "ide/forms/IdeMenus.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "shared/ThemeColours.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace
{

// A page on the fake platform, with IDE menus that know the 28 Delphi names, and a catalogue with
// one heading.
class EntryInfoPageTest : public EntryFolderFixture
{
protected:
    // The fake platform records shell and clipboard calls, so the tests can check what a click or
    // menu item did.
    FakePlatform fake{dir.path()};
    // owner is declared before page, so page is destroyed first. The menus are deleted with owner
    // as their Qt parent, so they outlive the page that refers to them.
    QWidget owner;
    IdeMenus *menus = nullptr;
    std::unique_ptr<EntryInfoPage> page;
    // This is captured when the fixture is made, before SetUp changes the current IDE and the
    // language.
    ProgramValues savedValues = program();

    void SetUp() override
    {
        program().CurrentIDE = QStringLiteral("Delphi 11 Alexandria");
        program().UILanguage = QStringLiteral("DE");
        menus = new IdeMenus(&owner);
        menus->build({}, {});
        // The page is made after the language is set, because it takes its texts when it is
        // constructed.
        page = std::make_unique<EntryInfoPage>(*menus);
        page->resize(380, 520);
    }
    void TearDown() override { program() = savedValues; }

    QAction *menuItem(const QString &text) const
    {
        // The match is on the exact action text, and nullptr is returned when no item has it.
        for (QAction *action : page->popInfo->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    void selectNote(int from, int to)
    {
        // Positions count the note as the memo shows it, with one character for a line break.
        // Selecting 0 to 10 in "Siehe\nhttp…" takes "Siehe", the break and "http".
        QTextCursor cursor(page->mPInfo->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        page->mPInfo->setTextCursor(cursor);
    }

    void saveShot(const char *name)
    {
        page->show();
        QCoreApplication::processEvents(); // lets the memos settle their scroll bars
        QDir().mkpath(QStringLiteral("/tmp/infopage-shots"));
        page->grab().save(QStringLiteral("/tmp/infopage-shots/%1.png").arg(QLatin1String(name)));
    }

    // isHidden reports the widget's own state even while the page is not on screen, where
    // isVisible would be false.
    bool shown(QWidget *widget) const { return !widget->isHidden(); }
    QLabel *icon(const char *name) const { return page->findChild<QLabel *>(QLatin1String(name)); }
};

} // namespace

TEST_F(EntryInfoPageTest, ShowsAnEntryAndClearsItForAHeading)
{
    touch(QStringLiteral("Billing/Billing.dproj"));
    touch(QStringLiteral("Billing/DOCU/PDF/Billing_DOC.pdf"));
    const CatalogueNode *entry =
        addEntry(QStringLiteral("Billing"), path(QStringLiteral("Billing/Billing.dproj")), QStringLiteral("Delphi 7"),
                 QStringLiteral("VCL"), QStringLiteral("Erste Zeile\r\nhttp://example.org"));

    // The page returns what it found about the node, so callers can act without reading the
    // widgets.
    const EntryInfo info = page->showNode(entry, QStringLiteral("TVProj"));
    EXPECT_EQ(info.warningPicture, 17);
    EXPECT_EQ(page->lbProjName->text(), QStringLiteral("Billing"));
    EXPECT_EQ(page->lbDelphiVer2->text(), QStringLiteral("Delphi 7"));
    EXPECT_FALSE(page->lbDate->text().isEmpty());
    // The second line of the facts memo names the development version.
    EXPECT_EQ(page->mPData->toPlainText().split(QLatin1Char('\n')).value(1),
              QStringLiteral("Entwickelt mit: \tDelphi 7"));
    // The stored CRLF is shown as a single line break.
    EXPECT_EQ(page->mPInfo->toPlainText(), QStringLiteral("Erste Zeile\nhttp://example.org"));
    EXPECT_EQ(page->pb1->property("tag").toInt(), 6);
    EXPECT_TRUE(shown(page->pb1));
    EXPECT_FALSE(shown(page->imgDev));
    EXPECT_NE(page->mPData->palette().color(QPalette::Text), QColor(Qt::red));
    // Only the PDF exists: its link and icon, no caption.
    EXPECT_TRUE(shown(page->lbPdf));
    EXPECT_TRUE(shown(icon("imgPdf")));
    EXPECT_EQ(icon("imgPdf")->toolTip(), path(QStringLiteral("Billing/DOCU/PDF/Billing_DOC.pdf")));
    EXPECT_FALSE(shown(page->lbHtml));
    EXPECT_FALSE(shown(page->lbFolio));
    EXPECT_FALSE(shown(page->lbSrc));
    saveShot("delphi-entry");

    // No selected node: only the date goes.
    const EntryInfo none = page->showNode(nullptr, QStringLiteral("TVProj"));
    EXPECT_FALSE(none.hasNode);
    EXPECT_TRUE(page->lbDate->text().isEmpty());
    // A null node clears only the date label; the name from before stays.
    EXPECT_EQ(page->lbProjName->text(), QStringLiteral("Billing"));

    const EntryInfo headingInfo = page->showNode(heading, QStringLiteral("TVProj"));
    EXPECT_FALSE(headingInfo.isEntry);
    EXPECT_TRUE(page->lbProjName->text().isEmpty());
    EXPECT_TRUE(page->lbDelphiVer2->text().isEmpty());
    EXPECT_TRUE(page->lbDate->text().isEmpty());
    EXPECT_TRUE(page->mPData->toPlainText().isEmpty());
    EXPECT_TRUE(page->mPInfo->toPlainText().isEmpty());
    // A tag of -1 means pb1 draws no picture.
    EXPECT_EQ(page->pb1->property("tag").toInt(), -1);
    EXPECT_FALSE(shown(page->lbPdf));
    EXPECT_FALSE(shown(icon("imgPdf")));
}

TEST_F(EntryInfoPageTest, IdePicturesAndMissingFile)
{
    const CatalogueNode *lazarus = addEntry(QStringLiteral("Old"), path(QStringLiteral("Old.lpr")),
                                            QStringLiteral("Lazarus 0.9.4"), QStringLiteral("LCL"));
    page->showNode(lazarus, QStringLiteral("TVProj2"));
    EXPECT_TRUE(shown(page->imgDev));
    EXPECT_FALSE(shown(page->pb1));
    EXPECT_EQ(page->pb1->property("tag").toInt(), -1);
    EXPECT_EQ(page->imgDev->toolTip(), QStringLiteral("Lazarus 0.9.4"));
    EXPECT_FALSE(page->imgDev->pixmap().isNull());
    // Old.lpr does not exist: the facts in the theme's red
    EXPECT_EQ(page->mPData->palette().color(QPalette::Text), themeColour(ThemeColour::AlertText));
    EXPECT_TRUE(page->lbDate->text().isEmpty());
    saveShot("lazarus-missing");

    // Back to Delphi: pb1 draws the picture of its tag, and nothing for -1.
    const CatalogueNode *delphi = addEntry(QStringLiteral("New"), path(QStringLiteral("New.dproj")),
                                           QStringLiteral("Delphi 12 Athens"), QStringLiteral("FMX"));
    page->showNode(delphi, QStringLiteral("TVProj"));
    EXPECT_FALSE(shown(page->imgDev));
    EXPECT_TRUE(shown(page->pb1));
    EXPECT_EQ(page->pb1->property("tag").toInt(), 27);
    const QImage drawn = page->pb1->grab().toImage();
    // Changing only the tag changes what pb1 draws, which shows that the picture follows the tag.
    page->pb1->setProperty("tag", -1);
    EXPECT_NE(page->pb1->grab().toImage(), drawn);

    // An IDE the list does not know leaves no picture of the previous entry behind.
    const CatalogueNode *unknown = addEntry(QStringLiteral("Odd"), path(QStringLiteral("Odd.dproj")),
                                            QStringLiteral("Delphi 99"), QStringLiteral("VCL"));
    // The known entry is shown first, so pb1 holds a picture that the unknown version must clear.
    page->showNode(delphi, QStringLiteral("TVProj"));
    page->showNode(unknown, QStringLiteral("TVProj"));
    EXPECT_EQ(page->pb1->property("tag").toInt(), -1);
    EXPECT_FALSE(shown(page->pb1));
}

TEST_F(EntryInfoPageTest, DocumentationLinksOpenThroughTheShell)
{
    for (const char *file : {"App/DOCU/HTML/index.htm", "App/DOCU/FOLIO/App_DOC.Folio", "App/DOCU/PDF/App_DOC.pdf"})
        touch(QString::fromUtf8(file));
    touch(QStringLiteral("App/App.dpr"));
    page->showNode(addEntry(QStringLiteral("App"), path(QStringLiteral("App/App.dpr")),
                            QStringLiteral("Delphi 11 Alexandria"), QStringLiteral("VCL")),
                   QStringLiteral("TVProj"));
    EXPECT_TRUE(shown(page->lbSrc));
    EXPECT_TRUE(shown(page->lbHtml));
    EXPECT_TRUE(shown(page->lbFolio));
    EXPECT_TRUE(shown(page->lbPdf));
    saveShot("documentation");

    const QString html = path(QStringLiteral("App/DOCU/HTML/index.htm"));
    const QString folio = path(QStringLiteral("App/DOCU/FOLIO/App_DOC.Folio"));
    const QString pdf = path(QStringLiteral("App/DOCU/PDF/App_DOC.pdf"));
    const FakeShell::Call openHtml{QStringLiteral("open"), html, {}, {}};
    const FakeShell::Call openFolio{
        QStringLiteral("open"), QStringLiteral("Pagewise.exe"), '"' + folio + QStringLiteral("\" index.htm"), {}};
    // The PDF path is passed in quotes, while the HTML file is passed as it is.
    const FakeShell::Call openPdf{QStringLiteral("open"), '"' + pdf + '"', {}, {}};
    const struct {
        QWidget *clicked;
        FakeShell::Call call;
    } cases[] = {
        {page->lbHtml, openHtml},      {icon("imgHtml"), openHtml}, {page->lbFolio, openFolio},
        {icon("imgFolio"), openFolio}, {page->lbPdf, openPdf},      {icon("imgPdf"), openPdf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clicked->objectName().toStdString());
        // The recorded calls are cleared for each case, so each click must produce exactly one
        // call.
        fake.shell().calls.clear();
        QTest::mouseClick(c.clicked, Qt::LeftButton);
        EXPECT_EQ(fake.shell().calls, QList<FakeShell::Call>{c.call});
    }
}

TEST_F(EntryInfoPageTest, NoteMenuCopiesAndOpensLinks)
{
    page->showNode(addEntry(QStringLiteral("N"), path(QStringLiteral("N.dproj")), QStringLiteral("Delphi 7"),
                            QStringLiteral("VCL"),
                            QStringLiteral("Siehe\r\nhttp://example.org/doc und www.example.org")),
                   QStringLiteral("TVProj"));
    QAction *copy = menuItem(QStringLiteral("Kopieren"));
    QAction *link = menuItem(QStringLiteral("Internetlink ausführen"));
    ASSERT_TRUE(copy && link);

    copy->trigger(); // nothing selected: the whole note
    EXPECT_EQ(fake.clipboard().text(), QStringLiteral("Siehe\r\nhttp://example.org/doc und www.example.org"));
    selectNote(0, 10); // across the line break
    copy->trigger();
    // The copy gives the memo's line break back as CRLF.
    EXPECT_EQ(fake.clipboard().text(), QStringLiteral("Siehe\r\nhttp"));

    const struct {
        int from, to;
        QList<FakeShell::Call> calls;
    } links[] = {
        {6, 28, {{QStringLiteral("open"), QStringLiteral("\"http://example.org/doc\""), {}, {}}}},
        {33, 48, {{QStringLiteral("open"), QStringLiteral("\"http://www.example.org\""), {}, {}}}},
        {0, 5, {}},   // "Siehe"
        {6, 32, {}},  // an address and more
        {10, 10, {}}, // nothing selected
    };
    for (const auto &c : links) {
        SCOPED_TRACE(c.from);
        fake.shell().calls.clear();
        selectNote(c.from, c.to);
        link->trigger();
        EXPECT_EQ(fake.shell().calls, c.calls);
    }
}

TEST_F(EntryInfoPageTest, ButtonsAndEnglishTexts)
{
    // The two buttons only emit signals; the page itself runs and edits nothing.
    QSignalSpy run(page.get(), &EntryInfoPage::runProgramRequested);
    QSignalSpy edit(page.get(), &EntryInfoPage::editRequested);
    QTest::mouseClick(page->bnRunProg, Qt::LeftButton);
    QTest::mouseClick(page->bnEditInfo, Qt::LeftButton);
    EXPECT_EQ(run.count(), 1);
    EXPECT_EQ(edit.count(), 1);

    struct Texts {
        const char *runProg, *runProgHint, *src, *dateHint, *projectName;
    };
    const Texts german{"Starte &EXE", "Startet zugehörige Programm-Exe-Datei", "Programm-Dokumentation",
                       "Datum der Projektdatei (.dproj /.lpi or .dpr/lpr)   ", "Projekt-Name: \tP"};
    const Texts english{"Start &Exe", "Start Exe-Program", "Program documentation",
                        "Date of the project file (.dproj /.lpi or .dpr/lpr)", "Project name: \tP"};
    const CatalogueNode *node = addEntry(QStringLiteral("P"), path(QStringLiteral("P.dproj")),
                                         QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
    for (const auto &[isEnglish, texts] : {std::pair{false, german}, std::pair{true, english}}) {
        SCOPED_TRACE(isEnglish);
        // The page takes its texts when it is made.
        page = inLanguage(isEnglish, [this] { return std::make_unique<EntryInfoPage>(*menus); });
        // The language is active only while showNode runs and is set back to German before the
        // checks. The checked texts therefore show what the constructor and showNode wrote.
        applyUiLanguage(isEnglish ? QStringLiteral("EN") : QStringLiteral("DE"));
        page->showNode(node, QStringLiteral("TVProj"));
        applyUiLanguage(QStringLiteral("DE"));
        EXPECT_EQ(page->bnRunProg->text(), QString::fromUtf8(texts.runProg));
        EXPECT_EQ(page->bnRunProg->toolTip(), QString::fromUtf8(texts.runProgHint));
        EXPECT_EQ(page->lbSrc->text(), QString::fromUtf8(texts.src));
        EXPECT_EQ(page->lbDate->toolTip(), QString::fromUtf8(texts.dateHint));
        // The first line of the facts memo carries the project-name label in the chosen language.
        EXPECT_EQ(page->mPData->toPlainText().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(texts.projectName));
    }
    saveShot("english");
}
