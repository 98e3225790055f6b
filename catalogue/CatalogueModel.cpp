/*
 * Presents a CatalogueTree as a one-column Qt item model in which each index carries a pointer to
 * its CatalogueNode. Edits made through the model call the matching tree method between the begin
 * and end signals views need. In a sorted tree the tree picks the new row itself, so those edits
 * reset the whole model instead of announcing a row. nodeChanged and reload let callers report
 * changes made to the tree directly. The model keeps a reference to the tree, so the tree must
 * outlive it.
 */
#include "catalogue/CatalogueModel.h"

CatalogueModel::CatalogueModel(CatalogueTree &tree, QObject *parent) : QAbstractItemModel(parent), catalogue(tree) {}

CatalogueNode *CatalogueModel::nodeAt(const QModelIndex &index) const
{
    // Indexes of another model are rejected because their internal pointer is not a CatalogueNode.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<CatalogueNode *>(index.internalPointer());
}

QModelIndex CatalogueModel::indexOf(const CatalogueNode *node) const
{
    if (!node)
        return QModelIndex();
    // A null node gives the invalid index, which stands for the root and is the parent of
    // top-level nodes.
    return createIndex(node->row(), 0, const_cast<CatalogueNode *>(node));
}

CatalogueNode *CatalogueModel::addChild(CatalogueNode *parent, const QString &text, qint32 kind)
{
    // A sorted tree chooses the row itself; the views then start over.
    if (catalogue.sortMode() != CatalogueTree::SortMode::None) {
        beginResetModel();
        CatalogueNode *node = catalogue.addChild(parent, text, kind);
        endResetModel();
        return node;
    }
    // An appended child lands after the current last one, so its row is the child count before the
    // insertion, read before the tree changes.
    const int row = parent ? parent->childCount() : catalogue.topLevelCount();
    beginInsertRows(indexOf(parent), row, row);
    CatalogueNode *node = catalogue.addChild(parent, text, kind);
    endInsertRows();
    return node;
}

CatalogueNode *CatalogueModel::insertBefore(CatalogueNode *sibling, const QString &text, qint32 kind)
{
    if (!sibling)
        return addChild(nullptr, text, kind);
    if (catalogue.sortMode() != CatalogueTree::SortMode::None) {
        beginResetModel();
        CatalogueNode *node = catalogue.insertBefore(sibling, text, kind);
        endResetModel();
        return node;
    }
    // The new node takes the sibling's row and pushes the sibling down by one.
    const int row = sibling->row();
    beginInsertRows(indexOf(sibling->parent()), row, row);
    CatalogueNode *node = catalogue.insertBefore(sibling, text, kind);
    endInsertRows();
    return node;
}

void CatalogueModel::remove(CatalogueNode *node)
{
    if (!node)
        return;
    // The row is read while the node is still in the tree, before it is removed.
    const int row = node->row();
    beginRemoveRows(indexOf(node->parent()), row, row);
    catalogue.remove(node);
    endRemoveRows();
}

CatalogueNode *CatalogueModel::insertBranch(CatalogueNode *parent, int row, const NodeBranch &branch)
{
    const int count = parent ? parent->childCount() : catalogue.topLevelCount();
    // A row equal to the child count means appending at the end.
    if (branch.isEmpty() || row < 0 || row > count)
        return nullptr;
    const bool sorted = catalogue.sortMode() != CatalogueTree::SortMode::None;
    if (sorted)
        beginResetModel();
    else
        beginInsertRows(indexOf(parent), row, row);
    // The node now at `row` is found before anything is inserted; the new top goes before it.
    CatalogueNode *before = row < count ? (parent ? parent->child(row) : catalogue.topLevel(row)) : nullptr;
    const NodeValues &topValues = branch.nodes.front();
    CatalogueNode *top = before ? catalogue.insertBefore(before, topValues.text, topValues.kind)
                                : catalogue.addChild(parent, topValues.text, topValues.kind);
    topValues.applyTo(top);
    // The rest in pre-order: each node goes below the last node placed one level up.
    std::vector<CatalogueNode *> lastAtLevel{top};
    for (size_t i = 1; i < branch.nodes.size(); ++i) {
        // Level i is the depth below top, and lastAtLevel[d] is the last node placed at depth d.
        // The level is clamped to 1..size, so with levels 0,1,2,1 the second node goes under top,
        // the third under the second, and the fourth under top again. The whole branch stays under
        // top, so announcing top's row alone is enough.
        const int level = qBound(1, branch.levels[i], int(lastAtLevel.size()));
        lastAtLevel.resize(size_t(level));
        CatalogueNode *node = catalogue.addChild(lastAtLevel.back(), branch.nodes[i].text, branch.nodes[i].kind);
        branch.nodes[i].applyTo(node);
        lastAtLevel.push_back(node);
    }
    if (sorted)
        endResetModel();
    else
        endInsertRows();
    return top;
}

bool CatalogueModel::move(CatalogueNode *node, CatalogueNode *newParent, CatalogueNode *before)
{
    // The tree's own refusals, checked first so no signal announces a move that does not happen.
    if (!node || node == newParent || node == before || node->isAncestorOf(newParent))
        return false;
    if (before && before->parent() != newParent)
        return false;

    if (catalogue.sortMode() != CatalogueTree::SortMode::None) {
        beginResetModel();
        const bool moved = catalogue.move(node, newParent, before);
        endResetModel();
        return moved;
    }

    CatalogueNode *oldParent = node->parent();
    const int sourceRow = node->row();
    const int destinationRow =
        before ? before->row() : (newParent ? newParent->childCount() : catalogue.topLevelCount());
    // Within the same parent, a destination of the node's own row or the row after it leaves the
    // order as it is; the model refuses to announce such a move.
    if (oldParent == newParent && (destinationRow == sourceRow || destinationRow == sourceRow + 1))
        return catalogue.move(node, newParent, before);

    const QModelIndex sourceParent = indexOf(oldParent);
    const QModelIndex destinationParent = indexOf(newParent);
    // When beginMoveRows refuses, the tree is left unchanged.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationRow))
        return false;
    const bool moved = catalogue.move(node, newParent, before);
    endMoveRows();
    return moved;
}

void CatalogueModel::nodeChanged(CatalogueNode *node)
{
    const QModelIndex index = indexOf(node);
    // A null node gives an invalid index, and no signal is sent.
    if (index.isValid())
        emit dataChanged(index, index);
}

void CatalogueModel::reload()
{
    // An empty reset makes views read the whole tree again after it was changed outside the model.
    beginResetModel();
    endResetModel();
}

QModelIndex CatalogueModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    const CatalogueNode *container = nodeAt(parent);
    // A row without a node gives the invalid index.
    CatalogueNode *node = container ? container->child(row) : catalogue.topLevel(row);
    return node ? createIndex(row, 0, node) : QModelIndex();
}

QModelIndex CatalogueModel::parent(const QModelIndex &child) const
{
    const CatalogueNode *node = nodeAt(child);
    // A top-level node's parent is null, which maps to the invalid root index.
    return node ? indexOf(node->parent()) : QModelIndex();
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return catalogue.topLevelCount();
    if (parent.column() != 0)
        return 0;
    const CatalogueNode *node = nodeAt(parent);
    return node ? node->childCount() : 0;
}

int CatalogueModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    const CatalogueNode *node = nodeAt(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return node->text();
    case KindRole:
        return node->imageIndex();
    case NodeRole:
        // The node pointer is handed over as void*, so callers cast it back to CatalogueNode.
        return QVariant::fromValue(static_cast<void *>(const_cast<CatalogueNode *>(node)));
    default:
        return QVariant();
    }
}

Qt::ItemFlags CatalogueModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid item can be dragged and dropped onto; there is no editable flag, so views cannot
    // edit the text in place.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
