#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class CatalogueModel;
class CatalogueNode;
class ProjectTreeDelegate;
class QMimeData;

// One project list (TVProj ... TVProj5) over a CatalogueModel. Nodes cannot be edited in place;
// the folding is kept in the nodes. Nodes are moved with the mouse inside the list and dragged to
// other lists; project files dropped from the file manager are handed to the owner.
class ProjectTreeView : public QTreeView
{
    Q_OBJECT
public:
    // The drag data of a node; only this program's views understand it.
    static const QString NodeMimeType;

    explicit ProjectTreeView(QWidget *parent = nullptr);

    // Expects a CatalogueModel; folding follows the nodes from then on.
    void setModel(QAbstractItemModel *model) override;
    CatalogueModel *catalogueModel() const { return catalogue; }

    CatalogueNode *selectedNode() const;
    // Selects the node, makes it current, unfolds its ancestors and scrolls to it; null clears the
    // selection.
    void selectNode(const CatalogueNode *node);
    // Every row gets this height (0: the style's).
    void setRowHeight(int height);
    // Unfolds exactly the nodes marked as expanded (after a load or a model reset).
    void applyExpansion();

    // The drag data for a node of this view.
    QMimeData *nodeDragData(CatalogueNode *node);
    // The node and view a drag data names; null when it came from elsewhere or the view is gone.
    static CatalogueNode *draggedNode(const QMimeData *data, ProjectTreeView **source = nullptr);

signals:
    // The user chose a node (mouse press with any button, or a keyboard move).
    void nodeClicked();
    void nodeDoubleClicked();
    // Enter or Return; the key itself goes no further.
    void enterPressed(Qt::KeyboardModifiers modifiers);
    void pasteRequested();
    // A node of this list was dropped so that it goes under `newParent` (null: the top level) right
    // before `before`, or last when `before` is null. The view moves nothing itself.
    void nodeDroppedWithinList(CatalogueNode *dragged, CatalogueNode *newParent, CatalogueNode *before);
    // A node of another project list was dropped on `target` of this list.
    void foreignNodeDropped(ProjectTreeView *source, CatalogueNode *dragged, CatalogueNode *target);
    // Files from the file manager were dropped on `target` (null: below the last node).
    void filesDropped(const QStringList &paths, CatalogueNode *target);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &options, const QModelIndex &index) const override;

private:
    CatalogueNode *nodeAtPosition(const QPoint &position) const;
    bool acceptsDrop(const QMimeData *data, CatalogueNode *target) const;
    void setDropTarget(const QModelIndex &index);
    void dropNodeWithinList(CatalogueNode *dragged, CatalogueNode *target, bool shiftHeld);
    void storeExpansion(const QModelIndex &index, bool expanded);

    CatalogueModel *catalogue = nullptr;
    ProjectTreeDelegate *delegate;
    QPersistentModelIndex dropTarget;
};
