#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;
class QRect;

// The colour set of the named colour style, the screen's DPI values and the theme question asked of
// the registry. Widgets are styled by shared/forms/ColorModule.h.
struct AppColorValues {
    // "OfficeBlue" at start; the project details dialog switches it to "Terminal" under a dark theme.
    QString StyleName = QStringLiteral("OfficeBlue");

    // All black until a style is chosen, as the colour variables of a fresh program are.
    QColor StyleGradientStart = Qt::black; // window background; start of the menu icon strip
    QColor StyleGradientEnd = Qt::black;   // end of the menu icon strip
    QColor StyleMenuBack = Qt::black;      // item not selected ("Terminal")
    QColor StyleMenuText = Qt::black;      // item not selected ("Terminal")
    QColor StyleMenuSelText = Qt::black;
    QColor StyleMenuSelBack = Qt::black;
    QColor StyleCaptionText = Qt::black; // the theme's normal text colour

    // The screen's logical pixels per inch / 96 (1.0 when it cannot be asked); read from the screen on
    // first use and again when the colour module is made.
    double DPIScale = 1.0;
};

AppColorValues &appColors();

// Sets the colour set of "OfficeBlue" or "Terminal" (names compared exactly); any other name
// changes nothing. StyleName itself is left alone.
void SetColorStyle(const QString &name);

// A Windows colour value ($00BBGGRR: red in the low byte) as a Qt colour.
QColor ColorFromBGR(quint32 color);

// Fills `rect` with one-pixel columns from `from` (left) to `to` (right); each channel of column i of
// n is from + i * (to - from) / (n - 1), rounded with halves to even. Nothing for n <= 1.
void GradientFill(QPainter &painter, const QColor &from, const QColor &to, const QRect &rect);

// Rounds halves to even, as every size of the colour and DPI routines is rounded.
int RoundHalfEven(double value);

// The primary screen's logical pixels per inch (vertical); 0 when there is no screen to ask.
int GetScreenDPI();
// Sets DPIScale from the screen: GetScreenDPI / 96, or 1.0 when the screen cannot be asked.
void UpdateDPIScale();

// True exactly when the current user's theme key exists and its DWORD "AppsUseLightTheme" is 0.
bool IsDarkAppTheme();

// The images at the size round(width * r) in both directions, where r is `factor`, or GetScreenDPI / 96
// when `factor` is 1.0. Areas that are transparent (or magenta) in an image stay transparent with crisp
// edges; the rest is scaled smoothly. Images that would vanish are kept as they are.
QList<QImage> ScaleImageList(const QList<QImage> &images, double factor);
