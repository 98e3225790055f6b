/*
 * Pulls a program's or a resource file's icon out as a one-picture ICO file. The shared template
 * reads the first icon group and picks the entry for the size. It then fetches that entry's
 * RT_ICON resource by the number the group gives. Each entry point returns empty for a device its
 * reader does not accept.
 */
#include "shared/icons/IconResources.h"

#include "shared/icons/IconPictures.h"
#include "shared/icons/ProgramResources.h"
#include "shared/icons/ResourceFile.h"

namespace
{

constexpr quint16 RT_ICON = 3;
constexpr quint16 RT_GROUP_ICON = 14;

// The group's picture for `size`, taken from the resources `source` holds.
template <typename Resources> QByteArray IconFileFromGroup(Resources &source, int size)
{
    const QList<icons::IconPicture> pictures = icons::ParseIconGroup(source.first(RT_GROUP_ICON));
    const qsizetype chosen = icons::ChooseIconPicture(pictures, size);
    if (chosen < 0)
        return {};
    const QByteArray data = source.find(RT_ICON, pictures[chosen].id);
    if (data.isEmpty())
        return {};
    return icons::SinglePictureIconFile(pictures[chosen], data);
}

} // namespace

QByteArray IconFileFromProgram(QIODevice &device, int size)
{
    icons::ProgramResources resources(device);
    if (!resources.isProgram())
        return {};
    return IconFileFromGroup(resources, size);
}

QByteArray IconFileFromResourceFile(QIODevice &device, int size)
{
    icons::ResourceFile resources(device);
    if (!resources.isValid())
        return {};
    return IconFileFromGroup(resources, size);
}
