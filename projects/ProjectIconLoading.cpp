/*
 * Fills a ProjectIcon from the large shell icon of a built program or from the icon group of a
 * compiled resource file. Both loaders store their result through setIcon, which also records
 * where the icon came from.
 */
#include "projects/ProjectIconLoading.h"

#include "shared/icons/FileIcons.h"
#include "shared/icons/IconResources.h"

#include <QFile>

namespace
{
constexpr int LargeIconSize = 32;

void setIcon(ProjectIcon &ti, const QByteArray &iconFile, const char *source)
{
    // Cleared first, so an empty load never leaves the previous icon or source behind.
    ti.clear();
    if (iconFile.isEmpty())
        return;
    ti.iconFile = iconFile;
    ti.source = QLatin1String(source);
}
} // namespace

void LoadIconOfExecutable(ProjectIcon &ti, const QString &executable)
{
    setIcon(ti, ShellIconFile(executable, true), "exe");
}

void LoadIconOfResourceFile(ProjectIcon &ti, const QString &resourceFile)
{
    QFile file(resourceFile);
    if (!file.open(QIODevice::ReadOnly)) {
        ti.clear();
        return;
    }
    setIcon(ti, IconFileFromResourceFile(file, LargeIconSize), "res");
}
