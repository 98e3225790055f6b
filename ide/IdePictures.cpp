/*
 * Builds the square pictures shown beside IDEs in menus and lists: fixed-size IdeImageList
 * entries, a dashed placeholder, a drawn Lazarus paw and the shell icon of an executable. Every
 * picture starts from the same transparent square, and list entries are addressed by position.
 */
#include "ide/IdePictures.h"

#include "shared/icons/FileIcons.h"
#include "shared/icons/IconResources.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace
{

QImage clearSquare(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void IdeImageList::add(const QImage &picture)
{
    QImage square = clearSquare(side);
    if (!picture.isNull()) {
        // Only a picture of another size is scaled: a 48×32 picture in a list of side 32 becomes
        // 32×21 and, centred below, is drawn at x 0, y 5.
        const QImage scaled = picture.size() == QSize(side, side)
                                  ? picture
                                  : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&square);
        painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    }
    pictures.append(square);
}

QImage IdeImageList::picture(int index) const
{
    return index >= 0 && index < pictures.size() ? pictures.at(index) : QImage();
}

void IdeImageList::draw(QPainter &painter, const QPoint &topLeft, int index) const
{
    if (index >= 0 && index < pictures.size())
        painter.drawImage(topLeft, pictures.at(index));
}

QImage placeholderIdePicture(int size)
{
    QImage image = clearSquare(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything is measured in sixteenths of the side: size 32 gives unit 2, a 2-pixel pen, and a
    // frame at 3,3 of 26×26 with corner radius 5.
    const qreal unit = size / 16.0;
    // The pen is at least one pixel wide so that small sizes still show the dashes.
    QPen pen(QColor(0x90, 0x90, 0x90), qMax<qreal>(1.0, unit));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8, 0x60));
    const QRectF frame(1.5 * unit, 1.5 * unit, size - 3 * unit, size - 3 * unit);
    painter.drawRoundedRect(frame, 2.5 * unit, 2.5 * unit);
    return image;
}

QImage lazarusPicture(int index, int size)
{
    // A paw print: one pad and four toes.
    QImage image = clearSquare(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets the paw's coordinates below be written on a 16×16 grid for every
    // size.
    painter.scale(size / 16.0, size / 16.0);
    const QColor fill = index == 0 ? QColor(0x8a, 0x8a, 0x8a) : QColor(0x1f, 0x6f, 0xc5);
    painter.setPen(QPen(fill.darker(140), 0.6));
    painter.setBrush(fill);

    QPainterPath pad;
    pad.moveTo(8, 7.6);
    pad.cubicTo(11.2, 7.6, 13.4, 11.2, 12.4, 13.4);
    pad.cubicTo(11.6, 15.1, 9.6, 14.2, 8, 14.2);
    pad.cubicTo(6.4, 14.2, 4.4, 15.1, 3.6, 13.4);
    pad.cubicTo(2.6, 11.2, 4.8, 7.6, 8, 7.6);
    painter.drawPath(pad);

    painter.drawEllipse(QRectF(1.0, 5.0, 3.0, 3.8));
    painter.drawEllipse(QRectF(4.2, 1.6, 3.0, 3.9));
    painter.drawEllipse(QRectF(8.8, 1.6, 3.0, 3.9));
    painter.drawEllipse(QRectF(12.0, 5.0, 3.0, 3.8));
    return image;
}

QImage fileIconPicture(const QString &path, int size)
{
    // The desktop's icons render through the GUI application; without one (the command-line
    // companion) there is no icon to be had.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    // Sizes above 16 ask for the large icon; AddFileIcon passes 16 or 32.
    return ImageFromIconFile(ShellIconFile(path, size > 16));
}

bool AddFileIcon(IdeImageList &list, const QString &path, bool small)
{
    const QImage picture = fileIconPicture(path, small ? 16 : 32);
    if (picture.isNull())
        return false;
    list.add(picture);
    return true;
}
