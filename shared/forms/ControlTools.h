#pragma once

class QHeaderView;
class QMenu;
class QWidget;

// The sum of the widths of the first n sections of a header (fewer when it has fewer); 0 for n <= 0.
int HeaderSectionsWidth(const QHeaderView *header, int n);

// Opens `menu` at the control's left edge, one pixel below its bottom edge, or, when `above`, with
// the menu's bottom one pixel above the control's top edge.
void PopupMenuAtControl(QWidget *control, QMenu *menu, bool above);
