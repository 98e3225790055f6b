/*
 * Checks the program-wide colour state and the drawing helpers beside it: which colours a style
 * name installs, how a horizontal gradient is laid out column by column, how the dark-theme flag
 * is read from the current user's registry values, and what size and transparency scaled pictures
 * get. Tests that change the shared colour set hold a ColorsGuard, so tests that run later start
 * from the values they had before. The registry test builds a fresh FakePlatform for each case, so
 * no value carries over from one case to the next.
 */
#include "shared/AppColors.h"

#include "platform/fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include <optional>

namespace
{

// Restores the program-wide colour set after a test.
struct ColorsGuard {
    // The copy is taken when the guard is built, so the guard has to be declared before the test
    // touches appColors().
    AppColorValues saved = appColors();
    ~ColorsGuard() { appColors() = saved; }
};

// One expected colour set, with its colours in the same order colourSet lists the fields, so the
// two compare as lists.
struct StyleCase {
    const char *name;
    const char *styleBefore; // set first, to see what the name changes
    QColor gradientStart, gradientEnd, menuBack, menuText, menuSelText, menuSelBack, captionText;
};

// Puts the seven style colours into a fixed order, so a whole set is compared in one EXPECT_EQ and
// a failure prints every colour.
QList<QColor> colourSet(const AppColorValues &c)
{
    return {c.StyleGradientStart, c.StyleGradientEnd, c.StyleMenuBack,   c.StyleMenuText,
            c.StyleMenuSelText,   c.StyleMenuSelBack, c.StyleCaptionText};
}

} // namespace

TEST(AppColors, CaptionTextIsZeroBeforeAnyStyle)
{
    EXPECT_EQ(AppColorValues{}.StyleCaptionText, QColor(0, 0, 0));
    EXPECT_EQ(AppColorValues{}.StyleName, QStringLiteral("OfficeBlue"));
}

TEST(AppColors, SetColorStyleSetsTheNamedSetOnly)
{
    ColorsGuard guard;
    // The OfficeBlue caption colour is not a fixed value but comes from the application palette,
    // so the expectation reads it the same way.
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    const QColor dark(0x2D, 0x2F, 0x32), white(Qt::white), black(Qt::black);
    // Colour values are written $BBGGRR; $F4EEE6 is the light blue (230, 238, 244).
    const StyleCase cases[] = {
        {"OfficeBlue", "Terminal", QColor(0xE6, 0xEE, 0xF4), QColor(0xC8, 0xDE, 0xF2), QColor(0xC8, 0xDE, 0xF2), black,
         black, QColor(0xFF, 0xBA, 0x75), windowText},
        {"Terminal", "OfficeBlue", dark, dark, dark, white, dark, white, white},
        // names are case-sensitive: the Terminal colours stay
        {"officeblue", "Terminal", dark, dark, dark, white, dark, white, white},
        {"", "Terminal", dark, dark, dark, white, dark, white, white},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the default values and applies styleBefore first, so a name that
        // changes nothing leaves the styleBefore colours in place rather than the defaults.
        appColors() = AppColorValues{};
        SetColorStyle(QLatin1String(c.styleBefore));
        SetColorStyle(QLatin1String(c.name));
        const QList<QColor> expected = {c.gradientStart, c.gradientEnd, c.menuBack,   c.menuText,
                                        c.menuSelText,   c.menuSelBack, c.captionText};
        EXPECT_EQ(colourSet(appColors()), expected);
        EXPECT_EQ(appColors().StyleName, QStringLiteral("OfficeBlue")) << "only the caller changes the name";
    }
}

TEST(AppColors, GradientFillColumns)
{
    // Any pixel still in this colour was not painted, which shows where GradientFill stopped.
    const QColor sentinel(1, 2, 3);
    const auto fill = [&](const QColor &from, const QColor &to, const QRect &rect) {
        QImage image(6, 2, QImage::Format_RGB32);
        image.fill(sentinel);
        QPainter painter(&image);
        GradientFill(painter, from, to, rect);
        painter.end();
        return image;
    };

    // one column: nothing
    const QImage single = fill(Qt::red, Qt::blue, QRect(2, 0, 1, 2));
    // With a width of one there is no second column to run towards, and the test expects no pixel
    // written at all.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(single.pixelColor(x, 0), sentinel);

    // two columns: exactly both ends, the whole height, nothing outside
    const QImage two = fill(QColor(10, 20, 30), QColor(200, 100, 50), QRect(1, 0, 2, 2));
    // Both rows of each end column are checked, so the colour must span the rectangle's full
    // height.
    EXPECT_EQ(two.pixelColor(1, 0), QColor(10, 20, 30));
    EXPECT_EQ(two.pixelColor(1, 1), QColor(10, 20, 30));
    EXPECT_EQ(two.pixelColor(2, 1), QColor(200, 100, 50));
    EXPECT_EQ(two.pixelColor(0, 0), sentinel);
    EXPECT_EQ(two.pixelColor(3, 0), sentinel);

    // three columns: the middle is 0.5, 1.5 and 9.5, rounded to the even 0, 2 and 10
    const QImage three = fill(QColor(0, 0, 10), QColor(1, 3, 9), QRect(3, 0, 3, 2));
    EXPECT_EQ(three.pixelColor(3, 0), QColor(0, 0, 10));
    EXPECT_EQ(three.pixelColor(4, 0), QColor(0, 2, 10));
    EXPECT_EQ(three.pixelColor(5, 0), QColor(1, 3, 9));
}

TEST(AppColors, IsDarkAppThemeReadsTheLightThemeValue)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
    struct Case {
        const char *what;
        bool keyExists;
        std::optional<quint32> dword;
        const char *text; // a string value instead of a DWORD
        bool dark;
    };
    const Case cases[] = {
        {"value 0", true, 0u, nullptr, true},
        {"value 1", true, 1u, nullptr, false},
        {"value missing", true, std::nullopt, nullptr, false},
        {"key missing", false, std::nullopt, nullptr, false},
        {"value of another type", true, std::nullopt, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // A new temporary folder and FakePlatform for each case, so the key and values of one case
        // are gone in the next.
        FakePlatform fake(dir.path());
        if (c.keyExists)
            fake.registry().addKey(RegistryRoot::CurrentUser, key);
        if (c.dword)
            fake.registry().setDword(RegistryRoot::CurrentUser, key, QStringLiteral("AppsUseLightTheme"), *c.dword);
        if (c.text)
            fake.registry().setString(RegistryRoot::CurrentUser, key, QStringLiteral("AppsUseLightTheme"),
                                      QLatin1String(c.text));
        // the same value under the other root must not count
        fake.registry().setDword(RegistryRoot::LocalMachine, key, QStringLiteral("AppsUseLightTheme"), 0);
        // Only a DWORD value of 0 under the current user counts as dark; a missing key, a missing
        // value, a value of 1 or a text value all give light.
        EXPECT_EQ(IsDarkAppTheme(), c.dark);
    }
}

TEST(AppColors, ScaleImageListKeepsMagentaAndTransparentAreasClear)
{
    // 16 x 16: transparent, an opaque magenta band at the top, a blue square in the middle
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 16, 2), QColor(0xFF, 0x00, 0xFF));
    painter.fillRect(QRect(4, 4, 8, 8), Qt::blue);
    painter.end();

    // Two pictures go in to check that the result keeps one image per input; only the first is
    // inspected.
    const QList<QImage> scaled = ScaleImageList({picture, picture}, 1.5);
    ASSERT_EQ(scaled.size(), 2);
    const QImage &image = scaled.first();
    EXPECT_EQ(image.size(), QSize(24, 24));
    // Row 0 of the 24-pixel result lies in the scaled magenta band, which covered the top 2 of the
    // 16 rows.
    EXPECT_EQ(qAlpha(image.pixel(12, 0)), 0) << "magenta becomes transparent";
    EXPECT_EQ(qAlpha(image.pixel(1, 20)), 0) << "transparent stays transparent";
    EXPECT_EQ(image.pixel(12, 12), QColor(Qt::blue).rgba());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                // The mask drops the alpha byte, so any pixel that stays visible must not carry
                // the exact magenta colour.
                ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, 0xFF00FFu) << "magenta left at " << x << "," << y;
            }
}

TEST(AppColors, ScaleImageListSizes)
{
    struct Case {
        int width;
        double factor;
        int side;
    };
    // At 120 pixels per inch, for example, 16 * 120 / 96 = 20, so the factor 1.0 case expects 20 x
    // 20; without a positive DPI reading it expects 16.
    const int screenSide = GetScreenDPI() > 0 ? RoundHalfEven(16 * GetScreenDPI() / 96.0) : 16;
    const Case cases[] = {
        {16, 1.5, 24},         // the small pictures on a 144-dpi screen
        {15, 1.5, 22},         // 22.5 rounds to the even 22
        {16, 2.0, 32},         // doubled
        {16, 1.0, screenSide}, // 1.0 means: by the screen's pixels per inch
        {16, 0.0, 16},         // nothing would be left: the picture is kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.factor);
        QImage picture(c.width, c.width, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        const QList<QImage> scaled = ScaleImageList({picture}, c.factor);
        ASSERT_EQ(scaled.size(), 1);
        EXPECT_EQ(scaled.first().size(), QSize(c.side, c.side));
    }
    EXPECT_TRUE(ScaleImageList({}, 1.5).isEmpty());
}
