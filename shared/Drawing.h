#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

class QPainter;

// `text` when it is at most `width` pixels wide; otherwise its longest beginning that, followed by
// "...", is at most `width` - 2 pixels wide, plus "..." ("..." alone when nothing fits).
QString FitTextToWidth(int width, const QFontMetrics &metrics, const QString &text);

// Draws the icon of the file's type (the file need not exist), small (16) or large (32), with its
// top-left corner at the rectangle's top-left moved by the offsets.
void DrawFileIcon(QPainter &painter, const QString &fileName, const QRect &rect, bool large, int offsetX, int offsetY);
