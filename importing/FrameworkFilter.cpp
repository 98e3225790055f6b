/*
 * Maps the import dialog's framework items to filters. An out-of-range index falls back to the
 * first item, and matching searches the stored German item text for the framework name.
 */
#include "importing/FrameworkFilter.h"

QStringList FrameworkFilter::items()
{
    return {QStringLiteral("Alle Framework-Typen"), QStringLiteral("Nur VCL"), QStringLiteral("Nur FMX"),
            QStringLiteral("Nur LCL")};
}

FrameworkFilter FrameworkFilter::of(int index)
{
    return FrameworkFilter(index >= 0 && index < items().size() ? index : 0);
}

int FrameworkFilter::indexOfFramework(const QString &framework)
{
    if (framework.isEmpty())
        return 0;
    const QStringList all = items();
    // Starts at 1 so that only the "Nur …" items are compared; the match is exact and
    // case-sensitive.
    for (int i = 1; i < all.size(); ++i)
        if (all[i] == QLatin1String("Nur ") + framework)
            return i;
    return -1;
}

bool FrameworkFilter::passes(const QString &framework) const
{
    // The text test of the Windows program finds no empty framework in any text.
    return itemIndex == 0 || (!framework.isEmpty() && text().contains(framework));
}
