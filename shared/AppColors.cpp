/*
 * Keeps one program-wide colour set and DPI scale, fills a named style's colours, paints
 * horizontal gradients and rescales image lists for the screen. appColors() builds its values on
 * first call and takes DPIScale from the primary screen then; UpdateDPIScale() refreshes it later.
 * ScaleImageList scales a hard-edged magenta mask apart from the smoothly scaled picture and
 * clears the masked pixels.
 */
#include "shared/AppColors.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace
{

constexpr double DesignDPI = 96.0;
constexpr quint32 Magenta = 0xFFFF00FF;
constexpr double MaxSide = 4096; // larger pictures are not what an image list holds

// Rounds with the default rounding mode of the floating-point unit: to nearest, halves to even.
int channelBetween(int from, int to, int column, int columns)
{
    // Linear step whose last column (columns - 1) gets exactly `to`. Example: 0 to 255 over 3
    // columns gives 0, 127.5 → 128, 255. Needs columns >= 2, which GradientFill ensures.
    return RoundHalfEven(from + double(column) * (to - from) / (columns - 1));
}

// The picture is drawn on two opaque backgrounds: pixels still magenta after a nearest-neighbour
// scale become fully transparent, all others take the smoothed white-backed colour, so
// half-transparent edges end up blended with white.
QImage scaledWithMagentaMask(const QImage &source, int side)
{
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // (a) on magenta, stretched without smoothing: tells which pixels stay transparent
    QImage onMagenta(picture.size(), QImage::Format_RGB32);
    onMagenta.fill(QColor(Magenta));
    // (b) on white, scaled smoothly: what is shown
    QImage onWhite(picture.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    for (QImage *background : {&onMagenta, &onWhite}) {
        QPainter painter(background);
        painter.drawImage(0, 0, picture);
    }
    // Fast scaling mixes no colours: each mask pixel is one source pixel, so the exact magenta
    // test below stays valid.
    const QImage mask = onMagenta.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage result = onWhite.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        // Alpha is forced on before comparing, so only the colour decides; a pixel of the picture
        // that is itself pure magenta also becomes transparent.
        for (int x = 0; x < side; ++x)
            if ((maskLine[x] | 0xFF000000) == Magenta)
                line[x] = 0;
    }
    return result;
}

} // namespace

AppColorValues &appColors()
{
    // the DPI values settle on first use, when the screen can be asked
    static AppColorValues values = [] {
        AppColorValues start;
        const int dpi = GetScreenDPI();
        // Without a screen, DPIScale keeps its default 1.0.
        if (dpi > 0)
            start.DPIScale = dpi / DesignDPI;
        return start;
    }();
    return values;
}

int RoundHalfEven(double value)
{
    // std::nearbyint follows the current rounding mode, by default to nearest with halves to even:
    // 2.5 → 2, 3.5 → 4.
    return int(std::nearbyint(value));
}

QColor ColorFromBGR(quint32 color)
{
    // Red sits in the low byte: 0x0000FF gives red 255, green 0, blue 0.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void SetColorStyle(const QString &name)
{
    AppColorValues &colors = appColors();
    if (name == QLatin1String("OfficeBlue")) {
        colors.StyleGradientStart = ColorFromBGR(0xF4EEE6);
        colors.StyleGradientEnd = ColorFromBGR(0xF2DEC8);
        colors.StyleMenuBack = ColorFromBGR(0xF2DEC8);
        colors.StyleMenuText = ColorFromBGR(0x000000);
        colors.StyleMenuSelText = ColorFromBGR(0x000000);
        colors.StyleMenuSelBack = ColorFromBGR(0x75BAFF);
        // the system's window-text colour: the text colour of the palette in use
        colors.StyleCaptionText = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    } else if (name == QLatin1String("Terminal")) {
        colors.StyleGradientStart = ColorFromBGR(0x322F2D);
        colors.StyleGradientEnd = ColorFromBGR(0x322F2D);
        colors.StyleMenuBack = ColorFromBGR(0x322F2D);
        colors.StyleMenuText = ColorFromBGR(0xFFFFFF);
        colors.StyleMenuSelText = ColorFromBGR(0x322F2D);
        colors.StyleMenuSelBack = ColorFromBGR(0xFFFFFF);
        colors.StyleCaptionText = ColorFromBGR(0xFFFFFF);
    }
}

void GradientFill(QPainter &painter, const QColor &from, const QColor &to, const QRect &rect)
{
    const int columns = rect.width();
    // channelBetween divides by columns - 1, so at least two columns are needed.
    if (columns <= 1 || rect.height() <= 0)
        return;
    const QColor start = from.toRgb();
    const QColor end = to.toRgb();
    for (int column = 0; column < columns; ++column) {
        const QColor colour(channelBetween(start.red(), end.red(), column, columns),
                            channelBetween(start.green(), end.green(), column, columns),
                            channelBetween(start.blue(), end.blue(), column, columns));
        painter.fillRect(QRect(rect.left() + column, rect.top(), 1, rect.height()), colour);
    }
}

int GetScreenDPI()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return RoundHalfEven(screen->logicalDotsPerInchY());
}

void UpdateDPIScale()
{
    const int dpi = GetScreenDPI();
    // Unlike the first-use setup, a missing screen here resets the scale to 1.0 instead of keeping
    // the old value.
    appColors().DPIScale = dpi > 0 ? dpi / DesignDPI : 1.0;
}

bool IsDarkAppTheme()
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
    const Registry &registry = Platform::current().registry();
    if (!registry.keyExists(RegistryRoot::CurrentUser, key))
        return false;
    const std::optional<quint32> light =
        registry.readDword(RegistryRoot::CurrentUser, key, QStringLiteral("AppsUseLightTheme"));
    // No DWORD read, or any non-zero value, counts as the light theme.
    return light && *light == 0;
}

QList<QImage> ScaleImageList(const QList<QImage> &images, double factor)
{
    double ratio = factor;
    // Exactly 1.0 means fit the screen: at 144 DPI the ratio becomes 1.5, so a 16-pixel image
    // turns 24 pixels square.
    if (factor == 1.0) {
        const int dpi = GetScreenDPI();
        ratio = dpi > 0 ? dpi / DesignDPI : 1.0;
    }
    QList<QImage> scaled;
    scaled.reserve(images.size());
    for (const QImage &image : images) {
        const double side = std::nearbyint(image.width() * ratio);
        // The side comes from the width alone and the result is square; a null image, or a side
        // below 1, above 4096 or NaN, is kept unscaled.
        if (image.isNull() || !(side >= 1 && side <= MaxSide))
            scaled << image;
        else
            scaled << scaledWithMagentaMask(image, int(side));
    }
    return scaled;
}
