// The imports of the catalogue view used as a user uses them: files dragged from a file manager
// onto a list, Ctrl+V with each form a clipboard can hold, and the wuppdi plug-in's favourites.
#include "../../catalogue/forms/CatalogueViewFixture.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "importing/ImportList.h"
#include "importing/forms/CatalogueImports.h"
#include "importing/forms/ImportDialog.h"
#include "platform/CopiedFiles.h"
#include "tests/EnglishTexts.h"
#include "tests/Printing.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

namespace
{

// The fixture folder with projects of several IDE generations, as used by all tests in this file.
const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

// The addresses of files, one a line with LF, as GNOME's file manager lists them.
QByteArray gnomeLines(const QStringList &files)
{
    QByteArrayList lines;
    for (const QString &file : files)
        lines << QUrl::fromLocalFile(file).toEncoded();
    return lines.join('\n');
}

// Drives the catalogue view of the fixture together with a CatalogueImports. The tests in a loop
// reset importer, manager and document at the end of each round, so the next call to imports()
// builds everything afresh.
class CatalogueImportsTest : public CatalogueListsFixture
{
protected:
    // Built lazily. view() runs before the importer is made so that the document and manager exist
    // to be passed in. The window is shown and must be exposed, because drop positions come from
    // visualRect and Ctrl+V needs a widget that can take focus.
    CatalogueImports &imports()
    {
        if (!importer) {
            view();
            importer = std::make_unique<CatalogueImports>(*document, *manager, ides);
            owner.resize(1200, 700);
            owner.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
        }
        return *importer;
    }
    ProjectTreeView *firstList() { return view().tree(0); }
    // Finds a node by its backslash path in the first project list. A path that names no node
    // gives null, which below() copes with.
    CatalogueNode *node(const QString &path) { return FindNodeByPath(view().projectLists().TVProj(), path); }
    void select(const QString &path)
    {
        // Also makes the first list the view's active tree, not just the node's holder.
        firstList()->selectNode(node(path));
        view().setActiveTree(firstList());
    }
    // The paths of the nodes below `path`, in pre-order, without it.
    QStringList below(const QString &path)
    {
        QStringList paths;
        const CatalogueNode *top = node(path);
        for (const CatalogueNode *n = top ? top->next() : nullptr; n && top->isAncestorOf(n); n = n->next())
            paths << NodePath(n).mid(path.size() + 1);
        return paths;
    }
    // Adds entries by hand, as if the user had made them before.
    void addEntries(const QString &heading, const QStringList &names)
    {
        CatalogueNode *parent = node(heading);
        for (const QString &name : names) {
            ProjectEntryValues values;
            values.name = name;
            values.projectFile = QStringLiteral("/p/") + name + QStringLiteral(".dproj");
            AddProjectEntry(*view().model(0), parent, values);
        }
    }
    // Drops the data on the node at `path` of the first list as the drag loop would; the dropped
    // files are taken once the drop is over, so the event loop runs until `done` holds.
    bool dropOn(const QString &path, const QMimeData &data)
    {
        // The layout must be done first. Otherwise visualRect can be empty and the events would
        // land at the wrong place.
        ProjectTreeView *tree = firstList();
        tree->doItemsLayout();
        const QPoint at = tree->visualRect(view().model(0)->indexOf(node(path))).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tree->viewport(), &move);
        // The view must accept both the enter and the move events. If it does not, the data is no
        // drop for it and no drop event is sent.
        if (!enter.isAccepted() || !move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        // With the flag cleared first, a true result can only come from the view accepting the
        // drop.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        return drop.isAccepted();
    }
    // Answers the next `count` entry dialogs with OK, noting their titles.
    static void confirmEntryDialogs(int count, QStringList *titles, QList<bool> *cancelAll = nullptr)
    {
        if (count == 0)
            return;
        answerNext<TF_ProjDlg>([=](TF_ProjDlg *dialog) {
            ASSERT_NE(dialog, nullptr);
            *titles << dialog->windowTitle();
            if (cancelAll)
                *cancelAll << dialog->bnCancelAll->isVisible();
            confirmEntryDialogs(count - 1, titles, cancelAll);
            dialog->bnOK->click();
        });
    }
    // Polls at most 1000 times, 5 ms apart, which is about five seconds. If the condition never
    // holds it returns silently, and the expectations that follow report the failure.
    static void waitFor(const std::function<bool()> &done)
    {
        for (int i = 0; i < 1000 && !done(); ++i)
            QTest::qWait(5);
    }
    QString copyOfGroup(const QString &name)
    {
        // The fixture group names ..\xe2\Orders.dproj, ..\berlin\Stock.dproj and Tools\Importer.dproj.
        const QString path = Generations + QStringLiteral("group/") + name;
        // Gives an empty string when the fixture group is not there.
        return QFile::exists(path) ? path : QString();
    }

    // Null until imports() first runs.
    std::unique_ptr<CatalogueImports> importer;
};

} // namespace

TEST_F(CatalogueImportsTest, ThreeProjectsAndAGroupDraggedOntoAHeading)
{
    // SlaveMode makes the drop store the catalogue at once. That is what the storedPaths() checks
    // at the end rely on.
    program().SlaveMode = true;
    imports();
    QMimeData data;
    // As a file manager drags them: percent-encoded, CR LF between the addresses.
    QByteArray uris;
    for (const QString &file : {Generations + "xe2/Orders.dpr", Generations + "fmx/Viewer.dproj",
                                Generations + "lazarus2/photos.lpr", copyOfGroup("Suite.groupproj")})
        uris += QUrl::fromLocalFile(file).toEncoded() + "\r\n";
    data.setData(QStringLiteral("text/uri-list"), uris);

    QStringList titles;
    QList<bool> cancelAll;
    // There are six dialogs: three for the single projects and three for the projects the group
    // names. The group file itself becomes a node without a dialog.
    confirmEntryDialogs(6, &titles, &cancelAll);
    // The drop target is the VCL heading of "Aktuelle Projekte".
    ASSERT_TRUE(dropOn("Aktuelle Projekte\\VCL", data));
    // The files are taken only after the drop has returned. The loop therefore waits for all six
    // answers and for the single undo command that holds the whole drop.
    waitFor([&] { return titles.size() == 6 && document->undoStack()->count() == 1; });

    EXPECT_EQ(below("Aktuelle Projekte\\VCL"),
              (QStringList{"Orders", "Viewer", "photos", "Suite.groupproj", "Suite.groupproj\\Orders",
                           "Suite.groupproj\\Stock", "Suite.groupproj\\Importer"}));
    // The group's projects are asked for below the group's node, so the last title names
    // "Suite.groupproj".
    EXPECT_EQ(titles.first(), "Projekt hinzufügen zu: Aktuelle Projekte\\VCL");
    EXPECT_EQ(titles.last(), "Projekt hinzufügen zu: Aktuelle Projekte\\VCL\\Suite.groupproj");
    // Several projects to come: each dialog offers "Alles abbrechen".
    EXPECT_EQ(cancelAll, QList<bool>(6, true));
    const CatalogueNode *photos = node("Aktuelle Projekte\\VCL\\photos");
    ASSERT_TRUE(photos && photos->data());
    EXPECT_EQ(photos->data()->FrameWork, "LCL");
    EXPECT_EQ(photos->data()->DevVersion, "Lazarus 2.2.6.0");
    // After the drop, the last entry made is the one selected.
    EXPECT_EQ(NodePath(view().selectedNode()), "Aktuelle Projekte\\VCL\\Suite.groupproj\\Importer");
    // SlaveMode stores the drop at once; one undo takes all of it back, and stores that too.
    EXPECT_TRUE(storedPaths().contains("Aktuelle Projekte\\VCL\\Suite.groupproj\\Stock"));
    document->undo();
    EXPECT_TRUE(below("Aktuelle Projekte\\VCL").isEmpty());
    EXPECT_FALSE(storedPaths().contains("Aktuelle Projekte\\VCL\\Orders"));
}

TEST_F(CatalogueImportsTest, ADropGoesToTheNodeOneStepBeforeAnEntry)
{
    // Cases trace the rule of the test name. A drop on the VCL heading appends the project below
    // it. A drop on Erster goes to the node before Erster in pre-order, which is VCL, so Orders
    // comes after Zweiter. A drop on Zweiter goes to the node before it, Erster, so Orders becomes
    // Erster's child.
    const struct {
        const char *dropOn;
        QStringList expected; // below Aktuelle Projekte\VCL afterwards
    } cases[] = {
        {"Aktuelle Projekte\\VCL", {"Erster", "Zweiter", "Orders"}},
        {"Aktuelle Projekte\\VCL\\Erster", {"Erster", "Zweiter", "Orders"}},
        {"Aktuelle Projekte\\VCL\\Zweiter", {"Erster", "Erster\\Orders", "Zweiter"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dropOn);
        imports();
        addEntries("Aktuelle Projekte\\VCL", {"Erster", "Zweiter"});
        QStringList titles;
        confirmEntryDialogs(1, &titles);
        // Calls the handler directly rather than sending drag events, so only the choice of target
        // node is under test.
        imports().filesDropped(firstList(), {Generations + "xe2/Orders.dpr"}, node(QString::fromUtf8(c.dropOn)));
        EXPECT_EQ(below("Aktuelle Projekte\\VCL"), c.expected);
        EXPECT_EQ(titles.size(), 1);
        // A fresh document for each case keeps the entries added by one round out of the next.
        importer.reset();
        manager.reset();
        document.reset();
    }
}

TEST_F(CatalogueImportsTest, TwentyThousandDroppedFilesEndWithAllesAbbrechen)
{
    imports();
    QStringList files;
    // The 20000 paths do not exist. They only make a run long enough that stopping it early can be
    // seen.
    for (int i = 0; i < 20000; ++i)
        files << QStringLiteral("/home/u/Ablage/Projekt%1.dproj").arg(i);
    int asked = 0;
    // The second answer is registered inside the first handler, before OK, because OK moves on to
    // the next file and opens its dialog.
    answerNext<TF_ProjDlg>([&asked](TF_ProjDlg *first) {
        ASSERT_NE(first, nullptr);
        ++asked;
        answerNext<TF_ProjDlg>([&asked](TF_ProjDlg *second) {
            ASSERT_NE(second, nullptr);
            ++asked;
            second->bnCancelAll->click();
        });
        first->bnOK->click();
    });
    imports().filesDropped(firstList(), files, node("Archiv\\VCL"));
    EXPECT_EQ(asked, 2);
    // Only the project confirmed in the first dialog is made. "Alles abbrechen" in the second
    // dialog ends the run without a dialog for the remaining 19998 files, and the one entry still
    // makes one undo command.
    EXPECT_EQ(below("Archiv\\VCL"), QStringList{"Projekt0"});
    EXPECT_EQ(document->undoStack()->count(), 1);
}

TEST_F(CatalogueImportsTest, PlainTextIsNoDropAndOtherFilesAreLeftAlone)
{
    imports();
    QMimeData text;
    // Plain text naming a project file is no file drop, and the view refuses it.
    text.setText(Generations + "xe2/Orders.dpr");
    EXPECT_FALSE(dropOn("Aktuelle Projekte\\VCL", text));

    // A source file, a group file that does not exist and a picture make nothing: no node and no
    // undo command.
    imports().filesDropped(firstList(), {"/p/Unit1.pas", "/p/Alle.groupproj", "/p/Bild.png"},
                           node("Aktuelle Projekte\\VCL"));
    EXPECT_TRUE(below("Aktuelle Projekte\\VCL").isEmpty());
    EXPECT_EQ(document->undoStack()->count(), 0);

    // A dropped document opens the empty entry dialog of the list; cancelled, nothing is made.
    QString title;
    answerNext<TF_ProjDlg>([&title](TF_ProjDlg *dialog) {
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        EXPECT_TRUE(dialog->edProjFile->text().isEmpty());
        dialog->reject();
    });
    imports().filesDropped(firstList(), {"/p/Handbuch.pdf"}, node("Aktuelle Projekte\\FMX"));
    // The title of this empty dialog puts the list path in brackets, unlike the title for a
    // project.
    EXPECT_EQ(title, "Projekt hinzufügen zu: [ Aktuelle Projekte\\FMX ]");
    EXPECT_EQ(document->undoStack()->count(), 0);

    // A drop below the last node keeps the list's selection; without one it is told.
    firstList()->selectNode(nullptr);
    imports().filesDropped(firstList(), {Generations + "xe2/Orders.dpr"}, nullptr);
    EXPECT_EQ(fake.dialogs().shownTexts,
              QStringList{"Selektieren Sie zunächst einen Knoten in einer der Projektlisten."});
}

TEST_F(CatalogueImportsTest, CtrlVOffersTheProjectsOfEachClipboardForm)
{
    const QString orders = Generations + "xe2/Orders.dproj";
    const QString stock = Generations + "berlin/Stock.dproj";
    const QString group = Generations + "group/Suite.groupproj";
    const struct {
        const char *name;
        QString text;
        QList<QPair<QString, QByteArray>> forms;
        QStringList offered;
    } cases[] = {
        {"text lines as people paste them",
         "  \"" + orders + "\"\r\n" + QString::fromUtf8(QUrl::fromLocalFile(stock).toEncoded()) + "\r\nnotes.lpi\r\n" +
             group + "  \r\n",
         {},
         {orders, stock, group}},
        {"a uri-list", {}, {{"text/uri-list", UriListOfFiles({orders, stock})}}, {orders, stock}},
        {"copied in GNOME's file manager",
         {},
         {{"x-special/gnome-copied-files", "copy\n" + gnomeLines({orders, group})}},
         {orders, group}},
        {"cut in GNOME's file manager", {}, {{"x-special/gnome-copied-files", "cut\n" + gnomeLines({stock})}}, {stock}},
        {"names as text beside the copied files",
         orders + "\n" + stock,
         {{"text/uri-list", UriListOfFiles({orders, stock})}},
         {orders, stock}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        imports();
        fake.clipboard().setText(c.text);
        for (const auto &[form, bytes] : c.forms)
            fake.clipboard().setData(form, bytes);
        select("Aktuelle Projekte\\FMX");
        QStringList offered;
        QString title;
        answerNext<TF_ImportProj>([&](TF_ImportProj *dialog) {
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            // Every offered file starts checked.
            for (int i = 0; i < dialog->items().count(); ++i) {
                EXPECT_TRUE(dialog->items().isChecked(i));
                offered << dialog->items().file(i);
            }
            dialog->bnClose->click();
        });
        // The list needs focus for the key click to reach its Ctrl+V.
        firstList()->setFocus();
        QTest::keyClick(firstList(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(title, "Dem Ordner [ Aktuelle Projekte\\FMX ] Projekte hinzufügen...");
        // A successful paste shows the import dialog and no message.
        EXPECT_TRUE(fake.dialogs().shownTexts.isEmpty());
        importer.reset();
        manager.reset();
        document.reset();
    }
}

TEST_F(CatalogueImportsTest, TheClipboardImportTellsWhatIsMissing)
{
    const struct {
        const char *name;
        const char *selected;
        QString text;
        const char *message;
    } cases[] = {
        {"an entry selected", "Aktuelle Projekte\\VCL\\Erster", Generations + "xe2/Orders.dpr",
         "Selektieren Sie zunächst ein Ordner-Symbol in der Liste!"},
        {"an empty clipboard", "Aktuelle Projekte\\VCL", QString(),
         "Kopieren Sie zunächst eine Dateiliste mit Projekten in die Zwischenablage!"},
        {"a Lazarus project file and a letter", "Aktuelle Projekte\\VCL", "/l/notes.lpi\nLiebe Grüße\n",
         "Kopieren Sie zunächst Projektdateien in die Zwischenablage."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        imports();
        addEntries("Aktuelle Projekte\\VCL", {"Erster"});
        fake.clipboard().setText(c.text);
        // The fake's message list outlives the document reset, so it is cleared to hold only this
        // case's message.
        fake.dialogs().shownTexts.clear();
        select(QString::fromUtf8(c.selected));
        // Triggers the menu action for the clipboard import rather than pressing Ctrl+V.
        view().pmi_AddEntryFromClipboard->trigger();
        EXPECT_EQ(fake.dialogs().shownTexts, QStringList{QString::fromUtf8(c.message)});
        importer.reset();
        manager.reset();
        document.reset();
    }
}

TEST_F(CatalogueImportsTest, ACopiedFileListImportedWithoutDialogs)
{
    program().SlaveMode = true;
    imports();
    EXPECT_TRUE(view().pmi_AddEntryFromClipboard->isEnabled());
    fake.clipboard().setData(QStringLiteral("x-special/gnome-copied-files"),
                             "copy\n" +
                                 gnomeLines({Generations + "xe2/Orders.dproj", Generations + "fmx/Viewer.dproj"}));
    select("Archiv\\FMX");
    // The handler runs while the import dialog is open. It checks "without dialog", imports, and
    // closes, so neither entry dialogs nor a file picker appear in between.
    answerNext<TF_ImportProj>([](TF_ImportProj *dialog) {
        ASSERT_NE(dialog, nullptr);
        dialog->ckNoDlg->setChecked(true);
        dialog->bnImport->click();
        dialog->bnClose->click();
    });
    view().pmi_AddEntryFromClipboard->trigger();
    EXPECT_EQ(below("Archiv\\FMX"), (QStringList{"Orders", "Viewer"}));
    // The count comes with the filter's name, here the first choice, "Alle Framework-Typen".
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{"Es wurden 2 Projekte ( Alle Framework-Typen ) importiert!"});
    EXPECT_TRUE(storedPaths().contains("Archiv\\FMX\\Viewer"));
    EXPECT_EQ(NodePath(view().selectedNode()), "Archiv\\FMX\\Viewer");
}

TEST_F(CatalogueImportsTest, WuppdiGroupsFromTheFileInTheWinePrefix)
{
    // A Wine prefix with the plug-in's folder and one of the projects its file names.
    const QString prefix = root.filePath("wine");
    const QString bds = prefix + "/drive_c/users/anna/AppData/Roaming/Embarcadero/BDS";
    // The version folder 23.0 below BDS is where the plug-in's file is put. BDS itself is the
    // folder the picker is expected to open.
    QDir().mkpath(bds + "/23.0");
    QDir().mkpath(prefix + "/drive_c/Projekte");
    for (const char *name : {"Orders.dproj", "Orders.dpr"})
        QFile::copy(Generations + "xe2/" + name, prefix + "/drive_c/Projekte/" + name);
    // Tells the fake which Wine prefix the program uses. The start folder and the mapping of C:
    // both depend on it.
    fake.programs().prefix = prefix;
    const QString ini = bds + "/23.0/wuppdiwp.ini";
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // favoritecount says 2, but only favorite0 is written, so one group comes of it.
        // Notizen.txt makes no entry, and Lager.dpr on the missing D: drive stays as written.
        file.write("[general]\r\nfavoritecount=2\r\n[favorite0]\r\nName=Kunden\r\nitemcount=3\r\n"
                   "item0=C:\\Projekte\\Orders.dproj\r\nitem1=C:\\Projekte\\Notizen.txt\r\n"
                   "item2=D:\\Fehlt\\Lager.dpr\r\n");
    }
    imports();
    addEntries("Aktuelle Projekte\\VCL", {"Erster", "Zweiter"});
    // An entry selected: the groups go below the node before it.
    select("Aktuelle Projekte\\VCL\\Zweiter");
    QString caption, moreInfo;
    answerNext<TkvInput>([&](TkvInput *dialog) {
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        moreInfo = dialog->lbMoreInfo->text();
        // The picker's answer is queued before the folder button is pressed, because the button
        // opens the picker at once and takes the next queued answer.
        fake.dialogs().fileAnswers.enqueue(ini);
        dialog->bnDir->click();
        dialog->bnOK->click();
    });
    imports().importFromWuppdi();

    EXPECT_EQ(caption, "Projekte aus wuppdi importieren");
    EXPECT_EQ(moreInfo, "Zu finden unter \"C:\\Users\\[username]\\AppData\\Roaming\\Embarcadero\\BDS\\x.0.\"");
    EXPECT_EQ(fake.dialogs().startFolders, QStringList{bds});
    // Zweiter is selected, so the groups go below Erster, the node before it, and Zweiter keeps
    // its place.
    EXPECT_EQ(below("Aktuelle Projekte\\VCL"),
              (QStringList{"Erster", "Erster\\Kunden", "Erster\\Kunden\\Orders", "Erster\\Kunden\\Lager", "Zweiter"}));
    const CatalogueNode *orders = node("Aktuelle Projekte\\VCL\\Erster\\Kunden\\Orders");
    ASSERT_TRUE(orders && orders->data());
    EXPECT_EQ(orders->data()->ProjFile, prefix + "/drive_c/Projekte/Orders.dproj");
    EXPECT_EQ(orders->data()->DevVersion, "Delphi XE2");
    EXPECT_EQ(node("Aktuelle Projekte\\VCL\\Erster\\Kunden")->imageIndex(), NodeKind::MainHeading);
    // Stored at once also in normal mode; one undo takes the import back.
    EXPECT_TRUE(storedPaths().contains("Aktuelle Projekte\\VCL\\Erster\\Kunden\\Lager"));
    // The whole import is one undo command, although it made a heading and two entries.
    EXPECT_EQ(document->undoStack()->count(), 1);
    EXPECT_EQ(NodePath(view().selectedNode()), "Aktuelle Projekte\\VCL\\Erster\\Kunden\\Lager");
}

TEST_F(CatalogueImportsTest, ACancelledWuppdiImportStillStoresTheCatalogue)
{
    imports();
    select("Archiv");
    answerNext<TkvInput>([](TkvInput *dialog) {
        ASSERT_NE(dialog, nullptr);
        dialog->bnESC->click();
    });
    // No catalogue file exists before the import is cancelled, so the check below shows that the
    // cancel itself stores it.
    EXPECT_FALSE(QFile::exists(cataloguePath()));
    imports().importFromWuppdi();
    EXPECT_EQ(storedPaths(), (QStringList{"Aktuelle Projekte", "Aktuelle Projekte\\VCL", "Aktuelle Projekte\\FMX",
                                          "Archiv", "Archiv\\VCL", "Archiv\\FMX"}));
    // Without a Wine prefix the picker starts at home.
    answerNext<TkvInput>([](TkvInput *dialog) {
        ASSERT_NE(dialog, nullptr);
        dialog->bnDir->click();
        dialog->bnESC->click();
    });
    imports().importFromWuppdi();
    // Only the second run pressed the folder button, so there is one start folder. Without a
    // prefix it is the profile folder of the fake.
    EXPECT_EQ(fake.dialogs().startFolders, QStringList{fake.folders().profile()});
}

TEST_F(CatalogueImportsTest, EnglishMessagesAndTitles)
{
    EnglishTexts english;
    imports();
    addEntries("Aktuelle Projekte\\VCL", {"Erster"});
    select("Aktuelle Projekte\\VCL\\Erster");
    // The first trigger has an entry selected, so the message about the folder icon comes before
    // any look at the clipboard.
    view().pmi_AddEntryFromClipboard->trigger();
    fake.clipboard().setText(QStringLiteral("/l/notes.lpi"));
    select("Aktuelle Projekte\\VCL");
    view().pmi_AddEntryFromClipboard->trigger();
    fake.clipboard().setText(QString());
    view().pmi_AddEntryFromClipboard->trigger();
    EXPECT_EQ(fake.dialogs().shownTexts, (QStringList{"First select a Folder-Icon in the list!",
                                                      "First copy projectfiles (path and name) into the clipboard.",
                                                      "First copy a list with project filenames into the clipboard"}));

    QString title;
    answerNext<TF_ImportProj>([&title](TF_ImportProj *dialog) {
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->bnClose->click();
    });
    // A project file on the clipboard with the heading selected opens the import dialog instead of
    // a message.
    fake.clipboard().setText(Generations + "xe2/Orders.dproj");
    view().pmi_AddEntryFromClipboard->trigger();
    EXPECT_EQ(title, "Add projects to folder [ Aktuelle Projekte\\VCL ] ...");

    QString entryTitle;
    answerNext<TF_ProjDlg>([&entryTitle](TF_ProjDlg *dialog) {
        ASSERT_NE(dialog, nullptr);
        entryTitle = dialog->windowTitle();
        dialog->reject();
    });
    imports().filesDropped(firstList(), {Generations + "xe2/Orders.dproj"}, node("Aktuelle Projekte\\FMX"));
    // The dialog for a dropped project file has a title without brackets, unlike the empty dialog
    // of a dropped document.
    EXPECT_EQ(entryTitle, "Add project to: Aktuelle Projekte\\FMX");

    QString caption, prompt, moreInfo;
    answerNext<TkvInput>([&](TkvInput *dialog) {
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        prompt = dialog->lbPrompt->text();
        moreInfo = dialog->lbMoreInfo->text();
        dialog->bnESC->click();
    });
    imports().importFromWuppdi();
    EXPECT_EQ(caption, "Import projects from wuppdi");
    EXPECT_EQ(prompt, "Please select Ini-file ( wuppdiwp.ini ):");
    EXPECT_EQ(moreInfo, "To find under \"C:\\Users\\[username]\\AppData\\Roaming\\Embarcadero\\BDS\\x.0.\"");
}
