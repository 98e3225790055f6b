#include "shared/icons/FileIcons.h"

#include "platform/Platform.h"
#include "shared/icons/IconResources.h"
#include "shared/icons/ProgramResources.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace
{

// The desktop icon drawn into a transparent square of `size` pixels; null when there is none.
QImage RenderedDesktopIcon(const QString &path, bool large, int size)
{
    const QIcon icon = Platform::current().shell().fileIcon(path, large);
    if (icon.isNull())
        return {};
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    if (image.isNull())
        return {};
    if (image.size() == QSize(size, size))
        return image.convertToFormat(QImage::Format_ARGB32);
    // An icon without a picture of this size: scale the nearest one, keeping it square in the middle.
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return square;
}

} // namespace

QByteArray ShellIconFile(const QString &path, bool large)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    const int size = large ? 32 : 16;
    if (info.isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && icons::IsProgramFile(file)) {
            const QByteArray ico = IconFileFromProgram(file, size);
            if (!ico.isEmpty())
                return ico;
        }
    }
    return IconFileFromImage(RenderedDesktopIcon(path, large, size));
}
