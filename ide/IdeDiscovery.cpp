/*
 * Finds installed Delphi IDEs and turns stored Windows-style executable paths into paths on this
 * machine. discoverDelphiIdes walks the known version names and, for each name, tries the settings
 * file and then each registry root. Every candidate passes through localIdePath and is kept only
 * when it names an existing file. hostIdeDiscoverySources gathers the registry, Wine prefix and
 * search data from the current platform, so discovery itself reads nothing global.
 */
#include "ide/IdeDiscovery.h"

#include "ide/IdeVersions.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/registryfiles/WineDrives.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>

namespace
{

const QString DelphiSection = QStringLiteral("Delphi");
const QString AppValue = QStringLiteral("App");

// The local form of a stored path when it names an existing file; empty otherwise.
QString existingExecutable(const QString &storedPath, const QString &winePrefix)
{
    // Both checks are needed: localIdePath gives empty for paths that cannot name anything here,
    // and a mapped path may still be missing or be a folder.
    const QString local = localIdePath(storedPath, winePrefix);
    return !local.isEmpty() && QFileInfo(local).isFile() ? local : QString();
}

} // namespace

QString ideSourceName(IdeSource source)
{
    switch (source) {
    case IdeSource::Settings:
        return QStringLiteral("settings");
    case IdeSource::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case IdeSource::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case IdeSource::System:
        return QStringLiteral("system");
    }
    // Reached only for a value outside the four enumerators, which then gets an empty name.
    return {};
}

IdeDiscoverySources hostIdeDiscoverySources()
{
    const Platform &platform = Platform::current();
    const HostPrograms &programs = platform.programs();
    IdeDiscoverySources sources;
    sources.settingsFileName = SettingsFileName();
    sources.registry = &platform.registry();
    sources.winePrefix = programs.winePrefix(*sources.registry);
    sources.searchPath = programs.searchPath();
    sources.lazarusInstallRoots = programs.lazarusInstallRoots();
    // The lambda captures the platform's programs object by reference, so each call asks that same
    // object.
    sources.askLazarusVersion = [&programs](const QString &program) { return programs.versionAnswer(program); };
    return sources;
}

QString localIdePath(const QString &storedPath, const QString &winePrefix)
{
    if (storedPath.isEmpty())
        return {};
    // Drive-letter paths go through the prefix's drives; with no prefix they name nothing here, so
    // "C:\x.exe" gives empty.
    if (hasDriveLetter(storedPath))
        return winePrefix.isEmpty() ? QString() : wineDrivePath(storedPath, winePrefix);
    const QString local = fromWindowsPath(storedPath);
    // A relative name would depend on the folder the program was started from; "//server" is a
    // Windows network path that names nothing here.
    if (!local.startsWith(QLatin1Char('/')) || local.startsWith(QLatin1String("//")))
        return {};
    // Windows paths ignore letter case while this file system may not, so each part of the path is
    // matched ignoring case.
    return resolvePathIgnoringCase(local);
}

QList<FoundIde> discoverDelphiIdes(const IdeDiscoverySources &sources)
{
    QList<FoundIde> found;
    const IniFile settings(sources.settingsFileName);
    const QStringList names = delphiVersionNameList();
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        QString executable =
            existingExecutable(settings.readString(DelphiSection, name, QString()), sources.winePrefix);
        IdeSource source = IdeSource::Settings;

        // A stale settings path does not hide what the registry still knows; the current user's
        // installation wins over the machine's.
        if (executable.isEmpty() && sources.registry) {
            // DelphiRegistryKeys is indexed with the same i as the name list, so both must list
            // the versions in the same order.
            const QString key = DelphiRegistryKeys[size_t(i)];
            for (const auto &[root, rootSource] : {std::pair{RegistryRoot::CurrentUser, IdeSource::CurrentUser},
                                                   std::pair{RegistryRoot::LocalMachine, IdeSource::LocalMachine}}) {
                if (!sources.registry->keyExists(root, key))
                    continue;
                executable = existingExecutable(sources.registry->readString(root, key, AppValue).value_or(QString()),
                                                sources.winePrefix);
                if (!executable.isEmpty()) {
                    source = rootSource;
                    break;
                }
            }
        }
        if (!executable.isEmpty())
            found.append({name, executable, i, source});
    }
    return found;
}
