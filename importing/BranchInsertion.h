#pragma once

#include "catalogue/CatalogueChange.h"

#include <QString>

#include <vector>

class CatalogueDocument;

// A node among new branches: the index of its branch and its place in that branch's nodes (in
// pre-order); branch -1 for none.
struct BranchPlace {
    int branch = -1;
    int node = 0;
};

// New branches (entries, group headings with their entries, wuppdi groups) put below one node of
// a list, each after the last child as it then stands, all as one change of the catalogue.
struct BranchInsertion {
    CatalogueChanges changes;
    NodeRows parentRows; // the receiving node; empty: the top level
    int firstRow = 0;    // the row the first branch takes among the receiving node's children

    // Where `place` stands once inserted.
    NodeRows rowsOf(const std::vector<NodeBranch> &branches, BranchPlace place) const;
};

// The insertions of `branches` below `parent` (null: the top level) of list `list`, whose tree is
// `tree` as it stands now.
BranchInsertion InsertBranches(int list, const CatalogueTree &tree, const CatalogueNode *parent,
                               const std::vector<NodeBranch> &branches);

// Stores `branches` below `parent` (null: the top level) of list `list` as one change named
// `commandName`, kept for undo and saved as the document's policy says. Returns the node at `shown`
// afterwards; null when nothing was stored.
CatalogueNode *StoreBranches(CatalogueDocument &document, int list, const CatalogueNode *parent,
                             const std::vector<NodeBranch> &branches, BranchPlace shown, const QString &commandName);
