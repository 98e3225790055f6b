/*
 * Answers the special folders on a Linux desktop from the XDG environment variables and
 * QStandardPaths, falling back to folders under the home folder. Paths taken from the environment
 * or from Qt lose any trailing separator.
 */
#include "platform/HostBackends.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return withoutTrailingSeparator(QStandardPaths::writableLocation(location));
}

class XdgSystemFolders final : public SystemFolders
{
public:
    QString appData() const override
    {
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        // An empty or relative XDG_CONFIG_HOME is ignored, following the XDG base directory rule,
        // and ~/.config is used instead.
        if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
            return withoutTrailingSeparator(xdg);
        return QDir::homePath() + QStringLiteral("/.config");
    }

    QString documents() const override
    {
        const QString docs = standardFolder(QStandardPaths::DocumentsLocation);
        // writableLocation may give an empty string; in that case ~/Documents is used.
        return docs.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : docs;
    }

    QString programFiles() const override { return QStringLiteral("/opt"); }

    QString programFile() const override
    {
        // applicationFilePath needs a QCoreApplication; without one, the /proc/self/exe link of
        // the running process gives the path.
        if (QCoreApplication::instance())
            return QCoreApplication::applicationFilePath();
        return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    }

    // These have no fallback: whatever Qt reports, even an empty string, is returned.
    QString desktop() const override { return standardFolder(QStandardPaths::DesktopLocation); }
    QString localAppData() const override { return standardFolder(QStandardPaths::GenericDataLocation); }
    QString profile() const override { return withoutTrailingSeparator(QDir::homePath()); }
    QString commonDocuments() const override { return standardFolder(QStandardPaths::PublicShareLocation); }
    QString commonAppData() const override { return QStringLiteral("/etc/xdg"); }
    QString cache() const override
    {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        // The same rule as appData: a relative XDG_CACHE_HOME falls back to ~/.cache.
        if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
            return withoutTrailingSeparator(xdg);
        return QDir::homePath() + QStringLiteral("/.cache");
    }
};

} // namespace

std::unique_ptr<SystemFolders> makeHostFolders()
{
    return std::make_unique<XdgSystemFolders>();
}
