/*
 * Tests CatalogueTree building, its pre-order walk and editing, how text sorting interacts with
 * loading, path lookup with NodePath and FindNodeByPath, and the built-in headings of
 * ProjectLists. Shapes use the bracket notation of TreeShape.h, and preorder joins the captions in
 * the order nodes() returns them.
 */
#include "catalogue/CatalogueFile.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectLists.h"
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

namespace
{

QString preorder(const CatalogueTree &tree)
{
    QString out;
    for (const CatalogueNode *node : tree.nodes())
        out += node->text();
    return out;
}

// A[B[C]D]E
struct Sample {
    CatalogueTree tree;
    CatalogueNode *a, *b, *c, *d, *e;
    Sample()
    {
        a = tree.addTopLevel(QStringLiteral("A"));
        b = tree.addChild(a, QStringLiteral("B"), NodeKind::SubHeading);
        c = tree.addChild(b, QStringLiteral("C"), NodeKind::Entry);
        d = tree.addChild(a, QStringLiteral("D"), NodeKind::SubHeading);
        e = tree.addTopLevel(QStringLiteral("E"));
    }
};

} // namespace

TEST(CatalogueTree, BuildsAndWalksInPreOrder)
{
    Sample s;
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[B[C]D]E"));
    EXPECT_EQ(s.tree.count(), 5);
    EXPECT_EQ(preorder(s.tree), QStringLiteral("ABCDE"));
    // Levels count from 0 at the top level, so C under A and B is at level 2.
    EXPECT_EQ(s.c->level(), 2);
    EXPECT_EQ(s.e->level(), 0);
    EXPECT_EQ(s.a->parent(), nullptr);
    EXPECT_EQ(s.c->parent(), s.b);
    // row is the position among siblings: D is A's second child.
    EXPECT_EQ(s.d->row(), 1);
    EXPECT_EQ(s.tree.last(), s.e);

    QString backwards;
    // previous() walks the pre-order backwards, starting from last(), which is E here.
    for (const CatalogueNode *n = s.tree.last(); n; n = n->previous())
        backwards += n->text();
    EXPECT_EQ(backwards, QStringLiteral("EDCBA"));

    int visited = 0;
    // forEach hands over each node with its level, five calls in all.
    s.tree.forEach([&](const CatalogueNode *node, int level) {
        EXPECT_EQ(level, node->level());
        ++visited;
    });
    EXPECT_EQ(visited, 5);
    EXPECT_TRUE(s.a->isAncestorOf(s.c));
    EXPECT_FALSE(s.c->isAncestorOf(s.a));
    // isAncestorOf is strict: a node is not its own ancestor.
    EXPECT_FALSE(s.a->isAncestorOf(s.a));
}

TEST(CatalogueTree, InsertsRemovesAndMoves)
{
    Sample s;
    // X goes in right before D, and Y joins C under B.
    s.tree.insertBefore(s.d, QStringLiteral("X"), NodeKind::Entry);
    s.tree.addSibling(s.c, QStringLiteral("Y"), NodeKind::Entry);
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[B[CY]XD]E"));
    // X now stands before D, which moves D from row 1 to row 2.
    EXPECT_EQ(s.d->row(), 2);

    s.c->setData(std::make_unique<TDataInfo>());
    // C carries a record while its branch is being removed.
    s.tree.remove(s.b); // with C and Y
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[XD]E"));
    EXPECT_EQ(s.tree.count(), 4);
    EXPECT_EQ(s.d->row(), 1);

    EXPECT_TRUE(s.tree.moveBefore(s.e, s.a));
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("EA[XD]"));
    EXPECT_TRUE(s.tree.moveToLastChild(s.e, s.d));
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[XD[E]]"));
    // With no parent, D moves to the end of the top level and takes its child E along.
    EXPECT_TRUE(s.tree.move(s.d, nullptr));
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[X]D[E]"));
    EXPECT_EQ(s.tree.count(), 4);

    // A node cannot go into itself or below itself, nor before a node of another parent.
    EXPECT_FALSE(s.tree.moveToLastChild(s.d, s.e));
    EXPECT_FALSE(s.tree.moveToLastChild(s.d, s.d));
    // Refused, because D is not a child of A.
    EXPECT_FALSE(s.tree.move(s.e, s.a, s.d));
    EXPECT_EQ(shape(s.tree.first()), QStringLiteral("A[X]D[E]"));

    s.tree.clear();
    EXPECT_TRUE(s.tree.isEmpty());
    EXPECT_EQ(s.tree.first(), nullptr);
}

TEST(CatalogueTree, TextSortingPlacesNodesAndLoadingKeepsFileOrder)
{
    CatalogueTree tree;
    // Added unsorted; switching sorting on reorders them at once, with case ignored: alpha, Bravo,
    // delta.
    for (const char *t : {"delta", "Bravo", "alpha"})
        tree.addTopLevel(QLatin1String(t));
    tree.setSortMode(CatalogueTree::SortMode::Text);
    EXPECT_EQ(preorder(tree), QStringLiteral("alphaBravodelta"));
    // A node added later goes straight to its sorted place.
    tree.addTopLevel(QStringLiteral("charlie"));
    EXPECT_EQ(preorder(tree), QStringLiteral("alphaBravocharliedelta"));

    // The load switches sorting off while it places the nodes, then switches it back on.
    using namespace catalogue_bytes;
    // Three records: z, then b and a, which load as z's children.
    const QByteArray data = write({{0, 0, 0, 0, {}, "z"}, {1, 1, 0, 0, {}, "b"}, {1, 1, 0, 0, {}, "a"}});
    LoadTreeFromData(tree, data);
    EXPECT_EQ(tree.sortMode(), CatalogueTree::SortMode::Text);
    // The load replaced the four earlier nodes, and with sorting back on the children come out in
    // text order.
    EXPECT_EQ(shape(tree.first()), QStringLiteral("z[ab]"));

    CatalogueTree unsorted;
    LoadTreeFromData(unsorted, data);
    // Without sorting, the children keep the file order, b before a.
    EXPECT_EQ(shape(unsorted.first()), QStringLiteral("z[ba]"));
}

TEST(NodePath, JoinsCaptionsWithBackslash)
{
    CatalogueTree tree;
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Aktuelle Projekte"));
    CatalogueNode *vcl = tree.addChild(heading, QStringLiteral("VCL"), NodeKind::SubHeading);
    CatalogueNode *billing = tree.addChild(vcl, QStringLiteral("Billing"), NodeKind::Entry);
    // A caption that itself contains a backslash is still found by its path at 640.
    CatalogueNode *slash = tree.addChild(vcl, QStringLiteral("A\\B"), NodeKind::Entry);
    // A second top-level heading with the same caption and a VCL child of its own.
    CatalogueNode *twin = tree.addChild(tree.addTopLevel(QStringLiteral("Aktuelle Projekte")), QStringLiteral("VCL"),
                                        NodeKind::SubHeading);

    EXPECT_EQ(NodePath(billing), QStringLiteral("Aktuelle Projekte\\VCL\\Billing"));
    EXPECT_EQ(NodePath(nullptr), QString());
    EXPECT_EQ(NodePath(heading), QStringLiteral("Aktuelle Projekte"));

    const struct {
        QString path;
        CatalogueNode *found;
    } cases[] = {
        {"Aktuelle Projekte\\VCL\\Billing", billing},
        {"Aktuelle Projekte\\VCL", vcl}, // the first in pre-order, not its twin
        {"Aktuelle Projekte\\VCL\\A\\B", slash},
        {"aktuelle projekte\\vcl", nullptr}, // case-sensitive
        {"Aktuelle Projekte\\VCL\\", nullptr},
        {"", nullptr},
        {"Nowhere", nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindNodeByPath(tree, c.path), c.found) << c.path.toStdString();
    tree.remove(vcl);
    // With the first VCL gone, its twin is the first match in pre-order.
    EXPECT_EQ(FindNodeByPath(tree, QStringLiteral("Aktuelle Projekte\\VCL")), twin);
}

TEST(ProjectLists, BuiltInItemsWithoutLCLInTheFirstList)
{
    ProjectLists lists;
    // The first list has no LCL subheadings; every other list has VCL, FMX and LCL under both
    // headings.
    EXPECT_EQ(shape(lists.TVProj().first()), QStringLiteral("Aktuelle Projekte[VCLFMX]Archiv[VCLFMX]"));
    for (int i = 1; i < ProjectLists::Count; ++i)
        EXPECT_EQ(shape(lists.list(i).first()), QStringLiteral("Aktuelle Projekte[VCLFMXLCL]Archiv[VCLFMXLCL]"));
    EXPECT_EQ(lists.TVProj2().first()->imageIndex(), NodeKind::MainHeading);
    EXPECT_EQ(lists.TVProj2().first()->firstChild()->imageIndex(), NodeKind::SubHeading);
    // Built-in headings carry no record.
    EXPECT_FALSE(lists.TVProj2().first()->firstChild()->data());

    CatalogueTree tree;
    CatalogueNode *lcl = tree.addTopLevel(QStringLiteral("LCL"));
    tree.addChild(lcl, QStringLiteral("Under"), NodeKind::SubHeading);
    tree.addChild(tree.addTopLevel(QStringLiteral("X")), QStringLiteral("LCL"), NodeKind::SubHeading);
    tree.addTopLevel(QStringLiteral("LCL "));
    // Removes every node captioned exactly LCL at any level, together with its children; "LCL "
    // with a trailing space stays.
    RemoveLCLNodes(tree);
    EXPECT_EQ(shape(tree.first()), QStringLiteral("XLCL "));
}
