#include "ide/IdeChoice.h"

namespace
{

QString withoutDots(QString name)
{
    return name.remove(QLatin1Char('.'));
}

} // namespace

std::optional<FoundIde> ideNamed(const QList<FoundIde> &ides, const QString &ideName)
{
    for (const FoundIde &ide : ides)
        if (ide.name == ideName)
            return ide;
    return std::nullopt;
}

std::optional<FoundIde> lazarusIdeFor(const QList<FoundIde> &lazarusIdes, const QString &projectIde)
{
    const QString project = withoutDots(projectIde);
    for (auto it = lazarusIdes.crbegin(); it != lazarusIdes.crend(); ++it)
        if (!it->name.isEmpty() && project.contains(withoutDots(it->name)))
            return *it;
    return std::nullopt;
}
