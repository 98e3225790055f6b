#pragma once

// One round of every icon reader on hostile data, shared by the mutation test and the libFuzzer
// target. Returns an empty text when everything held, else what went wrong.

#include "shared/icons/IconResources.h"

#include <QBuffer>
#include <QtEndian>

#include <string>

namespace icon_check
{

// A reader's result: a well-formed ICO file with one picture whose bytes come from the input.
inline std::string CheckSinglePictureIcon(const QByteArray &ico, const QByteArray &input)
{
    if (ico.size() <= 22)
        return "icon file too short";
    if (ico.left(6) != QByteArray::fromHex("000001000100"))
        return "icon file header is not one icon picture";
    if (qFromLittleEndian<quint32>(ico.constData() + 18) != 22 ||
        qFromLittleEndian<quint32>(ico.constData() + 14) != quint32(ico.size() - 22))
        return "icon directory entry does not describe the picture data";
    if (!input.contains(ico.mid(22)))
        return "picture data is not taken from the input";
    if (!IconFileSize(ico).isValid())
        return "the made icon file has no size";
    return {};
}

inline std::string CheckIconReaders(const QByteArray &data)
{
    for (const int size : {16, 32}) {
        for (int kind = 0; kind < 2; ++kind) {
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            const QByteArray ico =
                kind == 0 ? IconFileFromProgram(buffer, size) : IconFileFromResourceFile(buffer, size);
            if (ico.isEmpty())
                continue;
            if (const std::string problem = CheckSinglePictureIcon(ico, data); !problem.empty())
                return (kind == 0 ? "program: " : "resource file: ") + problem;
            ImageFromIconFile(ico); // the picture itself may be broken; decoding it must not crash
        }
    }

    const QImage image = ImageFromIconFile(data);
    const QSize size = IconFileSize(data);
    if (!image.isNull()) {
        if (!size.isValid())
            return "a picture was decoded from an icon file without a size";
        if (image.width() > 1024 || image.height() > 1024)
            return "decoded picture larger than any icon";
        if (image.format() != QImage::Format_ARGB32)
            return "decoded picture is not ARGB32";
    }
    return {};
}

} // namespace icon_check
