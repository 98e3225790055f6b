/*
 * Two helpers for controls: the total width of a header's first sections, and opening a menu next
 * to a control.
 */
#include "shared/forms/ControlTools.h"

#include <QHeaderView>
#include <QMenu>

int HeaderSectionsWidth(const QHeaderView *header, int n)
{
    if (!header)
        return 0;
    int width = 0;
    for (int section = 0; section < qMin(n, header->count()); ++section)
        width += header->sectionSize(section);
    return width;
}

void PopupMenuAtControl(QWidget *control, QMenu *menu, bool above)
{
    if (!control || !menu)
        return;
    const QRect area = control->rect();
    // rect().bottom() is the control's last row, so +2 leaves one empty row below it; above, the
    // menu's size hint gives its height.
    QPoint at = above ? QPoint(area.left(), area.top() - 1 - menu->sizeHint().height())
                      : QPoint(area.left(), area.bottom() + 2);
    menu->popup(control->mapToGlobal(at));
}
