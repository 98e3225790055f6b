/*
 * Holds the table of fixed colours in light and dark forms, chooses a form by how dark the
 * palette's window colour is, measures contrast by relative luminance and builds the dark "Carbon"
 * palette. themeColour searches the table on each call. A dark entry either carries its own colour
 * or names a palette role, and a named role takes precedence. contrastRatio compares two colours
 * through the same luminance helpers.
 */
#include "shared/ThemeColours.h"

#include <QGuiApplication>

#include <cmath>

namespace
{

using C = ThemeColour;
using U = ThemeUse;

QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

// sRGB channel to linear light, for the relative luminance of a colour
double linear(double channel)
{
    // Channels at or below 0.04045 are linear; above that the gamma curve applies, so 0.5 becomes
    // about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    // Converting to RGB first gives correct channel values for colours held in other specs such as
    // HSV.
    const QColor c = colour.toRgb();
    // The weights sum to 1, so white gives 1.0 and black gives 0.0.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

const QList<ThemeColourEntry> &themeColourTable()
{
    // Light forms: the designed colours, darkened where pure red, fuchsia, green or grey would be too
    // faint on white. Dark forms: the same hue, light enough for the dark fields and windows.
    static const QList<ThemeColourEntry> table = {
        {C::AlertText, "AlertText", U::Text, rgb(0xD00000), rgb(0xFF6B6B)},
        {C::BlueText, "BlueText", U::Text, rgb(0x0000FF), rgb(0x6CA8FF)},
        {C::FuchsiaText, "FuchsiaText", U::Text, rgb(0xB400B4), rgb(0xFF70FF)},
        {C::GreenText, "GreenText", U::Text, rgb(0x007A00), rgb(0x5CCB5C)},
        {C::NoteText, "NoteText", U::Text, rgb(0x000080), rgb(0x9DB9FF)},
        {C::SecondaryText, "SecondaryText", U::Text, rgb(0x696969), rgb(0xA8A8A8)},
        {C::BannerBack, "BannerBack", U::Surface, rgb(0xE6EEF4), rgb(0x2E3A46)},
        {C::NoteBannerBack, "NoteBannerBack", U::Surface, rgb(0xFFFFE1), rgb(0x3F3D2A)},
        {C::BannerText, "BannerText", U::Text, rgb(0x000000), {}, QPalette::WindowText, C::BannerBack},
        {C::AboutBack, "AboutBack", U::Surface, rgb(0xFFFFFF), {}, QPalette::Base},
        {C::AboutText, "AboutText", U::Text, rgb(0x000000), {}, QPalette::Text, C::AboutBack},
        {C::AboutTitle, "AboutTitle", U::Text, rgb(0x0000FF), rgb(0x6CA8FF), QPalette::NoRole, C::AboutBack},
        {C::PictureBack, "PictureBack", U::Surface, rgb(0xFFFFFF), {}, QPalette::Base},
        {C::PictureFrame, "PictureFrame", U::Mark, rgb(0xA0A0A4), rgb(0x707074)},
        {C::StatusIndicator, "StatusIndicator", U::Mark, rgb(0xD02020), rgb(0xE04040)},
    };
    return table;
}

bool isDarkPalette(const QPalette &palette)
{
    // Lightness runs from 0 to 255; the Carbon window colour (45, 45, 48) has about 46, so it
    // counts as dark.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QColor themeColour(ThemeColour colour, const QPalette &palette)
{
    for (const ThemeColourEntry &entry : themeColourTable()) {
        if (entry.colour != colour)
            continue;
        if (!isDarkPalette(palette))
            return entry.light;
        // In the dark look an entry with a darkRole takes the palette's colour, so BannerText
        // follows WindowText instead of its black light form.
        return entry.darkRole == QPalette::NoRole ? entry.dark : palette.color(QPalette::Active, entry.darkRole);
    }
    // A colour absent from the table falls back to the palette's Text colour.
    return palette.color(QPalette::Active, QPalette::Text);
}

QColor themeColour(ThemeColour colour)
{
    return themeColour(colour, QGuiApplication::palette());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 terms keep black from dividing by zero: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette carbonPalette()
{
    const QColor window(45, 45, 48), base(30, 30, 32), text(222, 222, 222), disabled(128, 128, 128);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Link, QColor(86, 156, 214));
    p.setColor(QPalette::LinkVisited, QColor(190, 140, 230));
    p.setColor(QPalette::Highlight, QColor(0, 110, 190));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(60, 60, 64));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::Shadow, Qt::black);
    // Disabled window, field and button text turns grey instead of the normal light text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}
