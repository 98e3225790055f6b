#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

class QWidget;

// The screen scale factor of a widget's screen: 1 at 96 dots per inch.
qreal ScreenScale(const QWidget *widget);

// Draws the nodes of a project list: the picture of the node's kind at the left of the text; an entry
// with a picture shows its own picture instead, and a sub-heading that stands for a project group
// the project-group picture.
class ProjectTreeDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProjectTreeDelegate(QObject *parent = nullptr);

    // 0: the style's own height.
    void setRowHeight(int height) { rowHeight = height; }
    int fixedRowHeight() const { return rowHeight; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int rowHeight = 0;
    QIcon kindIcons[3];   // main heading, sub-heading, entry
    QIcon blankIcon;      // keeps the text in place where a picture of its own is drawn
    QPixmap groupPicture; // 16 x 16
};
