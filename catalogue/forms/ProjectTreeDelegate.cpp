/*
 * Draws the rows of the catalogue tree. initStyleOption gives each node its kind icon, or a blank
 * 16 × 16 icon for entries with their own picture and for project-group headings, so the style
 * keeps the same room before the text. paint then draws the real picture or the group picture into
 * that room, placed relative to the text. sizeHint uses a fixed rowHeight when one is set,
 * otherwise it makes room for an 18 × scale picture. ScreenScale is shared with the result list's
 * delegate.
 */
#include "catalogue/forms/ProjectTreeDelegate.h"

#include "catalogue/CatalogueModel.h"
#include "shared/ProgramPictures.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace
{

const CatalogueNode *nodeOf(const QModelIndex &index)
{
    return static_cast<const CatalogueNode *>(index.data(CatalogueModel::NodeRole).value<void *>());
}

// A sub-heading that stands for a project group.
bool isGroupHeading(const CatalogueNode *node)
{
    // A heading counts as a group when its ProjFile contains ".groupproj", ignoring case.
    return node && node->imageIndex() == NodeKind::SubHeading && node->data() &&
           node->data()->ProjFile.toLower().contains(QStringLiteral(".groupproj"));
}

bool hasOwnPicture(const CatalogueNode *node)
{
    // Both the kind and hasPicture must hold; an EntryWithPicture node without a picture keeps its
    // blank icon and gets no overlay.
    return node && node->imageIndex() == NodeKind::EntryWithPicture && node->data() && node->data()->hasPicture();
}

} // namespace

qreal ScreenScale(const QWidget *widget)
{
    // For example, 120 dpi gives a scale of 1.25. Without a widget or a primary screen the scale
    // is 1.0.
    if (widget)
        return widget->logicalDpiY() / 96.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

ProjectTreeDelegate::ProjectTreeDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // The slots 0 to 2 are used for node kinds in that range.
    kindIcons[0] = programIcon(ProgramPicture::MainHeading);
    kindIcons[1] = programIcon(ProgramPicture::SubHeading);
    kindIcons[2] = programIcon(ProgramPicture::Entry);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    blankIcon = QIcon(blank);
    // The picture is rendered at 32 and scaled down to 16.
    groupPicture = QPixmap::fromImage(programPicture(ProgramPicture::ProjectGroup, 32)
                                          .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ProjectTreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const CatalogueNode *node = nodeOf(index);
    if (!node)
        return;
    const qint32 kind = node->imageIndex();
    if (kind == NodeKind::EntryWithPicture || isGroupHeading(node))
        option->icon = blankIcon;
    else if (kind >= 0 && kind < 3)
        option->icon = kindIcons[kind];
    else
        option->icon = blankIcon;
    // The decoration is forced on for every node, so every row's text starts at the same indent.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
}

void ProjectTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class first draws the text and the blank icon; the real pictures are drawn over
    // them.
    QStyledItemDelegate::paint(painter, option, index);
    const CatalogueNode *node = nodeOf(index);
    const bool ownPicture = hasOwnPicture(node);
    const bool group = isGroupHeading(node);
    if (!ownPicture && !group)
        return;

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The text rectangle comes from the same option, so the pictures line up with where the text
    // was drawn.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);

    painter->save();
    painter->setClipRect(option.rect);
    if (ownPicture) {
        const QImage picture = node->data()->TI->image();
        if (!picture.isNull()) {
            const int side = int(std::lround(18 * ScreenScale(widget)));
            // The picture ends 4 pixels left of the text. At scale 1 the side is 18, so the
            // picture starts 22 pixels left of the text, 2 below the row's top.
            const QRect target(textRect.left() - 4 - side, option.rect.top() + 2, side, side);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(target, picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    } else {
        // The 16-pixel group picture starts 19 pixels left of the text, leaving 3 pixels, and is
        // centred vertically.
        const QPoint at(textRect.left() - 19, option.rect.top() + (option.rect.height() - 16) / 2);
        painter->drawPixmap(at, groupPicture);
    }
    painter->restore();
}

QSize ProjectTreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A positive rowHeight overrides the measured height.
    if (rowHeight > 0)
        size.setHeight(rowHeight);
    else
        // Room for an entry's own picture: 18 (scaled) starting 2 below the top.
        size.setHeight(std::max(size.height(), int(std::lround(18 * ScreenScale(option.widget))) + 4));
    return size;
}
