#include "platform/HostBackends.h"
#include "platform/registryfiles/RegistryFiles.h"

#include <QDir>
#include <QProcess>

namespace
{

// Programs as a Linux distribution installs them: found on $PATH, Lazarus versions below
// /usr/lib/lazarus, Windows programs in the Wine prefix the registry was read from.
class LinuxPrograms final : public HostPrograms
{
public:
    QString winePrefix(const Registry &registry) const override { return registryWinePrefix(registry); }

    QStringList searchPath() const override
    {
        // Only absolute folders: a relative entry would offer whatever lies in the folder the
        // program happened to be started from.
        QStringList folders;
        for (const QString &folder : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (QDir::isAbsolutePath(folder))
                folders.append(folder);
        return folders;
    }

    QStringList lazarusInstallRoots() const override { return {QStringLiteral("/usr/lib/lazarus")}; }

    // A program may answer slowly or not at all; its answer is not worth a hanging start.
    QString versionAnswer(const QString &program) const override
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
};

} // namespace

std::unique_ptr<HostPrograms> makeHostPrograms()
{
    return std::make_unique<LinuxPrograms>();
}
