/*
 * Lists the nodes a filter found and draws each as one row. The model keeps a flat vector of
 * CatalogueNode pointers and gives each row its text and, under NodeRole, the raw pointer as a
 * void*. The delegate reads that pointer back, lets the style draw only the background and
 * selection, then draws the node's picture and its elided text itself. sizeHint measures with the
 * same resultText and the same 20 and 16 pixel offsets, so the measured width matches the drawn
 * text. Every setNodes resets the whole model, so attached views lose their current item and
 * selection each time.
 */
#include "catalogue/forms/FilterResults.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/forms/ProjectTreeDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

FilterResultModel::FilterResultModel(QObject *parent) : QAbstractListModel(parent) {}

void FilterResultModel::setNodes(std::vector<CatalogueNode *> nodes)
{
    // The reset brackets the swap of the vector so attached views stop reading the old pointers
    // and then ask rowCount again.
    beginResetModel();
    found = std::move(nodes);
    endResetModel();
}

CatalogueNode *FilterResultModel::nodeAt(int row) const
{
    // The row >= 0 test runs first, so a negative row never reaches the size_t cast, where it
    // would wrap to a huge value.
    return row >= 0 && size_t(row) < found.size() ? found[size_t(row)] : nullptr;
}

int FilterResultModel::rowOf(const CatalogueNode *node) const
{
    if (!node)
        return -1;
    // This is a linear search. When a pointer is listed twice, the first row is returned.
    const auto at = std::find(found.begin(), found.end(), node);
    return at == found.end() ? -1 : int(at - found.begin());
}

int FilterResultModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows, which keeps the model flat: any valid parent gets 0.
    return parent.isValid() ? 0 : int(found.size());
}

QVariant FilterResultModel::data(const QModelIndex &index, int role) const
{
    const CatalogueNode *node = index.isValid() ? nodeAt(index.row()) : nullptr;
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return node->text();
    case NodeRole:
        // QVariant carries a non-const void*, so constness is dropped here; resultNode casts it
        // back to const.
        return QVariant::fromValue(static_cast<void *>(const_cast<CatalogueNode *>(node)));
    default:
        return QVariant();
    }
}

Qt::ItemFlags FilterResultModel::flags(const QModelIndex &index) const
{
    // Rows never get ItemIsEditable, so results cannot be edited in place.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

FilterResultDelegate::FilterResultDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

namespace
{

const CatalogueNode *resultNode(const QModelIndex &index)
{
    // This reverses the NodeRole packing. An index whose model has no NodeRole yields a null
    // void*, and so a null node.
    return static_cast<const CatalogueNode *>(index.data(FilterResultModel::NodeRole).value<void *>());
}

} // namespace

QString FilterResultDelegate::resultText(const CatalogueNode *node)
{
    if (!node)
        return QString();
    const TDataInfo *info = node->data();
    if (!info || !info->hasPicture())
        return node->text();
    // For example, "Demo" with FrameWork "VCL" and DevVersion "D" gives "Demo (VCL, D)".
    return node->text() + QStringLiteral(" (") + info->FrameWork + QStringLiteral(", ") + info->DevVersion +
           QStringLiteral(")");
}

void FilterResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's background and selection, without the default text.
    opt.text.clear();
    // Both the text and HasDisplay are cleared, so the style draws no text under the text drawn
    // below.
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const CatalogueNode *node = resultNode(index);
    if (!node)
        return;
    // ScreenScale is the logical DPI divided by 96, so at 144 dpi the scale is 1.5.
    const qreal scale = ScreenScale(widget);
    const QRect rect = option.rect;
    painter->save();
    painter->setClipRect(rect);
    if (node->data() && node->data()->hasPicture()) {
        const QImage picture = node->data()->TI->image();
        if (!picture.isNull()) {
            // At scale 1.5 the side is 24. In a 26-pixel row it is centred at top + 1.
            const int side = int(std::lround(16 * scale));
            const QRect target(rect.left(), rect.top() + (rect.height() - side) / 2, side, side);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(target, picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    const bool selected = option.state & QStyle::State_Selected;
    // The colour group is chosen in this order: a disabled row first, then an active window versus
    // an inactive one.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    // Text always starts 20 × scale from the left, even without a picture. At scale 1 this leaves
    // a 4-pixel gap after the 16-pixel picture.
    const QRect textRect = rect.adjusted(int(std::lround(20 * scale)), 0, 0, 0);
    const QString text = opt.fontMetrics.elidedText(resultText(node), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize FilterResultDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const qreal scale = ScreenScale(option.widget);
    const int width = int(std::lround(20 * scale)) + opt.fontMetrics.horizontalAdvance(resultText(resultNode(index)));
    // For example, with a font height of 15 at scale 1.5: max(15 + 2, 24 + 2) = 26.
    const int height = std::max(opt.fontMetrics.height() + 2, int(std::lround(16 * scale)) + 2);
    return QSize(width, height);
}
