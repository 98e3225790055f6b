#include "platform/HostBackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

class XdgSystemFolders final : public SystemFolders
{
public:
    QString appData() const override
    {
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
            return withoutTrailingSeparator(xdg);
        return QDir::homePath() + QStringLiteral("/.config");
    }

    QString documents() const override
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return docs.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : withoutTrailingSeparator(docs);
    }

    QString programFiles() const override { return QStringLiteral("/opt"); }

    QString programFile() const override
    {
        if (QCoreApplication::instance())
            return QCoreApplication::applicationFilePath();
        return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    }
};

} // namespace

std::unique_ptr<SystemFolders> makeHostFolders()
{
    return std::make_unique<XdgSystemFolders>();
}
