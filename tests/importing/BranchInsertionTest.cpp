// New branches put below a node as one change of the catalogue: one undo, one save.
#include "importing/BranchInsertion.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/NodePath.h"
#include "tests/catalogue/TreeShape.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUndoStack>

namespace
{

// Builds one node's values; the text is read as UTF-8 and the kind is an ordinary entry unless
// given.
NodeValues node(const char *text, qint32 kind = NodeKind::Entry)
{
    NodeValues values;
    values.text = QString::fromUtf8(text);
    values.kind = kind;
    return values;
}

// "A", or a heading "G" with children given by level: {{"G", 0}, {"a", 1}, {"b", 2}, {"c", 1}}.
NodeBranch branch(std::initializer_list<std::pair<const char *, int>> nodes)
{
    NodeBranch made;
    for (const auto &[text, level] : nodes) {
        // A level of 0 makes a sub-heading and any other level an entry, and levels is filled in
        // step with nodes so that levels[i] belongs to nodes[i]: {{"G", 0}, {"a", 1}, {"b", 2},
        // {"c", 1}} yields G holding a and c, with b under a.
        made.nodes.push_back(node(text, level == 0 ? NodeKind::SubHeading : NodeKind::Entry));
        made.levels.push_back(level);
    }
    return made;
}

QString storedShape(const QString &file)
{
    CatalogueTree tree;
    // Reads the file into a fresh tree; "(none)" stands for a file that could not be read, so a
    // run that was never written can be told apart from any stored tree.
    return LoadTreeFromFile(tree, file).fileRead ? shape(tree) : QStringLiteral("(none)");
}

} // namespace

TEST(BranchInsertion, BranchesGoAfterTheLastChildAndTellWhereTheirNodesStand)
{
    // Branch 0 is the single entry A; branch 1 is heading G with a[b] and c, so {1, 3} names c and
    // {1, 2} names b.
    const std::vector<NodeBranch> branches{branch({{"A", 0}}), branch({{"G", 0}, {"a", 1}, {"b", 2}, {"c", 1}})};
    const struct {
        const char *parent; // NodePath; empty: the top level
        const char *shape;
        // branch and node index a node inside branches; shown is the path that node must have once
        // the changes are applied.
        int branch, node;
        const char *shown;
    } cases[] = {
        {"M\\S", "M[S[XAG[a[b]c]]]N", 1, 3, "M\\S\\G\\c"}, {"M\\S", "M[S[XAG[a[b]c]]]N", 1, 2, "M\\S\\G\\a\\b"},
        {"M\\S", "M[S[XAG[a[b]c]]]N", 0, 0, "M\\S\\A"},    {"N", "M[S[X]]N[AG[a[b]c]]", 1, 0, "N\\G"},
        {"", "M[S[X]]NAG[a[b]c]", 1, 1, "G\\a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        CatalogueTree tree;
        // Every case starts from M[S[X]]N, so the branches land after X below S, as the only
        // children of N, or after N at the top level.
        CatalogueNode *m = tree.addTopLevel(QStringLiteral("M"));
        tree.addChild(tree.addChild(m, QStringLiteral("S"), NodeKind::SubHeading), QStringLiteral("X"),
                      NodeKind::Entry);
        tree.addTopLevel(QStringLiteral("N"));
        CatalogueModel model(tree);
        // An empty parent string stands for a null parent, which means the top level.
        const CatalogueNode *parent = *c.parent ? FindNodeByPath(tree, QString::fromUtf8(c.parent)) : nullptr;
        // InsertBranches only describes the insertion; nothing reaches the tree until each of the
        // two changes is applied to the model in order.
        const BranchInsertion insertion = InsertBranches(0, tree, parent, branches);
        ASSERT_EQ(insertion.changes.size(), 2u);
        for (const CatalogueChange &change : insertion.changes)
            ASSERT_TRUE(change.applyTo(model));
        EXPECT_EQ(shape(tree), QString::fromUtf8(c.shape));
        // rowsOf turns a (branch, node) pair into the rows where that node now stands; with parent
        // M\S, {1, 3} walks to M\S\G\c.
        EXPECT_EQ(NodePath(NodeAtRows(tree, insertion.rowsOf(branches, {c.branch, c.node}))),
                  QString::fromUtf8(c.shown));
    }
}

TEST(BranchInsertion, ARunIsStoredOnceAndTakenBackAsOneStep)
{
    using Policy = CatalogueDocument::SavePolicy;
    for (const Policy policy : {Policy::AfterEveryChange, Policy::AtClosing}) {
        // AfterEveryChange is the policy the trace calls SlaveMode.
        const bool slave = policy == Policy::AfterEveryChange;
        SCOPED_TRACE(slave ? "SlaveMode" : "normal mode");
        QTemporaryDir dir;
        CatalogueDocument document(dir.path(), QStringLiteral("WPProjekteD12.dat"), policy);
        document.load();
        const QString before = shape(document.lists().TVProj());
        const CatalogueNode *vcl = FindNodeByPath(document.lists().TVProj(), QStringLiteral("Aktuelle Projekte\\VCL"));
        const std::vector<NodeBranch> branches{branch({{"Eins", 0}}), branch({{"Suite", 0}, {"Zwei", 1}, {"Drei", 1}})};

        // {1, 2} picks the third node of the second branch, "Drei", and StoreBranches returns the
        // node it became.
        CatalogueNode *shown =
            StoreBranches(document, 0, vcl, branches, {1, 2}, QStringLiteral("Projekte importieren"));
        EXPECT_EQ(NodePath(shown), QStringLiteral("Aktuelle Projekte\\VCL\\Suite\\Drei"));
        const QString after = QStringLiteral("Aktuelle Projekte[VCL[EinsSuite[ZweiDrei]]FMX]Archiv[VCLFMX]");
        EXPECT_EQ(shape(document.lists().TVProj()), after);
        // Both branches together make a single undo entry.
        EXPECT_EQ(document.undoStack()->count(), 1);
        // SlaveMode stores the run at once; otherwise closing stores it.
        EXPECT_EQ(storedShape(document.filePath()), slave ? after : QStringLiteral("(none)"));
        // The document stays marked as changed only when storing waits for closing.
        EXPECT_EQ(document.isChanged(0), !slave);

        // One undo takes back both branches; in SlaveMode the file is rewritten with the earlier
        // shape as well.
        document.undo();
        EXPECT_EQ(shape(document.lists().TVProj()), before);
        EXPECT_EQ(storedShape(document.filePath()), slave ? before : QStringLiteral("(none)"));
    }
}

TEST(BranchInsertion, NothingToStoreChangesNothing)
{
    QTemporaryDir dir;
    CatalogueDocument document(dir.path(), QStringLiteral("WPProjekteD12.dat"),
                               CatalogueDocument::SavePolicy::AfterEveryChange);
    document.load();
    // With no branches and no parent, nothing is inserted: the result is null, no undo entry is
    // pushed and the document is not marked changed.
    EXPECT_EQ(StoreBranches(document, 0, nullptr, {}, {}, QStringLiteral("x")), nullptr);
    EXPECT_EQ(document.undoStack()->count(), 0);
    EXPECT_FALSE(document.isChanged());
}
