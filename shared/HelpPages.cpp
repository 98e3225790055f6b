#include "shared/HelpPages.h"

#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

QString HelpLanguageFor(const QString &languageSetting)
{
    return languageSetting == QLatin1String("EN") ? QStringLiteral("en") : QStringLiteral("de");
}

QStringList HelpPageRoots()
{
    const QString program = GetProgramFolder();
    // Beside the program in the build tree, where the companion "quarn" finds them too (from cli/),
    // then in the installation's share folder.
    return {QDir::cleanPath(program + QStringLiteral("help")), QDir::cleanPath(program + QStringLiteral("../app/help")),
            QDir::cleanPath(program + QStringLiteral("../share/quarn-manager/help"))};
}

QString HelpPageFor(const QString &topic, const QString &language)
{
    // A topic is a page name, never a path.
    if (topic.isEmpty() || topic.contains(QLatin1Char('/')) || topic.contains(QLatin1Char('\\')))
        return {};
    for (const QString &root : HelpPageRoots()) {
        const QString page = root + QLatin1Char('/') + language + QLatin1Char('/') + topic;
        if (QFileInfo(page).isFile())
            return page;
    }
    return {};
}
