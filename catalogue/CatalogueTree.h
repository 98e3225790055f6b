#pragma once

#include "catalogue/DataInfo.h"

#include <QString>

#include <memory>
#include <vector>

class CatalogueTree;

// Node kinds of the project lists, given by the image index.
namespace NodeKind
{
inline constexpr qint32 MainHeading = 0;
inline constexpr qint32 SubHeading = 1;
inline constexpr qint32 Entry = 2;
inline constexpr qint32 EntryWithPicture = 3;
} // namespace NodeKind

// One node of a catalogue tree: caption, image index (its kind), expanded state, an optional entry
// record owned by the node, and its ordered children. Nodes are created, moved and removed only
// through their CatalogueTree; their addresses stay the same for their whole life.
class CatalogueNode
{
public:
    ~CatalogueNode();
    CatalogueNode(const CatalogueNode &) = delete;
    CatalogueNode &operator=(const CatalogueNode &) = delete;

    const QString &text() const { return nodeText; }
    void setText(const QString &text) { nodeText = text; }

    // The selected-image index is always the same as the image index, so only one is kept.
    qint32 imageIndex() const { return image; }
    void setImageIndex(qint32 index) { image = index; }

    bool isExpanded() const { return expanded; }
    void setExpanded(bool value) { expanded = value; }

    // The entry record; null for headings.
    TDataInfo *data() const { return record.get(); }
    void setData(std::unique_ptr<TDataInfo> data) { record = std::move(data); }
    std::unique_ptr<TDataInfo> takeData() { return std::move(record); }

    // Null for a top-level node.
    CatalogueNode *parent() const { return parentNode && parentNode->parentNode ? parentNode : nullptr; }
    int childCount() const { return int(children.size()); }
    bool hasChildren() const { return !children.empty(); }
    CatalogueNode *child(int row) const;
    CatalogueNode *firstChild() const { return children.empty() ? nullptr : children.front().get(); }
    CatalogueNode *lastChild() const { return children.empty() ? nullptr : children.back().get(); }
    // Position among the siblings (top-level nodes count as siblings too).
    int row() const { return rowInParent; }
    CatalogueNode *nextSibling() const;
    CatalogueNode *previousSibling() const;

    // 0 for a top-level node.
    int level() const;
    // The next and previous node in pre-order (each node before its children); null at the ends.
    CatalogueNode *next() const;
    CatalogueNode *previous() const;
    // True when `node` lies below this node (not when it is this node).
    bool isAncestorOf(const CatalogueNode *node) const;

private:
    friend class CatalogueTree;
    CatalogueNode() = default;
    // Counts this node and all below it.
    int subtreeSize() const;

    QString nodeText;
    qint32 image = 0;
    bool expanded = false;
    int rowInParent = 0;
    CatalogueNode *parentNode = nullptr; // the tree's hidden root for top-level nodes
    std::unique_ptr<TDataInfo> record;
    std::vector<std::unique_ptr<CatalogueNode>> children;
};

// An ordered forest of catalogue nodes (one project list). Adding and walking are cheap, so trees
// of a few hundred thousand nodes load and save quickly.
class CatalogueTree
{
public:
    // With Text sorting on, every node added or moved goes to its place among its siblings by
    // caption, ignoring case.
    enum class SortMode { None, Text };

    CatalogueTree();
    ~CatalogueTree();
    CatalogueTree(const CatalogueTree &) = delete;
    CatalogueTree &operator=(const CatalogueTree &) = delete;

    // Number of all nodes, not only the top-level ones.
    int count() const { return nodeCount; }
    bool isEmpty() const { return nodeCount == 0; }

    int topLevelCount() const { return root.childCount(); }
    CatalogueNode *topLevel(int row) const { return root.child(row); }
    // First and last node in pre-order.
    CatalogueNode *first() const { return root.firstChild(); }
    CatalogueNode *last() const;

    // A new last top-level node.
    CatalogueNode *addTopLevel(const QString &text, qint32 imageIndex = NodeKind::MainHeading);
    // A new last child of `parent`; a top-level node when `parent` is null.
    CatalogueNode *addChild(CatalogueNode *parent, const QString &text, qint32 imageIndex);
    // A new last sibling of `sibling`; a top-level node when `sibling` is null.
    CatalogueNode *addSibling(CatalogueNode *sibling, const QString &text, qint32 imageIndex);
    // A new node placed right before `sibling` (at the end of the top level when null).
    CatalogueNode *insertBefore(CatalogueNode *sibling, const QString &text, qint32 imageIndex);

    // Deletes the node with all its descendants and their records.
    void remove(CatalogueNode *node);
    void clear();

    // Moves the node with its children under `newParent` (null: top level), right before `before`
    // (a child of `newParent`), or as the last child when `before` is null. Refuses (false) to move
    // a node into itself or below itself, and a `before` that is not a child of `newParent`.
    bool move(CatalogueNode *node, CatalogueNode *newParent, CatalogueNode *before = nullptr);
    bool moveBefore(CatalogueNode *node, CatalogueNode *target) { return move(node, target->parent(), target); }
    bool moveToLastChild(CatalogueNode *node, CatalogueNode *parent) { return move(node, parent, nullptr); }

    SortMode sortMode() const { return sorting; }
    // Switching Text sorting on sorts the whole tree at once.
    void setSortMode(SortMode mode);

    // Calls f(node, level) for every node in pre-order.
    template <typename F> void forEach(F &&f) const;

    // Range over all nodes in pre-order: for (CatalogueNode *n : tree.nodes()) ...
    class NodeIterator
    {
    public:
        explicit NodeIterator(CatalogueNode *node) : current(node) {}
        CatalogueNode *operator*() const { return current; }
        NodeIterator &operator++()
        {
            current = current->next();
            return *this;
        }
        bool operator==(const NodeIterator &other) const { return current == other.current; }
        bool operator!=(const NodeIterator &other) const { return current != other.current; }

    private:
        CatalogueNode *current;
    };
    struct NodeRange {
        CatalogueNode *start;
        NodeIterator begin() const { return NodeIterator(start); }
        NodeIterator end() const { return NodeIterator(nullptr); }
    };
    NodeRange nodes() const { return NodeRange{first()}; }

private:
    CatalogueNode *containerOf(CatalogueNode *parent) { return parent ? parent : &root; }
    CatalogueNode *insertNode(CatalogueNode *container, std::unique_ptr<CatalogueNode> node, int row);
    static std::unique_ptr<CatalogueNode> makeNode(const QString &text, qint32 imageIndex);
    int sortedRow(const CatalogueNode *container, const QString &text) const;
    static void renumber(CatalogueNode *container, int fromRow);

    CatalogueNode root;
    int nodeCount = 0;
    SortMode sorting = SortMode::None;
};

template <typename F> void CatalogueTree::forEach(F &&f) const
{
    // Iterative, so a deep chain of nodes from a hostile file cannot overflow the stack.
    struct Frame {
        const CatalogueNode *container;
        size_t next;
    };
    std::vector<Frame> stack{{&root, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.container->children.size()) {
            stack.pop_back();
            continue;
        }
        CatalogueNode *node = top.container->children[top.next++].get();
        f(node, int(stack.size()) - 1);
        if (!node->children.empty())
            stack.push_back({node, 0});
    }
}
