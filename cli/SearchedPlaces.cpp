/*
 * Builds the list of places IDE discovery reads from an IdeDiscoverySources value, with a read
 * problem for the settings file and for each registry place. It then renders that list as a JSON
 * array or as "searched:" text lines. The three functions share only the SearchedPlace list, so
 * searchedPlaces must run before either renderer; it alone writes to the error stream, for
 * warnings.
 */
#include "cli/SearchedPlaces.h"

#include "cli/Report.h"
#include "ide/IdeDiscovery.h"
#include "platform/FileProblems.h"
#include "platform/registryfiles/RegistryFiles.h"

#include <QJsonObject>

namespace
{

QString kindName(SearchedPlace::Kind kind)
{
    switch (kind) {
    case SearchedPlace::Settings:
        return QStringLiteral("settings");
    case SearchedPlace::Registry:
        return QStringLiteral("registry");
    case SearchedPlace::Path:
        return QStringLiteral("path");
    case SearchedPlace::Install:
        return QStringLiteral("install");
    }
    // Reached only for a value outside the four kinds, which then gets an empty name.
    return {};
}

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

QList<SearchedPlace> searchedPlaces(CommandContext &context, const IdeDiscoverySources &sources)
{
    QList<SearchedPlace> places{
        {SearchedPlace::Settings, sources.settingsFileName, QString(), readProblem(sources.settingsFileName)}};
    // The suffix names what named the place: QUARN_REGISTRY when that variable is set, else
    // WINEPREFIX.
    const QString namedBy = qEnvironmentVariableIsSet("QUARN_REGISTRY") ? QStringLiteral(" (named by QUARN_REGISTRY)")
                                                                        : QStringLiteral(" (named by WINEPREFIX)");
    for (const RegistryPlace &place : hostRegistryPlaces()) {
        // A registry place without a file is checked as a folder, its Wine prefix; otherwise its
        // file is checked for reading.
        const SearchedPlace searched{SearchedPlace::Registry, place.file, place.winePrefix,
                                     place.file.isEmpty() ? folderProblem(place.winePrefix) : readProblem(place.file)};
        // Only places the user named are warned about; every other place just carries its error in
        // the list.
        if (place.named && !searched.error.isEmpty())
            reportWarning(context, place.file.isEmpty() ? place.winePrefix : place.file, searched.error + namedBy);
        places.append(searched);
    }
    // PATH and Lazarus installation folders are listed without a check, so their error stays
    // empty.
    for (const QString &folder : sources.searchPath)
        places.append({SearchedPlace::Path, folder, QString(), QString()});
    for (const QString &folder : sources.lazarusInstallRoots)
        places.append({SearchedPlace::Install, folder, QString(), QString()});
    return places;
}

QJsonArray searchedPlacesJson(const QList<SearchedPlace> &places)
{
    QJsonArray list;
    for (const SearchedPlace &place : places) {
        QJsonObject object{{QStringLiteral("kind"), kindName(place.kind)},
                           {QStringLiteral("file"), textOrNull(place.file)}};
        // Only registry entries get a "prefix" key, null when the prefix is empty.
        if (place.kind == SearchedPlace::Registry)
            object.insert(QStringLiteral("prefix"), textOrNull(place.prefix));
        if (!place.error.isEmpty())
            object.insert(QStringLiteral("error"), place.error);
        list.append(object);
    }
    return list;
}

void writeSearchedPlaces(QTextStream &out, const QList<SearchedPlace> &places)
{
    for (const SearchedPlace &place : places) {
        out << "searched: ";
        switch (place.kind) {
        case SearchedPlace::Settings:
            out << "settings " << place.file;
            break;
        case SearchedPlace::Registry:
            // No file means only the prefix was looked at; no prefix means a registry file outside
            // Wine.
            if (place.file.isEmpty())
                out << "registry in Wine prefix " << place.prefix;
            else if (place.prefix.isEmpty())
                out << "registry " << place.file;
            else
                out << "registry " << place.file << " (Wine prefix " << place.prefix << ")";
            break;
        case SearchedPlace::Path:
            out << "PATH " << place.file;
            break;
        case SearchedPlace::Install:
            out << "Lazarus installations " << place.file;
            break;
        }
        if (!place.error.isEmpty())
            out << ": " << place.error;
        out << "\n";
    }
}
