/*
 * Shortens text to a pixel width with a trailing ellipsis and paints the shell's file-type icons.
 */
#include "shared/Drawing.h"

#include "platform/Platform.h"

#include <QIcon>
#include <QPainter>

QString FitTextToWidth(int width, const QFontMetrics &metrics, const QString &text)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("...");
    // Lengths run from one under the full text down to 1, so the first that fits is the longest
    // prefix.
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        if (text.at(length - 1).isHighSurrogate())
            continue; // never split a surrogate pair
        const QString shortened = text.left(length) + ellipsis;
        // The shortened form must fit in width - 2, two pixels less than the unshortened text is
        // allowed.
        if (metrics.horizontalAdvance(shortened) <= width - 2)
            return shortened;
    }
    return ellipsis;
}

void DrawFileIcon(QPainter &painter, const QString &fileName, const QRect &rect, bool large, int offsetX, int offsetY)
{
    const QIcon icon = Platform::current().shell().fileIcon(fileName, large);
    if (icon.isNull())
        return;
    // Painted at 32 or 16 pixels whatever the rect's size; only its top-left corner is used.
    const int size = large ? 32 : 16;
    icon.paint(&painter, QRect(rect.left() + offsetX, rect.top() + offsetY, size, size));
}
