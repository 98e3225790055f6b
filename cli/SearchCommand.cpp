// quarn search TEXT [--case] [--whole-words] [--type source|forms|all] [--catalogue FILE]
//              [--framework VCL|FMX|LCL] [--filter TEXT] [--additional NAME]... [--exclude-network]
//              [PROJECT...]
// Searches the projects of the catalogue's first list, in the search dialog's order, or the
// project files named, and prints every matching line as "file:line:text".
// quarn form-to-text FILE
// Prints a form file in its text form; a binary form is converted.
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueTree.h"
#include "cli/Commands.h"
#include "cli/OptionValue.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "platform/FileProblems.h"
#include "platform/FileReading.h"
#include "platform/TextDecoding.h"
#include "search/FormText.h"
#include "search/ProjectSearch.h"
#include "search/SearchLists.h"
#include "settings/DataUnit.h"
#include "settings/ProgramValues.h"
#include "shared/PathTools.h"
#include "shared/ToolsUnit.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// grep's answers: hits, none, trouble.
enum SearchExit { Found = 0, NothingFound = 1, SearchFailed = 2 };

// What parse gathers. An empty `projects` list means the catalogue is searched instead of named
// files.
struct Request {
    SearchCriteria criteria;
    QString catalogue; // empty: the program's own
    // 0 when no --framework was given; otherwise 1, 2 or 3 for VCL, FMX or LCL.
    int framework = 0;
    QString filter;
    QStringList projects;
};

Request parse(const QStringList &args, QString &problem)
{
    Request request;
    // Additional files are searched only once an --additional option has been given.
    request.criteria.inAdditionalFiles = false;
    bool textSeen = false;
    bool optionsEnd = false;
    // The loop stops at the first problem, so only the first wrong argument is told.
    for (qsizetype i = 0; i < args.size() && problem.isEmpty(); ++i) {
        const QString &arg = args.at(i);
        QString value;
        // A word is positional after "--", when it does not start with "--", or when it is "--"
        // itself. Only the first "--" ends the options; a later "--" is taken as text or as a
        // project.
        if (optionsEnd || !arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            if (arg == QLatin1String("--") && !optionsEnd) {
                optionsEnd = true;
                continue;
            }
            // The first positional word is the search text; every later one is a project file.
            if (!textSeen) {
                request.criteria.query.text = arg;
                textSeen = true;
            } else {
                request.projects << arg;
            }
        } else if (arg == QLatin1String("--case")) {
            request.criteria.query.caseSensitive = true;
        } else if (arg == QLatin1String("--whole-words")) {
            request.criteria.query.wholeWords = true;
        } else if (arg == QLatin1String("--exclude-network")) {
            request.criteria.excludeNetwork = true;
        } else if (optionValue(args, i, QStringLiteral("--type"), value, problem)) {
            static const QStringList types{QStringLiteral("source"), QStringLiteral("forms"), QStringLiteral("all")};
            // Matching ignores case, and the index maps source, forms and all to 0, 1 and 2. An
            // unknown value is clamped to 0 for fileType, but the problem it sets stops the
            // command.
            const int type = int(types.indexOf(value.toLower()));
            if (type < 0 && problem.isEmpty())
                problem = QStringLiteral("--type is source, forms or all");
            request.criteria.fileType = FindFileType(qMax(type, 0));
        } else if (optionValue(args, i, QStringLiteral("--catalogue"), value, problem)) {
            request.catalogue = value;
        } else if (optionValue(args, i, QStringLiteral("--framework"), value, problem)) {
            static const QStringList frameworks{QStringLiteral("VCL"), QStringLiteral("FMX"), QStringLiteral("LCL")};
            // indexOf gives -1 for an unknown name, so +1 turns it into 0, the error case. For
            // example "fmx" gives 2 and "Qt" gives 0.
            request.framework = int(frameworks.indexOf(value.toUpper())) + 1;
            if (request.framework == 0 && problem.isEmpty())
                problem = QStringLiteral("--framework is VCL, FMX or LCL");
        } else if (optionValue(args, i, QStringLiteral("--filter"), value, problem)) {
            request.filter = value;
        } else if (optionValue(args, i, QStringLiteral("--additional"), value, problem)) {
            request.criteria.inAdditionalFiles = true;
            request.criteria.additionalFiles << value;
        } else if (problem.isEmpty()) {
            problem = QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
    // `""` given as text says "the search text is empty"; no positional word at all says "no
    // search text".
    if (problem.isEmpty() && request.criteria.query.text.isEmpty())
        problem = textSeen ? QStringLiteral("the search text is empty") : QStringLiteral("no search text");
    return request;
}

// The first list's projects in the dialog's order; false when the catalogue cannot be read.
bool catalogueProjects(CommandContext &context, const Request &request, QList<SearchTarget> &targets)
{
    QString path = request.catalogue;
    // Without --catalogue, the program folders, tools unit and data unit are started first. The
    // path is then built from program()'s DataPath and the catalogue file name for its CurrentIDE.
    if (path.isEmpty()) {
        useProgramFolders();
        startToolsUnit();
        startDataUnit();
        path = AddBackslash(program().DataPath) + catalogueFileNameFor(program().CurrentIDE);
    }
    const QString problem = readProblem(path);
    if (!problem.isEmpty()) {
        reportError(context, path, problem);
        return false;
    }
    CatalogueTree tree;
    const CatalogueLoadResult result = LoadTreeFromFile(tree, path);
    if (!result.fileRead) {
        reportError(context, path, result.readError);
        return false;
    }
    // A damaged catalogue is searched as far as it loaded. It only gets a warning and does not
    // change the exit code.
    if (result.damaged())
        reportWarning(context, path, result.damageText() + QStringLiteral(" (searched as far as it could be read)"));
    for (const ProjectChoice &choice : SelectProjects({&tree}, request.framework, request.filter))
        targets.append({choice.node->data() ? choice.node->data()->ProjFile : QString(), true});
    return true;
}

} // namespace

// Exit codes follow SearchExit (grep's 0, 1, 2), not the other commands' codes.
int runSearchCommand(CommandContext &context)
{
    QString problem;
    Request request = parse(context.args, problem);
    if (!problem.isEmpty()) {
        // usageError's own return value is dropped, so wrong usage ends with 2 here.
        usageError(context, problem);
        return SearchFailed;
    }
    QList<SearchTarget> targets;
    bool failed = false;
    if (request.projects.isEmpty()) {
        if (!catalogueProjects(context, request, targets))
            return SearchFailed;
    } else {
        // A named project that cannot be read is told and skipped. The rest are still searched,
        // but the run ends with 2.
        for (const QString &project : request.projects) {
            const QString why = readProblem(project);
            if (!why.isEmpty()) {
                reportError(context, project, why);
                failed = true;
                continue;
            }
            targets.append({QFileInfo(project).absoluteFilePath(), true});
        }
    }

    QTextStream &out = context.out;
    SearchEvents events;
    // `project` indexes `targets`, so JSON hits carry the project file. The third argument is not
    // used.
    events.hit = [&](int project, const QString &file, qint64, qint64 line, const QString &text) {
        if (context.json) {
            const QJsonObject hit{{QStringLiteral("project"), targets.at(project).projectFile},
                                  {QStringLiteral("file"), file},
                                  {QStringLiteral("line"), line},
                                  {QStringLiteral("text"), text}};
            out << QJsonDocument(hit).toJson(QJsonDocument::Compact) << "\n";
        } else {
            out << file << ':' << line << ':' << text << "\n";
        }
    };
    // Marks the run as failed, so the exit code is 2 even when there were hits.
    events.unreadable = [&](const QString &file, const QString &why) {
        reportError(context, file, why);
        failed = true;
    };
    // A form converted only in part is a warning and leaves the exit code alone.
    events.formIncomplete = [&](const QString &file, const QString &why) {
        reportWarning(context, file, QStringLiteral("form converted only in part (") + why + QLatin1Char(')'));
    };
    const SearchOutcome outcome = SearchProjects(targets, request.criteria, events);
    // After the hit lines, JSON output ends with one {"found": TOTAL} line.
    if (context.json)
        out << QJsonDocument(QJsonObject{{QStringLiteral("found"), outcome.total}}).toJson(QJsonDocument::Compact)
            << "\n";
    out.flush();
    if (failed)
        return SearchFailed;
    return outcome.total > 0 ? Found : NothingFound;
}

int runFormToTextCommand(CommandContext &context)
{
    // Exactly one argument not starting with "--" is accepted. With none, the problem is "no form
    // file"; otherwise only the usage is printed.
    if (context.args.size() != 1 || context.args.first().startsWith(QLatin1String("--")))
        return usageError(context, context.args.isEmpty() ? QStringLiteral("no form file") : QString());
    const QString file = context.args.first();
    const QString problem = readProblem(file);
    if (!problem.isEmpty()) {
        reportError(context, file, problem);
        return ExitFileError;
    }
    const QByteArray bytes = readWholeFile(file);
    const bool binary = IsBinaryForm(bytes);
    FormTextResult form;
    // A binary form goes through ConvertBinaryForm. A text form is decoded by decodeText, stored
    // as UTF-8 and always counts as complete.
    if (binary) {
        form = ConvertBinaryForm(bytes);
    } else {
        form.text = decodeText(bytes).toUtf8();
        form.complete = true;
    }
    if (context.json) {
        const QJsonObject answer{{QStringLiteral("file"), file},
                                 {QStringLiteral("binary"), binary},
                                 {QStringLiteral("complete"), form.complete},
                                 {QStringLiteral("text"), QString::fromUtf8(form.text)}};
        context.out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << "\n";
    } else {
        context.out << QString::fromUtf8(form.text);
    }
    context.out.flush();
    // The text is printed even when incomplete, and the error follows with ExitDamaged.
    if (form.complete)
        return ExitOk;
    reportError(context, file, QStringLiteral("converted only in part: ") + form.problem);
    return ExitDamaged;
}
