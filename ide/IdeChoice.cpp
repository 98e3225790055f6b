/*
 * Chooses among found IDEs by name: an exact match, the Lazarus IDE whose dot-less name lies
 * inside the project's IDE name, the Lazarus names for the dialog, and the Delphi with the highest
 * versionIndex.
 */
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
    // Because the search runs backwards, when several IDEs match, the one listed last wins.
    for (auto it = lazarusIdes.crbegin(); it != lazarusIdes.crend(); ++it)
        if (!it->name.isEmpty() && project.contains(withoutDots(it->name)))
            return *it;
    return std::nullopt;
}

QStringList lazarusChoiceNames(const QStringList &builtIn, const QList<FoundIde> &lazarusIdes)
{
    QStringList names = builtIn;
    for (const FoundIde &ide : lazarusIdes)
        if (!ide.name.isEmpty() && !names.contains(ide.name, Qt::CaseInsensitive))
            names << ide.name;
    return names;
}

QString newestDelphiIde(const QList<FoundIde> &delphiIdes)
{
    const FoundIde *newest = nullptr;
    for (const FoundIde &ide : delphiIdes)
        if (!newest || ide.versionIndex > newest->versionIndex)
            newest = &ide;
    return newest ? newest->name : QString();
}
