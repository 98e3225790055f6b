#include "ide/IdeDiscovery.h"

#include "ide/IdeVersions.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/registryfiles/RegistryFiles.h"
#include "platform/registryfiles/WineDrives.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace
{

const QString DelphiSection = QStringLiteral("Delphi");
const QString AppValue = QStringLiteral("App");

// The local form of a stored path when it names an existing file; empty otherwise.
QString existingExecutable(const QString &storedPath, const QString &winePrefix)
{
    const QString local = localIdePath(storedPath, winePrefix);
    return !local.isEmpty() && QFileInfo(local).isFile() ? local : QString();
}

bool holdsWineDrives(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/drive_c")).isDir() ||
           QFileInfo(folder + QStringLiteral("/dosdevices")).isDir();
}

// A Lazarus IDE may answer slowly or not at all; its answer is not worth a hanging start.
QString runVersionQuery(const QString &program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!process.waitForStarted(1000))
        return {};
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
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
    return {};
}

QString registryWinePrefix(const Registry &registry)
{
    if (const auto *files = dynamic_cast<const RegistryFiles *>(&registry)) {
        for (const QString &file : files->files()) {
            const QString folder = QFileInfo(file).absolutePath();
            if (holdsWineDrives(folder))
                return QDir::cleanPath(folder);
        }
    }
    return hostWinePrefix();
}

IdeDiscoverySources hostIdeDiscoverySources()
{
    IdeDiscoverySources sources;
    sources.settingsFileName = SettingsFileName();
    sources.registry = &Platform::current().registry();
    sources.winePrefix = registryWinePrefix(*sources.registry);
    // Only absolute folders: a relative PATH entry would offer whatever "lazarus" lies in the
    // folder the program happened to be started from.
    for (const QString &folder : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            sources.searchPath.append(folder);
    sources.lazarusInstallRoots = {QStringLiteral("/usr/lib/lazarus")};
    sources.askLazarusVersion = runVersionQuery;
    return sources;
}

QString localIdePath(const QString &storedPath, const QString &winePrefix)
{
    if (storedPath.isEmpty())
        return {};
    if (hasDriveLetter(storedPath))
        return winePrefix.isEmpty() ? QString() : wineDrivePath(storedPath, winePrefix);
    const QString local = fromWindowsPath(storedPath);
    // A relative name would depend on the folder the program was started from; "//server" is a
    // Windows network path that names nothing here.
    if (!local.startsWith(QLatin1Char('/')) || local.startsWith(QLatin1String("//")))
        return {};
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
