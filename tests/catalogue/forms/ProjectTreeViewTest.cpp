/*
 * Tests the catalogue's tree view: dragging and dropping nodes and files, mouse and keyboard
 * handling, expand and collapse state, row drawing, and the model behind the filter-result list.
 * `ListView` builds a small catalogue tree, wraps it in a `CatalogueModel`, shows it in a
 * `ProjectTreeView`, and, like the real owner, applies a `CatalogueChange::move` whenever the view
 * reports a drop inside the list. The `drop` helper sends the same enter, move, leave and drop
 * events a real drag would. Results are read from the tree's shape string, from signal spies and
 * from the view's selection and expansion. The `FilterResults` tests fill `FilterResultModel` from
 * `FilterEntries` and check row lookup, result text and a fifty-thousand-row list.
 */
#include "catalogue/forms/ProjectTreeView.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/CatalogueEditing.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/FilterResults.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace
{

// M[S[E[X]F]T]N  -  M, N main headings; S, T sub-headings; E, F entries (F with a picture); X a sub entry.
struct ListView {
    // Declared first, because `model` is built from it and members are built in declaration order.
    CatalogueTree tree;
    CatalogueModel model{tree};
    ProjectTreeView view;
    ListView()
    {
        CatalogueNode *m = tree.addTopLevel(QStringLiteral("M"), NodeKind::MainHeading);
        CatalogueNode *s = tree.addChild(m, QStringLiteral("S"), NodeKind::SubHeading);
        CatalogueNode *e = tree.addChild(s, QStringLiteral("E"), NodeKind::Entry);
        tree.addChild(e, QStringLiteral("X"), NodeKind::Entry);
        CatalogueNode *f = tree.addChild(s, QStringLiteral("F"), NodeKind::EntryWithPicture);
        // Only F gets entry data: framework, IDE and a 32 x 32 red picture, which the drawing and
        // result-text tests read.
        auto info = std::make_unique<TDataInfo>();
        info->FrameWork = QStringLiteral("VCL");
        info->DevVersion = QStringLiteral("Delphi 11");
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        info->TI = EntryPicture::fromNewImage(red);
        f->setData(std::move(info));
        tree.addChild(m, QStringLiteral("T"), NodeKind::SubHeading);
        tree.addTopLevel(QStringLiteral("N"), NodeKind::MainHeading);
        // Expanding every node makes all seven rows visible, so each node has a row to aim a drop
        // or click at.
        for (CatalogueNode *node : tree.nodes())
            node->setExpanded(true);
        view.setModel(&model);
        // The owner of the list moves a node dropped within it, as the catalogue document does.
        QObject::connect(&view, &ProjectTreeView::nodeDroppedWithinList, &view,
                         [this](CatalogueNode *dragged, CatalogueNode *newParent, CatalogueNode *before) {
                             CatalogueNode *moved = nullptr;
                             // The view only reports the drop; the tree changes here, and the
                             // moved node is selected only if the change applied.
                             if (CatalogueChange::move(0, tree, dragged, newParent, before).applyTo(model, &moved))
                                 view.selectNode(moved);
                         });
        view.resize(300, 400);
        view.show();
        // Row rectangles are valid only once the view is shown and laid out; `doItemsLayout`
        // forces the layout before `pointOf` is used.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.doItemsLayout();
    }
    // Finds a node by its text with a linear search, returning null if no node has that text. Node
    // names in these trees are unique.
    CatalogueNode *node(const char *name) const
    {
        for (CatalogueNode *n : tree.nodes())
            if (n->text() == QLatin1String(name))
                return n;
        return nullptr;
    }
    // The centre of the node's row in viewport coordinates, the point the drops and clicks aim at.
    QPoint pointOf(const CatalogueNode *node) const { return view.visualRect(model.indexOf(node)).center(); }
};

// Drags the data over the view's viewport to `at` and drops it there, as the drag loop would: the
// drop happens only when the view welcomed the data at that place. True when it was dropped.
bool drop(ProjectTreeView &view, const QMimeData *data, const QPoint &at, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, modifiers);
    // A move follows only when the enter was accepted, just as a drag that is refused on entry
    // gets no move events.
    if (enter.isAccepted())
        QCoreApplication::sendEvent(view.viewport(), &move);
    if (!enter.isAccepted() || !move.isAccepted()) {
        // Sending a leave on refusal clears any drag state the view kept from the enter.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(view.viewport(), &leave);
        return false;
    }
    QDropEvent event(at, actions, data, Qt::LeftButton, modifiers);
    // Starting unaccepted means that any acceptance seen afterwards was set by the view.
    event.setAccepted(false);
    QCoreApplication::sendEvent(view.viewport(), &event);
    return event.isAccepted();
}

} // namespace

TEST(ProjectTreeView, DropWithinTheListMovesByKindAndShift)
{
    struct Case {
        const char *dragged, *target;
        bool shift;
        // The shape grammar is the one at the top of the file: a name, followed by its children in
        // brackets.
        const char *shape; // unchanged shape: the drop did nothing
    };
    const char *unchanged = "M[S[E[X]F]T]N";
    const Case cases[] = {
        {"F", "E", false, "M[S[FE[X]]T]N"}, // entry on entry: before it
        {"F", "E", true, "M[S[E[XF]]T]N"},  // with Shift: a sub entry
        {"T", "S", false, "M[TS[E[X]F]]N"},   {"T", "S", true, "M[S[E[X]FT]]N"},
        {"E", "N", false, "M[S[F]T]N[E[X]]"}, // entry on a main heading: its last child
        {"N", "M", false, "NM[S[E[X]F]T]"},   // main heading before main heading
        {"N", "S", false, unchanged},         // main heading over a sub-heading: refused
        {"T", "F", false, unchanged},         // sub-heading over an entry with picture: no rule
        {"S", "X", false, unchanged},         // into its own branch
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(std::string(test.dragged) + " on " + test.target + (test.shift ? " with Shift" : ""));
        // Each case builds a fresh tree and view, so the moves of earlier cases do not carry over.
        ListView l;
        QSignalSpy changed(&l.view, &ProjectTreeView::nodeDroppedWithinList);
        QSignalSpy foreign(&l.view, &ProjectTreeView::foreignNodeDropped);
        CatalogueNode *dragged = l.node(test.dragged);
        std::unique_ptr<QMimeData> data(l.view.nodeDragData(dragged));

        drop(l.view, data.get(), l.pointOf(l.node(test.target)), test.shift ? Qt::ShiftModifier : Qt::NoModifier);

        // A case expects a move exactly when its shape differs from the starting shape, and then
        // exactly one signal.
        const bool moved = QLatin1String(test.shape) != QLatin1String(unchanged);
        EXPECT_EQ(shape(l.tree), QString::fromLatin1(test.shape));
        EXPECT_EQ(changed.count(), moved ? 1 : 0);
        EXPECT_EQ(foreign.count(), 0);
        if (moved) {
            EXPECT_EQ(l.view.selectedNode(), dragged);
            // After a move the dragged node is selected and its new parent is expanded, or it has
            // no parent.
            EXPECT_TRUE(l.view.isExpanded(l.model.indexOf(dragged->parent())) || !dragged->parent());
        }
    }
}

TEST(ProjectTreeView, DropBelowTheLastNodeIsRefused)
{
    ListView l;
    QSignalSpy changed(&l.view, &ProjectTreeView::nodeDroppedWithinList);
    std::unique_ptr<QMimeData> data(l.view.nodeDragData(l.node("E")));
    // Two pixels above the viewport's bottom is below N, the last of the seven rows, where no node
    // lies.
    EXPECT_FALSE(drop(l.view, data.get(), QPoint(10, l.view.viewport()->height() - 2)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(shape(l.tree), QStringLiteral("M[S[E[X]F]T]N"));
}

TEST(ProjectTreeView, NodeFromAnotherListIsHandedToTheOwner)
{
    ListView first, second;
    QSignalSpy foreign(&second.view, &ProjectTreeView::foreignNodeDropped);
    QSignalSpy changed(&second.view, &ProjectTreeView::nodeDroppedWithinList);
    CatalogueNode *dragged = first.node("F");
    std::unique_ptr<QMimeData> data(first.view.nodeDragData(dragged));

    // The drop is accepted over T, but the second view only reports it, naming the source view,
    // the dragged node and the target node.
    EXPECT_TRUE(drop(second.view, data.get(), second.pointOf(second.node("T"))));
    ASSERT_EQ(foreign.count(), 1);
    EXPECT_EQ(foreign.at(0).at(0).value<ProjectTreeView *>(), &first.view);
    EXPECT_EQ(foreign.at(0).at(1).value<CatalogueNode *>(), dragged);
    EXPECT_EQ(foreign.at(0).at(2).value<CatalogueNode *>(), second.node("T"));
    EXPECT_EQ(changed.count(), 0);
    // Neither list changed: making the entry is the owner's work.
    EXPECT_EQ(shape(first.tree), shape(second.tree));

    // A main heading is still only welcome over a main heading.
    std::unique_ptr<QMimeData> heading(first.view.nodeDragData(first.node("N")));
    // The same kind rule as within one list refuses the drop, and no new signal follows.
    EXPECT_FALSE(drop(second.view, heading.get(), second.pointOf(second.node("E"))));
    EXPECT_EQ(foreign.count(), 1);
}

TEST(ProjectTreeView, FilesFromTheFileManagerAndForeignDataAreToldApart)
{
    ListView l;
    QSignalSpy files(&l.view, &ProjectTreeView::filesDropped);
    QSignalSpy changed(&l.view, &ProjectTreeView::nodeDroppedWithinList);

    QMimeData shell;
    // The https link is left out of the reported list because it is not a local file. The
    // .groupproj file is kept, so the view does not filter by extension.
    shell.setUrls({QUrl::fromLocalFile(QStringLiteral("/p/Billing.dproj")), QUrl(QStringLiteral("https://x.org/a")),
                   QUrl::fromLocalFile(QStringLiteral("/p/All.groupproj"))});
    EXPECT_TRUE(drop(l.view, &shell, l.pointOf(l.node("S"))));
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.at(0).at(0).toStringList(),
              (QStringList{QStringLiteral("/p/Billing.dproj"), QStringLiteral("/p/All.groupproj")}));
    EXPECT_EQ(files.at(0).at(1).value<CatalogueNode *>(), l.node("S"));

    // Bytes of the node format from anywhere else name no node.
    QMimeData forged;
    // Data carrying the view's node format but not made by `nodeDragData` is resolved to no node
    // and refused.
    forged.setData(ProjectTreeView::NodeMimeType, QByteArray(16, '\x01'));
    EXPECT_EQ(ProjectTreeView::draggedNode(&forged), nullptr);
    EXPECT_FALSE(drop(l.view, &forged, l.pointOf(l.node("E"))));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(files.count(), 1);
}

TEST(ProjectTreeView, AFileManagersUriListIsAFileDropPlainTextIsNot)
{
    ListView l;
    QSignalSpy files(&l.view, &ProjectTreeView::filesDropped);

    // As a file manager sends it: CR LF, percent-encoded, a comment line, a file of another machine.
    QMimeData shell;
    // The comment line and the file on another host are skipped. Percent escapes are decoded, so
    // %20 gives a space and %0A a newline in the path.
    shell.setData(QStringLiteral("text/uri-list"), "# copied\r\nfile:///home/u/Mein%20Projekt/Kasse.dproj\r\n"
                                                   "file://server/share/Fern.dpr\r\nfile:///home/u/A%0AB.dpr\r\n");
    EXPECT_TRUE(drop(l.view, &shell, l.pointOf(l.node("T"))));
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.at(0).at(0).toStringList(),
              (QStringList{QStringLiteral("/home/u/Mein Projekt/Kasse.dproj"), QStringLiteral("/home/u/A\nB.dpr")}));
    EXPECT_EQ(files.at(0).at(1).value<CatalogueNode *>(), l.node("T"));

    QMimeData text;
    text.setText(QStringLiteral("/home/u/Kasse.dproj\n/home/u/Lager.dpr"));
    // Plain text is refused even if it looks like a list of paths.
    EXPECT_FALSE(drop(l.view, &text, l.pointOf(l.node("T"))));
    QMimeData nothingLocal;
    nothingLocal.setData(QStringLiteral("text/uri-list"), "https://example.org/Kasse.dproj\r\n");
    // A URI list with no local file at all is refused, not reported as an empty file list.
    EXPECT_FALSE(drop(l.view, &nothingLocal, l.pointOf(l.node("T"))));
    EXPECT_EQ(files.count(), 1);
}

TEST(ProjectTreeView, AnyMouseButtonSelectsBeforeTheContextMenu)
{
    ListView l;
    l.view.setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList order;
    // Records the selection at the moment `nodeClicked` fires, so `order` shows that selecting
    // happens before the menu.
    QObject::connect(&l.view, &ProjectTreeView::nodeClicked, [&] {
        order << QStringLiteral("clicked ") + (l.view.selectedNode() ? l.view.selectedNode()->text() : QString());
    });
    QObject::connect(&l.view, &QWidget::customContextMenuRequested, [&] { order << QStringLiteral("menu"); });
    QSignalSpy doubles(&l.view, &ProjectTreeView::nodeDoubleClicked);

    for (const char *name : {"E", "T"}) {
        const QPoint at = l.pointOf(l.node(name));
        // A right-button press selects the node and emits `nodeClicked` before the context-menu
        // event is sent.
        QTest::mousePress(l.view.viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, l.view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(l.view.viewport(), &menu);
        QTest::mouseRelease(l.view.viewport(), Qt::RightButton, {}, at);
    }
    // A middle-button press also selects and reports, with no menu after it.
    QTest::mousePress(l.view.viewport(), Qt::MiddleButton, {}, l.pointOf(l.node("F")));
    EXPECT_EQ(order, (QStringList{QStringLiteral("clicked E"), QStringLiteral("menu"), QStringLiteral("clicked T"),
                                  QStringLiteral("menu"), QStringLiteral("clicked F")}));

    QTest::mouseDClick(l.view.viewport(), Qt::LeftButton, {}, l.pointOf(l.node("E")));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(l.view.selectedNode(), l.node("E"));
}

TEST(ProjectTreeView, EnterAndPasteAreTheOwnersKeyboardMovesShowTheEntry)
{
    ListView l;
    l.view.setFocus();
    l.view.selectNode(l.node("E"));
    QSignalSpy enter(&l.view, &ProjectTreeView::enterPressed);
    QSignalSpy activated(&l.view, &QAbstractItemView::activated);
    QSignalSpy paste(&l.view, &ProjectTreeView::pasteRequested);
    QSignalSpy clicked(&l.view, &ProjectTreeView::nodeClicked);

    // Return and Enter both go to the owner as `enterPressed` with their modifiers, and the view's
    // own `activated` is not emitted.
    QTest::keyClick(&l.view, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&l.view, Qt::Key_Enter);
    ASSERT_EQ(enter.count(), 2);
    EXPECT_EQ(enter.at(0).at(0).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_TRUE(l.view.isExpanded(l.model.indexOf(l.node("E"))));

    // Ctrl+V is passed on as `pasteRequested` and does not change the selection.
    QTest::keyClick(&l.view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(paste.count(), 1);
    EXPECT_EQ(clicked.count(), 0);

    // E is expanded, so the row below it is its child X. A keyboard move that changes the
    // selection reports it as `nodeClicked`.
    QTest::keyClick(&l.view, Qt::Key_Down);
    EXPECT_EQ(l.view.selectedNode(), l.node("X"));
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&l.view, Qt::Key_Home);
    EXPECT_EQ(l.view.selectedNode(), l.node("M"));
    EXPECT_EQ(clicked.count(), 2);
    // Up on the top row leaves the selection as it was, so no new `nodeClicked` follows.
    QTest::keyClick(&l.view, Qt::Key_Up); // already at the top: nothing new to show
    EXPECT_EQ(clicked.count(), 2);
}

TEST(ProjectTreeView, FoldingLivesInTheNodes)
{
    ListView l;
    CatalogueNode *s = l.node("S");
    // Collapsing and expanding through the view write the state into the node itself.
    l.view.collapse(l.model.indexOf(s));
    EXPECT_FALSE(s->isExpanded());
    l.view.expand(l.model.indexOf(s));
    EXPECT_TRUE(s->isExpanded());

    // A reload (the tree loaded anew) shows the folding the nodes carry.
    l.node("M")->setExpanded(false);
    l.node("E")->setExpanded(false);
    // After a reload each row takes its state from its node. S stays expanded under the collapsed
    // M, which is why it still reports expanded.
    l.model.reload();
    EXPECT_FALSE(l.view.isExpanded(l.model.indexOf(l.node("M"))));
    EXPECT_TRUE(l.view.isExpanded(l.model.indexOf(s)));
    EXPECT_FALSE(l.view.isExpanded(l.model.indexOf(l.node("E"))));

    // Selecting a node unfolds the way to it.
    l.view.selectNode(l.node("X"));
    EXPECT_TRUE(l.node("M")->isExpanded() && l.node("E")->isExpanded());
    EXPECT_EQ(l.view.selectedNode(), l.node("X"));
    EXPECT_TRUE(l.view.viewport()->rect().contains(l.pointOf(l.node("X"))));
    l.view.selectNode(nullptr);
    EXPECT_EQ(l.view.selectedNode(), nullptr);
}

TEST(ProjectTreeView, RowsTakeTheGivenHeightAndEntriesTheirPicture)
{
    ListView l;
    l.view.setRowHeight(30);
    l.view.doItemsLayout();
    const QRect row = l.view.visualRect(l.model.indexOf(l.node("F")));
    EXPECT_EQ(row.height(), 30);

    // The entry's red picture: 18 x 18, 2 pixels below the row's top.
    const QImage shot = l.view.viewport()->grab().toImage();
    QRect red;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(red.size(), QSize(18, 18));
    EXPECT_EQ(red.top(), row.top() + 2);
}

TEST(FilterResults, ListsTheFoundNodesWithFrameworkAndIde)
{
    ListView l;
    FilterResultModel results;
    // An empty filter matches every entry: E, X and F in tree order, and no heading.
    results.setNodes(FilterEntries(l.tree, QStringLiteral("")));
    ASSERT_EQ(results.rowCount(), 3); // E, X, F: never a heading
    EXPECT_EQ(results.nodeAt(2), l.node("F"));
    EXPECT_EQ(results.rowOf(l.node("X")), 1);
    EXPECT_EQ(results.rowOf(l.node("S")), -1);
    // A row past the end yields a null node, just as a node not in the list yields row -1.
    EXPECT_EQ(results.nodeAt(3), nullptr);
    EXPECT_EQ(results.index(0, 0).data().toString(), QStringLiteral("E"));
    // Entries with data show framework and IDE in parentheses; an entry without data shows only
    // its name.
    EXPECT_EQ(FilterResultDelegate::resultText(l.node("F")), QStringLiteral("F (VCL, Delphi 11)"));
    EXPECT_EQ(FilterResultDelegate::resultText(l.node("E")), QStringLiteral("E"));
}

TEST(FilterResults, FiftyThousandResultsFillTheList)
{
    CatalogueTree tree;
    // 50 headings with 1000 entries each give 50000 entries. The last one, heading 49 entry 999,
    // is row 49999.
    for (int h = 0; h < 50; ++h) {
        CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Heading %1").arg(h));
        for (int e = 0; e < 1000; ++e)
            tree.addChild(heading, QStringLiteral("Project %1-%2").arg(h).arg(e), NodeKind::Entry);
    }
    FilterResultModel results;
    QListView list;
    list.setModel(&results);
    list.setItemDelegate(new FilterResultDelegate(&list));
    // Uniform item sizes let the list view size rows without measuring each of the 50000 rows.
    list.setUniformItemSizes(true);
    list.resize(300, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The lowercase "project" matches the "Project" names, and the headings are never listed.
    results.setNodes(FilterEntries(tree, QStringLiteral("project")));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.model()->rowCount(), 50000);
    list.scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex last = results.index(49999, 0);
    EXPECT_EQ(last.data().toString(), QStringLiteral("Project 49-999"));
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(last)));
    // The last row is reachable by scrolling and by hit-testing its own centre.
    EXPECT_EQ(list.indexAt(list.visualRect(last).center()), last);
}
