// quarn catalogue add ...            adds project and group files to a list of a catalogue, as the
//                                    import dialog does without asking for each project
// quarn catalogue import-wuppdi ...  adds the favourites groups of the wuppdi plug-in's INI file
// Both change nothing when the catalogue cannot be read (exit 2) or is damaged (exit 3).
#include "cli/CatalogueImports.h"
#include "cli/ProgramFolders.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectLists.h"
#include "cli/Report.h"
#include "importing/BranchInsertion.h"
#include "importing/ImportList.h"
#include "importing/ImportRun.h"
#include "importing/ReceivingNode.h"
#include "importing/WuppdiImport.h"
#include "platform/FileProblems.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace
{

// The words of a command: options with a value, then the rest in order.
struct Words {
    QMap<QString, QString> options;
    QStringList rest;
    QString problem; // wrong usage
};

Words splitWords(const QStringList &args, const QStringList &optionsWithValue)
{
    Words words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && optionsWithValue.contains(arg)) {
            if (i + 1 >= args.size()) {
                words.problem = QStringLiteral("%1 needs a value").arg(arg);
                return words;
            }
            words.options.insert(arg, args[++i]);
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            words.problem = QStringLiteral("unknown option '%1'").arg(arg);
            return words;
        } else {
            words.rest << arg;
        }
    }
    return words;
}

} // namespace

int loadList(CommandContext &context, const QString &catalogue, int list, LoadedList &loaded, const char *whenDamaged)
{
    const QFileInfo info(catalogue);
    loaded.file = CatalogueDocument(info.absolutePath(), info.fileName(), CatalogueDocument::SavePolicy::AtClosing)
                      .listFilePath(list);
    AddBuiltInItems(loaded.tree);
    if (list == 0)
        RemoveLCLNodes(loaded.tree);
    QStringList files{info.absoluteFilePath()};
    if (list > 0 && QFileInfo::exists(loaded.file))
        files << loaded.file;
    for (const QString &file : files) {
        // A pipe or a device is not opened at all: reading it could wait for ever.
        if (const QString problem = readProblem(file); !problem.isEmpty()) {
            reportError(context, file, problem);
            return ExitFileError;
        }
        CatalogueTree scratch;
        CatalogueTree &target = file == loaded.file ? loaded.tree : scratch;
        const CatalogueLoadResult result = LoadTreeFromFile(target, file);
        if (!result.fileRead) {
            reportError(context, file, result.readError);
            return ExitFileError;
        }
        // What could be read of a damaged file is not written back over it.
        if (result.damaged()) {
            reportError(context, file, result.damageText() + QLatin1String(whenDamaged));
            return ExitDamaged;
        }
    }
    return ExitOk;
}

namespace
{

// The heading named by `path` ("Aktuelle Projekte\VCL", or with "/" when no heading has the path
// as written); without a path the node the program would take: the first one, as it is selected
// at start. ExitOk or the exit code after the problem was told.
int findReceivingNode(CommandContext &context, const LoadedList &list, const QString &path,
                      const CatalogueNode **receiving)
{
    if (path.isNull()) {
        *receiving = ReceivingNode(list.tree.first());
        return ExitOk;
    }
    CatalogueNode *node = FindNodeByPath(list.tree, path);
    if (!node)
        node = FindNodeByPath(list.tree, QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')));
    if (!node || node->imageIndex() < NodeKind::MainHeading || node->imageIndex() > NodeKind::SubHeading) {
        reportError(context, list.file, QStringLiteral("no heading '%1'").arg(path));
        return ExitFileError;
    }
    *receiving = node;
    return ExitOk;
}

// Puts the branches below the receiving node and writes the list with its backup.
int store(CommandContext &context, LoadedList &list, const CatalogueNode *receiving,
          const std::vector<NodeBranch> &branches)
{
    CatalogueModel model(list.tree);
    for (const CatalogueChange &change : InsertBranches(0, list.tree, receiving, branches).changes)
        change.applyTo(model);
    QString why;
    if (!WriteCatalogueFile(CatalogueFileImage(list.tree), list.file, CatalogueBackup::WhenLarger, &why)) {
        reportError(context, list.file, QStringLiteral("cannot write: ") + why);
        return ExitFileError;
    }
    return ExitOk;
}

QString jsonText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

int addToCatalogue(CommandContext &context, const QStringList &args)
{
    // The user's own version names (section ProjectVersions) are in the program's settings file.
    useProgramFolders();
    startToolsUnit();
    startDataUnit();
    const Words words =
        splitWords(args, {QStringLiteral("--list"), QStringLiteral("--under"), QStringLiteral("--framework")});
    if (!words.problem.isEmpty())
        return usageError(context, words.problem);
    if (words.rest.size() < 2)
        return usageError(context, QStringLiteral("add needs a catalogue and at least one file"));
    bool numeric = false;
    const int list = words.options.value(QStringLiteral("--list"), QStringLiteral("1")).toInt(&numeric);
    if (!numeric || list < 1 || list > ProjectLists::Count)
        return usageError(context, QStringLiteral("--list takes 1 to %1").arg(ProjectLists::Count));
    const int filterIndex = FrameworkFilter::indexOfFramework(words.options.value(QStringLiteral("--framework")));
    if (filterIndex < 0)
        return usageError(context, QStringLiteral("--framework takes VCL, FMX or LCL"));

    LoadedList loaded;
    if (const int code = loadList(context, words.rest.first(), list - 1, loaded); code != ExitOk)
        return code;
    const CatalogueNode *receiving = nullptr;
    if (const int code = findReceivingNode(context, loaded, words.options.value(QStringLiteral("--under")), &receiving);
        code != ExitOk)
        return code;

    QStringList files;
    for (const QString &file : words.rest.mid(1)) {
        const QString path = QFileInfo(file).absoluteFilePath();
        // Added all the same, as the program adds them: the entry shows the file as missing.
        if (!QFileInfo::exists(path))
            reportWarning(context, path, QStringLiteral("no such file (added as it is named)"));
        files << path;
    }
    ImportList items;
    items.setFiles(files);
    RecognisedEntries entries(IdeNameLists::known());
    const FrameworkFilter filter = FrameworkFilter::of(filterIndex);
    ImportRun run(items, NodePath(receiving), entries, {filter, true, false});
    run.runToEnd();
    if (const int code = store(context, loaded, receiving, run.branches()); code != ExitOk)
        return code;

    const QString message = QStringLiteral("%1 projects ( %2 ) imported!").arg(run.added()).arg(filter.text());
    if (context.json)
        context.out << "{\"imported\": " << run.added() << ", \"filter\": " << jsonText(filter.text())
                    << ", \"message\": " << jsonText(message) << "}\n";
    else
        context.out << message << "\n";
    return ExitOk;
}

int importWuppdiIntoCatalogue(CommandContext &context, const QStringList &args)
{
    const Words words = splitWords(args, {QStringLiteral("--under")});
    if (!words.problem.isEmpty())
        return usageError(context, words.problem);
    if (words.rest.size() != 2)
        return usageError(context, QStringLiteral("import-wuppdi needs a catalogue and an INI file"));

    LoadedList loaded;
    if (const int code = loadList(context, words.rest[0], 0, loaded); code != ExitOk)
        return code;
    const QString iniFile = words.rest[1];
    if (const QString problem = readProblem(iniFile); !problem.isEmpty()) {
        reportError(context, iniFile, problem);
        return ExitFileError;
    }
    const CatalogueNode *receiving = nullptr;
    if (const int code = findReceivingNode(context, loaded, words.options.value(QStringLiteral("--under")), &receiving);
        code != ExitOk)
        return code;

    const Platform &platform = Platform::current();
    const WuppdiImport import = WuppdiBranches(
        ReadWuppdiFile(iniFile), platform.programs().winePrefix(platform.registry()), IdeNameLists::known());
    if (const int code = store(context, loaded, receiving, import.branches); code != ExitOk)
        return code;

    const int groups = int(import.branches.size());
    if (context.json)
        context.out << "{\"groups\": " << groups << ", \"imported\": " << import.entries << "}\n";
    else
        context.out << QStringLiteral("%1 groups with %2 projects imported!").arg(groups).arg(import.entries) << "\n";
    return ExitOk;
}
