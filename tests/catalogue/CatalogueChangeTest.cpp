/*
 * Tests CatalogueChange, a recorded insertion, removal, edit or move on one list that can be
 * applied to a CatalogueModel, replayed on another tree, inverted, and checked with appliesTo
 * against a tree that has changed since. The List fixture builds the same small tree every time,
 * so a change built from one copy can be applied to a fresh copy. CatalogueFileImage turns a tree
 * into file bytes, which lets the tests compare whole trees byte for byte. The first test runs
 * apply, replay and inverse for each kind of change. The second builds changes on one list and
 * checks whether each still applies to lists that were changed in other ways, and that a refused
 * change leaves the bytes unchanged.
 */
#include "catalogue/CatalogueChange.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueModel.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// M[S[E[X]F]T]N  -  M, N main headings; S, T sub-headings; E, F entries (F with a record); X a sub
// entry of E.
struct List {
    // Members are initialized in the order they are declared, so the tree exists before the model
    // is given a reference to it; swapping these two lines would hand the model a tree that is not
    // yet constructed.
    CatalogueTree tree;
    CatalogueModel model{tree};
    List()
    {
        CatalogueNode *m = tree.addTopLevel(QStringLiteral("M"));
        CatalogueNode *s = tree.addChild(m, QStringLiteral("S"), NodeKind::SubHeading);
        CatalogueNode *e = tree.addChild(s, QStringLiteral("E"), NodeKind::Entry);
        // E starts expanded while every other node keeps its default state, so the fixture carries
        // one differing expansion flag.
        e->setExpanded(true);
        tree.addChild(e, QStringLiteral("X"), NodeKind::Entry);
        CatalogueNode *f = tree.addChild(s, QStringLiteral("F"), NodeKind::Entry);
        // F is given a record with every field set, so any change that touches F has a full record
        // to carry and to restore.
        auto record = std::make_unique<TDataInfo>();
        record->ProjFile = QStringLiteral("C:\\Work\\F.dproj");
        record->DevVersion = QStringLiteral("Delphi 12 Athens");
        record->FrameWork = QStringLiteral("VCL");
        record->Info = QStringLiteral("note");
        record->StoredFlag = 0x02A3F120;
        f->setData(std::move(record));
        tree.addChild(m, QStringLiteral("T"), NodeKind::SubHeading);
        tree.addTopLevel(QStringLiteral("N"));
    }
    // A linear search over all nodes that returns the first node with this text, or nullptr.
    // Fixture texts are unique, so each name picks exactly one node. After F is renamed to F2,
    // node("F") finds nothing.
    CatalogueNode *node(const char *name) const
    {
        for (CatalogueNode *n : tree.nodes())
            if (n->text() == QLatin1String(name))
                return n;
        return nullptr;
    }
};

// Builds a one-node branch for an insertion. The kind is passed through as a raw integer.
NodeBranch branchOf(const char *text, qint32 kind)
{
    NodeBranch branch;
    NodeValues values;
    values.text = QString::fromLatin1(text);
    values.kind = kind;
    branch.nodes.push_back(values);
    // levels runs in parallel with nodes and gives each node's depth inside the branch, with 0
    // marking the branch root.
    branch.levels.push_back(0);
    return branch;
}

} // namespace

TEST(CatalogueChange, AppliesAndItsInverseRestoresTheFileByteForByte)
{
    // make receives the List so that every node pointer it passes to a factory belongs to that
    // copy. shape is the expected tree in the bracket notation shown above List.
    struct Case {
        const char *what;
        std::function<CatalogueChange(List &)> make;
        const char *shape;
        const char *selected; // the node left to be selected; nullptr: none
    };
    // selected is the node applyTo reports. For an insertion, edit or move it is the node itself.
    // After a removal it is the node that takes the removed one's place: F, the next sibling, when
    // E goes, and M when the last node N goes.
    const Case cases[] = {
        {"new main heading at the end", [](List &) { return CatalogueChange::insertion(0, {2}, branchOf("H", 0)); },
         "M[S[E[X]F]T]NH", "H"},
        {"new sub-heading first under M",
         [](List &) {
             // The path {0, 0} means child 0 of top-level node 0, so U is placed under M ahead of
             // S. In the case above, {2} is top-level index 2, which is past M and N, so H goes at
             // the end.
             return CatalogueChange::insertion(0, {0, 0}, branchOf("U", 1));
         },
         "M[US[E[X]F]T]N", "U"},
        {"remove an entry with its sub entry", [](List &l) { return CatalogueChange::removal(0, l.node("E")); },
         "M[S[F]T]N", "F"},
        {"remove the last node", [](List &l) { return CatalogueChange::removal(0, l.node("N")); }, "M[S[E[X]F]T]", "M"},
        {"edit an entry's text and record",
         [](List &l) {
             // The edit starts from F's current values, and only the text and the note differ.
             NodeValues edited = NodeValues::of(l.node("F"));
             edited.text = QStringLiteral("F2");
             edited.record->Info = QStringLiteral("other");
             return CatalogueChange::edit(0, l.node("F"), edited);
         },
         "M[S[E[X]F2]T]N", "F2"},
        {"move an entry before its elder sibling",
         [](List &l) { return CatalogueChange::move(0, l.tree, l.node("F"), l.node("S"), l.node("E")); },
         "M[S[FE[X]]T]N", "F"},
        {"move an entry with its sub entry under the last heading",
         [](List &l) { return CatalogueChange::move(0, l.tree, l.node("E"), l.node("N"), nullptr); }, "M[S[F]T]N[E[X]]",
         "E"},
        {"move a main heading before the first",
         [](List &l) { return CatalogueChange::move(0, l.tree, l.node("N"), nullptr, l.node("M")); }, "NM[S[E[X]F]T]",
         "N"},
        {"move a sub-heading down past its younger sibling",
         [](List &l) { return CatalogueChange::move(0, l.tree, l.node("S"), l.node("M"), nullptr); }, "M[TS[E[X]F]]N",
         "S"},
        {"move a sub entry to the top level",
         [](List &l) { return CatalogueChange::move(0, l.tree, l.node("X"), nullptr, l.node("N")); }, "M[S[EF]T]XN",
         "X"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh List, so every change starts from the same tree.
        List list;
        // The image is taken before make runs, which only builds the change, so `before` is the
        // untouched tree.
        const QByteArray before = CatalogueFileImage(list.tree);
        const CatalogueChange change = c.make(list);

        CatalogueNode *selected = nullptr;
        // applyTo reports success and fills `selected`. A false result stops the case here,
        // because the later steps rely on the change having been made.
        ASSERT_TRUE(change.applyTo(list.model, &selected));
        EXPECT_EQ(shape(list.tree), QString::fromLatin1(c.shape));
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->text(), QString::fromLatin1(c.selected));

        // Replayed on another copy of the list as it stood, the change does the same.
        List other;
        // `other` was never touched by `make`. The change holds node pointers from `list`, but it
        // must find its nodes in `other` from what it recorded. The two results must match byte
        // for byte.
        ASSERT_TRUE(change.applyTo(other.model));
        EXPECT_EQ(CatalogueFileImage(other.tree), CatalogueFileImage(list.tree));

        // The inverse is applied to the changed list. It must bring back the exact bytes from
        // before, not only the same shape.
        ASSERT_TRUE(change.inverse().applyTo(list.model));
        EXPECT_EQ(CatalogueFileImage(list.tree), before);
        EXPECT_EQ(shape(list.tree), QStringLiteral("M[S[E[X]F]T]N"));
    }
}

TEST(CatalogueChange, RefusesAListThatNoLongerHoldsWhatItFound)
{
    List mine;
    // All four changes are built once against `mine` and then checked against many different
    // `theirs` lists.
    const CatalogueChange removeE = CatalogueChange::removal(0, mine.node("E"));
    NodeValues renamed = NodeValues::of(mine.node("F"));
    renamed.text = QStringLiteral("F2");
    const CatalogueChange editF = CatalogueChange::edit(0, mine.node("F"), renamed);
    const CatalogueChange moveE = CatalogueChange::move(0, mine.tree, mine.node("E"), mine.node("N"), nullptr);
    // {0, 0, 2} is index 2 under S, which is just after E and F and so the end of S's children in
    // the fixture.
    const CatalogueChange insertUnderS = CatalogueChange::insertion(0, {0, 0, 2}, branchOf("New", 2));

    // The same insertion with Placement::AtEnd. It keeps this recorded index, but it is expected
    // to land last whatever S holds.
    const CatalogueChange appendUnderS =
        CatalogueChange::insertion(0, {0, 0, 2}, branchOf("Last", 2), CatalogueChange::Placement::AtEnd);
    struct Case {
        const char *what;
        std::function<void(List &)> theirChange;
        bool removeApplies, editApplies, moveApplies, insertApplies;
    };
    // Each flag says whether that change should still apply after their change. A sibling D
    // inserted before E shifts E's index, yet E is still found. A sub entry Y under E refuses the
    // removal and the move of E, whose branch is no longer what was recorded, while the edit of F
    // still applies. Editing F's note refuses only the edit. A heading before M, or S removed,
    // refuses all four.
    const Case cases[] = {
        {"nothing changed", [](List &) {}, true, true, true, true},
        {"a node added elsewhere", [](List &l) { l.tree.addTopLevel(QStringLiteral("Z")); }, true, true, true, true},
        {"an entry added before E: E is found beside its old place",
         [](List &l) { l.tree.insertBefore(l.node("E"), QStringLiteral("D"), NodeKind::Entry); }, true, true, true,
         true},
        {"a sub entry added under E",
         [](List &l) { l.tree.addChild(l.node("E"), QStringLiteral("Y"), NodeKind::Entry); }, false, true, false, true},
        {"F's note changed", [](List &l) { l.node("F")->data()->Info = QStringLiteral("theirs"); }, true, false, true,
         true},
        {"a heading inserted before M",
         [](List &l) { l.tree.insertBefore(l.node("M"), QStringLiteral("A"), NodeKind::MainHeading); }, false, false,
         false, false},
        {"S removed", [](List &l) { l.tree.remove(l.node("S")); }, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        List theirs;
        c.theirChange(theirs);
        EXPECT_EQ(removeE.appliesTo(theirs.tree), c.removeApplies);
        EXPECT_EQ(editF.appliesTo(theirs.tree), c.editApplies);
        EXPECT_EQ(moveE.appliesTo(theirs.tree), c.moveApplies);
        EXPECT_EQ(insertUnderS.appliesTo(theirs.tree), c.insertApplies);
        // With D inserted before E, S holds D, E and F. The append then lands at index 3, not at
        // the recorded 2, and must be S's last child.
        if (c.insertApplies) {
            // An append stays an append however many children the parent has now.
            CatalogueNode *appended = nullptr;
            ASSERT_TRUE(appendUnderS.applyTo(theirs.model, &appended));
            EXPECT_EQ(appended, theirs.node("S")->lastChild());
            // The appended node is removed again, so the byte check below starts from their list
            // without it.
            theirs.model.remove(appended);
        }
        // A change that does not apply leaves the list as it was.
        const QByteArray before = CatalogueFileImage(theirs.tree);
        if (!c.removeApplies) {
            EXPECT_FALSE(removeE.applyTo(theirs.model));
            EXPECT_EQ(CatalogueFileImage(theirs.tree), before);
        }
    }
}
