/*
 * Installs a folder provider that passes each system folder through to the host's own provider and
 * only replaces the program file path. That path points at the manager beside this executable, or,
 * when that is absent and a build-tree copy exists, at the copy.
 */
#include "cli/ProgramFolders.h"

#include "platform/HostBackends.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

class ProgramFolders final : public SystemFolders
{
public:
    explicit ProgramFolders(std::unique_ptr<SystemFolders> host) : host(std::move(host))
    {
        const QDir here(QCoreApplication::applicationDirPath());
        program = here.filePath(QStringLiteral("quarn-manager"));
        const QString built = QDir::cleanPath(here.filePath(QStringLiteral("../app/quarn-manager")));
        // The build-tree path is taken only when no manager sits next to this binary and the built
        // one exists. Otherwise the sibling path is kept even when missing.
        if (!QFileInfo::exists(program) && QFileInfo::exists(built))
            program = built;
    }

    QString appData() const override { return host->appData(); }
    QString documents() const override { return host->documents(); }
    QString programFiles() const override { return host->programFiles(); }
    QString programFile() const override { return program; }
    QString desktop() const override { return host->desktop(); }
    QString localAppData() const override { return host->localAppData(); }
    QString profile() const override { return host->profile(); }
    QString commonDocuments() const override { return host->commonDocuments(); }
    QString commonAppData() const override { return host->commonAppData(); }
    QString cache() const override { return host->cache(); }

private:
    std::unique_ptr<SystemFolders> host;
    QString program;
};

} // namespace

void useProgramFolders()
{
    // The platform's folder provider is replaced here, wrapping the host folders made by
    // makeHostFolders.
    Platform::current().setFolders(std::make_unique<ProgramFolders>(makeHostFolders()));
}
