/*
 * Shows a catalogue model's nodes as a tree, keeps each node's folded state in step with the view,
 * turns mouse and key input into signals and runs node and file drag and drop. Folding is written
 * into the nodes by the expanded and collapsed signals and read back on setModel, on model reset
 * and for inserted rows. A drag wraps the selected node in a NodeDragData that only this program's
 * views recognise. The enter and move handlers decide whether a drop is welcome and mark the row
 * through dropTarget, which drawRow paints. dropEvent ends in a signal, and the view itself moves
 * no node.
 */
#include "catalogue/forms/ProjectTreeView.h"

#include "catalogue/CatalogueEditing.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ProjectTreeDelegate.h"
#include "platform/CopiedFiles.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace
{

// The drag data of a node. It is only ever read back as this object inside the same program, so
// no pointer is taken from bytes another program could have written.
class NodeDragData final : public QMimeData
{
public:
    // source is a QPointer, so a view destroyed during the drag reads back as null, and
    // draggedNode then answers null.
    NodeDragData(ProjectTreeView *view, CatalogueNode *node) : source(view), node(node)
    {
        // The empty payload only registers the format name; the node itself travels in the fields
        // below, not in bytes.
        setData(ProjectTreeView::NodeMimeType, QByteArray());
    }
    QPointer<ProjectTreeView> source;
    CatalogueNode *node;
};

// The files a file manager dragged here, in its order. Plain text naming paths is no file drop.
QStringList localFiles(const QMimeData *data)
{
    // Only a uri-list counts; null data or a missing format gives an empty list, which every
    // caller reads as "no files".
    if (!data || !data->hasFormat(QLatin1String(UriListMimeType)))
        return {};
    return FilesOfUriList(data->data(QLatin1String(UriListMimeType)));
}

} // namespace

const QString ProjectTreeView::NodeMimeType = QStringLiteral("application/x-quarn-catalogue-node");

// The delegate is parented to the view, so it is destroyed with it.
ProjectTreeView::ProjectTreeView(QWidget *parent) : QTreeView(parent), delegate(new ProjectTreeDelegate(this))
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true); // hot-tracking
    // Lets the view take one row's height for all rows instead of measuring each.
    setUniformRowHeights(true);
    setItemDelegate(delegate);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false); // the target row is highlighted instead
    // Owners may connect the node signals across threads or spy on them.
    qRegisterMetaType<CatalogueNode *>();
    qRegisterMetaType<ProjectTreeView *>();
    // Every fold or unfold, by the user or by code, is written into the node, so the folding
    // outlives a model reset.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) { storeExpansion(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { storeExpansion(index, false); });
}

void ProjectTreeView::setModel(QAbstractItemModel *model)
{
    // Drops the old model's connections first, so its resets and inserts no longer reach this
    // view.
    if (catalogue)
        disconnect(catalogue, nullptr, this, nullptr);
    QTreeView::setModel(model);
    // Any other model type gives null: the view then shows it without syncing the folding.
    catalogue = qobject_cast<CatalogueModel *>(model);
    if (!catalogue)
        return;
    connect(catalogue, &QAbstractItemModel::modelReset, this, &ProjectTreeView::applyExpansion);
    // Nodes added already unfolded (a branch built before it was inserted) show so.
    connect(catalogue, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        // Each inserted row whose node is marked expanded is unfolded at once, since the model
        // reset that normally applies the folding does not happen here.
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = catalogue->index(row, 0, parent);
            if (const CatalogueNode *node = catalogue->nodeAt(index); node && node->isExpanded())
                setExpanded(index, true);
        }
    });
    // The new model's stored folding is shown right away.
    applyExpansion();
}

void ProjectTreeView::storeExpansion(const QModelIndex &index, bool expanded)
{
    // Indexes with no node, or a model that is no CatalogueModel, are ignored.
    if (CatalogueNode *node = catalogue ? catalogue->nodeAt(index) : nullptr)
        node->setExpanded(expanded);
}

void ProjectTreeView::applyExpansion()
{
    if (!catalogue)
        return;
    // Stored, not laid out one by one: the next layout shows them all at once.
    const QSignalBlocker blocker(this);
    collapseAll();
    scheduleDelayedItemsLayout();
    for (CatalogueNode *node : catalogue->tree().nodes()) {
        // Leaves are skipped: a row without children has nothing to unfold.
        if (node->isExpanded() && node->hasChildren())
            expand(catalogue->indexOf(node));
    }
}

CatalogueNode *ProjectTreeView::selectedNode() const
{
    if (!catalogue || !selectionModel())
        return nullptr;
    // selectedRows yields column 0 of each fully selected row; with single selection that is at
    // most one.
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : catalogue->nodeAt(selected.first());
}

void ProjectTreeView::selectNode(const CatalogueNode *node)
{
    if (!catalogue || !selectionModel())
        return;
    if (!node) {
        selectionModel()->clearSelection();
        return;
    }
    // Unfolds every ancestor up to the top level so the row is visible before scrollTo; these
    // expands are not blocked, so each ancestor is also marked expanded in its node.
    for (const CatalogueNode *parent = node->parent(); parent; parent = parent->parent())
        expand(catalogue->indexOf(parent));
    const QModelIndex index = catalogue->indexOf(node);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void ProjectTreeView::setRowHeight(int height)
{
    // A negative height is clamped to 0, the style's height; the delayed layout re-measures every
    // row.
    delegate->setRowHeight(std::max(height, 0));
    scheduleDelayedItemsLayout();
}

CatalogueNode *ProjectTreeView::nodeAtPosition(const QPoint &position) const
{
    return catalogue ? catalogue->nodeAt(indexAt(position)) : nullptr;
}

void ProjectTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base class runs first, so its own selection and drag start happen before the checks
    // below.
    QTreeView::mousePressEvent(event);
    // Any button selects, so the context menu that may follow acts on the node under the pointer.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !selectionModel())
        return;
    // An already selected row keeps its selection; nodeClicked is still emitted for any press on a
    // row.
    if (!selectionModel()->isSelected(index))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit nodeClicked();
}

void ProjectTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit nodeDoubleClicked();
}

void ProjectTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted here, so the base class and the parent widget never see Return or Enter.
        event->accept();
        emit enterPressed(event->modifiers());
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        emit pasteRequested();
        return;
    }
    const CatalogueNode *before = selectedNode();
    QTreeView::keyPressEvent(event);
    // Emitted only when the key moved the selection to another node; for example Down on the last
    // row leaves it unchanged and sends nothing.
    if (selectedNode() != before && selectedNode())
        emit nodeClicked();
}

QMimeData *ProjectTreeView::nodeDragData(CatalogueNode *node)
{
    return new NodeDragData(this, node);
}

CatalogueNode *ProjectTreeView::draggedNode(const QMimeData *data, ProjectTreeView **source)
{
    // The cast succeeds only for a NodeDragData made in this process; mime data from another
    // program arrives as some other object and gives null.
    const auto *nodeData = dynamic_cast<const NodeDragData *>(data);
    if (!nodeData || !nodeData->source)
        return nullptr;
    if (source)
        *source = nodeData->source;
    return nodeData->node;
}

void ProjectTreeView::startDrag(Qt::DropActions)
{
    // The drag always carries the selected node and only offers a move, whatever actions the base
    // class proposes.
    CatalogueNode *node = selectedNode();
    if (!node)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(nodeDragData(node));
    const QModelIndex index = catalogue->indexOf(node);
    // Only the row's visible part is grabbed; a row scrolled out of view gives an empty rect, and
    // the drag goes without a picture. The hot spot sits at the left edge, halfway down.
    const QRect rect = visualRect(index).intersected(viewport()->rect());
    if (!rect.isEmpty()) {
        drag->setPixmap(viewport()->grab(rect));
        drag->setHotSpot(QPoint(0, rect.height() / 2));
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // exec returns once the drag ends; the highlight is cleared here as well, since a drop
    // elsewhere may leave it set.
    setDropTarget(QModelIndex());
}

bool ProjectTreeView::acceptsDrop(const QMimeData *data, CatalogueNode *target) const
{
    // A node follows AcceptsDrop; files are welcome over any row or over empty space.
    if (CatalogueNode *dragged = draggedNode(data))
        return AcceptsDrop(dragged, target);
    return !localFiles(data).isEmpty();
}

void ProjectTreeView::setDropTarget(const QModelIndex &index)
{
    // Repeated moves over the same row return here, so the viewport is not repainted on every
    // mouse move.
    if (QModelIndex(dropTarget) == index)
        return;
    dropTarget = index;
    viewport()->update();
}

void ProjectTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only node or file drags enter; the view goes into the dragging state, which dropEvent
    // resets.
    if (draggedNode(event->mimeData()) || !localFiles(event->mimeData()).isEmpty()) {
        setState(DraggingState);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ProjectTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls near the edges; whether the drop is welcome is decided here.
    QTreeView::dragMoveEvent(event);
    const QPoint position = event->position().toPoint();
    CatalogueNode *target = nodeAtPosition(position);
    if (acceptsDrop(event->mimeData(), target)) {
        // Over empty space the target is null, so no row is marked; nodes move, files are copied.
        setDropTarget(target ? catalogue->indexOf(target) : QModelIndex());
        event->setDropAction(draggedNode(event->mimeData()) ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
    } else {
        setDropTarget(QModelIndex());
        event->ignore();
    }
}

void ProjectTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(QModelIndex());
    QTreeView::dragLeaveEvent(event);
}

void ProjectTreeView::dropEvent(QDropEvent *event)
{
    // The base class's drop handling is not called, so auto-scroll, state and highlight are reset
    // here by hand.
    stopAutoScroll();
    setState(NoState);
    setDropTarget(QModelIndex());
    CatalogueNode *target = nodeAtPosition(event->position().toPoint());
    const QMimeData *data = event->mimeData();

    ProjectTreeView *source = nullptr;
    if (CatalogueNode *dragged = draggedNode(data, &source)) {
        // Checked again at the drop point, since the position may differ from the last move event.
        if (!AcceptsDrop(dragged, target)) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // A node of this same view is reordered; one from another view is handed to the owner with
        // both views named.
        if (source == this)
            dropNodeWithinList(dragged, target, event->modifiers() & Qt::ShiftModifier);
        else
            emit foreignNodeDropped(source, dragged, target);
        return;
    }

    const QStringList paths = localFiles(data);
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit filesDropped(paths, target);
}

void ProjectTreeView::dropNodeWithinList(CatalogueNode *dragged, CatalogueNode *target, bool shiftHeld)
{
    // A drop on empty space, a null target, does nothing for a node of this list.
    if (!catalogue || !target)
        return;
    // The place follows the kinds of the two nodes and Shift: Before puts the node under the
    // target's parent right before it, LastChild puts it last under the target.
    switch (DropWithinList(dragged->imageIndex(), target->imageIndex(), shiftHeld)) {
    case DropPlace::Before:
        emit nodeDroppedWithinList(dragged, target->parent(), target);
        break;
    case DropPlace::LastChild:
        emit nodeDroppedWithinList(dragged, target, nullptr);
        break;
    case DropPlace::None:
        break;
    }
}

void ProjectTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &options, const QModelIndex &index) const
{
    // The selection stays as visible as with the focus.
    QStyleOptionViewItem opt = options;
    // Inactive colours are overwritten with the active ones, so losing focus does not dim the
    // selection.
    opt.palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         opt.palette.color(QPalette::Active, QPalette::Highlight));
    opt.palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         opt.palette.color(QPalette::Active, QPalette::HighlightedText));
    QTreeView::drawRow(painter, opt, index);
    if (dropTarget.isValid() && QModelIndex(dropTarget) == index) {
        QColor mark = opt.palette.color(QPalette::Active, QPalette::Highlight);
        painter->save();
        painter->setPen(mark);
        // The outline uses the full highlight colour; the fill uses it at alpha 60 of 255 so the
        // row's text stays readable.
        mark.setAlpha(60);
        painter->setBrush(mark);
        // The rect is shrunk by one pixel on the right and bottom so the outline stays inside the
        // row.
        painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}
