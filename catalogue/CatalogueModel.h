#pragma once

#include "catalogue/CatalogueTree.h"
#include "catalogue/NodeBranch.h"

#include <QAbstractItemModel>

// An item model over one catalogue tree, for the project list views. The model does not own the
// tree. Every change of the tree's shape made while a view is attached goes through the model, so
// the views stay in step; texts and records changed in place are announced with nodeChanged().
class CatalogueModel final : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles {
        KindRole = Qt::UserRole + 1, // the node's image index (0 to 3)
        NodeRole,                    // the CatalogueNode* as void*
    };

    explicit CatalogueModel(CatalogueTree &tree, QObject *parent = nullptr);

    CatalogueTree &tree() const { return catalogue; }
    CatalogueNode *nodeAt(const QModelIndex &index) const;
    // An invalid index for null.
    QModelIndex indexOf(const CatalogueNode *node) const;

    // Shape changes (see CatalogueTree for their meaning). A null parent is the top level.
    CatalogueNode *addChild(CatalogueNode *parent, const QString &text, qint32 kind);
    CatalogueNode *insertBefore(CatalogueNode *sibling, const QString &text, qint32 kind);
    void remove(CatalogueNode *node);
    // Puts a copied branch back as the child `row` of `parent` (null: the top level); returns its top
    // node. Null when `row` is out of range or the branch is empty.
    CatalogueNode *insertBranch(CatalogueNode *parent, int row, const NodeBranch &branch);
    bool move(CatalogueNode *node, CatalogueNode *newParent, CatalogueNode *before = nullptr);
    // The node's text, kind or record changed.
    void nodeChanged(CatalogueNode *node);
    // The tree was changed behind the model's back (loaded, cleared): views start over.
    void reload();
    // Lets `fill` change the whole tree (clear it, read it again) while the views are told to let go
    // of its nodes; they start over afterwards.
    template <typename F> void replaceTree(F &&fill)
    {
        beginResetModel();
        fill(catalogue);
        endResetModel();
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    CatalogueTree &catalogue;
};
