/*
 * Copies node values and whole branches out of a catalogue tree, and turns a node into its row
 * path and back.
 */
#include "catalogue/NodeBranch.h"

NodeValues NodeValues::of(const CatalogueNode *node)
{
    NodeValues values;
    values.text = node->text();
    values.kind = node->imageIndex();
    values.expanded = node->isExpanded();
    if (const TDataInfo *record = node->data())
        values.record = *record;
    return values;
}

void NodeValues::applyTo(CatalogueNode *node) const
{
    node->setText(text);
    node->setImageIndex(kind);
    node->setExpanded(expanded);
    // Gives the node its own heap copy of the record, or clears the record when there is none.
    node->setData(record ? std::make_unique<TDataInfo>(*record) : nullptr);
}

bool NodeValues::sameAs(const NodeValues &other) const
{
    if (text != other.text || kind != other.kind || record.has_value() != other.record.has_value())
        return false;
    // Records compare by their stored text; the expanded flag is not compared at all.
    return !record || DataInfoToText(&*record) == DataInfoToText(&*other.record);
}

NodeBranch NodeBranch::of(const CatalogueNode *node)
{
    NodeBranch branch;
    if (!node)
        return branch;
    const int top = node->level();
    // Pre-order from the node to the end of its branch, without recursion (branches may be deep).
    for (const CatalogueNode *n = node; n && (n == node || node->isAncestorOf(n)); n = n->next()) {
        branch.nodes.push_back(NodeValues::of(n));
        // Depths are relative to the start: a node at level 2 with a child at level 3 gives 0 and
        // 1.
        branch.levels.push_back(n->level() - top);
    }
    return branch;
}

bool NodeBranch::sameAs(const NodeBranch &other) const
{
    // Each node pushes one level, so equal levels also mean equal node counts and other.nodes[i]
    // exists.
    if (levels != other.levels)
        return false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].sameAs(other.nodes[i]))
            return false;
    }
    return true;
}

NodeRows RowsOf(const CatalogueNode *node)
{
    NodeRows rows;
    for (; node; node = node->parent())
        rows.prepend(node->row());
    return rows;
}

CatalogueNode *NodeAtRows(const CatalogueTree &tree, const NodeRows &rows)
{
    CatalogueNode *node = nullptr;
    for (int row : rows) {
        const int count = node ? node->childCount() : tree.topLevelCount();
        if (row < 0 || row >= count)
            return nullptr;
        node = node ? node->child(row) : tree.topLevel(row);
    }
    return node;
}
