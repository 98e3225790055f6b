/*
 * Checks the small drawing and layout helpers: shortening text with dots to fit a width, painting
 * a file's shell icon into a rectangle, summing header section widths, and placing a popup menu
 * next to a button. The icon test installs red squares as the fake shell's desktop icon, so the
 * painted area can be found by its colour.
 */
#include "shared/Drawing.h"
#include "shared/forms/ControlTools.h"

#include "platform/fakes/FakePlatform.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

TEST(FitTextToWidth, ShortensWithDotsToTheLongestFittingBeginning)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("C:\\Projekte\\Delphi\\Werkzeuge\\Projekt.dproj");
    const int full = metrics.horizontalAdvance(text);

    EXPECT_EQ(FitTextToWidth(full, metrics, text), text);
    const int width = full / 2;
    const QString fitted = FitTextToWidth(width, metrics, text);
    ASSERT_TRUE(fitted.endsWith(QStringLiteral("...")));
    const QString kept = fitted.chopped(3);
    EXPECT_TRUE(text.startsWith(kept));
    // The fitted text must leave 2 pixels spare, and one more character of the original would
    // break that margin, so the kept beginning is the longest one that fits.
    EXPECT_LE(metrics.horizontalAdvance(fitted), width - 2);
    EXPECT_GT(metrics.horizontalAdvance(text.left(kept.size() + 1) + QStringLiteral("...")), width - 2);
    // With one pixel of room only the three dots are left.
    EXPECT_EQ(FitTextToWidth(1, metrics, text), QStringLiteral("..."));
}

namespace
{

// A desktop icon of plain red squares at 16 and 32 pixels.
QIcon redSquares()
{
    QIcon icon;
    for (const int pixels : {16, 32}) {
        QPixmap square(pixels, pixels);
        square.fill(Qt::red);
        icon.addPixmap(square);
    }
    return icon;
}

} // namespace

TEST(DrawFileIcon, PaintsTheShellIconAtTheOffset)
{
    QTemporaryDir root;
    FakePlatform fake(root.path());
    fake.shell().desktopIcon = redSquares();

    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        DrawFileIcon(painter, QStringLiteral("Unit1.pas"), QRect(10, 20, 40, 40), false, 2, 3);
        DrawFileIcon(painter, QStringLiteral("Unit1.pas"), QRect(40, 40, 40, 40), true, 0, 0);
    }

    // The first call starts at (10, 20) plus the offsets 2 and 3, so the 16-pixel icon covers x
    // 12..27 and y 23..38; the second, with true, draws 32 pixels from (40, 40) and reaches (71,
    // 71).
    EXPECT_EQ(image.pixelColor(12, 23), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(27, 38), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(11, 23).alpha(), 0);
    EXPECT_EQ(image.pixelColor(28, 30).alpha(), 0); // a small icon is 16 pixels wide
    EXPECT_EQ(image.pixelColor(71, 71), QColor(Qt::red));
}

TEST(ControlTools, HeaderSectionsWidthSumsTheFirstSections)
{
    QStandardItemModel model(1, 3);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    header.resizeSection(0, 50);
    header.resizeSection(1, 70);
    header.resizeSection(2, 90);
    EXPECT_EQ(HeaderSectionsWidth(&header, 0), 0);
    // Sections before the given index are summed: 2 gives 50 + 70 = 120, and an index past the
    // last section gives all three, 210.
    EXPECT_EQ(HeaderSectionsWidth(&header, 2), 120);
    EXPECT_EQ(HeaderSectionsWidth(&header, 5), 210);
}

TEST(ControlTools, PopupMenuAtControlOpensBelowOrAbove)
{
    QWidget window;
    window.setGeometry(100, 100, 400, 400);
    QPushButton button(QStringLiteral("Neu"), &window);
    button.setGeometry(40, 200, 80, 24);
    window.show();
    QMenu menu;
    menu.addAction(QStringLiteral("Eintrag"));

    PopupMenuAtControl(&button, &menu, false);
    // Below means the menu's top-left sits one pixel under the button's 24-pixel height.
    EXPECT_EQ(menu.pos(), button.mapToGlobal(QPoint(0, 24 + 1)));
    menu.hide();

    PopupMenuAtControl(&button, &menu, true);
    // Above means the menu ends two pixels over the button's top edge and keeps the button's left
    // edge.
    EXPECT_EQ(menu.geometry().bottom(), button.mapToGlobal(QPoint(0, -2)).y());
    EXPECT_EQ(menu.pos().x(), button.mapToGlobal(QPoint(0, 0)).x());
    menu.hide();
}
