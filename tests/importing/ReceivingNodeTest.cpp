// The node that receives what is dropped on a node: one step back in pre-order from an entry.
#include "importing/ReceivingNode.h"
#include "catalogue/NodePath.h"
#include "importing/GroupHeading.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

TEST(ReceivingNode, AHeadingItselfAnEntryTheNodeBeforeIt)
{
    // Top[A[Aa]B]  Projekte[VCL[E1[S1]E2]FMX]
    CatalogueTree tree;
    // Top is an entry at the top level, unlike Projekte, which is a main heading.
    CatalogueNode *top = tree.addTopLevel(QStringLiteral("Top"), NodeKind::Entry);
    CatalogueNode *a = tree.addChild(top, QStringLiteral("A"), NodeKind::Entry);
    tree.addChild(a, QStringLiteral("Aa"), NodeKind::Entry);
    tree.addChild(top, QStringLiteral("B"), NodeKind::EntryWithPicture);
    CatalogueNode *projects = tree.addTopLevel(QStringLiteral("Projekte"), NodeKind::MainHeading);
    CatalogueNode *vcl = tree.addChild(projects, QStringLiteral("VCL"), NodeKind::SubHeading);
    CatalogueNode *e1 = tree.addChild(vcl, QStringLiteral("E1"), NodeKind::Entry);
    tree.addChild(e1, QStringLiteral("S1"), NodeKind::Entry);
    tree.addChild(vcl, QStringLiteral("E2"), NodeKind::EntryWithPicture);
    tree.addChild(projects, QStringLiteral("FMX"), NodeKind::SubHeading);

    const struct {
        const char *dropOn;
        const char *receiver; // NodePath; empty: the top level
    } cases[] = {
        {"Projekte", "Projekte"},
        {"Projekte\\VCL", "Projekte\\VCL"},
        {"Projekte\\FMX", "Projekte\\FMX"},
        {"Projekte\\VCL\\E1", "Projekte\\VCL"},         // the first entry: its heading
        {"Projekte\\VCL\\E1\\S1", "Projekte\\VCL\\E1"}, // a sub entry: its entry
        {"Projekte\\VCL\\E2", "Projekte\\VCL\\E1\\S1"}, // the second entry: the last node before it
        {"Top\\B", "Top\\A\\Aa"},
        {"Top", ""}, // an entry at the very top: the top level
    };
    // A heading receives for itself; an entry hands over to the node just before it in pre-order,
    // which is the previous sibling's deepest last descendant when there is one (E2 gives S1, B
    // gives Aa), otherwise the parent.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dropOn);
        CatalogueNode *on = FindNodeByPath(tree, QString::fromUtf8(c.dropOn));
        ASSERT_NE(on, nullptr);
        // The top level is written as an empty path, which is also what a null receiver gives.
        EXPECT_EQ(NodePath(ReceivingNode(on)), QString::fromUtf8(c.receiver));
    }
    // A null node gives a null receiver.
    EXPECT_EQ(ReceivingNode(nullptr), nullptr);
}

TEST(GroupHeading, NamedAfterTheGroupFileHoldingOnlyItsPath)
{
    // The heading takes the group file's name with its extension, and its record holds only the
    // full path.
    const NodeValues heading = GroupHeadingNode(QStringLiteral("/home/u/Suite/Alle Werkzeuge.groupproj"));
    EXPECT_EQ(heading.text, QStringLiteral("Alle Werkzeuge.groupproj"));
    EXPECT_EQ(heading.kind, NodeKind::SubHeading);
    ASSERT_TRUE(heading.record.has_value());
    EXPECT_EQ(heading.record->ProjFile, QStringLiteral("/home/u/Suite/Alle Werkzeuge.groupproj"));
    EXPECT_TRUE(heading.record->DevVersion.isEmpty() && heading.record->FrameWork.isEmpty() &&
                heading.record->Info.isEmpty() && !heading.record->TI);

    // ChildNodePath joins with a backslash; with an empty parent the child's name stands alone.
    EXPECT_EQ(ChildNodePath(QStringLiteral("Aktuelle Projekte\\VCL"), QStringLiteral("Alle.groupproj")),
              QStringLiteral("Aktuelle Projekte\\VCL\\Alle.groupproj"));
    EXPECT_EQ(ChildNodePath(QString(), QStringLiteral("Gruppe")), QStringLiteral("Gruppe"));
}
