/*
 * Draws the project files tree's pictures in code, on a 16-unit grid scaled to each pixmap size.
 * lookOf maps an image index to a colour, a short mark and a shape, where head means a folder
 * outline and otherwise a page with a coloured top band. fileTreeIcon caches one icon per index in
 * a function-local hash and draws it at 16, 24 and 32 pixels the first time the index is asked
 * for.
 */
#include "projects/forms/FileTreeIcons.h"

#include "projects/ProjectFilesTree.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{

// The colour fills the whole folder shape for heads, or only the top band for pages. An empty mark
// draws no letters.
struct Look {
    QColor colour;
    const char *mark; // a few letters on the picture
    bool head;
};

// Any index without its own case gets a blank light-grey page. Folder shares the head shape but
// has no mark.
Look lookOf(int image)
{
    using namespace FileImage;
    switch (image) {
    case ProjectHead:
        return {QColor(0x2F, 0x6F, 0xD0), "P", true};
    case UnitsHead:
        return {QColor(0x3B, 0xA5, 0x5C), "U", true};
    case FolderUnitsHead:
        return {QColor(0x8A, 0x93, 0xA0), "U", true};
    case TextHead:
        return {QColor(0x8A, 0x93, 0xA0), "T", true};
    case IncludeHead:
        return {QColor(0xF0, 0x8A, 0x24), "I", true};
    case ProgramHead:
        return {QColor(0xD9, 0x3A, 0x2F), "X", true};
    case BatchHead:
        return {QColor(0x5B, 0x3A, 0x1E), "B", true};
    case FoldersHead:
        return {QColor(0xF2, 0xB3, 0x3D), "D", true};
    case OthersHead:
        return {QColor(0x8A, 0x93, 0xA0), "?", true};
    case DelphiSource:
        return {QColor(0xD9, 0x3A, 0x2F), "D", false};
    case LazarusSource:
        return {QColor(0x1B, 0x47, 0x8F), "L", false};
    case ProjectFile:
        return {QColor(0x2F, 0x6F, 0xD0), "P", false};
    case Unit:
        return {QColor(0x3B, 0xA5, 0x5C), "", false};
    case UnitWithForm:
        return {QColor(0x11, 0x6B, 0x63), "F", false};
    case Form:
        return {QColor(0xF0, 0x8A, 0x24), "F", false};
    case Text:
        return {QColor(0x8A, 0x93, 0xA0), "", false};
    case Program:
        return {QColor(0xD9, 0x3A, 0x2F), "", false};
    case Help:
        return {QColor(0x8E, 0x1F, 0x18), "?", false};
    case Picture:
        return {QColor(0xC8, 0xCE, 0xD6), "", false};
    case Folder:
        return {QColor(0xF2, 0xB3, 0x3D), "", true};
    default:
        return {QColor(0xC8, 0xCE, 0xD6), "", false};
    }
}

QPixmap draw(int image, int size)
{
    const Look look = lookOf(image);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates below are in 16 units; for size 24 the factor is 1.5, so the page drawn from 3
    // to 13 lands at 4.5 to 19.5 pixels.
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(QColor(0x3A, 0x40, 0x4A), 0.8));
    if (look.head) {
        QPainterPath folder;
        folder.moveTo(1.5, 3);
        folder.lineTo(6, 3);
        folder.lineTo(7.5, 4.5);
        folder.lineTo(14.5, 4.5);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.setBrush(look.colour);
        p.drawPath(folder);
    } else {
        p.setBrush(QColor(0xFB, 0xFC, 0xFE));
        p.drawRect(QRectF(3, 1.5, 10, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(look.colour);
        p.drawRect(QRectF(3.4, 1.9, 9.2, 4));
    }
    // Tests the first character, so an empty mark skips the text. Marks are white on folders and
    // dark on pages, in a slightly larger font on folders.
    if (*look.mark) {
        QFont font;
        font.setPixelSize(look.head ? 8 : 7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(look.head ? Qt::white : QColor(0x3A, 0x40, 0x4A));
        p.drawText(QRectF(2, look.head ? 5 : 6.5, 12, 8), Qt::AlignCenter, QString::fromLatin1(look.mark));
    }
    return pixmap;
}

} // namespace

QIcon fileTreeIcon(int image)
{
    static QHash<int, QIcon> icons;
    auto at = icons.find(image);
    if (at == icons.end()) {
        QIcon icon;
        // QIcon picks the stored pixmap that suits the size asked for, so the tree and larger
        // views each get a picture drawn at that size.
        for (int size : {16, 24, 32})
            icon.addPixmap(draw(image, size));
        at = icons.insert(image, icon);
    }
    return *at;
}
