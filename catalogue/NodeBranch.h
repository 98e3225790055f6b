#pragma once

#include "catalogue/CatalogueTree.h"
#include "catalogue/DataInfo.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What one node holds of its own: caption, kind, expanded state and record.
struct NodeValues {
    QString text;
    qint32 kind = NodeKind::MainHeading;
    bool expanded = false;
    std::optional<TDataInfo> record;

    static NodeValues of(const CatalogueNode *node);
    // Gives `node` these values (its children stay).
    void applyTo(CatalogueNode *node) const;
    // Equal as a catalogue file would store them.
    bool sameAs(const NodeValues &other) const;
};

// A node with everything below it, copied out of a tree in pre-order; `levels[i]` is the depth of
// `nodes[i]` below the first. What a removal takes away and an undo puts back, exactly as it was.
struct NodeBranch {
    std::vector<NodeValues> nodes;
    std::vector<int> levels;

    static NodeBranch of(const CatalogueNode *node);
    bool isEmpty() const { return nodes.empty(); }
    bool sameAs(const NodeBranch &other) const;
};

// Where a node stands in its tree: its row among the top-level nodes, then among the children of
// each node on the way down. Empty for none.
using NodeRows = QList<int>;
NodeRows RowsOf(const CatalogueNode *node);
// The node at `rows`; null when there is none.
CatalogueNode *NodeAtRows(const CatalogueTree &tree, const NodeRows &rows);
