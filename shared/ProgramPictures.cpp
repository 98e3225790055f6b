/*
 * Draws the program's icon and its toolbar and menu pictures with QPainter as vector shapes on a
 * 32-unit grid, so any size comes out sharp. Each picture has its own draw function in the
 * anonymous namespace, built from shared helpers such as the page, folder, badge, pencil and
 * magnifier, and drawPicture picks one by its ProgramPicture value. paintProgramPicture turns on
 * antialiasing and scales the painter by size/32 around that call, inside save and restore, and
 * programPicture runs it on a transparent square image. ProgramIconEngine draws the program icon
 * anew at whatever size is asked, while programIcon builds a QIcon from three fixed pixmap sizes.
 */
#include "shared/ProgramPictures.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

// Every picture is drawn on a 32 x 32 grid and scaled. Fills are light or saturated and outlines dark, so
// a picture stands out on light and on dark backgrounds alike.
namespace
{

namespace Palette
{
// Shared colours. Each picture fills with a plain or light colour and outlines with the matching
// dark one, so shapes of one family read as one object.
const QColor Outline(0x3A, 0x40, 0x4A);
const QColor Paper(0xFB, 0xFC, 0xFE);
const QColor PaperShade(0xDC, 0xE2, 0xEA);
const QColor Blue(0x2F, 0x6F, 0xD0);
const QColor BlueDark(0x1B, 0x47, 0x8F);
const QColor BlueLight(0x8F, 0xB8, 0xF0);
const QColor Orange(0xF0, 0x8A, 0x24);
const QColor OrangeDark(0xA8, 0x55, 0x0C);
const QColor Red(0xD9, 0x3A, 0x2F);
const QColor RedDark(0x8E, 0x1F, 0x18);
const QColor Green(0x3B, 0xA5, 0x5C);
const QColor GreenDark(0x20, 0x6B, 0x37);
const QColor Amber(0xF2, 0xB3, 0x3D);
const QColor AmberLight(0xFA, 0xD4, 0x7A);
const QColor AmberDark(0x9C, 0x6A, 0x0E);
const QColor Grey(0x8A, 0x93, 0xA0);
const QColor GreyLight(0xC8, 0xCE, 0xD6);
const QColor Brown(0x5B, 0x3A, 0x1E);
const QColor Gold(0xF4, 0xC4, 0x30);
const QColor TealDark(0x11, 0x6B, 0x63);
} // namespace Palette

// Round joins and caps keep corners and stroke ends smooth once scaled. The width is in grid units
// and is scaled with the painter, so the default 1.5 becomes 0.75 pixels at size 16 and 2.25 at
// size 48.
QPen outlinePen(const QColor &colour = Palette::Outline, qreal width = 1.5)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The gradient runs straight down from the rect's top edge (colour at 0) to its bottom edge
// (colour at 1); points outside the rect take the nearer end colour.
QLinearGradient verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A sheet of paper with a folded top-right corner.
void drawPage(QPainter &p, const QRectF &rect, const QColor &fill = Palette::Paper,
              const QColor &outline = Palette::Outline)
{
    // The fold is 30% of the width; for a 22-unit page that cuts a 6.6 by 6.6 triangle from the
    // top right.
    const qreal fold = rect.width() * 0.3;
    QPainterPath page;
    page.moveTo(rect.left(), rect.top());
    page.lineTo(rect.right() - fold, rect.top());
    page.lineTo(rect.right(), rect.top() + fold);
    page.lineTo(rect.right(), rect.bottom());
    page.lineTo(rect.left(), rect.bottom());
    page.closeSubpath();
    p.setPen(outlinePen(outline));
    p.setBrush(fill);
    p.drawPath(page);

    // The folded corner is drawn after the page so it lies over the cut, still with the outline
    // pen. It is PaperShade on the default paper and otherwise the fill darkened by a factor of
    // 1.3, as on the red PDF page.
    QPainterPath corner;
    corner.moveTo(rect.right() - fold, rect.top());
    corner.lineTo(rect.right() - fold, rect.top() + fold);
    corner.lineTo(rect.right(), rect.top() + fold);
    corner.closeSubpath();
    p.setBrush(fill == Palette::Paper ? Palette::PaperShade : fill.darker(130));
    p.drawPath(corner);
}

// Draws `count` grey lines `gap` units apart from `top` down; every second line ends 3 units
// short, so the rows look like ragged text. For count 3 and top 14 the lines lie at 14, 18 and 22,
// the middle one ending at right - 3.
void drawTextLines(QPainter &p, qreal left, qreal right, qreal top, int count, qreal gap = 4)
{
    p.setPen(outlinePen(Palette::Grey, 1.5));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * gap), QPointF(right - (i % 2) * 3, top + i * gap));
}

// A closed folder; `open` tilts its front flap.
void drawFolder(QPainter &p, const QRectF &rect, const QColor &back, const QColor &front, const QColor &outline,
                bool open = false)
{
    // The tab takes 40% of the width and reaches the rect's top; the rest of the top edge lies 3
    // units lower.
    const qreal tabWidth = rect.width() * 0.4;
    QPainterPath body;
    body.moveTo(rect.left(), rect.top() + 3);
    body.lineTo(rect.left() + 2, rect.top());
    body.lineTo(rect.left() + tabWidth - 2, rect.top());
    body.lineTo(rect.left() + tabWidth + 1, rect.top() + 3);
    body.lineTo(rect.right(), rect.top() + 3);
    body.lineTo(rect.right(), rect.bottom());
    body.lineTo(rect.left(), rect.bottom());
    body.closeSubpath();
    p.setPen(outlinePen(outline));
    p.setBrush(back);
    p.drawPath(body);

    QPainterPath flap;
    // The flap's top edge lies 7 units below the rect's top. When open, that edge starts 4 units
    // in and overshoots the right side by 1, and the bottom right is pulled in by 3, so the flap
    // leans like a lifted cover.
    const qreal flapTop = rect.top() + 7;
    if (open) {
        flap.moveTo(rect.left() + 4, flapTop);
        flap.lineTo(rect.right() + 1, flapTop);
        flap.lineTo(rect.right() - 3, rect.bottom());
        flap.lineTo(rect.left(), rect.bottom());
    } else {
        flap.moveTo(rect.left(), flapTop);
        flap.lineTo(rect.right(), flapTop);
        flap.lineTo(rect.right(), rect.bottom());
        flap.lineTo(rect.left(), rect.bottom());
    }
    flap.closeSubpath();
    // The flap shades from the front colour at its top to the back colour at the bottom, so its
    // lower edge melts into the body.
    p.setBrush(verticalGradient(QRectF(rect.left(), flapTop, rect.width(), rect.bottom() - flapTop), front, back));
    p.drawPath(flap);
}

// A rounded square badge with a gradient, the base of the IDE and program pictures.
void drawBadge(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom, const QColor &outline)
{
    p.setPen(outlinePen(outline));
    p.setBrush(verticalGradient(rect, top, bottom));
    // Corner radius 6 grid units, so at size 16 the corners round by 3 pixels.
    p.drawRoundedRect(rect, 6, 6);
}

void drawLetters(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour, qreal pixelSize,
                 bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size is given in grid units and is scaled with the painter, so 8.5 becomes about 4
    // pixels at size 16. It is rounded and kept at least 1 so a tiny value still gives a usable
    // size.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    // QPainter draws text with the pen colour, not the brush, so only the pen is set.
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
}

// The triangle spans x 2 to 30 and y 3 to 28, shading from a 25% lighter top down to `fill`. The
// exclamation mark is a thick white stroke with a white dot below it.
void drawWarning(QPainter &p, const QColor &fill, const QColor &outline)
{
    QPainterPath triangle;
    triangle.moveTo(16, 3);
    triangle.lineTo(30, 28);
    triangle.lineTo(2, 28);
    triangle.closeSubpath();
    p.setPen(outlinePen(outline, 2));
    p.setBrush(verticalGradient(QRectF(0, 3, 32, 25), fill.lighter(125), fill));
    p.drawPath(triangle);
    p.setPen(outlinePen(Qt::white, 3.2));
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24), 1.8, 1.8);
}

void drawMagnifier(QPainter &p, const QPointF &centre, qreal radius, const QColor &rim)
{
    // 0.7071 is the cosine of 45 degrees, so the handle starts on the lens rim along the
    // down-right diagonal. For radius 8.5 at (13, 13) it runs from about (19, 19) to (29.15,
    // 29.15). It is drawn first so the lens covers its inner end.
    const qreal handle = radius * 0.7071;
    p.setPen(outlinePen(rim, radius * 0.55));
    p.drawLine(centre + QPointF(handle, handle), centre + QPointF(radius * 1.9, radius * 1.9));
    // Pen widths scale with the radius, so the smaller filter magnifier keeps the same
    // proportions.
    p.setPen(outlinePen(rim, radius * 0.3));
    p.setBrush(QColor(0xDD, 0xEC, 0xFF, 220));
    p.drawEllipse(centre, radius, radius);
    p.setPen(outlinePen(Qt::white, radius * 0.18));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: a 70 degree white highlight starting at 100
    // degrees, on the upper left of the glass.
    p.drawArc(QRectF(centre.x() - radius * 0.6, centre.y() - radius * 0.6, radius * 1.2, radius * 1.2), 100 * 16,
              70 * 16);
}

void drawPencil(QPainter &p, const QPointF &tip, qreal length, qreal width)
{
    // Moving the origin to the tip and rotating by -45 degrees lays the pencil along the local x
    // axis, pointing up and to the right on screen. Save and restore undo that transform for the
    // caller.
    p.save();
    p.translate(tip);
    p.rotate(-45);
    const qreal half = width / 2;
    const qreal point = width * 1.2;
    QPainterPath body;
    // The body runs from the end of the sharpened point to where the eraser begins; the eraser
    // takes the last 0.8 widths of `length`.
    body.addRect(QRectF(point, -half, length - point - width * 0.8, width));
    p.setPen(outlinePen(Palette::OrangeDark, 1.2));
    p.setBrush(verticalGradient(QRectF(0, -half, length, width), Palette::Gold, Palette::Orange));
    p.drawPath(body);
    // eraser
    p.setBrush(QColor(0xE8, 0x8A, 0x9A));
    p.drawRect(QRectF(length - width * 0.8, -half, width * 0.8, width));
    // sharpened wood and lead
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(point, -half);
    wood.lineTo(point, half);
    wood.closeSubpath();
    p.setBrush(QColor(0xF3, 0xD9, 0xA8));
    p.drawPath(wood);
    // The lead is the first 40% of the wooden cone and has no outline, so the tiny tip is not
    // hidden under a stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Outline);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(point * 0.4, -half * 0.4);
    lead.lineTo(point * 0.4, half * 0.4);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
}

void drawProgramIcon(QPainter &p)
{
    // A teal badge with three amber nodes of a tree: white connectors run down from the first node
    // and across to the two lower ones, and white lines to the right stand for their names.
    drawBadge(p, QRectF(2, 2, 28, 28), QColor(0x2F, 0xB3, 0xA6), Palette::TealDark, Palette::TealDark);
    // a small catalogue: three rows of a tree, the middle one indented
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Amber);
    p.drawRoundedRect(QRectF(7, 8, 6, 4), 1, 1);
    p.drawRoundedRect(QRectF(12, 14.5, 6, 4), 1, 1);
    p.drawRoundedRect(QRectF(12, 21, 6, 4), 1, 1);
    p.setPen(outlinePen(Qt::white, 1.6));
    p.drawLine(QPointF(9.5, 12), QPointF(9.5, 23));
    p.drawLine(QPointF(9.5, 16.5), QPointF(12, 16.5));
    p.drawLine(QPointF(9.5, 23), QPointF(12, 23));
    p.drawLine(QPointF(15, 10), QPointF(25, 10));
    p.drawLine(QPointF(20, 16.5), QPointF(25, 16.5));
    p.drawLine(QPointF(20, 23), QPointF(25, 23));
}

void drawProjectGroup(QPainter &p)
{
    // Three cards, each 4 units right of and 5 units below the one before, drawn back to front so
    // the paper-coloured last card lies on top. It gets a blue title band and two text lines.
    const QColor fills[] = {Palette::BlueLight, QColor(0xB9, 0xD3, 0xF6), Palette::Paper};
    for (int i = 0; i < 3; ++i) {
        const QRectF card(3 + i * 4, 3 + i * 5, 19, 15);
        p.setPen(outlinePen(Palette::BlueDark));
        p.setBrush(fills[i]);
        p.drawRoundedRect(card, 2, 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Blue);
    p.drawRect(QRectF(11, 13, 19, 3.5));
    drawTextLines(p, 14, 27, 21, 2, 4);
}

void drawLinkHtml(QPainter &p)
{
    drawPage(p, QRectF(5, 2, 22, 28));
    p.setPen(outlinePen(Palette::Blue, 2.4));
    p.setBrush(Qt::NoBrush);
    // Two angle brackets in blue with a green slash between them.
    p.drawPolyline(QPolygonF({QPointF(13, 12), QPointF(8.5, 17), QPointF(13, 22)}));
    p.drawPolyline(QPolygonF({QPointF(19, 12), QPointF(23.5, 17), QPointF(19, 22)}));
    p.setPen(outlinePen(Palette::Green, 2));
    p.drawLine(QPointF(17.5, 11), QPointF(14.5, 23));
}

void drawLinkFolio(QPainter &p)
{
    // an open book
    QPainterPath left;
    left.moveTo(16, 8);
    // Two pages mirrored about x = 16: curved top and bottom edges meet at the spine, which dips
    // from y 8 to y 27.
    left.cubicTo(12, 5, 6, 5, 2, 7);
    left.lineTo(2, 26);
    left.cubicTo(6, 24, 12, 24, 16, 27);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 8);
    right.cubicTo(20, 5, 26, 5, 30, 7);
    right.lineTo(30, 26);
    right.cubicTo(26, 24, 20, 24, 16, 27);
    right.closeSubpath();
    p.setPen(outlinePen(Palette::GreenDark));
    p.setBrush(Palette::Paper);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(outlinePen(Palette::Grey, 1.3));
    // Text lines on each page slope slightly toward the spine, following the curve of the pages.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(5, 11 + i * 4), QPointF(13, 12 + i * 4));
        p.drawLine(QPointF(19, 12 + i * 4), QPointF(27, 11 + i * 4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Green);
    // A bookmark ribbon over the right page with a notch cut into its lower end.
    QPainterPath ribbon;
    ribbon.moveTo(22, 6);
    ribbon.lineTo(26, 6);
    ribbon.lineTo(26, 15);
    ribbon.lineTo(24, 13);
    ribbon.lineTo(22, 15);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
}

void drawLinkPdf(QPainter &p)
{
    drawPage(p, QRectF(4, 2, 24, 28), Palette::Red, Palette::RedDark);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Paper);
    // A paper label across the red page, with the letters centred in the same rect.
    p.drawRoundedRect(QRectF(6.5, 14, 19, 10), 1.5, 1.5);
    drawLetters(p, QRectF(6.5, 14, 19, 10), QStringLiteral("PDF"), Palette::RedDark, 8.5);
}

void drawOpenInDelphi(QPainter &p)
{
    drawBadge(p, QRectF(2, 2, 28, 28), QColor(0x4A, 0x8C, 0xE8), Palette::BlueDark, Palette::BlueDark);
    // a bold "D" as an outline shape, with its counter cut out
    QPainterPath letter;
    // The letter's counter is cut out with subtracted, so the badge's gradient shows through the
    // hole; only the white fill is drawn, with no pen.
    letter.moveTo(9, 7);
    letter.lineTo(16, 7);
    letter.cubicTo(22.5, 7, 25, 11, 25, 16);
    letter.cubicTo(25, 21, 22.5, 25, 16, 25);
    letter.lineTo(9, 25);
    letter.closeSubpath();
    QPainterPath counter;
    counter.moveTo(13.5, 11);
    counter.lineTo(16, 11);
    counter.cubicTo(19.5, 11, 20.5, 13.5, 20.5, 16);
    counter.cubicTo(20.5, 18.5, 19.5, 21, 16, 21);
    counter.lineTo(13.5, 21);
    counter.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(letter.subtracted(counter));
}

void drawOpenInLazarus(QPainter &p)
{
    drawBadge(p, QRectF(2, 2, 28, 28), QColor(0xF8, 0xD8, 0x6A), QColor(0xE0, 0x9A, 0x22), Palette::AmberDark);
    // a paw: the pad and four toes
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Brown);
    QPainterPath pad;
    // The pad is one closed loop of four cubic curves starting and ending at (16, 15.5); the four
    // toes are ellipses around it.
    pad.moveTo(16, 15.5);
    pad.cubicTo(20.5, 15.5, 24, 21, 22.5, 24);
    pad.cubicTo(21, 26.5, 18, 25, 16, 25);
    pad.cubicTo(14, 25, 11, 26.5, 9.5, 24);
    pad.cubicTo(8, 21, 11.5, 15.5, 16, 15.5);
    p.drawPath(pad);
    p.drawEllipse(QPointF(8, 14), 2.4, 3);
    p.drawEllipse(QPointF(12.7, 9), 2.5, 3.2);
    p.drawEllipse(QPointF(19.3, 9), 2.5, 3.2);
    p.drawEllipse(QPointF(24, 14), 2.4, 3);
}

void drawOpenInEditor(QPainter &p)
{
    drawPage(p, QRectF(3, 2, 21, 27));
    drawTextLines(p, 7, 18, 10, 4, 4);
    // The pencil's tip rests at (14, 27) and it slants up and right across the page.
    drawPencil(p, QPointF(14, 27), 20, 5);
}

void drawSearch(QPainter &p)
{
    drawMagnifier(p, QPointF(13, 13), 8.5, Palette::Blue);
}

void drawMainHeading(QPainter &p)
{
    drawFolder(p, QRectF(2, 5, 28, 23), QColor(0x3F, 0x7F, 0xD8), Palette::BlueLight, Palette::BlueDark);
}

void drawSubHeading(QPainter &p)
{
    drawFolder(p, QRectF(2, 5, 28, 23), Palette::Amber, Palette::AmberLight, Palette::AmberDark);
}

void drawEntryPage(QPainter &p, const QColor &band, qreal inset)
{
    // The inset moves only the top-left corner: inset 3 gives the rect (8, 5, 19, 25), whose right
    // and bottom edges stay at 27 and 30. The band sits 8 units below the page top, 3 units in
    // from each side, and the text lines start 17 units down, two of them for an inset page and
    // three otherwise.
    const QRectF page(5 + inset, 2 + inset, 22 - inset, 28 - inset);
    drawPage(p, page);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(page.left() + 3, page.top() + 8, page.width() - 6, 5));
    drawTextLines(p, page.left() + 3, page.right() - 3, page.top() + 17, inset > 0 ? 2 : 3, 4);
}

void drawEntry(QPainter &p)
{
    drawEntryPage(p, Palette::Blue, 0);
}

void drawSubEntry(QPainter &p)
{
    drawEntryPage(p, Palette::Green, 3);
}

void drawClipboard(QPainter &p)
{
    // A brown board with paper and text lines on it; the clip is drawn last so it overlaps the
    // board's top edge.
    p.setPen(outlinePen(Palette::AmberDark));
    p.setBrush(verticalGradient(QRectF(4, 4, 24, 26), QColor(0xC9, 0x8B, 0x4E), QColor(0x9A, 0x64, 0x30)));
    p.drawRoundedRect(QRectF(4, 4, 24, 26), 3, 3);
    p.setPen(outlinePen());
    p.setBrush(Palette::Paper);
    p.drawRect(QRectF(8, 9, 16, 18));
    drawTextLines(p, 11, 21, 14, 3, 4);
    p.setPen(outlinePen(Palette::Outline, 1.3));
    p.setBrush(Palette::GreyLight);
    p.drawRoundedRect(QRectF(11, 2, 10, 5), 1.5, 1.5);
}

void drawEditEntry(QPainter &p)
{
    // A 32-unit pencil at 45 degrees from the tip at (4, 28) ends near (26.6, 5.4), filling the
    // picture along its diagonal.
    drawPencil(p, QPointF(4, 28), 32, 7);
}

void drawRemoveEntry(QPainter &p)
{
    // a bin
    p.setPen(outlinePen(Palette::RedDark));
    p.setBrush(verticalGradient(QRectF(7, 9, 18, 20), QColor(0xEE, 0x6B, 0x60), Palette::Red));
    QPainterPath bin;
    bin.moveTo(7, 9);
    bin.lineTo(25, 9);
    bin.lineTo(23, 29);
    bin.lineTo(9, 29);
    bin.closeSubpath();
    p.drawPath(bin);
    p.setPen(outlinePen(Qt::white, 1.5));
    // Three white ribs on the bin; the lid is drawn after the body so it covers the body's top
    // edge, and its handle is outlined only.
    for (qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 25));
    p.setPen(outlinePen(Palette::RedDark));
    p.setBrush(Palette::Red);
    p.drawRoundedRect(QRectF(4, 5.5, 24, 3.5), 1, 1);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12.5, 2.5, 7, 3), 1, 1);
}

void drawSettingsMenu(QPainter &p)
{
    // a cog wheel
    QPainterPath wheel;
    // 32 points around the centre, four per tooth: two at the outer radius and two at the inner,
    // giving 8 teeth. Each step is 11.25 degrees, and the half-step shift centres the first tooth
    // on the positive x axis. The outer radius of 13.5 spans x 2.5 to 29.5.
    constexpr int Teeth = 8;
    constexpr qreal Outer = 13.5;
    constexpr qreal Inner = 10;
    constexpr qreal Pi = 3.14159265358979;
    for (int i = 0; i < Teeth * 4; ++i) {
        const qreal angle = (i - 0.5) * Pi * 2 / (Teeth * 4);
        const qreal radius = (i % 4 < 2) ? Outer : Inner;
        const QPointF point(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
        if (i == 0)
            wheel.moveTo(point);
        else
            wheel.lineTo(point);
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4.5, 4.5);
    p.setPen(outlinePen(Palette::Outline, 1.4));
    p.setBrush(verticalGradient(QRectF(2, 2, 28, 28), QColor(0xB5, 0xBE, 0xCA), QColor(0x6E, 0x78, 0x86)));
    // The 4.5-unit hole is subtracted from the wheel, so the background shows through it.
    p.drawPath(wheel.subtracted(hole));
}

void drawShowFolder(QPainter &p)
{
    // A smaller open folder lower down, leaving the top-right corner for the arrow.
    drawFolder(p, QRectF(2, 7, 26, 21), Palette::Amber, Palette::AmberLight, Palette::AmberDark, true);
    // an arrow leaving the folder
    p.setPen(outlinePen(Palette::GreenDark, 3.4));
    p.drawLine(QPointF(17, 17), QPointF(26.5, 7.5));
    p.setPen(outlinePen(Palette::Green, 2));
    p.drawLine(QPointF(17, 17), QPointF(26.5, 7.5));
    p.setPen(outlinePen(Palette::GreenDark, 1.2));
    p.setBrush(Palette::Green);
    p.drawPolygon(QPolygonF({QPointF(30, 3), QPointF(29, 12), QPointF(21, 4)}));
}

void drawFilterSearch(QPainter &p)
{
    // The same magnifier as Search, a little smaller and in a darker grey.
    drawMagnifier(p, QPointF(13, 13), 7.5, Palette::Grey.darker(130));
}

void drawFilterClear(QPainter &p)
{
    // A grey disc with a white cross.
    p.setPen(outlinePen(Palette::Grey.darker(150), 1.5));
    p.setBrush(Palette::Grey);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(outlinePen(Qt::white, 3.4));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void drawFilterAll(QPainter &p)
{
    // a funnel over a stack of lists
    p.setPen(outlinePen(Palette::BlueDark));
    p.setBrush(Palette::BlueLight);
    // Three list bars at y 14, 20 and 26; the funnel is drawn after them so it covers their left
    // ends. Its wide top runs from x 2 to 22 and narrows to a stem between x 9.5 and 14.5 with a
    // slanted bottom.
    p.drawRect(QRectF(15, 20, 15, 4));
    p.drawRect(QRectF(15, 26, 15, 4));
    p.drawRect(QRectF(15, 14, 15, 4));
    QPainterPath funnel;
    funnel.moveTo(2, 3);
    funnel.lineTo(22, 3);
    funnel.lineTo(14.5, 13);
    funnel.lineTo(14.5, 24);
    funnel.lineTo(9.5, 28);
    funnel.lineTo(9.5, 13);
    funnel.closeSubpath();
    p.setPen(outlinePen(Palette::OrangeDark));
    p.setBrush(verticalGradient(QRectF(2, 3, 20, 25), Palette::Gold, Palette::Orange));
    p.drawPath(funnel);
}

void drawRunProgram(QPainter &p)
{
    // A green disc with a white play triangle.
    p.setPen(outlinePen(Palette::GreenDark, 1.5));
    p.setBrush(verticalGradient(QRectF(2, 2, 28, 28), QColor(0x5C, 0xC9, 0x7B), Palette::GreenDark));
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(outlinePen(Qt::white, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(24, 16), QPointF(12, 23)}));
}

void drawPicture(QPainter &p, ProgramPicture picture)
{
    // A value with no case here draws nothing and leaves the picture transparent.
    switch (picture) {
    case ProgramPicture::ProgramIcon:
        return drawProgramIcon(p);
    case ProgramPicture::ProjectGroup:
        return drawProjectGroup(p);
    case ProgramPicture::LinkHtml:
        return drawLinkHtml(p);
    case ProgramPicture::LinkFolio:
        return drawLinkFolio(p);
    case ProgramPicture::LinkPdf:
        return drawLinkPdf(p);
    case ProgramPicture::WarningOrange:
        return drawWarning(p, Palette::Orange, Palette::OrangeDark);
    case ProgramPicture::WarningRed:
        return drawWarning(p, Palette::Red, Palette::RedDark);
    case ProgramPicture::OpenInDelphi:
        return drawOpenInDelphi(p);
    case ProgramPicture::OpenInLazarus:
        return drawOpenInLazarus(p);
    case ProgramPicture::OpenInEditor:
        return drawOpenInEditor(p);
    case ProgramPicture::Search:
        return drawSearch(p);
    case ProgramPicture::MainHeading:
        return drawMainHeading(p);
    case ProgramPicture::SubHeading:
        return drawSubHeading(p);
    case ProgramPicture::Entry:
        return drawEntry(p);
    case ProgramPicture::SubEntry:
        return drawSubEntry(p);
    case ProgramPicture::FromClipboard:
        return drawClipboard(p);
    case ProgramPicture::EditEntry:
        return drawEditEntry(p);
    case ProgramPicture::RemoveEntry:
        return drawRemoveEntry(p);
    case ProgramPicture::SettingsMenu:
        return drawSettingsMenu(p);
    case ProgramPicture::ShowFolder:
        return drawShowFolder(p);
    case ProgramPicture::FilterSearch:
        return drawFilterSearch(p);
    case ProgramPicture::FilterClear:
        return drawFilterClear(p);
    case ProgramPicture::FilterAll:
        return drawFilterAll(p);
    case ProgramPicture::RunProgram:
        return drawRunProgram(p);
    }
}

} // namespace

QImage programPicture(ProgramPicture picture, int size)
{
    // A zero or negative size gives a null image.
    if (size <= 0)
        return {};
    // A new QImage holds no defined pixels, so it is filled with transparency first. The painter
    // is ended before the image is returned, so all painting has been done on it.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintProgramPicture(painter, picture, size);
    painter.end();
    return image;
}

void paintProgramPicture(QPainter &painter, ProgramPicture picture, int size)
{
    // Save and restore keep the render hints and the scale from leaking into the caller's painter.
    // Scaling by size/32 maps the grid onto pixels: size 48 scales by 1.5.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(size / 32.0, size / 32.0);
    drawPicture(painter, picture);
    painter.restore();
}

namespace
{

// Draws the program's picture at the size asked, so the icon is sharp at any size.
class ProgramIconEngine final : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The picture is square, with the smaller side of the rect. It is rendered at that side
        // times the device's pixel ratio, so a 32-unit rect on a ratio-2 screen gets a 64-pixel
        // image, which is then drawn at the rect's top left without centring.
        const int side = qMin(rect.width(), rect.height());
        const QImage image =
            programPicture(ProgramPicture::ProgramIcon, qRound(side * painter->device()->devicePixelRatioF()));
        painter->drawImage(QRect(rect.topLeft(), QSize(side, side)), image);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A non-square request gets a square pixmap with the smaller side.
        return QPixmap::fromImage(programPicture(ProgramPicture::ProgramIcon, qMin(size.width(), size.height())));
    }
    // The engine holds no state, so a clone is a new engine.
    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("QuarnProgramIcon"); }
    // Every mode and state reports the same square window icon sizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : windowIconSizes())
            sizes << QSize(side, side);
        return sizes;
    }
};

} // namespace

// Square sizes, in pixels, that the window icon reports as available.
QList<int> windowIconSizes()
{
    return {16, 22, 24, 32, 48, 64, 96, 128, 256};
}

QIcon programWindowIcon()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new ProgramIconEngine);
}

QIcon programIcon(ProgramPicture picture)
{
    QIcon icon;
    // Unlike the window icon, this icon holds only these three pixmaps, 16, 24 and 32 pixels
    // square.
    for (int size : {16, 24, 32})
        icon.addPixmap(QPixmap::fromImage(programPicture(picture, size)));
    return icon;
}
