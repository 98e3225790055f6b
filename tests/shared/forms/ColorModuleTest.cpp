/*
 * Checks that ColorModule paints owner-drawn menu items in the colours, sizes and geometry of the
 * chosen style, and that ApplyColorStyle recolours a window and resizes its menus. Each test first
 * makes a ColorsGuard and then switches the style with useStyle. It draws one item into a
 * pre-filled image with drawn, then reads single pixels or the set of colours in the caption area.
 * The guard writes the program-wide appColors back when it is destroyed, so a style or scale set
 * in one test does not carry into the next.
 */
#include "shared/forms/ColorModule.h"

#include "shared/AppColors.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

namespace
{

// Silver is the colour expected for disabled captions and separator lines; OfficeSelBack is the
// fill expected behind a selected item in OfficeBlue.
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor OfficeSelBack(0xFF, 0xBA, 0x75);
// The item rectangle's size; drawn's image is one row taller than ItemHeight.
constexpr int ItemWidth = 220;
constexpr int ItemHeight = 20;

// Restores the program-wide colour set after a test.
struct ColorsGuard {
    ColorsGuard() { ColorModule(); } // made first, so its own DPI reading does not overwrite a test's scale
    // A copy of the whole colour set taken when the guard is made; the destructor assigns it back.
    AppColorValues saved = appColors();
    ~ColorsGuard() { appColors() = saved; }
};

// Applies the named style, then writes the scale last, so the scale in effect while drawing is the
// one the test asked for.
void useStyle(const char *name, double scale = 1.0)
{
    appColors().StyleName = QLatin1String(name);
    SetColorStyle(appColors().StyleName);
    appColors().DPIScale = scale;
}

// Builds the option the menu draws from: the state carries exactly the requested Selected and
// Enabled flags, and the font has a pixel size, so its metrics do not follow the screen's DPI.
QStyleOptionMenuItem menuItem(const QString &text, bool selected, bool enabled,
                              QStyleOptionMenuItem::MenuItemType type = QStyleOptionMenuItem::Normal)
{
    QStyleOptionMenuItem item;
    item.text = text;
    item.menuItemType = type;
    item.state = QStyle::State_None;
    if (selected)
        item.state |= QStyle::State_Selected;
    if (enabled)
        item.state |= QStyle::State_Enabled;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    item.font = font;
    // one spare row above, so the fill that starts one pixel above the item shows
    item.rect = QRect(0, 1, ItemWidth, ItemHeight);
    return item;
}

// Paints one item through a temporary ColorModule into an image one row taller than the item.
QImage drawn(const QStyleOptionMenuItem &item)
{
    QImage image(ItemWidth, ItemHeight + 1, QImage::Format_RGB32);
    // An odd fill colour that no check expects, so a pixel the drawing leaves untouched fails any
    // colour check.
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    ColorModule().DrawStyle_DrawItem(painter, item);
    // The painter is ended before the image is returned, so the copy holds the finished drawing.
    painter.end();
    return image;
}

// The colours inside the caption's area (right of the icon strip, inside any frame).
QSet<QRgb> captionColours(const QImage &image)
{
    QSet<QRgb> colours;
    // Rows 3 to 18 and columns 32 to 139: the strip to the left and the frame rows are left out.
    for (int y = 3; y < ItemHeight - 1; ++y)
        for (int x = 32; x < 140; ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

TEST(ColorModule, SelectedItemsOnTheSelectionColour)
{
    ColorsGuard guard;
    useStyle("OfficeBlue");
    struct Case {
        bool enabled;
        QColor text;
        QColor absent;
    };
    // Disabled: silver caption and no black; enabled: black caption and no silver.
    const Case cases[] = {{false, Silver, Qt::black}, {true, Qt::black, Silver}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
        const QImage image = drawn(menuItem(QStringLiteral("Löschen\tDel"), true, c.enabled));
        // x = 16 lies where an unselected item has its icon strip, so the selection colour there
        // shows the strip is not drawn.
        EXPECT_EQ(image.pixelColor(16, 10), OfficeSelBack) << "no icon strip on a selected item";
        EXPECT_EQ(image.pixelColor(ItemWidth / 2, 0), QColor(Qt::black)) << "the frame starts a pixel above";
        const QSet<QRgb> colours = captionColours(image);
        EXPECT_TRUE(colours.contains(c.text.rgb()));
        EXPECT_FALSE(colours.contains(c.absent.rgb()));
    }
}

TEST(ColorModule, ItemNotSelectedHasTheGradientStrip)
{
    ColorsGuard guard;
    useStyle("OfficeBlue");
    const QImage image = drawn(menuItem(QStringLiteral("Öffnen"), false, true));
    // At scale 1 the strip covers x 0 to 23: the gradient start is at its left edge and the end at
    // its right edge, with white beyond it.
    EXPECT_EQ(image.pixelColor(0, 10), appColors().StyleGradientStart);
    EXPECT_EQ(image.pixelColor(23, 10), appColors().StyleGradientEnd);
    EXPECT_EQ(image.pixelColor(ItemWidth - 5, 10), QColor(Qt::white));
    EXPECT_TRUE(captionColours(image).contains(QColor(Qt::black).rgb()));

    useStyle("Terminal", 1.5);
    const QImage dark = drawn(menuItem(QStringLiteral("Öffnen"), false, true));
    // 24 × 1.5 = 36 px, so x 0 to 35 is the grey strip and x = 36 is already the menu background.
    EXPECT_EQ(dark.pixelColor(35, 10), QColor(0x80, 0x80, 0x80)) << "the strip is 24 x 1.5 wide";
    EXPECT_EQ(dark.pixelColor(36, 10), appColors().StyleMenuBack);
    EXPECT_EQ(dark.pixelColor(ItemWidth - 5, 10), appColors().StyleMenuBack);
}

TEST(ColorModule, SeparatorIsASilverLineAtHalfHeight)
{
    ColorsGuard guard;
    useStyle("OfficeBlue");
    const QImage image = drawn(menuItem(QString(), false, true, QStyleOptionMenuItem::Separator));
    // 1 + 20 / 2 = 11, because the item rectangle starts at y = 1.
    const int middle = 1 + ItemHeight / 2;
    EXPECT_EQ(image.pixelColor(31, middle), QColor(Qt::white)) << "the line starts at 32";
    EXPECT_EQ(image.pixelColor(32, middle), Silver);
    EXPECT_EQ(image.pixelColor(ItemWidth - 1, middle), Silver);
    // Two rows above the line is still the white background, so the line is thin.
    EXPECT_EQ(image.pixelColor(100, middle - 2), QColor(Qt::white));
}

TEST(ColorModule, MeasureItemScales)
{
    ColorsGuard guard;
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        useStyle("OfficeBlue", scale);
        const QStyleOptionMenuItem item = menuItem(QStringLiteral("&Kopieren\tCtrl+C"), false, true);
        // The caption is measured without the '&' marker and the tab. The expected size is that
        // width plus 40 by 20 at scale 1, and plus 60 by 30 at 1.5.
        const int textWidth = QFontMetrics(item.font).horizontalAdvance(QStringLiteral("KopierenCtrl+C"));
        EXPECT_EQ(ColorModule().DrawStyle_MeasureItem(item),
                  QSize(textWidth + RoundHalfEven(40 * scale), RoundHalfEven(20 * scale)));
    }
}

// Under Terminal the window and a child frame get the background 0x2D2F32 and a label gets white
// text. Menu items, nested ones included, are RoundHalfEven(20 × 1.5) = 30 px high.
TEST(ColorModule, ApplyColorStyleOwnerDrawsMenusAndColoursTheWindow)
{
    ColorsGuard guard;
    useStyle("Terminal", 1.5);
    QWidget window;
    auto *panel = new QFrame(&window);
    auto *label = new QLabel(QStringLiteral("Text"), panel);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    auto *menu = new QMenu(&window);
    QAction *first = menu->addAction(QStringLiteral("Eins"));
    QMenu *subMenu = menu->addMenu(QStringLiteral("Mehr"));
    QAction *inner = subMenu->addAction(QStringLiteral("Zwei"));

    ApplyColorStyle(&window);

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x2D, 0x2F, 0x32));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x2D, 0x2F, 0x32));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Both menus are polished before their action geometry is read, so the geometry comes from the
    // style ApplyColorStyle set.
    menu->ensurePolished();
    subMenu->ensurePolished();
    EXPECT_EQ(menu->actionGeometry(first).height(), 30);
    EXPECT_EQ(subMenu->actionGeometry(inner).height(), 30);
}

// Under OfficeBlue the window's background is the gradient start colour while labels keep black
// text.
TEST(ColorModule, OfficeBlueWindowKeepsDarkTexts)
{
    ColorsGuard guard;
    useStyle("OfficeBlue");
    QWidget window;
    auto *label = new QLabel(QStringLiteral("Text"), &window);
    ApplyColorStyle(&window);
    EXPECT_EQ(window.palette().color(QPalette::Window), appColors().StyleGradientStart);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}
