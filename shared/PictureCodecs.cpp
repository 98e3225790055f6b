/*
 * Turns picture bytes into small RGB32 thumbnails and encodes thumbnails as JPEG. The first bytes
 * choose the decoder: JPEG goes to libjpeg and PNG to libpng, and each feeds decoded rows one at a
 * time into an AreaReducer. Anything else goes to Qt's image reader, and so does a CMYK or YCCK
 * JPEG or an interlaced PNG; the image it decodes is then fed row by row into the same reducer.
 * Library errors longjmp back to a setjmp inside the decoding function, so whatever must outlive a
 * jump is held in a Work struct owned by the caller. The JPEG path reads the EXIF orientation from
 * APP1 data and applies it after reduction.
 */
#include "shared/PictureCodecs.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace
{

// Zero or negative sides are refused as well. The product is taken in 64 bits, so a 100000 x
// 100000 header does not overflow and is refused.
bool tooManyPixels(qint64 width, qint64 height)
{
    return width <= 0 || height <= 0 || width * height > MaxPicturePixels;
}

// Transparent pixels are laid on white, the colour of the picture box they are shown in.
void blendOnWhite(quint32 *row, int count)
{
    // Each channel is mixed with white by alpha with rounding, and alpha becomes 255. For a = 128
    // and a channel of 0: (0 + 255 * 127 + 127) / 255 = 127. Fully opaque pixels are skipped
    // unchanged.
    for (int i = 0; i < count; ++i) {
        const quint32 p = row[i];
        const quint32 a = p >> 24;
        if (a == 255)
            continue;
        auto mix = [a](quint32 c) { return (c * a + 255 * (255 - a) + 127) / 255; };
        row[i] = 0xFF000000u | mix((p >> 16) & 0xFF) << 16 | mix((p >> 8) & 0xFF) << 8 | mix(p & 0xFF);
    }
}

bool startsWith(const QByteArray &bytes, const char *magic, int length)
{
    return bytes.size() >= length && std::memcmp(bytes.constData(), magic, size_t(length)) == 0;
}

// ---- JPEG ----

struct JpegError {
    // The manager comes first, so the jpeg_error_mgr pointer libjpeg keeps in info->err is also
    // the address of the whole JpegError, which jpegFailed relies on to reach the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's error_exit must not return. This jumps to the setjmp of the running decode or encode,
// which destroys the libjpeg object and reports failure.
void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// Warnings and messages go to a do-nothing handler, so damaged pictures print nothing.
void useQuietErrors(JpegError &error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFailed;
    error.manager.output_message = jpegQuiet;
}

// What the decoding keeps on the heap lives outside the function that may jump, so a jump never
// leaves it behind.
struct JpegWork {
    std::unique_ptr<AreaReducer> reducer;
    std::vector<quint32> row;
    QSize fullSize;
    int orientation = 1;
    bool leaveToQt = false; // CMYK and YCCK pictures, which libjpeg does not turn into RGB
};

// Decodes at the smallest DCT scale that still covers the thumbnail (maxSide 0: full size).
bool decodeJpeg(const uchar *data, size_t size, int maxSide, JpegWork &work)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = &error.manager;
    useQuietErrors(error);
    info.err = &error.manager;
    // A second return from setjmp here means libjpeg hit an error somewhere below. Reducer and row
    // live in `work`, so the jump loses no heap memory.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    // APP1 markers (where EXIF lives) are kept in full, so the orientation can be read once the
    // header is in.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || tooManyPixels(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        work.leaveToQt = true;
        return false;
    }
    // The first APP1 marker with an orientation other than 1 wins. Markers giving 1 let the search
    // go on.
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1) {
            const int found = ExifOrientation(
                QByteArray::fromRawData(reinterpret_cast<const char *>(marker->data), int(marker->data_length)));
            if (found != 1) {
                work.orientation = found;
                break;
            }
        }

    const QSize stored(int(info.image_width), int(info.image_height));
    // Orientations 5 to 8 swap width and height. The thumbnail size is found on the upright sides,
    // then transposed back, because decoding and reduction happen in stored orientation and
    // Upright turns the result later.
    const bool turned = work.orientation >= 5;
    work.fullSize = turned ? stored.transposed() : stored;
    QSize target = maxSide > 0 ? ThumbnailSizeFor(work.fullSize, maxSide) : work.fullSize;
    if (turned)
        target.transpose();

    // Tries 1/8, then 1/4, then 1/2, and takes the first scale whose rounded-up size still covers
    // the target, else full size. For 4000 x 3000 and a 128 x 96 target, 1/8 gives 500 x 375,
    // which covers it.
    int denominator = 1;
    for (int d : {8, 4, 2}) {
        const int w = int((stored.width() + d - 1) / d), h = int((stored.height() + d - 1) / d);
        if (w >= target.width() && h >= target.height()) {
            denominator = d;
            break;
        }
    }
    info.scale_num = 1;
    info.scale_denom = unsigned(denominator);
    // BGRA bytes read as one quint32 give 0xAARRGGBB on a little-endian machine, the layout
    // AreaReducer::addRow expects.
    info.out_color_space = JCS_EXT_BGRA;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    const QSize decoded(int(info.output_width), int(info.output_height));
    work.reducer = std::make_unique<AreaReducer>(decoded, target);
    work.row.assign(size_t(decoded.width()), 0);
    // A short read stops the loop; rows not delivered stay white in the reducer's image.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(work.row.data());
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break;
        work.reducer->addRow(work.row.data());
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// ---- PNG ----

struct PngSource {
    const uchar *data;
    size_t size;
    size_t at = 0;
};

// Feeds libpng from memory. at never passes size, so the subtraction cannot wrap. Asking for more
// than is left raises a png_error, which ends in pngFailed.
void pngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto *source = static_cast<PngSource *>(png_get_io_ptr(png));
    if (length > source->size - source->at)
        png_error(png, "truncated");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

void pngQuiet(png_structp, png_const_charp) {}

// libpng's error handler must not return; it jumps to the setjmp in decodePng.
void pngFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

struct PngWork {
    std::unique_ptr<AreaReducer> reducer;
    std::vector<quint32> row;
    QSize fullSize;
    bool leaveToQt = false; // interlaced pictures come whole from Qt's reader
};

bool decodePng(const uchar *data, size_t size, int maxSide, PngWork &work)
{
    PngSource source{data, size};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngQuiet);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // setjmp is only reached when the info struct exists. Its second return cleans up whatever was
    // made, passing no info pointer when there is none.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, pngRead);
    // libpng's own size limits are raised to the largest values. The picture is instead judged by
    // tooManyPixels just below.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    if (tooManyPixels(width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Interlaced rows come in several passes, which the single row loop below cannot feed to the
    // reducer.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_destroy_read_struct(&png, &info, nullptr);
        work.leaveToQt = true;
        return false;
    }
    // These transforms bring every colour type and depth to 8-bit samples in B, G, R, A order.
    // Palette and low-depth grey are expanded, tRNS becomes alpha, 16-bit is cut to 8, grey
    // becomes RGB, and types without alpha get 0xFF filler.
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (depth == 16)
        png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER); // only where there is no alpha
    png_read_update_info(png, info);
    // After the transforms a row must be exactly 4 bytes per pixel. Anything else is refused so
    // png_read_row cannot write past `work.row`.
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    work.fullSize = QSize(int(width), int(height));
    work.reducer = std::make_unique<AreaReducer>(work.fullSize, maxSide > 0 ? ThumbnailSizeFor(work.fullSize, maxSide)
                                                                            : work.fullSize);
    work.row.assign(width, 0);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(work.row.data()), nullptr);
        blendOnWhite(work.row.data(), int(width));
        work.reducer->addRow(work.row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- everything else through Qt ----

Thumbnail qtThumbnail(const QByteArray &bytes, const QString &extension, int maxSide)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The extension without its dot ("ico") is only a format hint; with content deciding, a
    // mislabelled file is still read by what its bytes say.
    QImageReader reader(&buffer, extension.mid(1).toLatin1().toLower());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // An icon file holds several pictures; the largest makes the best thumbnail.
    int best = -1, bestWidth = 0;
    // Looks at up to 64 images and picks the widest. A failed jump ends the search, and a reader
    // reporting no image count skips it, leaving best at -1 and the reader on its first image.
    for (int i = 0; i < qMin(reader.imageCount(), 64); ++i) {
        if (!reader.jumpToImage(i))
            break;
        if (const QSize s = reader.size(); s.width() > bestWidth) {
            bestWidth = s.width();
            best = i;
        }
    }
    if (best >= 0)
        reader.jumpToImage(best);
    // A size known from the header is refused before decoding. The decoded image is checked again
    // below, since some formats report no size ahead.
    if (const QSize s = reader.size(); s.isValid() && tooManyPixels(s.width(), s.height()))
        return {};
    QImage picture = reader.read();
    if (picture.isNull() || tooManyPixels(picture.width(), picture.height()))
        return {};
    // ARGB32 makes each scan line width x 4 bytes of 0xAARRGGBB, so one memcpy per row fills the
    // reducer's input.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    AreaReducer reducer(picture.size(), maxSide > 0 ? ThumbnailSizeFor(picture.size(), maxSide) : picture.size());
    std::vector<quint32> row(size_t(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(row.data(), picture.constScanLine(y), row.size() * 4);
        blendOnWhite(row.data(), picture.width());
        reducer.addRow(row.data());
    }
    return {reducer.result(), picture.size()};
}

// Only the first 8 bytes are looked at, to match the JPEG start-of-image signature or the PNG
// signature.
Thumbnail thumbnailOf(const uchar *data, size_t size, const QString &extension, int maxSide)
{
    const QByteArray head =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(qMin<size_t>(size, 8)));
    if (startsWith(head, "\xFF\xD8\xFF", 3)) {
        JpegWork work;
        if (decodeJpeg(data, size, maxSide, work))
            return {Upright(work.reducer->result(), work.orientation), work.fullSize};
        // A JPEG or PNG that its library rejects for damage or size is not retried with Qt. Only
        // the cases flagged leaveToQt fall through.
        if (!work.leaveToQt)
            return {};
    } else if (startsWith(head, "\x89PNG\r\n\x1a\n", 8)) {
        PngWork work;
        if (decodePng(data, size, maxSide, work))
            return {work.reducer->result(), work.fullSize};
        if (!work.leaveToQt)
            return {};
    }
    // fromRawData wraps `data` without copying, so the bytes must stay valid until qtThumbnail
    // returns.
    return qtThumbnail(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), extension,
                       maxSide);
}

} // namespace

// Pictures are only ever scaled down to fit, never up past maxW x maxH. A zero side, or a NaN
// ratio, makes r not greater than 0 and leaves w and h unchanged. Example: 1000 x 1 into 128 x 128
// gives r = 7.8125, so w = 128 and h = round(0.128) = 0.
void ScaleToFit(int maxW, int maxH, int &w, int &h)
{
    if (maxW <= 0 || maxH <= 0)
        return;
    const float rw = float(w) / float(maxW);
    const float rh = float(h) / float(maxH);
    const float r = rw > rh ? rw : rh;
    if (!(r > 0))
        return;
    w = int(std::nearbyint(double(w) / double(r)));
    h = int(std::nearbyint(double(h) / double(r)));
}

// Pictures already within maxSide keep their size. The lower bound of 1 turns the 128 x 0 of a
// 1000 x 1 picture into 128 x 1.
QSize ThumbnailSizeFor(QSize picture, int maxSide)
{
    int w = picture.width(), h = picture.height();
    if (w > maxSide || h > maxSide)
        ScaleToFit(maxSide, maxSide, w, h);
    return QSize(qMax(w, 1), qMax(h, 1));
}

Thumbnail MakeThumbnail(const QByteArray &bytes, const QString &extension, int maxSide)
{
    if (bytes.isEmpty())
        return {};
    return thumbnailOf(reinterpret_cast<const uchar *>(bytes.constData()), size_t(bytes.size()), extension, maxSide);
}

Thumbnail MakeThumbnailOfFile(const QString &path, int maxSide)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return {};
    // The extension is taken from the last dot anywhere in the path. It only serves as a format
    // hint to Qt's reader.
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const QString extension = dot >= 0 ? path.mid(dot) : QString();
    // The mapping stays valid until `file` is destroyed, which happens only after thumbnailOf has
    // returned.
    if (const uchar *mapped = file.map(0, file.size()))
        return thumbnailOf(mapped, size_t(file.size()), extension, maxSide);
    return MakeThumbnail(file.readAll(), extension, maxSide);
}

QByteArray EncodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    // RGB32 rows are 4 bytes per pixel, read by libjpeg as B, G, R and an ignored byte on a
    // little-endian machine.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    struct Work {
        unsigned char *buffer = nullptr;
        unsigned long size = 0;
    } work;
    jpeg_compress_struct info;
    JpegError error;
    info.err = &error.manager;
    useQuietErrors(error);
    info.err = &error.manager;
    // On an error the buffer that jpeg_mem_dest may have allocated is freed here. work lives
    // outside the jump, so its pointer is current.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(work.buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &work.buffer, &work.size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows, hence the cast on the image's own scan line.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is freed below.
    const QByteArray result(reinterpret_cast<const char *>(work.buffer), qsizetype(work.size));
    jpeg_destroy_compress(&info);
    std::free(work.buffer);
    return result;
}

// Decodes at full size with maxSide 0, in stored orientation: the EXIF orientation found is not
// applied. CMYK and YCCK JPEGs, flagged for Qt, give a null image here.
QImage DecodeJpeg(const QByteArray &bytes)
{
    if (!startsWith(bytes, "\xFF\xD8\xFF", 3))
        return {};
    JpegWork work;
    if (!decodeJpeg(reinterpret_cast<const uchar *>(bytes.constData()), size_t(bytes.size()), 0, work))
        return {};
    return work.reducer->result();
}

// The TIFF data starts after the 6-byte "Exif" header. "II" means little-endian and "MM"
// big-endian, and the first IFD's offset is at TIFF byte 4. Each 12-byte entry holds tag, type,
// count and value, and orientation is tag 0x0112 of type SHORT. Out-of-range reads give -1, which
// ends the search. Example: little-endian, IFD at 8 with count 1, first entry at 10, value at 18.
int ExifOrientation(const QByteArray &app1)
{
    if (!app1.startsWith(QByteArray("Exif\0\0", 6)) || app1.size() < 14)
        return 1;
    const QByteArray tiff = app1.mid(6);
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return 1;
    auto u16 = [&](qsizetype at) -> int {
        if (at < 0 || at + 2 > tiff.size())
            return -1;
        const auto b0 = uchar(tiff[at]), b1 = uchar(tiff[at + 1]);
        return little ? b0 | b1 << 8 : b0 << 8 | b1;
    };
    auto u32 = [&](qsizetype at) -> qint64 {
        const int a = u16(at), b = u16(at + 2);
        if (a < 0 || b < 0)
            return -1;
        return little ? qint64(b) << 16 | a : qint64(a) << 16 | b;
    };
    const qint64 ifd = u32(4);
    const int count = u16(ifd);
    // A count of -1 from a bad offset skips the loop, and at most 1000 entries are read whatever
    // the count says.
    for (int i = 0; i < count && i < 1000; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const int value = u16(entry + 8);
            return value >= 1 && value <= 8 ? value : 1;
        }
        if (u16(entry) < 0)
            break;
    }
    return 1;
}

// Orientations 2 to 4 only mirror, keeping the size. Orientations 5 to 8 turn by a quarter,
// swapping width and height, which matches the transposed target in decodeJpeg.
QImage Upright(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

// The target is limited to the source size and at least 1 x 1, so the reducer never enlarges.
// Source column x goes to target column x * targetWidth / sourceWidth. For 5 source columns and 2
// target columns that is 0, 0, 0, 1, 1. The image starts white.
AreaReducer::AreaReducer(QSize sourceSize, QSize targetSize)
    : source(sourceSize), target(targetSize.boundedTo(sourceSize).expandedTo(QSize(1, 1))),
      columnOf(size_t(qMax(source.width(), 0))), sums(size_t(target.width()) * 3), counts(size_t(target.width())),
      image(target, QImage::Format_RGB32)
{
    image.fill(Qt::white);
    for (int x = 0; x < source.width(); ++x)
        columnOf[size_t(x)] = int(qint64(x) * target.width() / source.width());
}

// Source row y belongs to target row y * targetHeight / sourceHeight. When that changes, the
// finished target row is written before this row's pixels are added. Rows beyond the source height
// are ignored.
void AreaReducer::addRow(const quint32 *row)
{
    if (sourceRow >= source.height())
        return;
    const int row_ = int(qint64(sourceRow) * target.height() / source.height());
    if (row_ != targetRow) {
        flushRow();
        targetRow = row_;
    }
    quint64 *sum = sums.data();
    quint32 *count = counts.data();
    for (int x = 0; x < source.width(); ++x) {
        const quint32 p = row[x];
        const int c = columnOf[size_t(x)];
        sum[c * 3] += (p >> 16) & 0xFF;
        sum[c * 3 + 1] += (p >> 8) & 0xFF;
        sum[c * 3 + 2] += p & 0xFF;
        ++count[c];
    }
    ++sourceRow;
}

// Each target column gets the rounded mean (sum + n / 2) / n of its pixels. A column with no
// pixels keeps its white. The sums are then cleared for the next target row.
void AreaReducer::flushRow()
{
    if (targetRow >= target.height())
        return;
    auto *out = reinterpret_cast<quint32 *>(image.scanLine(targetRow));
    for (int x = 0; x < target.width(); ++x) {
        const quint32 n = counts[size_t(x)];
        if (n == 0)
            continue;
        const quint64 half = n / 2;
        out[x] = 0xFF000000u | quint32((sums[size_t(x) * 3] + half) / n) << 16 |
                 quint32((sums[size_t(x) * 3 + 1] + half) / n) << 8 | quint32((sums[size_t(x) * 3 + 2] + half) / n);
    }
    std::fill(sums.begin(), sums.end(), 0);
    std::fill(counts.begin(), counts.end(), 0);
}

// Writes the last target row, which addRow only writes on reaching a new row. A second call adds
// nothing, since the sums are already cleared.
QImage AreaReducer::result()
{
    flushRow();
    return image;
}
