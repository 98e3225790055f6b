/*
 * Implements the catalogue's nodes and the forest they form. Each node owns its children through
 * unique_ptr in a vector and caches its own index in rowInParent. The tree keeps a hidden root
 * whose children are the top-level nodes, plus a running node count. Additions, moves and removals
 * go through insertNode, renumber and vector erase, which keep every rowInParent equal to the
 * node's index. Walks and teardown use explicit stacks or parent links instead of recursion. With
 * Text sorting on, insertNode finds the row by binary search, so it relies on setSortMode having
 * sorted every sibling list first.
 */
#include "catalogue/CatalogueTree.h"

#include <QCollator>

#include <algorithm>

CatalogueNode::~CatalogueNode()
{
    // Children are taken apart one level at a time instead of recursively, so a very deep tree does
    // not exhaust the stack.
    std::vector<std::unique_ptr<CatalogueNode>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<CatalogueNode> node = std::move(pending.back());
        pending.pop_back();
        // The grandchildren are moved out before `node` leaves scope, so its own destructor finds
        // an empty vector and never recurses; its record is destroyed with it.
        for (auto &grandChild : node->children)
            pending.push_back(std::move(grandChild));
        node->children.clear();
    }
}

CatalogueNode *CatalogueNode::child(int row) const
{
    // Any row outside 0 to childCount()-1, negative ones included, gives null; the sibling lookups
    // below rely on this at both ends.
    return row >= 0 && size_t(row) < children.size() ? children[size_t(row)].get() : nullptr;
}

CatalogueNode *CatalogueNode::nextSibling() const
{
    // Top-level nodes have the hidden root as parentNode, so they find their siblings the same way
    // as deeper nodes; only the root itself gets null.
    return parentNode ? parentNode->child(rowInParent + 1) : nullptr;
}

CatalogueNode *CatalogueNode::previousSibling() const
{
    return parentNode ? parentNode->child(rowInParent - 1) : nullptr;
}

int CatalogueNode::level() const
{
    int level = 0;
    // parent() stops at top-level nodes, so the hidden root is not counted: a top-level node gives
    // 0 and its child gives 1.
    for (const CatalogueNode *p = parent(); p; p = p->parent())
        ++level;
    return level;
}

CatalogueNode *CatalogueNode::next() const
{
    if (!children.empty())
        return children.front().get();
    // The climb stops at top-level nodes, whose parentNode is the root; the last descendant of the
    // last top-level node therefore returns null.
    for (const CatalogueNode *node = this; node && node->parentNode; node = node->parentNode) {
        if (CatalogueNode *sibling = node->nextSibling())
            return sibling;
    }
    return nullptr;
}

CatalogueNode *CatalogueNode::previous() const
{
    CatalogueNode *node = previousSibling();
    // parent() is null for a top-level node, so the first top-level node has no predecessor.
    if (!node)
        return parent();
    // The predecessor of a node with an earlier sibling is that sibling's deepest last descendant.
    while (node->hasChildren())
        node = node->lastChild();
    return node;
}

bool CatalogueNode::isAncestorOf(const CatalogueNode *node) const
{
    // The walk starts at node's parent, so a node is not its own ancestor and a null node gives
    // false.
    for (const CatalogueNode *p = node ? node->parentNode : nullptr; p; p = p->parentNode) {
        if (p == this)
            return true;
    }
    return false;
}

int CatalogueNode::subtreeSize() const
{
    int size = 0;
    std::vector<const CatalogueNode *> pending{this};
    while (!pending.empty()) {
        const CatalogueNode *node = pending.back();
        pending.pop_back();
        ++size;
        for (const auto &c : node->children)
            pending.push_back(c.get());
    }
    return size;
}

CatalogueTree::CatalogueTree() = default;
CatalogueTree::~CatalogueTree() = default;

CatalogueNode *CatalogueTree::last() const
{
    CatalogueNode *node = root.lastChild();
    while (node && node->hasChildren())
        node = node->lastChild();
    return node;
}

std::unique_ptr<CatalogueNode> CatalogueTree::makeNode(const QString &text, qint32 imageIndex)
{
    std::unique_ptr<CatalogueNode> node(new CatalogueNode);
    node->nodeText = text;
    node->image = imageIndex;
    return node;
}

// Negative rows are treated as 0, so the whole list is renumbered.
void CatalogueTree::renumber(CatalogueNode *container, int fromRow)
{
    for (size_t row = size_t(std::max(fromRow, 0)); row < container->children.size(); ++row)
        container->children[row]->rowInParent = int(row);
}

int CatalogueTree::sortedRow(const CatalogueNode *container, const QString &text) const
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto &list = container->children;
    // upper_bound places a new caption after every sibling that compares equal to it. The binary
    // search is only correct when the siblings are already in caption order.
    const auto at = std::upper_bound(list.begin(), list.end(), text, [&](const QString &t, const auto &node) {
        return collator.compare(t, node->nodeText) < 0;
    });
    return int(at - list.begin());
}

CatalogueNode *CatalogueTree::insertNode(CatalogueNode *container, std::unique_ptr<CatalogueNode> node, int row)
{
    if (sorting == SortMode::Text)
        row = sortedRow(container, node->nodeText);
    // Clamping keeps a stale or out-of-range row inside the vector; for example, row 9 in a list
    // of 3 becomes 3, the end.
    row = std::clamp(row, 0, container->childCount());
    CatalogueNode *raw = node.get();
    raw->parentNode = container;
    container->children.insert(container->children.begin() + row, std::move(node));
    // Appending shifts no sibling, so only the new node needs its row. Inserting at row 1 of 3
    // renumbers rows 1 to 3.
    if (size_t(row) + 1 == container->children.size())
        raw->rowInParent = row;
    else
        renumber(container, row);
    return raw;
}

CatalogueNode *CatalogueTree::addTopLevel(const QString &text, qint32 imageIndex)
{
    return addChild(nullptr, text, imageIndex);
}

CatalogueNode *CatalogueTree::addChild(CatalogueNode *parent, const QString &text, qint32 imageIndex)
{
    CatalogueNode *container = containerOf(parent);
    // nodeCount counts a single new node; whole branches added elsewhere are not counted here.
    ++nodeCount;
    return insertNode(container, makeNode(text, imageIndex), container->childCount());
}

CatalogueNode *CatalogueTree::addSibling(CatalogueNode *sibling, const QString &text, qint32 imageIndex)
{
    // For a top-level sibling parent() is null, which addChild turns into the root.
    return addChild(sibling ? sibling->parent() : nullptr, text, imageIndex);
}

CatalogueNode *CatalogueTree::insertBefore(CatalogueNode *sibling, const QString &text, qint32 imageIndex)
{
    if (!sibling)
        return addTopLevel(text, imageIndex);
    ++nodeCount;
    // The new node takes the sibling's row, which pushes the sibling and all later ones down by
    // one.
    return insertNode(sibling->parentNode, makeNode(text, imageIndex), sibling->rowInParent);
}

void CatalogueTree::remove(CatalogueNode *node)
{
    // The hidden root and nodes without a parent are ignored.
    if (!node || !node->parentNode)
        return;
    // The count is taken before the erase, because the erase destroys the whole subtree; pointers
    // to any of its nodes dangle afterwards.
    nodeCount -= node->subtreeSize();
    CatalogueNode *container = node->parentNode;
    const int row = node->rowInParent;
    container->children.erase(container->children.begin() + row);
    renumber(container, row);
}

void CatalogueTree::clear()
{
    // Moving the vector out leaves root empty before any node is destroyed.
    std::vector<std::unique_ptr<CatalogueNode>> old = std::move(root.children);
    root.children.clear();
    nodeCount = 0;
    // Destroying through a parentless holder keeps the non-recursive teardown.
    CatalogueNode holder;
    holder.children = std::move(old);
}

bool CatalogueTree::move(CatalogueNode *node, CatalogueNode *newParent, CatalogueNode *before)
{
    // Moving a node into itself, below itself, or before itself is refused before anything is
    // detached.
    if (!node || !node->parentNode || node == newParent || node->isAncestorOf(newParent) || node == before)
        return false;
    CatalogueNode *container = containerOf(newParent);
    if (before && before->parentNode != container)
        return false;

    CatalogueNode *oldContainer = node->parentNode;
    const int oldRow = node->rowInParent;
    std::unique_ptr<CatalogueNode> taken = std::move(oldContainer->children[size_t(oldRow)]);
    oldContainer->children.erase(oldContainer->children.begin() + oldRow);
    renumber(oldContainer, oldRow);
    // before->rowInParent is read only after the node has been taken out and its old list
    // renumbered. For A B C D, moving A before C gives B A C D, whereas the stale row 2 would give
    // B C A D. In Text mode the row is ignored, and nodeCount stays the same.
    insertNode(container, std::move(taken), before ? before->rowInParent : container->childCount());
    return true;
}

void CatalogueTree::setSortMode(SortMode mode)
{
    sorting = mode;
    // Switching back to None keeps the current order.
    if (mode != SortMode::Text)
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<CatalogueNode *> pending{&root};
    while (!pending.empty()) {
        CatalogueNode *container = pending.back();
        pending.pop_back();
        // stable_sort keeps siblings with equal captions in their previous order, which matches
        // where sortedRow would put later additions.
        std::stable_sort(container->children.begin(), container->children.end(),
                         [&](const auto &a, const auto &b) { return collator.compare(a->nodeText, b->nodeText) < 0; });
        renumber(container, 0);
        for (const auto &c : container->children)
            pending.push_back(c.get());
    }
}
