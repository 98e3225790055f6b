/*
 * Switches the whole application to Qt's Fusion style with the dark palette, when Qt can create
 * Fusion.
 */
#include "app/DarkStyle.h"

#include "shared/ThemeColours.h"

#include <QApplication>
#include <QStyleFactory>

bool applyCarbonStyle()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return false;
    QApplication::setStyle(fusion);
    QApplication::setPalette(carbonPalette());
    return true;
}
