/*
 * Paints each item of a path list as a name column and a path column, with a vertical rule between
 * them and a rule under every row. paint measures the name column afresh through nameColumnWidth
 * over the whole model, so every row of one list puts its divider at the same place; sizeHint only
 * adds room for the rules.
 */
#include "options/forms/PathLineDelegate.h"

#include "options/OptionsSettings.h"

#include <QPainter>

int PathLineDelegate::nameColumnWidth(const QFontMetrics &metrics, const QAbstractItemModel *model)
{
    int widest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(PathLineName(model->index(row, 0).data().toString())));
    // With no model or only short names the column stays at 78 pixels; a widest name of 100 pixels
    // gives 108, leaving room for the 2-pixel margins paint uses.
    return qMax(78, widest + 8);
}

void PathLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString line = index.data().toString();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const int column = nameColumnWidth(option.fontMetrics, index.model());
    painter->drawText(QRect(r.left() + 2, r.top(), column - 4, r.height()), Qt::AlignVCenter, PathLineName(line));
    // The path is elided in the middle so both its start and its file name stay visible when the
    // column is narrow.
    painter->drawText(QRect(r.left() + column + 2, r.top(), r.width() - column - 2, r.height()), Qt::AlignVCenter,
                      option.fontMetrics.elidedText(PathLinePath(line), Qt::ElideMiddle, r.width() - column - 4));
    painter->setPen(option.palette.mid().color());
    painter->drawLine(r.left() + column, r.top(), r.left() + column, r.bottom());
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}

QSize PathLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
}
