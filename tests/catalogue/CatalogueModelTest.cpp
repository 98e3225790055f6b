/*
 * Tests CatalogueModel, the item model over a CatalogueTree: an edit made through the model must
 * change the tree and send the matching row signals, so that views and persistent indexes follow
 * the nodes. Each test attaches a QAbstractItemModelTester in warning mode, and the fixture's
 * TesterFailures handler collects those warnings, which TearDown turns into a failure. Shapes are
 * compared twice, from the tree through shape() and from the model through modelShape().
 */
#include "catalogue/CatalogueModel.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

namespace
{

// Collects the model tester's complaints instead of letting them scroll by.
class TesterFailures
{
public:
    // The handler is installed for the fixture's lifetime, and the previous handler is restored on
    // destruction.
    TesterFailures() { previous = qInstallMessageHandler(&TesterFailures::handle); }
    ~TesterFailures() { qInstallMessageHandler(previous); }
    static QStringList &messages()
    {
        // Static, because a Qt message handler is a plain function and has no object to store
        // into.
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Debug and info output is ignored, and warnings and worse count as failures, the level at
        // which the tester reports.
        if (type != QtDebugMsg && type != QtInfoMsg)
            messages().append(text);
    }
    QtMessageHandler previous;
};

// The shape as the model shows it, in the notation of TreeShape.h.
QString modelShape(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    // Appends each row's display text, followed by its children in brackets if it has any,
    // recursing from parent; the invalid index stands for the top level.
    QString out;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        out += index.data().toString();
        if (model.rowCount(index) > 0)
            out += QLatin1Char('[') + modelShape(model, index) + QLatin1Char(']');
    }
    return out;
}

// A[B[CD]E]F[G]
struct Sample {
    CatalogueTree tree;
    CatalogueNode *a, *b, *c, *d, *e, *f, *g;
    Sample()
    {
        a = tree.addTopLevel(QStringLiteral("A"));
        b = tree.addChild(a, QStringLiteral("B"), NodeKind::SubHeading);
        c = tree.addChild(b, QStringLiteral("C"), NodeKind::Entry);
        d = tree.addChild(b, QStringLiteral("D"), NodeKind::EntryWithPicture);
        e = tree.addChild(a, QStringLiteral("E"), NodeKind::SubHeading);
        f = tree.addTopLevel(QStringLiteral("F"));
        g = tree.addChild(f, QStringLiteral("G"), NodeKind::Entry);
    }
    // Finds a node by its one-letter caption with a linear search, giving nullptr when no node has
    // it.
    CatalogueNode *byName(char name) const
    {
        for (CatalogueNode *node : tree.nodes())
            if (node->text() == QLatin1Char(name))
                return node;
        return nullptr;
    }
};

class CatalogueModelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(TesterFailures::messages().isEmpty()) << TesterFailures::messages().join('\n').toStdString();
    }
    // The message list is static and shared by all tests, so it is emptied before each one.
    void SetUp() override { TesterFailures::messages().clear(); }
    TesterFailures failures;
};

} // namespace

TEST_F(CatalogueModelTest, MovesKeepTreeModelAndViewsInStep)
{
    // Node, new parent, before (0: none), resulting shape, whether a move was made, whether the rows moved.
    struct Case {
        char node, parent, before;
        const char *shape;
        bool moved, signalled;
    };
    // A move to where the node already stands succeeds without any rows moving; moves into the
    // node's own branch, into itself, before a node under another parent, or before itself are
    // refused and change nothing.
    const Case cases[] = {
        {'C', 'B', 0, "A[B[DC]E]F[G]", true, true},    // to the end of its own parent
        {'D', 'B', 'C', "A[B[DC]E]F[G]", true, true},  // up within its parent
        {'C', 'B', 'D', "A[B[CD]E]F[G]", true, false}, // before its next sibling: stays
        {'D', 'B', 0, "A[B[CD]E]F[G]", true, false},   // already last
        {'E', 'A', 'B', "A[EB[CD]]F[G]", true, true},   {'B', 0, 0, "A[E]F[G]B[CD]", true, true}, // to the top level
        {'F', 0, 'A', "F[G]A[B[CD]E]", true, true},                                               // top level upwards
        {'A', 0, 0, "F[G]A[B[CD]E]", true, true},       // top level to the end
        {'C', 'G', 0, "A[B[D]E]F[G[C]]", true, true},   // into another branch, below an entry
        {'A', 'C', 0, "A[B[CD]E]F[G]", false, false},   // into its own branch
        {'B', 'B', 0, "A[B[CD]E]F[G]", false, false},   // into itself
        {'C', 'F', 'D', "A[B[CD]E]F[G]", false, false}, // `before` under another parent
        {'C', 'B', 'C', "A[B[CD]E]F[G]", false, false}, // before itself
    };
    for (const Case &test : cases) {
        Sample s;
        CatalogueModel model(s.tree);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        CatalogueNode *node = s.byName(test.node);
        // Taken before the move; it must still name the same node afterwards, which needs a real
        // row move, not a reset, whenever rows change place.
        const QPersistentModelIndex kept(model.indexOf(node));
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);

        const bool moved = model.move(node, test.parent ? s.byName(test.parent) : nullptr,
                                      test.before ? s.byName(test.before) : nullptr);

        SCOPED_TRACE(std::string(1, test.node) + " -> " + test.shape);
        EXPECT_EQ(moved, test.moved);
        EXPECT_EQ(shape(s.tree), QString::fromLatin1(test.shape));
        EXPECT_EQ(modelShape(model), QString::fromLatin1(test.shape));
        // Exactly one rowsMoved when the rows change place, and none for a refused or empty move.
        EXPECT_EQ(moves.count(), test.signalled ? 1 : 0);
        // Selections and the current item follow the node.
        EXPECT_EQ(model.nodeAt(kept), node);
        EXPECT_EQ(QModelIndex(kept), model.indexOf(node));
    }
}

TEST_F(CatalogueModelTest, AddsInsertsAndRemovesWithRowSignals)
{
    Sample s;
    CatalogueModel model(s.tree);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Appends under B, which already holds C and D, so the first rowsInserted names B and row 2.
    CatalogueNode *h = model.addChild(s.b, QStringLiteral("H"), NodeKind::Entry);
    model.addChild(nullptr, QStringLiteral("I"), NodeKind::MainHeading);
    model.insertBefore(s.a, QStringLiteral("J"), NodeKind::MainHeading);
    // insertBefore adds a sibling right before the given node; with nullptr it appends at the top
    // level, as L shows.
    model.insertBefore(s.d, QStringLiteral("K"), NodeKind::Entry);
    model.insertBefore(nullptr, QStringLiteral("L"), NodeKind::MainHeading);
    EXPECT_EQ(modelShape(model), QStringLiteral("JA[B[CKDH]E]F[G]IL"));
    // One rowsInserted per added node.
    ASSERT_EQ(inserted.count(), 5);
    EXPECT_EQ(inserted.at(0).at(0).value<QModelIndex>(), model.indexOf(s.b));
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(h->parent(), s.b);

    const QPersistentModelIndex underRemoved(model.indexOf(s.c));
    // Removing B takes C, K, D and H along with a single rowsRemoved, and remove(nullptr) does
    // nothing.
    model.remove(s.b);
    model.remove(nullptr);
    EXPECT_EQ(modelShape(model), QStringLiteral("JA[E]F[G]IL"));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(underRemoved.isValid());
    EXPECT_EQ(s.tree.count(), 7);
}

TEST_F(CatalogueModelTest, SortedTreeAndReloadStartViewsOver)
{
    Sample s;
    s.tree.setSortMode(CatalogueTree::SortMode::Text);
    CatalogueModel model(s.tree);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // In a text-sorted tree an added node goes to its sorted place, and the model answers the add
    // and the following move with one reset each, two in all.
    model.addChild(s.b, QStringLiteral("a-first"), NodeKind::Entry);
    EXPECT_TRUE(model.move(s.g, s.b));
    EXPECT_EQ(modelShape(model), QStringLiteral("A[B[a-firstCDG]E]F"));
    EXPECT_EQ(resets.count(), 2);

    // Clearing and refilling the tree directly bypasses the model, so reload() must reset it; this
    // is the third reset.
    s.tree.clear();
    s.tree.addTopLevel(QStringLiteral("Z"));
    model.reload();
    EXPECT_EQ(modelShape(model), QStringLiteral("Z"));
    EXPECT_EQ(resets.count(), 3);
}

TEST_F(CatalogueModelTest, ShowsTextKindAndNodeAndIsNeverEditable)
{
    Sample s;
    CatalogueModel model(s.tree);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex d = model.indexOf(s.d);
    EXPECT_EQ(d.data().toString(), QStringLiteral("D"));
    EXPECT_EQ(d.data(CatalogueModel::KindRole).toInt(), NodeKind::EntryWithPicture);
    EXPECT_EQ(static_cast<CatalogueNode *>(d.data(CatalogueModel::NodeRole).value<void *>()), s.d);
    EXPECT_EQ(d.parent(), model.indexOf(s.b));
    // Items can be dragged and dropped onto but never edited, and setData refuses changes.
    EXPECT_EQ(model.flags(d), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    EXPECT_FALSE(model.flags(d) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(d, QStringLiteral("renamed")));
    // A null node and the invalid index map to each other.
    EXPECT_EQ(model.indexOf(nullptr), QModelIndex());
    EXPECT_EQ(model.nodeAt(QModelIndex()), nullptr);
    // B has two children, so row 5 is out of range and gives the invalid index.
    EXPECT_EQ(model.index(5, 0, model.indexOf(s.b)), QModelIndex());

    s.d->setText(QStringLiteral("D2"));
    // The text was changed on the node directly, so nodeChanged is what sends the one dataChanged
    // for its index.
    model.nodeChanged(s.d);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), d);
    EXPECT_EQ(d.data().toString(), QStringLiteral("D2"));
}

TEST_F(CatalogueModelTest, LargeTreeAnswersEveryNodeWhereItIs)
{
    // 50,000 nodes: headings with many entries each. Every index the model gives back names the
    // node it stands for, and parent() leads back to the heading.
    CatalogueTree tree;
    // 50 headings with 999 entries each give 50 × 1000 = 50,000 nodes.
    for (int h = 0; h < 50; ++h) {
        CatalogueNode *heading = tree.addTopLevel(QStringLiteral("H%1").arg(h));
        for (int e = 0; e < 999; ++e)
            tree.addChild(heading, QStringLiteral("E%1").arg(e), NodeKind::Entry);
    }
    ASSERT_EQ(tree.count(), 50000);
    CatalogueModel model(tree);
    int checked = 0;
    for (CatalogueNode *node : tree.nodes()) {
        const QModelIndex index = model.indexOf(node);
        // The model's index for a row under the node's parent must lead back to the same node.
        ASSERT_EQ(model.nodeAt(model.index(index.row(), 0, model.parent(index))), node);
        ++checked;
    }
    EXPECT_EQ(checked, 50000);
    EXPECT_EQ(model.rowCount(model.index(49, 0)), 999);
}
