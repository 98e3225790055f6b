/*
 * Paints the lines of the Delphi and Lazarus version lists. paint sets the painter's font, brush
 * and pen from the item's selection and enabled state, then calls the drawing function for its
 * list kind; both go through drawLine, so a line looks the same whichever list shows it.
 */
#include "ide/forms/IdeVersionDelegate.h"

#include "ide/IdePictures.h"
#include "ide/IdeVersions.h"

#include <QPainter>

namespace
{

// The text box starts 24 pixels right and one down; qMax keeps its width and height at zero, not
// negative, for a cell narrower than 24 or lower than one pixel.
void drawLine(QPainter &painter, const QRect &rect, const QString &text, const IdeImageList &pictures, int picture)
{
    painter.fillRect(rect, painter.brush());
    painter.drawText(QRect(rect.left() + 24, rect.top() + 1, qMax(0, rect.width() - 24), qMax(0, rect.height() - 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    pictures.draw(painter, QPoint(rect.left() + 2, rect.top() + 1), picture);
}

} // namespace

void cbDVersionsDrawItem(QPainter &painter, const QRect &rect, int index, const QString &text,
                         const IdeImageList &ilDelphi)
{
    drawLine(painter, rect, text, ilDelphi, index);
}

void CBLVersionsDrawItem(QPainter &painter, const QRect &rect, const QString &text, const IdeImageList &ilLaz)
{
    drawLine(painter, rect, text, ilLaz, lazarusPictureIndex(text));
}

IdeVersionDelegate::IdeVersionDelegate(Kind kind, const IdeImageList &pictures, QObject *parent)
    : QStyledItemDelegate(parent), listKind(kind), pictures(pictures)
{
}

void IdeVersionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Saved and restored around the drawing so the changed font, brush and pen don't carry over
    // into the view's later painting.
    painter->save();
    painter->setFont(option.font);
    painter->setBrush(option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (listKind == Kind::Delphi)
        cbDVersionsDrawItem(*painter, option.rect, index.row(), text, pictures);
    else
        CBLVersionsDrawItem(*painter, option.rect, text, pictures);
    painter->restore();
}

QSize IdeVersionDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The style's width plus 24 leaves room for the picture column; the height is always
    // ItemHeight, whatever the font.
    return {QStyledItemDelegate::sizeHint(option, index).width() + 24, ItemHeight};
}
