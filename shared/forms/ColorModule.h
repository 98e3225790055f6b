#pragma once

#include <QObject>
#include <QSize>

class QMenu;
class QPainter;
class QStyleOptionMenuItem;
class QWidget;

// The colour module: applies the colour style of shared/AppColors.h to a window and draws that
// window's pop-up menus in it. Made once, on first use (ColorModule()).
class Tf_ColorFrm final : public QObject
{
    Q_OBJECT
public:
    Tf_ColorFrm();
    Tf_ColorFrm(const Tf_ColorFrm &) = delete;
    Tf_ColorFrm &operator=(const Tf_ColorFrm &) = delete;

    // Size of a menu item: round(20 x scale) high; caption and shortcut text + round(40 x scale) wide.
    QSize DrawStyle_MeasureItem(const QStyleOptionMenuItem &item) const;
    // Draws a menu item, a separator included, into item.rect in the colours of the current style.
    void DrawStyle_DrawItem(QPainter &painter, const QStyleOptionMenuItem &item) const;

    // Makes the menu and its sub-menus (two levels) drawn by the two handlers above.
    void ownerDrawMenu(QMenu *menu);

private:
    void DataModuleCreate();
};

Tf_ColorFrm &ColorModule();

// Styles the window and its controls in the current colour style and owner-draws its pop-up menus.
void ApplyColorStyle(QWidget *window);

// Only when DPIScale is above 1: tables get the regular application font and rows round(20 x DPIScale)
// high; labels get the application font (the Windows forms' 9 points, which Qt already scales).
void ScaleFormForDPI(QWidget *form);
