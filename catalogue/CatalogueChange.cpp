/*
 * Builds, inverts, checks and applies change records that name a node by its row path and by a
 * copy of its branch, not by a pointer. The factory functions record place and content as the tree
 * stands; inverse swaps what a record says before and after; appliesTo and applyTo both locate the
 * node through findNode. findNode trusts the row path only when the node there still matches the
 * recorded copy, and otherwise looks for exactly one matching sibling. A move keeps its target
 * rows counted in the tree without the moved node, and movePlace turns them back into a parent and
 * a following sibling.
 */
#include "catalogue/CatalogueChange.h"

#include "catalogue/CatalogueModel.h"

#include <algorithm>

namespace
{

// The path of the parent is all rows but the last, and is empty for a top-level node.
NodeRows parentRows(const NodeRows &rows)
{
    return rows.mid(0, rows.size() - 1);
}

// In this helper and the next, a null parent stands for the top level.
int childCount(const CatalogueTree &tree, const CatalogueNode *parent)
{
    return parent ? parent->childCount() : tree.topLevelCount();
}

CatalogueNode *childAt(const CatalogueTree &tree, const CatalogueNode *parent, int row)
{
    return parent ? parent->child(row) : tree.topLevel(row);
}

// The parent a new node at `rows` gets: null (top level) or a node; false when there is no such
// parent.
bool insertionPlace(const CatalogueTree &tree, const NodeRows &rows, CatalogueNode **parent)
{
    // A negative last row has no place; a row past the end is checked by the caller through
    // insertionRow.
    if (rows.isEmpty() || rows.last() < 0)
        return false;
    const NodeRows above = parentRows(rows);
    *parent = above.isEmpty() ? nullptr : NodeAtRows(tree, above);
    // An empty path above means the top level, where a null parent is right; otherwise a null
    // parent means the path no longer leads anywhere.
    return above.isEmpty() || *parent;
}

// Where `node` goes so that afterwards it stands at `to`: `to` counts rows in the tree without the
// node, so every row at or after the node's own row among its siblings is one further on now.
bool movePlace(const CatalogueTree &tree, const CatalogueNode *node, const NodeRows &to, CatalogueNode **parent,
               CatalogueNode **before)
{
    if (to.isEmpty())
        return false;
    // Turns a row counted without the node into one counted with it. Example: siblings A, B, C and
    // node A; row 2 (after C, since B and C are rows 0 and 1 without A) becomes 3, the end; for
    // node C, row 0 stays 0.
    const auto skipNode = [node](const CatalogueNode *container, int row) {
        return node->parent() == container && node->row() <= row ? row + 1 : row;
    };
    CatalogueNode *container = nullptr;
    for (int row : parentRows(to)) {
        const int at = skipNode(container, row);
        // Each step down the path is checked before use, so a path left stale by another program
        // fails here rather than indexing past the children.
        if (row < 0 || at >= childCount(tree, container))
            return false;
        container = childAt(tree, container, at);
    }
    // A node cannot go into itself or into its own branch.
    if (container == node || (container && node->isAncestorOf(container)))
        return false;
    const int last = to.last();
    // The last row may run up to the number of siblings without the node, which is the place after
    // the last one.
    const int count = childCount(tree, container) - (node->parent() == container ? 1 : 0);
    if (last < 0 || last > count)
        return false;
    // A skipped row equal to the child count means no sibling follows, so the node becomes the
    // last child and `before` is null.
    const int at = skipNode(container, last);
    *parent = container;
    *before = at < childCount(tree, container) ? childAt(tree, container, at) : nullptr;
    return true;
}

} // namespace

CatalogueChange CatalogueChange::insertion(int list, const NodeRows &rows, NodeBranch branch, Placement placement)
{
    CatalogueChange change;
    change.changeKind = Kind::Insert;
    change.placement = placement;
    change.listIndex = list;
    change.at = rows;
    change.branch = std::move(branch);
    return change;
}

CatalogueChange CatalogueChange::removal(int list, const CatalogueNode *node)
{
    CatalogueChange change;
    change.changeKind = Kind::Remove;
    change.listIndex = list;
    change.at = RowsOf(node);
    change.branch = NodeBranch::of(node);
    return change;
}

CatalogueChange CatalogueChange::edit(int list, const CatalogueNode *node, NodeValues after)
{
    CatalogueChange change;
    change.changeKind = Kind::Edit;
    change.listIndex = list;
    change.at = RowsOf(node);
    change.branch.nodes.push_back(NodeValues::of(node));
    change.branch.levels.push_back(0);
    change.after = std::move(after);
    return change;
}

CatalogueChange CatalogueChange::move(int list, const CatalogueTree &tree, const CatalogueNode *node,
                                      const CatalogueNode *newParent, const CatalogueNode *before)
{
    // The place after the move counts rows as if the node were gone already: every row after the
    // node's own among its siblings is one less.
    const auto withoutNode = [node](const CatalogueNode *container, int row) {
        // Strictly after: a row equal to the node's own already names the next sibling once the
        // node is gone. Example: A, B, C with node A moved before C gives row 2 - 1 = 1, which
        // movePlace skips back to 2.
        return node->parent() == container && node->row() < row ? row - 1 : row;
    };
    // Walks up from the new parent and prepends, so the rows come out from the top level down; an
    // ancestor's row is adjusted too when that ancestor is a sibling after the node.
    NodeRows to;
    for (const CatalogueNode *a = newParent; a; a = a->parent())
        to.prepend(withoutNode(a->parent(), a->row()));
    // Without `before`, the place is the end of the new parent's children, one less when the node
    // is already among them.
    to << (before ? withoutNode(newParent, before->row())
                  : childCount(tree, newParent) - (node->parent() == newParent ? 1 : 0));
    CatalogueChange change;
    change.changeKind = Kind::Move;
    change.listIndex = list;
    change.at = RowsOf(node);
    change.to = to;
    change.branch = NodeBranch::of(node);
    return change;
}

CatalogueChange CatalogueChange::inverse() const
{
    CatalogueChange back = *this;
    switch (changeKind) {
    case Kind::Insert:
        back.changeKind = Kind::Remove;
        break;
    case Kind::Remove:
        back.changeKind = Kind::Insert;
        // Taking back a removal puts the branch exactly where it was, whatever placement the
        // record had.
        back.placement = Placement::AtRow;
        break;
    case Kind::Edit:
        // Swapping the values lets the inverse find the node by its edited values and give back
        // the old ones.
        back.branch.nodes.front() = after;
        back.after = branch.nodes.front();
        break;
    case Kind::Move:
        // After the move the node stands at `to`, and its old row path, counted without it, is
        // where it goes back to.
        back.at = to;
        back.to = at;
        break;
    }
    return back;
}

bool CatalogueChange::matches(const CatalogueNode *node) const
{
    // The node's own values first: cheap, and they rule out nearly every other sibling.
    if (!node || !NodeValues::of(node).sameAs(branch.nodes.front()))
        return false;
    // An edit leaves the children alone, so only the node's own values are compared; the other
    // kinds compare the whole branch.
    return changeKind == Kind::Edit || NodeBranch::of(node).sameAs(branch);
}

CatalogueNode *CatalogueChange::findNode(const CatalogueTree &tree) const
{
    if (at.isEmpty() || branch.isEmpty())
        return nullptr;
    // The recorded place is tried first; a match there spares the scan of the siblings.
    CatalogueNode *node = NodeAtRows(tree, at);
    if (matches(node))
        return node;
    const NodeRows above = parentRows(at);
    const CatalogueNode *parent = above.isEmpty() ? nullptr : NodeAtRows(tree, above);
    if (!above.isEmpty() && !parent)
        return nullptr;
    CatalogueNode *found = nullptr;
    // Another program may have added or removed siblings, so any row under the same parent may
    // hold the node.
    for (int row = 0; row < childCount(tree, parent); ++row) {
        CatalogueNode *sibling = childAt(tree, parent, row);
        if (!matches(sibling))
            continue;
        if (found)
            return nullptr; // two alike: which one was meant cannot be told
        found = sibling;
    }
    return found;
}

int CatalogueChange::insertionRow(const CatalogueTree &tree, const CatalogueNode *parent) const
{
    // With AtRow the row may lie past the end when the list shrank; appliesTo checks it against
    // the child count.
    return placement == Placement::AtEnd ? childCount(tree, parent) : at.last();
}

bool CatalogueChange::appliesTo(const CatalogueTree &tree) const
{
    CatalogueNode *parent = nullptr;
    switch (changeKind) {
    case Kind::Insert:
        return !branch.isEmpty() && insertionPlace(tree, at, &parent) &&
               insertionRow(tree, parent) <= childCount(tree, parent);
    case Kind::Remove:
    case Kind::Edit:
        return findNode(tree) != nullptr;
    case Kind::Move: {
        const CatalogueNode *node = findNode(tree);
        CatalogueNode *before = nullptr;
        return node && movePlace(tree, node, to, &parent, &before);
    }
    }
    return false;
}

bool CatalogueChange::applyTo(CatalogueModel &model, CatalogueNode **selected) const
{
    const CatalogueTree &tree = model.tree();
    CatalogueNode *result = nullptr;
    if (changeKind == Kind::Insert) {
        CatalogueNode *parent = nullptr;
        if (branch.isEmpty() || !insertionPlace(tree, at, &parent))
            return false;
        result = model.insertBranch(parent, insertionRow(tree, parent), branch);
        if (!result)
            return false;
    } else {
        // The node is looked for once: comparing a large branch is the costly part of a change.
        CatalogueNode *node = findNode(tree);
        if (!node)
            return false;
        switch (changeKind) {
        case Kind::Remove: {
            CatalogueNode *parent = node->parent();
            const int row = node->row();
            model.remove(node);
            const int count = childCount(tree, parent);
            // Picks the node that now has the removed row, or the one before when the removed node
            // was last. Example: removing row 2 of 3 leaves 2 children and picks row 1; with no
            // children left, the parent (null at the top level).
            result = count > 0 ? childAt(tree, parent, std::min(row, count - 1)) : parent;
            break;
        }
        case Kind::Edit:
            after.applyTo(node);
            model.nodeChanged(node);
            result = node;
            break;
        case Kind::Move: {
            CatalogueNode *parent = nullptr;
            CatalogueNode *before = nullptr;
            // The rows in `to` become a parent and a following node only here, against the tree
            // the change is applied to.
            if (!movePlace(tree, node, to, &parent, &before) || !model.move(node, parent, before))
                return false;
            result = node;
            break;
        }
        case Kind::Insert:
            break;
        }
    }
    if (selected)
        *selected = result;
    return true;
}

CatalogueChanges Inverse(const CatalogueChanges &changes)
{
    CatalogueChanges back;
    back.reserve(changes.size());
    // Reverse order, so each inverse meets the tree as the change after it left it.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        back.push_back(it->inverse());
    return back;
}
