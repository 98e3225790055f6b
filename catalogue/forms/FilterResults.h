#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <vector>

class CatalogueNode;

// The result list of a filtered project list: one row per found node, in the order given. The nodes
// belong to their tree; the model must be refilled (or emptied) before nodes are removed.
class FilterResultModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        NodeRole = Qt::UserRole + 1, // the CatalogueNode* as void*
    };

    explicit FilterResultModel(QObject *parent = nullptr);

    // Replaces every row at once.
    void setNodes(std::vector<CatalogueNode *> nodes);
    const std::vector<CatalogueNode *> &nodes() const { return found; }
    // Null for a row out of range.
    CatalogueNode *nodeAt(int row) const;
    // -1 when the node is not listed.
    int rowOf(const CatalogueNode *node) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<CatalogueNode *> found;
};

// Draws a result: for an entry with a picture, the picture (16 x 16 times the screen scale) at the
// left and the text followed by " (FrameWork, DevVersion)"; otherwise the text alone. The text
// starts 20 pixels (times the scale) from the left.
class FilterResultDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FilterResultDelegate(QObject *parent = nullptr);

    // The text a result shows.
    static QString resultText(const CatalogueNode *node);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
