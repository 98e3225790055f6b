#include "ide/forms/IdeWindowDelegate.h"

#include "shared/AppColors.h"
#include "shared/Drawing.h"

#include <QApplication>
#include <QPainter>

namespace
{

constexpr int TextIndent = 20;
constexpr int RightMargin = 5;
constexpr int IconSize = 16;

// Shortening measures ever shorter beginnings of the text, which takes long for a title of thousands
// of characters. Characters (zero-width marks aside) are at least a pixel wide, so one more than the
// width already overflows and shortens to the same text.
QString fittedTitle(int width, const QFontMetrics &metrics, const QString &title)
{
    return FitTextToWidth(width, metrics, title.left(qMax(0, width) + 1));
}

} // namespace

void IdeWindowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The background (selection, focus) as the style draws it, without text and icon.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    const QString program = index.data(ProgramFileRole).toString();
    if (!program.isEmpty())
        DrawFileIcon(*painter, program, cell, false, 2, qMax(0, (cell.height() - IconSize) / 2));

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const int indent = RoundHalfEven(TextIndent * appColors().DPIScale);
    const QString text = fittedTitle(cell.width() - RightMargin, option.fontMetrics, index.data().toString());
    painter->drawText(cell.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
