/*
 * Appends branches after the last child of a parent node, or after the tree's top level, as one
 * document command, then finds a chosen node among them. InsertBranches must run before the
 * command, since firstRow is the current child count; rowsOf then turns a branch and node position
 * into a row path in the grown tree.
 */
#include "importing/BranchInsertion.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueModel.h"

NodeRows BranchInsertion::rowsOf(const std::vector<NodeBranch> &branches, BranchPlace place) const
{
    const int branch = place.branch;
    const int node = place.node;
    NodeRows rows = parentRows;
    rows << firstRow + branch;
    // A branch index out of range yields only the path that branch would have.
    if (branch < 0 || size_t(branch) >= branches.size())
        return rows;
    // Walk the branch to `node`, counting the children passed on each level below the branch's root.
    const std::vector<int> &levels = branches[size_t(branch)].levels;
    std::vector<int> childRows; // childRows[d]: the row on depth d + 1 of the node reached
    for (int i = 1; i <= node && size_t(i) < levels.size(); ++i) {
        const int depth = levels[size_t(i)];
        if (depth < 1)
            break;
        // A newly entered deeper level starts at -1, so the increment below makes its first child
        // row 0.
        if (childRows.size() < size_t(depth))
            childRows.resize(size_t(depth), -1);
        // Going back up drops the deeper levels' counters. For levels {0,1,2,1} and node 3,
        // childRows becomes [0], then [0,0], then [1]: the node is the root's second child.
        childRows.resize(size_t(depth));
        ++childRows[size_t(depth) - 1];
    }
    for (int row : childRows)
        rows << row;
    return rows;
}

BranchInsertion InsertBranches(int list, const CatalogueTree &tree, const CatalogueNode *parent,
                               const std::vector<NodeBranch> &branches)
{
    BranchInsertion insertion;
    insertion.parentRows = RowsOf(parent);
    insertion.firstRow = parent ? parent->childCount() : tree.topLevelCount();
    for (size_t i = 0; i < branches.size(); ++i)
        insertion.changes.push_back(
            CatalogueChange::insertion(list, NodeRows(insertion.parentRows) << insertion.firstRow + int(i), branches[i],
                                       CatalogueChange::Placement::AtEnd));
    return insertion;
}

CatalogueNode *StoreBranches(CatalogueDocument &document, int list, const CatalogueNode *parent,
                             const std::vector<NodeBranch> &branches, BranchPlace shown, const QString &commandName)
{
    if (branches.empty())
        return nullptr;
    const CatalogueTree &tree = document.model(list).tree();
    const BranchInsertion insertion = InsertBranches(list, tree, parent, branches);
    // A failed command returns null and no node is looked up.
    if (!document.perform(commandName, insertion.changes))
        return nullptr;
    return NodeAtRows(tree, insertion.rowsOf(branches, shown));
}
