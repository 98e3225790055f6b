#include "importing/WuppdiImport.h"

#include "catalogue/ProjectEntry.h"
#include "ide/IdeDiscovery.h"
#include "importing/ImportCandidates.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString ShellFoldersKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

// The application data folder of the prefix's user: as the registry names it, else the first user
// folder of the prefix (other than "Public") that has one.
QString prefixAppData(const Registry &registry, const QString &winePrefix)
{
    if (const std::optional<QString> written =
            registry.readString(RegistryRoot::CurrentUser, ShellFoldersKey, QStringLiteral("AppData"))) {
        const QString local = localIdePath(*written, winePrefix);
        if (!local.isEmpty() && QFileInfo(local).isDir())
            return local;
    }
    const QDir users(winePrefix + QStringLiteral("/drive_c/users"));
    for (const QString &user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString roaming = users.filePath(user) + QStringLiteral("/AppData/Roaming");
        if (user != QLatin1String("Public") && QFileInfo(roaming).isDir())
            return roaming;
    }
    return {};
}

} // namespace

QString HostPathOfWuppdiItem(const QString &written, const QString &winePrefix)
{
    const QString local = localIdePath(written, winePrefix);
    return local.isEmpty() ? written : local;
}

WuppdiImport WuppdiBranches(const QList<WuppdiGroup> &groups, const QString &winePrefix, const IdeNameLists &ides)
{
    WuppdiImport import;
    for (const WuppdiGroup &group : groups) {
        NodeBranch branch;
        NodeValues heading;
        heading.text = group.name;
        heading.kind = NodeKind::MainHeading;
        branch.nodes.push_back(std::move(heading));
        branch.levels.push_back(0);
        import.last = {int(import.branches.size()), 0};
        for (const QString &item : group.items) {
            // The extension as the plug-in wrote the name, read with either separator.
            if (!IsProjectSourceFile(fromWindowsPath(item)))
                continue;
            const QString host = HostPathOfWuppdiItem(item, winePrefix);
            ProjectEntryValues entry = PreparedEntry(host, ides);
            // A path that names no place here is still a Windows path: its name follows the last "\".
            if (host == item)
                entry.name = ProjectNameOf(fromWindowsPath(item));
            branch.nodes.push_back(NewEntryNode(entry));
            branch.levels.push_back(1);
            import.last.node = int(branch.nodes.size()) - 1;
            ++import.entries;
        }
        import.branches.push_back(std::move(branch));
    }
    return import;
}

QString WuppdiStartFolder(const Registry &registry, const QString &winePrefix, const QString &home)
{
    if (winePrefix.isEmpty())
        return home;
    const QString appData = prefixAppData(registry, winePrefix);
    if (appData.isEmpty())
        return home;
    const QString bds = appData + QStringLiteral("/Embarcadero/BDS");
    return QFileInfo(bds).isDir() ? bds : appData;
}
