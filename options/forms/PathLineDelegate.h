#pragma once

#include <QStyledItemDelegate>

// Draws an IDE path line ("name#path") as two columns with a rule between them and a line under
// each row. The name column is as wide as the longest name of the list needs, at least 78 pixels
// (the designed width, too narrow for names like "Delphi 10.4 Sydney" in today's fonts).
class PathLineDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static int nameColumnWidth(const QFontMetrics &metrics, const QAbstractItemModel *model);
};
