// quarn catalogue check CATALOGUE [--search FOLDER]... [--apply]
// Lists the entries of the five lists whose project file is missing, with the files of the same
// name found below the --search folders; --apply gives every entry with exactly one such file that
// file and saves the lists it changed, each with its backup, as the program saves.
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueHealth.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/ProjectLists.h"
#include "cli/CatalogueImports.h"
#include "cli/Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace
{

// The parsed command line; a non-empty problem means a usage error, and the other fields may then
// be partial.
struct CheckWords {
    QString catalogue;
    QStringList searchFolders;
    bool apply = false;
    QString problem;
};

// Options may stand anywhere; for example "cat --search a --apply --search b" gives catalogue
// "cat", folders a and b, and apply set. A repeated --apply changes nothing.
CheckWords splitCheckWords(const QStringList &args)
{
    CheckWords words;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--search")) {
            // --search as the last word has no folder to take.
            if (i + 1 >= args.size()) {
                words.problem = QStringLiteral("--search needs a folder");
                return words;
            }
            words.searchFolders << args[++i];
        } else if (arg == QLatin1String("--apply")) {
            words.apply = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            words.problem = QStringLiteral("unknown option '%1'").arg(arg);
            return words;
        } else {
            rest << arg;
        }
    }
    // Zero or two or more plain words are both a usage error.
    if (rest.size() != 1)
        words.problem = QStringLiteral("check needs one catalogue");
    else
        words.catalogue = rest.first();
    return words;
}

void writeText(QTextStream &out, const QList<MissingProject> &missing, const QSet<const CatalogueNode *> &relocated)
{
    for (const MissingProject &entry : missing) {
        // The list number is shown from 1.
        out << entry.nodePath << "  (list " << entry.list + 1 << ")\n";
        out << "    missing:   " << entry.projFile << "\n";
        for (const QString &candidate : entry.candidates)
            out << (relocated.contains(entry.node) ? "    now:       " : "    candidate: ") << candidate << "\n";
        // Fewer candidates may be listed than were found; for example 7 found and 5 listed prints
        // "(2 more of that name)".
        if (entry.candidatesFound > entry.candidates.size())
            out << "    (" << entry.candidatesFound - entry.candidates.size() << " more of that name)\n";
    }
}

QJsonObject jsonEntry(const MissingProject &entry, bool relocated)
{
    QJsonArray candidates;
    for (const QString &candidate : entry.candidates)
        candidates.append(candidate);
    return QJsonObject{
        {QStringLiteral("list"), entry.list + 1},
        {QStringLiteral("path"), entry.nodePath},
        {QStringLiteral("projFile"), entry.projFile},
        {QStringLiteral("candidates"), candidates},
        {QStringLiteral("candidatesFound"), entry.candidatesFound},
        {QStringLiteral("relocatedTo"), relocated ? QJsonValue(entry.candidates.first()) : QJsonValue()},
    };
}

} // namespace

int checkCatalogue(CommandContext &context, const QStringList &args)
{
    const CheckWords words = splitCheckWords(args);
    if (!words.problem.isEmpty())
        return usageError(context, words.problem);

    std::array<LoadedList, ProjectLists::Count> lists;
    QList<const CatalogueTree *> trees;
    // All lists load before any check; the first that fails returns its code, so nothing is
    // checked or written.
    for (int list = 0; list < ProjectLists::Count; ++list) {
        if (const int code = loadList(context, words.catalogue, list, lists[size_t(list)], " (nothing checked)");
            code != ExitOk)
            return code;
        // Pointers into the array, which lives until the function returns.
        trees << &lists[size_t(list)].tree;
    }

    QList<MissingProject> missing = FindMissingProjects(trees);
    // The walk looks only for the file names the missing entries need.
    ProjectFileWalk walk(words.searchFolders, WantedFileNames(missing));
    // Steps the walk until it reports done.
    while (!walk.step(65536)) {
    }
    for (const QString &folder : walk.missingRoots())
        reportWarning(context, folder, QStringLiteral("no such folder (not searched)"));
    if (walk.unreadableFolders() > 0)
        reportWarning(context, QString(),
                      QStringLiteral("%1 folders could not be read (not searched)").arg(walk.unreadableFolders()));
    if (walk.limitReached())
        reportWarning(context, QString(),
                      QStringLiteral("stopped after %1 folders; name fewer or smaller folders to search the rest")
                          .arg(walk.foldersWalked()));
    // Candidates are ranked before any relocation picks from them.
    RankCandidates(missing, walk.found());

    QSet<const CatalogueNode *> relocated;
    if (words.apply) {
        const QList<Relocation> relocations = UnambiguousRelocations(missing);
        // Relocations are grouped by list, so each list file is written at most once, and only
        // when it has changes.
        for (int list = 0; list < ProjectLists::Count; ++list) {
            QList<Relocation> own;
            for (const Relocation &relocation : relocations)
                if (relocation.list == list)
                    own << relocation;
            if (own.isEmpty())
                continue;
            LoadedList &loaded = lists[size_t(list)];
            // The model wraps the loaded tree, so the changes land in the tree that is then
            // written.
            CatalogueModel model(loaded.tree);
            for (const CatalogueChange &change : RelocationChanges(own))
                change.applyTo(model);
            QString why;
            if (!WriteCatalogueFile(CatalogueFileImage(loaded.tree), loaded.file, CatalogueBackup::WhenLarger, &why)) {
                // Stops at the first list that cannot be written; lists written earlier stay
                // written.
                reportError(context, loaded.file, QStringLiteral("cannot write: ") + why);
                return ExitFileError;
            }
            // Nodes count as relocated only after their list was saved.
            for (const Relocation &relocation : own)
                relocated.insert(relocation.node);
        }
    }

    int withCandidates = 0, unambiguous = 0;
    for (const MissingProject &entry : missing) {
        withCandidates += entry.candidatesFound > 0 ? 1 : 0;
        // An entry counts as unambiguous only with exactly one file of its name found.
        unambiguous += entry.candidatesFound == 1 ? 1 : 0;
    }
    if (context.json) {
        QJsonArray entries;
        for (const MissingProject &entry : missing)
            entries.append(jsonEntry(entry, relocated.contains(entry.node)));
        const QJsonObject answer{
            {QStringLiteral("missing"), entries},
            {QStringLiteral("foldersSearched"), walk.foldersWalked()},
            {QStringLiteral("unreadableFolders"), walk.unreadableFolders()},
            {QStringLiteral("limitReached"), walk.limitReached()},
            {QStringLiteral("relocated"), int(relocated.size())},
        };
        context.out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << "\n";
    } else {
        writeText(context.out, missing, relocated);
        context.out << missing.size() << " missing, " << withCandidates << " with candidates, " << unambiguous
                    << " with exactly one";
        if (!words.searchFolders.isEmpty())
            context.out << " (" << walk.foldersWalked() << " folders searched)";
        if (words.apply)
            context.out << "; " << relocated.size() << " relocated";
        context.out << "\n";
    }
    // Missing entries and missing or unreadable search folders are reported, but the exit code
    // stays OK.
    return ExitOk;
}
