// quarn ides    the 28 known Delphi IDEs with the executable found for each and where it was found,
//               then the Lazarus IDEs, as the program's IDE menus would offer them, then every place
//               looked in: the settings file, the registry files, the PATH folders and the Lazarus
//               installation folders
#include "cli/Commands.h"
#include "cli/Report.h"
#include "cli/SearchedPlaces.h"
#include "ide/IdeDiscovery.h"
#include "ide/IdeVersions.h"
#include "platform/HostBackends.h"
#include "platform/Platform.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

// The settings file is named after the program file, so the companion answers for the program:
// the folders of this machine, with the program file beside this one (or where the build puts it).
class ProgramFolders final : public SystemFolders
{
public:
    explicit ProgramFolders(std::unique_ptr<SystemFolders> host) : host(std::move(host))
    {
        const QDir here(QCoreApplication::applicationDirPath());
        program = here.filePath(QStringLiteral("quarn-manager"));
        const QString built = QDir::cleanPath(here.filePath(QStringLiteral("../app/quarn-manager")));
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

private:
    std::unique_ptr<SystemFolders> host;
    QString program;
};

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

int runIdesCommand(CommandContext &context)
{
    if (!context.args.isEmpty())
        return usageError(context);
    Platform::current().setFolders(std::make_unique<ProgramFolders>(makeHostFolders()));
    startToolsUnit();
    startDataUnit();

    const IdeDiscoverySources sources = hostIdeDiscoverySources();
    const QList<FoundIde> delphi = discoverDelphiIdes(sources);
    const QList<FoundIde> lazarus = discoverLazarusIdes(sources);
    const QList<SearchedPlace> searched = searchedPlaces(context, sources);
    const QStringList names = delphiVersionNameList();
    auto foundAt = [&](int index) -> const FoundIde * {
        const auto it = std::find_if(delphi.cbegin(), delphi.cend(),
                                     [index](const FoundIde &ide) { return ide.versionIndex == index; });
        return it == delphi.cend() ? nullptr : &*it;
    };

    if (context.json) {
        QJsonArray delphiList;
        for (int i = 0; i < names.size(); ++i) {
            const FoundIde *ide = foundAt(i);
            delphiList.append(QJsonObject{
                {QStringLiteral("name"), names.at(i)},
                {QStringLiteral("index"), i},
                {QStringLiteral("executable"), textOrNull(ide ? ide->executable : QString())},
                {QStringLiteral("source"), textOrNull(ide ? ideSourceName(ide->source) : QString())},
            });
        }
        QJsonArray lazarusList;
        for (const FoundIde &ide : lazarus)
            lazarusList.append(
                QJsonObject{{QStringLiteral("name"), ide.name}, {QStringLiteral("executable"), ide.executable}});
        const QJsonObject result{{QStringLiteral("delphi"), delphiList},
                                 {QStringLiteral("lazarus"), lazarusList},
                                 {QStringLiteral("searched"), searchedPlacesJson(searched)}};
        context.out << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
        return ExitOk;
    }

    int width = 0;
    for (const QString &name : names)
        width = std::max(width, int(name.size()));
    for (const FoundIde &ide : lazarus)
        width = std::max(width, int(ide.name.size()));

    context.out << "Delphi IDEs:\n";
    for (int i = 0; i < names.size(); ++i) {
        const FoundIde *ide = foundAt(i);
        context.out << "  " << names.at(i).leftJustified(width) << "  ";
        if (ide)
            context.out << ide->executable << "  (" << ideSourceName(ide->source) << ")\n";
        else
            context.out << "-\n";
    }
    context.out << "Lazarus IDEs:\n";
    if (lazarus.isEmpty())
        context.out << "  -\n";
    for (const FoundIde &ide : lazarus)
        context.out << "  " << ide.name.leftJustified(width) << "  " << ide.executable << "  ("
                    << ideSourceName(ide.source) << ")\n";
    writeSearchedPlaces(context.out, searched);
    return ExitOk;
}
