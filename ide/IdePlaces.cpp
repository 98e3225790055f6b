/*
 * Works out where the IDEs keep per-user and shared files. Without a Wine prefix the host's system
 * folders are used; with one, each folder is read from the prefix's registry shell folders and,
 * failing that, guessed below drive_c/users. hostIdeManagerSources bundles these places with the
 * registry and CurrentIDE, and ideHostPath maps IDE-written paths through the same prefix.
 */
#include "ide/IdePlaces.h"

#include "ide/IdeDiscovery.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/SystemFolders.h"
#include "settings/ProgramValues.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString ShellFolders = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

QString existingFolder(const QString &path)
{
    const QString found = resolvePathIgnoringCase(path);
    // Empty unless the case-insensitive match exists and is a folder, so callers need to test for
    // empty only.
    return !found.isEmpty() && QFileInfo(found).isDir() ? found : QString();
}

// The folder a shell-folder value names in the prefix, when it is there.
QString shellFolder(const Registry &registry, RegistryRoot root, const QString &value, const QString &prefix)
{
    const QString stored = registry.readString(root, ShellFolders, value).value_or(QString());
    // A missing value and a value that names no folder here both give empty, letting the caller
    // fall back.
    return stored.isEmpty() ? QString() : existingFolder(localIdePath(stored, prefix));
}

// The prefix user's home: drive_c/users/<name>, for the user Wine made the prefix for.
QString prefixUserFolder(const QString &prefix)
{
    const QString users = existingFolder(prefix + QStringLiteral("/drive_c/users"));
    if (users.isEmpty())
        return {};
    const QString own = existingFolder(users + QLatin1Char('/') + qEnvironmentVariable("USER"));
    // The USER test is needed: with USER empty the path is the users folder itself, which exists
    // and would be returned as a home.
    if (!qEnvironmentVariable("USER").isEmpty() && !own.isEmpty())
        return own;
    const QStringList names = QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        if (name.compare(QLatin1String("Public"), Qt::CaseInsensitive) != 0)
            return users + QLatin1Char('/') + name;
    return {};
}

// The first of the names below `folder` that exists; else the first name, so the place is still
// told even before the IDE made it.
QString below(const QString &folder, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (const QString found = existingFolder(folder + QLatin1Char('/') + QLatin1String(name)); !found.isEmpty())
            return found;
    // The fallback path is built even when it does not exist: a home with neither
    // "AppData/Roaming" nor "Application Data" gives home + "/AppData/Roaming".
    return folder + QLatin1Char('/') + QLatin1String(*names.begin());
}

} // namespace

IdePlaces idePlaces(const Registry &registry, const QString &winePrefix, const SystemFolders &hostFolders)
{
    IdePlaces places;
    places.winePrefix = winePrefix;
    if (winePrefix.isEmpty()) {
        places.appData = hostFolders.appData();
        places.documents = hostFolders.documents();
        places.commonDocuments = hostFolders.commonDocuments();
        return places;
    }
    const QString user = prefixUserFolder(winePrefix);
    // When no user folder is found, the home is guessed from USER even though it may not exist, so
    // the fallbacks below still give paths.
    const QString home =
        user.isEmpty() ? winePrefix + QStringLiteral("/drive_c/users/") + qEnvironmentVariable("USER") : user;
    places.appData = shellFolder(registry, RegistryRoot::CurrentUser, QStringLiteral("AppData"), winePrefix);
    if (places.appData.isEmpty())
        places.appData = below(home, {"AppData/Roaming", "Application Data"});
    places.documents = shellFolder(registry, RegistryRoot::CurrentUser, QStringLiteral("Personal"), winePrefix);
    if (places.documents.isEmpty())
        places.documents = below(home, {"Documents", "My Documents"});
    places.commonDocuments =
        shellFolder(registry, RegistryRoot::LocalMachine, QStringLiteral("Common Documents"), winePrefix);
    if (places.commonDocuments.isEmpty())
        places.commonDocuments = below(winePrefix + QStringLiteral("/drive_c/users/Public"), {"Documents"});
    return places;
}

IdeManagerSources hostIdeManagerSources()
{
    const Platform &platform = Platform::current();
    IdeManagerSources sources;
    sources.registry = &platform.registry();
    sources.places =
        idePlaces(platform.registry(), platform.programs().winePrefix(platform.registry()), platform.folders());
    sources.currentIde = program().CurrentIDE;
    return sources;
}

QString ideHostPath(const QString &storedPath, const IdePlaces &places)
{
    // Only the prefix of the places is used; the folders play no part.
    return localIdePath(storedPath, places.winePrefix);
}
