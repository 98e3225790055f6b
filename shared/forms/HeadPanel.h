#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

enum class ThemeColour;

class QFrame;
class QLabel;
class QWidget;

// A Windows colour value ($00BBGGRR: red in the low byte) as a Qt colour.
QColor ColorFromTColor(int color);

// A picture of `size` x `size` device-independent pixels for a dialog's head: the desktop theme's
// icon `iconName`, or a drawn text field with a cursor when the theme has none.
QPixmap HeadPanelPicture(const QString &iconName, int size, qreal devicePixelRatio);

// The coloured head of the input dialogs: `image` at the left, the word-wrapped `prompt` beside it
// and a one-pixel line at the bottom. The panel is at least `height` pixels high and grows with a
// long prompt. `colour` is the panel's colour in the table of theme colours; its text takes the
// banner's text colour, so both follow the light or dark look.
QFrame *MakeHeadPanel(QWidget *parent, int height, ThemeColour colour, QLabel *image, QLabel *prompt);
