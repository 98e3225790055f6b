// The running-IDE finder, with the catalogue's project lists behind its project search.
#include "ide/forms/FindWin.h"
#include "catalogue/ProjectFileSearch.h"
#include "catalogue/ProjectLists.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "tests/EnglishTexts.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// Builds a visible 1024 by 768 window whose class and instance name are the same; program is its
// process file.
TopLevelWindow ideWindow(WindowHandle handle, const QString &title, const QString &className,
                         const QString &program = QString())
{
    TopLevelWindow window;
    window.handle = handle;
    window.title = title;
    window.instanceName = className;
    window.className = className;
    window.visible = true;
    window.width = 1024;
    window.height = 768;
    window.processFile = program;
    return window;
}

class FindWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // German texts are set, which the grid header checks rely on.
        program().UILanguage = QStringLiteral("DE");
        // The entries are spread over lists 0, 2, 3 and 4, so a name search has to look at every
        // list. The search for "App" is expected to find app.dproj and App.dpr but not Alpha.dproj
        // or Apple.dproj.
        addEntry(0, QStringLiteral("C:\\X\\app.dproj"));
        addEntry(0, QStringLiteral("C:\\X\\Alpha.dproj"));
        addEntry(2, QStringLiteral("D:\\Y\\App.dpr"));
        addEntry(3, QStringLiteral("/home/u/Zeta/Zeta.lpr"));
        addEntry(4, QStringLiteral("C:\\X\\Apple.dproj"));
    }

    void addEntry(int list, const QString &projectFile)
    {
        CatalogueTree &tree = lists.list(list);
        // Each entry goes under the first node of the list.
        CatalogueNode *node = tree.addChild(tree.first(), QStringLiteral("entry"), NodeKind::Entry);
        auto record = std::make_unique<TDataInfo>();
        record->ProjFile = projectFile;
        node->setData(std::move(record));
    }

    std::unique_ptr<TF_FindWin> dialogFor(const QList<TopLevelWindow> &windows)
    {
        // The dialog searches projects through ProjectFilesNamed over the fixture's lists, so its
        // results depend only on the entries added in SetUp.
        auto dialog = std::make_unique<TF_FindWin>(
            windows, [this](const QString &name) { return ProjectFilesNamed(lists, name); });
        // The dialog is shown, so column widths, the viewport and focus have real values.
        dialog->show();
        return dialog;
    }

    static QStringList listed(const QListWidget *list)
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    static QStringList titles(const QTableWidget *grid)
    {
        QStringList lines;
        // A missing title cell counts as an empty string, so an empty placeholder row still yields
        // one entry.
        for (int row = 0; row < grid->rowCount(); ++row)
            lines << (grid->item(row, 1) ? grid->item(row, 1)->text() : QString());
        return lines;
    }

    QTemporaryDir root;
    FakePlatform fake{root.path()};
    ProjectLists lists;
};

} // namespace

TEST_F(FindWinTest, ListsTheIdeWindowsSortedAndPreselectsTheFirstWithItsProjects)
{
    const auto dialog = dialogFor({
        ideWindow(7, "Zeta - Delphi 12 - Main", "bds.exe"),
        ideWindow(9, "notes", "gedit"),
        ideWindow(3, "App - Delphi 11 - MainUnit [Built]", "TAppBuilder"),
    });

    QTableWidget *grid = dialog->sgInfo;
    // The gedit window is left out, the rows are sorted by title, and the " [Built]" suffix is cut
    // off.
    EXPECT_EQ(titles(grid), (QStringList{"App - Delphi 11 - MainUnit", "Zeta - Delphi 12 - Main"}));
    EXPECT_EQ(grid->item(0, 0)->text(), "3");
    EXPECT_EQ(grid->item(0, 2)->text(), "TAppBuilder");
    EXPECT_EQ(grid->item(1, 2)->text(), "bds.exe");
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid->horizontalHeaderItem(column)->text(), QStringList({"Handle", "Titel", "Klasse"})[column]);
    // The handle and class columns have zero width, and the title column fills the whole viewport.
    EXPECT_EQ(grid->columnWidth(0), 0);
    EXPECT_EQ(grid->columnWidth(2), 0);
    EXPECT_EQ(grid->columnWidth(1), grid->viewport()->width());

    // The first row is chosen and looked up at once.
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(dialog->selectedWindow(), 3u);
    // The title "App - Delphi 11 - MainUnit" is split at " - " into project, IDE and unit.
    EXPECT_EQ(dialog->FindProj, "App");
    EXPECT_EQ(dialog->FindIDE, "Delphi 11");
    EXPECT_EQ(dialog->FindUnit, "MainUnit");
    EXPECT_EQ(listed(dialog->lbProj), (QStringList{"C:\\X\\app.dproj", "D:\\Y\\App.dpr"}));
    EXPECT_EQ(dialog->selectedProject(), "C:\\X\\app.dproj");
    // The line field starts at "1" and has the focus.
    EXPECT_EQ(dialog->lineText(), "1");
    EXPECT_EQ(dialog->focusWidget(), dialog->edLine);
    EXPECT_FALSE(dialog->bnHelp->isVisibleTo(dialog.get()));

    // Another row looks up its own project.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(dialog->selectedWindow(), 7u);
    EXPECT_EQ(dialog->FindProj, "Zeta");
    EXPECT_EQ(dialog->FindUnit, "Main");
    EXPECT_EQ(listed(dialog->lbProj), QStringList{"/home/u/Zeta/Zeta.lpr"});
    EXPECT_EQ(dialog->selectedProject(), "/home/u/Zeta/Zeta.lpr");
}

TEST_F(FindWinTest, OkChoosesTheFirstProjectWhenNoneIsChosen)
{
    const struct {
        const char *what;
        int chosen; // lbProj's line chosen before OK; -1 none
        QString project;
    } cases[] = {
        {"none chosen", -1, "C:\\X\\app.dproj"},
        {"second chosen", 1, "D:\\Y\\App.dpr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = dialogFor({ideWindow(3, "App - Delphi 11 - MainUnit", "TAppBuilder")});
        // Row -1 leaves lbProj with no chosen line, which the assertion that follows confirms.
        dialog->lbProj->setCurrentRow(c.chosen);
        ASSERT_EQ(dialog->lbProj->selectedItems().isEmpty(), c.chosen < 0);
        QTest::mouseClick(dialog->bnOK, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->selectedProject(), c.project);
    }
}

TEST_F(FindWinTest, WithoutIdeWindowShowsOneEmptyRowAndChoosesNothing)
{
    const struct {
        const char *what;
        QList<TopLevelWindow> windows;
    } cases[] = {
        {"no window", {}},
        {"only other programs", {ideWindow(9, "notes", "gedit")}},
        {"IDE without title", {ideWindow(5, "", "bds.exe")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = dialogFor(c.windows);
        EXPECT_EQ(dialog->sgInfo->rowCount(), 1);
        EXPECT_EQ(titles(dialog->sgInfo), QStringList{QString()});
        EXPECT_TRUE(dialog->sgInfo->selectionModel()->selectedRows().isEmpty());
        EXPECT_EQ(dialog->lbProj->count(), 0);
        EXPECT_TRUE(dialog->FindProj.isEmpty());
        EXPECT_EQ(dialog->focusWidget(), dialog->edLine);

        QTest::mouseClick(dialog->bnOK, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->selectedProject().isEmpty());
        // Handle 0 stands for no window chosen.
        EXPECT_EQ(dialog->selectedWindow(), 0u);
    }
}

TEST_F(FindWinTest, TitleCellShowsTheProgramIconBeforeTheShortenedTitle)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    fake.shell().desktopIcon = QIcon(red);
    const QString program = QStringLiteral("/opt/wine/bin/wine64-preloader");
    const auto dialog =
        dialogFor({ideWindow(3, QString(10000, QLatin1Char('W')) + " - Delphi 11 - U", "bds.exe", program),
                   ideWindow(4, "Zeta - Delphi 12 - Main", "bds.exe")});
    QTableWidget *grid = dialog->sgInfo;
    grid->clearSelection(); // plain cells, so only icon and text stand out from the base colour
    grid->setCurrentIndex(QModelIndex());
    // Earlier requests are cleared, so only those made by painting the grid are counted.
    fake.shell().iconRequests.clear();

    const QImage picture = grid->viewport()->grab().toImage();
    // Only the window with a process file asks for an icon, in the "small" size.
    EXPECT_EQ(fake.shell().iconRequests, QStringList{program + " small"}) << "no icon for an unknown program";
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    // The red 16-pixel icon is expected 2 pixels in from the cell's left edge, so its centre lies
    // 10 pixels in.
    const QPoint iconCentre(cell.left() + 2 + 8, cell.top() + cell.height() / 2);
    EXPECT_EQ(picture.pixelColor(iconCentre), QColor(Qt::red));

    // The title starts at the indent, after a free column.
    const QColor base = picture.pixelColor(cell.left() + 19, cell.top() + 1);
    const auto inked = [&](int x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (picture.pixelColor(x, y) != base)
                return true;
        return false;
    };
    EXPECT_FALSE(inked(cell.left() + 19));
    bool textSeen = false;
    // Some ink must appear between 20 and 39 pixels into the cell, where the title text starts.
    for (int x = cell.left() + 20; x < cell.left() + 40 && !textSeen; ++x)
        textSeen = inked(x);
    EXPECT_TRUE(textSeen);
}

TEST_F(FindWinTest, TextsInBothLanguages)
{
    const struct {
        const char *what;
        std::function<QString(const TF_FindWin &)> text;
        QString german, english;
    } cases[] = {
        {"caption", [](const TF_FindWin &d) { return d.windowTitle(); },
         "Aktuell in Delphi bearbeitetes Projekt in Quarn-Editor öffnen... ",
         "Open the project, currently open in Delphi..."},
        {"Label1", [](const TF_FindWin &d) { return d.Label1->text(); }, "Bitte Delphi-IDE wählen:", "Select an IDE:"},
        {"Label3", [](const TF_FindWin &d) { return d.Label3->text(); }, "Bitte Projekt wählen:", "Select a project:"},
        {"Label2", [](const TF_FindWin &d) { return d.Label2->text(); },
         "In aktuell geöffneter Unit, gehe zur Zeile:", "In current open unit, goto line:"},
        {"bnOK", [](const TF_FindWin &d) { return d.bnOK->text(); }, "&Ok", "&Ok"},
        {"bnCancel", [](const TF_FindWin &d) { return d.bnCancel->text(); }, "&Abbrechen", "&Cancel"},
        {"bnHelp", [](const TF_FindWin &d) { return d.bnHelp->text(); }, "&Hilfe", "&Help"},
        {"grid header", [](const TF_FindWin &d) { return d.sgInfo->horizontalHeaderItem(1)->text(); }, "Titel",
         "Titel"},
    };
    for (const bool english : {false, true}) {
        const QList<QString> shown = inLanguage(english, [&] {
            // A dialog with no windows and no search is enough to read its fixed texts. It is
            // built inside inLanguage, so it takes that language's texts.
            TF_FindWin dialog({}, {});
            QList<QString> texts;
            for (const auto &c : cases)
                texts << c.text(dialog);
            return texts;
        });
        // The collected texts follow the order of the cases, so index i compares each text with
        // its own case.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].what) + (english ? " in English" : " in German"));
            EXPECT_EQ(shown.at(i), english ? cases[i].english : cases[i].german);
        }
    }
}
