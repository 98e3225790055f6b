#pragma once

#include "catalogue/NodeBranch.h"

#include <vector>

class CatalogueModel;

// One change of one project list, told by where it happens rather than by node addresses, so it
// can be undone, redone, and replayed on the same list read again from disk after another program
// changed it. Each change remembers what it found, and applies only where that is still so.
class CatalogueChange
{
public:
    enum class Kind { Insert, Remove, Edit, Move };
    // Where an inserted branch goes when the change is replayed on a list that has more or fewer
    // nodes under the same parent: at the same row, or again after the last child.
    enum class Placement { AtRow, AtEnd };

    // A new branch that becomes the node at `rows` (its last row counted among the parent's
    // children before the insertion).
    static CatalogueChange insertion(int list, const NodeRows &rows, NodeBranch branch,
                                     Placement placement = Placement::AtRow);
    // The node (with its branch) as it stands now goes away.
    static CatalogueChange removal(int list, const CatalogueNode *node);
    // The node as it stands now takes `after`; its children stay.
    static CatalogueChange edit(int list, const CatalogueNode *node, NodeValues after);
    // The node as it stands now moves with its branch under `newParent` (null: the top level), right
    // before `before` (one of its children), or as its last child when `before` is null.
    static CatalogueChange move(int list, const CatalogueTree &tree, const CatalogueNode *node,
                                const CatalogueNode *newParent, const CatalogueNode *before);

    Kind kind() const { return changeKind; }
    int list() const { return listIndex; }
    // The change that takes this one back.
    CatalogueChange inverse() const;

    // Whether the list still holds what this change found: the node as it was, at its place or, when
    // another program added or removed nodes beside it, as the one sibling there that is the same;
    // and the place it goes to.
    bool appliesTo(const CatalogueTree &tree) const;
    // Applies the change through the list's model, so the views follow; false, with nothing
    // changed, when it does not apply. `selected` gets the node the change leaves to be selected:
    // the inserted, edited or moved node; after a removal the node that took its place, else the one
    // before it, else its parent (null when the list is empty).
    bool applyTo(CatalogueModel &model, CatalogueNode **selected = nullptr) const;

private:
    // The node the change acts on (Remove, Edit, Move); null when the list no longer holds it.
    CatalogueNode *findNode(const CatalogueTree &tree) const;
    bool matches(const CatalogueNode *node) const;
    // The row an insertion takes under `parent` in this list.
    int insertionRow(const CatalogueTree &tree, const CatalogueNode *parent) const;

    Kind changeKind = Kind::Insert;
    Placement placement = Placement::AtRow;
    int listIndex = 0;
    NodeRows at;       // the node's place before the change (for Insert: after it)
    NodeRows to;       // Move: the node's place after the change, counted without the node
    NodeBranch branch; // Insert, Remove, Move: the branch; Edit: the node's values before
    NodeValues after;  // Edit: the values after
};

// Several changes made by one command (a drop onto another list inserts into one and removes from
// the other), applied in order and taken back in reverse.
using CatalogueChanges = std::vector<CatalogueChange>;
CatalogueChanges Inverse(const CatalogueChanges &changes);
