/*
 * Turns any QImage into the bytes of an 8-bit RGB PNG file in memory, or into a 32 x 32 RGB
 * picture. EncodePng24 first flattens the image to opaque RGB888 with toOpaqueRgb. writePng then
 * streams the rows through libpng, whose write callback appendToBuffer appends each piece to the
 * caller's QByteArray. Both public functions paint over white, so transparent pixels come out
 * white.
 */
#include "catalogue/PngWriter.h"

#include <QPainter>

#include <png.h>

#include <csetjmp>
#include <vector>

namespace
{

void appendToBuffer(png_structp png, png_bytep data, png_size_t length)
{
    // The QByteArray registered with png_set_write_fn; libpng may call this many times per file,
    // each time with the next piece of output.
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// Opaque RGB over white: what a 24-bit bitmap that the picture is drawn onto shows.
QImage toOpaqueRgb(const QImage &image)
{
    // Without alpha the pixels are converted as they are; with alpha they are first blended onto a
    // white RGB32 canvas, so a fully transparent pixel becomes white.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    painter.end();
    return canvas.convertToFormat(QImage::Format_RGB888);
}

// libpng reports errors by longjmp, so this function holds no objects with destructors.
bool writePng(const QImage &rgb, QByteArray &out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns nonzero when libpng longjmps back after an error in any later png_ call; both
    // structs are then freed, and the caller throws away whatever was already appended.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendToBuffer, flushNothing);
    // 8 bits per channel with colour type RGB is exactly the packed three-byte pixel of
    // Format_RGB888, so each scanline below is handed to libpng unchanged.
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(reinterpret_cast<png_const_bytep>(rgb.constScanLine(y))));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray EncodePng24(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const QImage rgb = toOpaqueRgb(image);
    QByteArray out;
    // A rough first size of one byte per pixel plus a little; for 32 x 32 that is 1088 bytes. The
    // array still grows when more is written.
    out.reserve(64 + rgb.width() * rgb.height());
    if (!writePng(rgb, out))
        return QByteArray();
    return out;
}

QImage ScaleToEntryPicture(const QImage &image)
{
    constexpr int side = 32;
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (!image.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target rect stretches any size to 32 x 32 without keeping the aspect ratio, so a 64
        // x 32 image is halved in width only. A null image leaves the plain white square.
        painter.drawImage(QRect(0, 0, side, side), image);
    }
    return canvas.convertToFormat(QImage::Format_RGB888);
}
