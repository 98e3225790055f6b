// quarn ide NAME [--platform P]
// What the IDE manager shows for one installed Delphi IDE: its folders, compiler version, library
// key and paths of one platform, and its recent, favourite and demo projects with their dates.
#include "cli/Commands.h"
#include "cli/OptionValue.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "ide/IdeChoice.h"
#include "ide/IdeDetails.h"
#include "ide/IdeDiscovery.h"
#include "ide/IdeProjects.h"
#include "ide/IdeVersions.h"
#include "ide/LibraryPaths.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

// The platform keeps DefaultLibraryPlatform unless --platform names one.
struct Request {
    QString name;
    QString platform = DefaultLibraryPlatform;
};

Request parse(const QStringList &args, QString &problem)
{
    Request request;
    QStringList names;
    // The loop stops at the first problem. The half-filled request is still returned, so the
    // caller must test `problem` before using it.
    for (qsizetype i = 0; i < args.size() && problem.isEmpty(); ++i) {
        const QString &arg = args.at(i);
        QString platform;
        // Every word after "--" is a name, even one that starts with "--".
        if (arg == QLatin1String("--")) {
            names << args.mid(i + 1);
            break;
        }
        if (!optionValue(args, i, QStringLiteral("--platform"), platform, problem)) {
            if (arg.startsWith(QLatin1String("--")))
                problem = QStringLiteral("unknown option ") + arg;
            else
                names << arg;
            continue;
        }
        if (!problem.isEmpty())
            break;
        // The platform is matched in any letter case but stored as LibraryPlatforms spells it. For
        // example, "win64" becomes the list's own item when one matches.
        const QStringList platforms = LibraryPlatforms();
        // Written in any letter case, it is the box's item.
        const auto found = std::find_if(platforms.cbegin(), platforms.cend(), [&](const QString &p) {
            return p.compare(platform, Qt::CaseInsensitive) == 0;
        });
        if (found == platforms.cend())
            problem = QStringLiteral("no platform '%1'; one of %2").arg(platform, platforms.join(QStringLiteral(", ")));
        else
            request.platform = *found;
    }
    // Exactly one name is needed. With none or with two, `name` is still the first word or empty.
    if (problem.isEmpty() && names.size() != 1)
        problem = names.isEmpty() ? QStringLiteral("no IDE NAME") : QStringLiteral("one IDE NAME only");
    request.name = names.value(0);
    return request;
}

struct Listed {
    const char *key;
    const char *title;
    IdeProjectList list;
};
// The order here sets the order of the lists in both outputs. `lists` in runIdeCommand is filled
// in this order and read back by the same index.
const Listed Lists[] = {{"recent", "Recent projects", IdeProjectList::Recent},
                        {"favourites", "Favourite projects", IdeProjectList::Favourites},
                        {"demos", "Demos", IdeProjectList::Demos}};

} // namespace

int runIdeCommand(CommandContext &context)
{
    QString problem;
    const Request request = parse(context.args, problem);
    if (!problem.isEmpty())
        return usageError(context, problem);

    // The program folders and units are set up only after the arguments are found right, so a
    // usage error needs none of them.
    useProgramFolders();
    startToolsUnit();
    startDataUnit();

    // A name outside the program's Delphi table is a value error with exit code 1. A known IDE
    // that is not installed is a file error with exit code 2.
    if (delphiVersionIndex(request.name) < 0) {
        reportError(context, QString(),
                    QStringLiteral("'%1' is no Delphi IDE the program knows (see quarn ides)").arg(request.name));
        return ExitUnknownValue;
    }
    const QList<FoundIde> delphi = discoverDelphiIdes(hostIdeDiscoverySources());
    const std::optional<FoundIde> ide = ideNamed(delphi, request.name);
    if (!ide) {
        reportError(context, QString(),
                    QStringLiteral("%1 is not installed on this machine (see quarn ides)").arg(request.name));
        return ExitFileError;
    }

    const IdeManagerSources sources = hostIdeManagerSources();
    const IdeFolders folders = ideFolders(ide->name, ide->executable, sources);
    const QString compiler = CompilerVersionLine(ide->name);
    // Without a registry the overview is empty. `key` is then null, the paths are left out and the
    // registry key shows as "-".
    const LibraryOverview overview =
        sources.registry ? UpdatePathes(*sources.registry, request.platform) : LibraryOverview();
    const LibraryKey *key = overview.keyOf(ide->name);
    const QString registryKey = key ? RegistryKeyLabel(key->key) : QString();
    QList<QList<IdeProjectLine>> lists;
    for (const Listed &listed : Lists)
        lists.append(LoadIdeProjects(listed.list, ide->name, sources).value_or(IdeProjectListing()).lines);

    if (context.json) {
        QJsonObject paths;
        // Each path kind becomes one JSON array, with its text split by PathPieces.
        if (key)
            for (const auto &[kind, text] : key->kinds)
                paths.insert(kind, QJsonArray::fromStringList(PathPieces(text)));
        QJsonObject result{{QStringLiteral("name"), ide->name},
                           {QStringLiteral("executable"), folders.executable},
                           {QStringLiteral("common"), folders.common},
                           {QStringLiteral("projects"), folders.projects},
                           {QStringLiteral("compiler"), compiler},
                           {QStringLiteral("registryKey"), registryKey},
                           {QStringLiteral("paths"), paths}};
        // Each JSON key comes from Lists[i].key, for example "recent", paired with the lines
        // loaded at the same index.
        for (qsizetype i = 0; i < lists.size(); ++i) {
            QJsonArray lines;
            for (const IdeProjectLine &line : lists.at(i))
                lines.append(QJsonObject{{QStringLiteral("path"), line.path}, {QStringLiteral("date"), line.date}});
            result.insert(QLatin1String(Lists[i].key), lines);
        }
        context.out << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
        return ExitOk;
    }

    QTextStream &out = context.out;
    out << ide->name << "\n"
        << "  Executable:      " << folders.executable << "\n"
        << "  Common files:    " << folders.common << "\n"
        << "  Project folder:  " << folders.projects << "\n"
        << "  Compiler:        " << (compiler.isEmpty() ? QStringLiteral("-") : compiler) << "\n"
        << "Library paths (" << request.platform << "):" << (registryKey.isEmpty() ? QStringLiteral(" -") : registryKey)
        << "\n";
    if (key) {
        for (const auto &[kind, text] : key->kinds) {
            out << "  " << kind << ":\n";
            for (const QString &piece : PathPieces(text))
                out << "    " << piece << "\n";
        }
    }
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // An empty list still gets its title, followed by " -".
        out << Lists[i].title << ":" << (lists.at(i).isEmpty() ? " -" : "") << "\n";
        for (const IdeProjectLine &line : lists.at(i))
            out << "  " << line.date.leftJustified(16) << "  " << line.path << "\n";
    }
    return ExitOk;
}
