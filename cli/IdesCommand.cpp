// quarn ides    the 28 known Delphi IDEs with the executable found for each and where it was found,
//               then the Lazarus IDEs, as the program's IDE menus would offer them, then every place
//               looked in: the settings file, the registry files, the PATH folders and the Lazarus
//               installation folders
#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "cli/SearchedPlaces.h"
#include "ide/IdeDiscovery.h"
#include "ide/IdeVersions.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

QJsonValue textOrNull(const QString &text)
{
    // Empty text becomes JSON null, so a Delphi version that was not found shows null for both
    // executable and source instead of "".
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

int runIdesCommand(CommandContext &context)
{
    // The command takes no arguments, and any argument is a usage error.
    if (!context.args.isEmpty())
        return usageError(context);
    useProgramFolders();
    startToolsUnit();
    startDataUnit();

    const IdeDiscoverySources sources = hostIdeDiscoverySources();
    const QList<FoundIde> delphi = discoverDelphiIdes(sources);
    const QList<FoundIde> lazarus = discoverLazarusIdes(sources);
    const QList<SearchedPlace> searched = searchedPlaces(context, sources);
    const QStringList names = delphiVersionNameList();
    // Positions in the name list are the version indexes, and this finds the first discovered IDE
    // with that index by linear search. It gives nullptr for an IDE that is not installed.
    auto foundAt = [&](int index) -> const FoundIde * {
        const auto it = std::find_if(delphi.cbegin(), delphi.cend(),
                                     [index](const FoundIde &ide) { return ide.versionIndex == index; });
        return it == delphi.cend() ? nullptr : &*it;
    };

    if (context.json) {
        QJsonArray delphiList;
        // Every known name gets an entry, found or not, so the list always has as many entries as
        // delphiVersionNameList.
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

    // One width, the longest Delphi or Lazarus name, aligns the executable column across both
    // lists.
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
    // An empty Lazarus list still prints one "-" line under its heading.
    if (lazarus.isEmpty())
        context.out << "  -\n";
    for (const FoundIde &ide : lazarus)
        context.out << "  " << ide.name.leftJustified(width) << "  " << ide.executable << "  ("
                    << ideSourceName(ide.source) << ")\n";
    writeSearchedPlaces(context.out, searched);
    return ExitOk;
}
