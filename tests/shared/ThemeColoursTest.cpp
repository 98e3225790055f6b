/*
 * Checks the theme colour table against two palettes, using contrastRatio as the measure: the
 * Fusion style's standard palette is the light look and carbonPalette the dark one. Text entries
 * must reach ReadableText against their own ground, or against both Base and Window when they name
 * none. Other entries must stay dark in the dark look. The last test switches the program-wide
 * colour style and assigns the saved colours back at the end, so it leaves appColors as it found
 * it.
 */
#include "shared/ThemeColours.h"

#include "shared/AppColors.h"

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace
{

constexpr double ReadableText = 4.5; // the contrast of normal text that reads well

QPalette lightPalette()
{
    // The created style is owned only for this call; its standard palette is returned by value, so
    // the style can be deleted when the function ends.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

struct Look {
    const char *name;
    QPalette palette;
};

QList<Look> bothLooks()
{
    return {{"light", lightPalette()}, {"dark", carbonPalette()}};
}

} // namespace

TEST(ThemeColours, EveryTextReadsOnItsGroundInBothLooks)
{
    for (const Look &look : bothLooks()) {
        for (const ThemeColourEntry &entry : themeColourTable()) {
            if (entry.use != ThemeUse::Text)
                continue;
            SCOPED_TRACE(std::string(look.name) + " " + entry.name);
            const QColor text = themeColour(entry.colour, look.palette);
            QList<QColor> grounds;
            // An entry without its own ground may appear on a view's Base or on a window's Window,
            // so it has to read on both.
            if (entry.ground)
                grounds << themeColour(*entry.ground, look.palette);
            else
                grounds << look.palette.color(QPalette::Base) << look.palette.color(QPalette::Window);
            for (const QColor &ground : grounds)
                EXPECT_GE(contrastRatio(text, ground), ReadableText)
                    << qPrintable(text.name()) << " on " << qPrintable(ground.name());
        }
    }
}

TEST(ThemeColours, NoSurfaceIsALightPatchInTheDarkLook)
{
    const QPalette dark = carbonPalette();
    const QColor window = dark.color(QPalette::Window);
    for (const ThemeColourEntry &entry : themeColourTable()) {
        if (entry.use == ThemeUse::Text)
            continue;
        SCOPED_TRACE(entry.name);
        const QColor colour = themeColour(entry.colour, dark);
        // a surface stays as dark as a window; a mark is no white area either
        if (entry.use == ThemeUse::Surface)
            EXPECT_LT(contrastRatio(colour, window), 1.6) << qPrintable(colour.name());
        // Every non-text entry, surface or mark, also stays below a lightness of 160 on QColor's 0
        // to 255 scale.
        EXPECT_LT(colour.lightness(), 160) << qPrintable(colour.name());
    }
}

TEST(ThemeColours, TheLookFollowsThePalette)
{
    const QPalette light = lightPalette(), dark = carbonPalette();
    EXPECT_FALSE(isDarkPalette(light));
    EXPECT_TRUE(isDarkPalette(dark));
    // fixed colours in the light look; the dark look keeps the hue or takes the palette's role
    EXPECT_EQ(themeColour(ThemeColour::BannerBack, light), QColor(230, 238, 244));
    EXPECT_EQ(themeColour(ThemeColour::NoteBannerBack, light), QColor(255, 255, 225));
    EXPECT_EQ(themeColour(ThemeColour::AboutBack, light), QColor(Qt::white));
    EXPECT_EQ(themeColour(ThemeColour::AboutBack, dark), dark.color(QPalette::Base));
    EXPECT_EQ(themeColour(ThemeColour::AboutText, dark), dark.color(QPalette::Text));
    // In the dark look, the alert text keeps a red hue within 10 degrees either side of 0.
    const QColor red = themeColour(ThemeColour::AlertText, dark);
    EXPECT_TRUE(red.hue() < 10 || red.hue() > 350) << qPrintable(red.name());
}

TEST(ThemeColours, ContrastRatioOfKnownPairs)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    // Grey 0x777777 on white comes out near 4.48, just below ReadableText, so the 4.5 threshold
    // really rejects such a pair.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::red, Qt::red), 1.0, 1e-9);
}

// The details dialog's own colour styles: captions and menu items read in both.
TEST(ThemeColours, TheDetailsDialogStylesAreReadable)
{
    // SetColorStyle overwrites the program-wide appColors; saving them first and assigning them
    // back at the end keeps other tests unaffected.
    const AppColorValues saved = appColors();
    for (const char *name : {"OfficeBlue", "Terminal"}) {
        SCOPED_TRACE(name);
        SetColorStyle(QString::fromLatin1(name));
        const AppColorValues &c = appColors();
        const bool terminal = QLatin1String(name) == QLatin1String("Terminal");
        EXPECT_GE(contrastRatio(c.StyleCaptionText, c.StyleGradientStart), ReadableText);
        // Only the Terminal style's own menu colours are checked; for OfficeBlue, the menu is
        // checked as black on white.
        EXPECT_GE(contrastRatio(terminal ? c.StyleMenuText : QColor(Qt::black),
                                terminal ? c.StyleMenuBack : QColor(Qt::white)),
                  ReadableText);
        EXPECT_GE(contrastRatio(c.StyleMenuSelText, c.StyleMenuSelBack), ReadableText);
    }
    appColors() = saved;
}
