/*
 * Helpers for the coloured heads of the input dialogs: a colour converter, a head icon with a
 * drawn fallback, and the head panel builder. MakeHeadPanel places image and prompt labels the
 * dialog created itself, so the dialog keeps its pointers to them, and HeadPanelPicture supplies
 * the pixmap shown in the image label.
 */
#include "shared/forms/HeadPanel.h"

#include "shared/ThemeColours.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QColor ColorFromTColor(int color)
{
    // Red comes from the low byte; 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QPixmap HeadPanelPicture(const QString &iconName, int size, qreal devicePixelRatio)
{
    const QIcon themed = QIcon::fromTheme(iconName);
    if (!themed.isNull())
        return themed.pixmap(QSize(size, size), devicePixelRatio);

    // Allocated in device pixels and tagged with the ratio so it paints at `size` logical pixels;
    // size 24 at ratio 2 gives 48 x 48 device pixels.
    QPixmap picture(QSize(size, size) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // All shapes are laid out on a 24-unit grid scaled to the requested size.
    const qreal unit = size / 24.0;
    painter.setPen(QPen(QColor(0x44, 0x55, 0x66), 1.5 * unit));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5 * unit, 6 * unit, 21 * unit, 12 * unit), 2 * unit, 2 * unit);
    painter.setPen(QPen(QColor(0x1E, 0x64, 0xC8), 2 * unit));
    painter.drawLine(QPointF(6 * unit, 9 * unit), QPointF(6 * unit, 15 * unit));
    return picture;
}

QFrame *MakeHeadPanel(QWidget *parent, int height, ThemeColour back, QLabel *image, QLabel *prompt)
{
    auto *panel = new QFrame(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // Resolved against the panel's own palette, so the light or dark look decides the actual
    // colour.
    const QColor colour = themeColour(back, palette);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, themeColour(ThemeColour::BannerText, palette));
    panel->setPalette(palette);
    panel->setMinimumHeight(height);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    row->addWidget(image, 0, Qt::AlignVCenter);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(prompt, 1);

    auto *line = new QFrame(panel);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    // The bottom line is the panel colour darkened by a factor of 1.4.
    linePalette.setColor(QPalette::Window, colour.darker(140));
    line->setPalette(linePalette);

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The row takes the stretch, so the line always stays at the panel's bottom edge.
    column->addLayout(row, 1);
    column->addWidget(line);
    return panel;
}
