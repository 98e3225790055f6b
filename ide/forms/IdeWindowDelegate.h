#pragma once

#include <QStyledItemDelegate>

// Draws a title cell of the IDE window finder: the small icon of the window's program (the file in
// ProgramFileRole) at the left, the title from left + 20 * DPI scale, shortened with "..." to the
// cell's width minus 5.
class IdeWindowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ProgramFileRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
