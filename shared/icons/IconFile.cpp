// Icon files (ICO): made from a picture, and decoded back into one.
#include "shared/icons/IconResources.h"

#include "shared/icons/IconDib.h"
#include "shared/icons/IconPictures.h"

#include <QBuffer>
#include <QtEndian>

#include <limits>

namespace
{

constexpr int maxIconSide = 256;     // the most an icon directory can name
constexpr quint32 maxPngSide = 1024; // larger pictures in an icon are broken or hostile

bool IsPng(const QByteArray &data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

// After the signature come the IHDR chunk's length and name, then width and height.
bool PngSizeAcceptable(const QByteArray &data)
{
    if (data.size() < 24 || data.mid(12, 4) != "IHDR")
        return false;
    const quint32 width = qFromBigEndian<quint32>(data.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(data.constData() + 20);
    return width >= 1 && height >= 1 && width <= maxPngSide && height <= maxPngSide;
}

// The picture ImageFromIconFile shows, with its data range checked against the file.
bool LargestPicture(const QByteArray &ico, icons::IconPicture &picture)
{
    const QList<icons::IconPicture> pictures = icons::ParseIconFileDirectory(ico);
    const qsizetype chosen = icons::ChooseIconPicture(pictures, std::numeric_limits<int>::max());
    if (chosen < 0)
        return false;
    picture = pictures[chosen];
    return picture.bytes > 0 && picture.offset <= quint64(ico.size()) &&
           quint64(picture.offset) + picture.bytes <= quint64(ico.size());
}

} // namespace

QByteArray IconFileFromImage(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    if (picture.width() > maxIconSide || picture.height() > maxIconSide)
        picture = picture.scaled(maxIconSide, maxIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    icons::IconPicture entry;
    entry.width = picture.width() % 256; // 256 is stored as 0
    entry.height = picture.height() % 256;
    entry.planes = 1;
    entry.bitCount = 32;
    return icons::SinglePictureIconFile(entry, png);
}

QImage ImageFromIconFile(const QByteArray &ico)
{
    icons::IconPicture picture;
    if (!LargestPicture(ico, picture))
        return {};
    const QByteArray data = ico.mid(picture.offset, picture.bytes);
    if (IsPng(data)) {
        QImage image;
        if (!PngSizeAcceptable(data) || !image.loadFromData(data, "PNG"))
            return {};
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    return icons::DecodeIconDib(data);
}

QSize IconFileSize(const QByteArray &ico)
{
    icons::IconPicture picture;
    if (!LargestPicture(ico, picture))
        return {};
    return QSize(picture.side(), picture.pixelHeight());
}
