// quarn files PROJECT, quarn details PROJECT [--validate], quarn export-settings PROJECT
// The pages "Projektdateien" and "Details" of the catalogue view, and its settings export, for one
// project file.
#include "cli/Commands.h"
#include "cli/Report.h"
#include "platform/FileProblems.h"
#include "projects/ProjectCheck.h"
#include "projects/ProjectDetails.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectFilesTree.h"
#include "shared/PathTools.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// The one PROJECT argument, and the flags of `allowed`; returns an exit code when the words are wrong.
int readArguments(CommandContext &context, const QStringList &allowed, QString &project, QStringList &flags)
{
    // Every word after a bare "--" counts as a file name, even one beginning with "--", so a
    // project named "--x" can be given as "-- --x". The loop ends at the "--".
    QStringList files;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        const QString &arg = context.args.at(i);
        if (arg == QLatin1String("--")) {
            files << context.args.mid(i + 1);
            break;
        }
        if (arg.startsWith(QLatin1String("--"))) {
            // An empty `allowed` list makes every option a usage error.
            if (!allowed.contains(arg))
                return usageError(context, QStringLiteral("unknown option ") + arg);
            flags << arg;
        } else {
            files << arg;
        }
    }
    // With no file name, usageError gets an empty problem and prints only the usage. With two or
    // more, it adds "one PROJECT only".
    if (files.size() != 1)
        return usageError(context, files.isEmpty() ? QString() : QStringLiteral("one PROJECT only"));
    project = files.first();
    return ExitOk;
}

// The project file as it lies on disk (found ignoring case) when it has one of the `extensions`
// (".dpr"); empty after the error is told.
QString existingProject(CommandContext &context, const QString &project, const QStringList &extensions)
{
    const QString found = ProjectFileFinder().existing(project);
    // A found file is still checked by readProblem, and any non-empty text from it counts as
    // unreadable. A name that finds nothing is told as "no such file".
    const QString problem = found.isEmpty() ? QStringLiteral("no such file") : readProblem(found);
    if (!problem.isEmpty()) {
        reportError(context, project, problem);
        return {};
    }
    // Only the found name's extension is lowercased, so "App.DPR" matches ".dpr", but the entries
    // of `extensions` must be lowercase. The error joins them, e.g. ".dpr/.dproj" gives "not a
    // .dpr/.dproj file".
    if (!extensions.contains(ExtractFileExt(found).toLower())) {
        reportError(context, project,
                    QStringLiteral("not a ") + extensions.join(QLatin1Char('/')) + QStringLiteral(" file"));
        return {};
    }
    return found;
}

// Recurses through each node's children, so the JSON nests as deep as the tree. A leaf gets an
// empty "children" array.
QJsonArray jsonNodes(const FileTree &tree, const QList<int> &nodes)
{
    QJsonArray array;
    for (int index : nodes) {
        const FileTree::Node &node = tree.node(index);
        array.append(QJsonObject{{QStringLiteral("text"), node.text},
                                 {QStringLiteral("image"), node.image},
                                 {QStringLiteral("children"), jsonNodes(tree, node.children)}});
    }
    return array;
}

// Plain-text counterpart of jsonNodes: one node per line, two spaces of indent per level, image
// index in brackets. For example, depth 2 gives "    NAME  [3]".
void writeNodes(QTextStream &out, const FileTree &tree, const QList<int> &nodes, int depth)
{
    for (int index : nodes) {
        const FileTree::Node &node = tree.node(index);
        out << QString(depth * 2, QLatin1Char(' ')) << node.text << "  [" << node.image << "]\n";
        writeNodes(out, tree, node.children, depth + 1);
    }
}

} // namespace

// Accepts .dpr, .dproj and .lpr. JSON gives one object holding the tree and the count text; plain
// output prints the tree, then the count.
int runFilesCommand(CommandContext &context)
{
    QString project;
    QStringList flags;
    if (const int code = readArguments(context, {}, project, flags); code != ExitOk)
        return code;
    const QString file = existingProject(context, project, {".dpr", ".dproj", ".lpr"});
    if (file.isEmpty())
        return ExitFileError;
    const ProjectFilesTree files = ShowProjectFiles(file);
    if (context.json) {
        const QJsonObject answer{{QStringLiteral("tree"), jsonNodes(files.tree, files.tree.topLevel())},
                                 {QStringLiteral("count"), FileCountText(files)}};
        context.out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << "\n";
    } else {
        writeNodes(context.out, files.tree, files.tree.topLevel(), 0);
        // Only plain output trims the count text; the JSON "count" keeps it exactly as
        // FileCountText returns it.
        context.out << FileCountText(files).trimmed() << "\n";
    }
    context.out.flush();
    return ExitOk;
}

// Only a .dproj is accepted. Plain lines are written while the keywords are walked, and the JSON
// array is built alongside and printed once at the end.
int runDetailsCommand(CommandContext &context)
{
    QString project;
    QStringList flags;
    if (const int code = readArguments(context, {QStringLiteral("--validate")}, project, flags); code != ExitOk)
        return code;
    const QString file = existingProject(context, project, {".dproj"});
    if (file.isEmpty())
        return ExitFileError;
    const bool validate = flags.contains(QLatin1String("--validate"));
    // Today's date is handed to CheckProj; its lines are what CollectDetails groups by keyword.
    const ProjectCheck check = CheckProj(file, QString(), QDate::currentDate());
    QJsonArray keywords;
    for (const DetailKeyword &entry : CollectDetails(check.lines)) {
        // A value is checked only with --validate and only for keywords CanValidate accepts. All
        // other values carry an empty "check".
        const bool checked = validate && CanValidate(entry.keyword);
        QJsonArray groups;
        // A keyword without groups gets no heading in plain output, but it still appears in JSON
        // with an empty groups array.
        if (!context.json && !entry.groups.isEmpty())
            context.out << entry.keyword << "\n";
        for (const DetailGroup &group : entry.groups) {
            QJsonArray values;
            if (!context.json)
                context.out << "  " << group.shown
                            << (group.buildType.isEmpty() ? QString() : QStringLiteral("  (") + group.buildType + ')')
                            << "\n";
            for (const QString &value : group.values) {
                // ValidateValue also gets the project path CheckProj found, for the value to be
                // checked against.
                const QString mark = checked ? ValidateValue(entry.keyword, value, check.projPath) : QString();
                values.append(QJsonObject{{QStringLiteral("value"), value}, {QStringLiteral("check"), mark}});
                if (!context.json)
                    context.out << "    " << (mark.isEmpty() ? QString() : mark.leftJustified(6)) << value << "\n";
            }
            groups.append(QJsonObject{{QStringLiteral("condition"), group.item},
                                      {QStringLiteral("shown"), group.shown},
                                      {QStringLiteral("buildType"), group.buildType},
                                      {QStringLiteral("values"), values}});
        }
        keywords.append(QJsonObject{{QStringLiteral("keyword"), entry.keyword}, {QStringLiteral("groups"), groups}});
    }
    if (context.json)
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("keywords"), keywords}}).toJson(QJsonDocument::Compact)
                    << "\n";
    context.out.flush();
    return ExitOk;
}

// Accepts .dpr or .dproj and writes the unit at SettingsUnitBaseName plus ".pas". A failed write
// is told with the unit's path and WriteSettingsUnit's error text, and ends with ExitFileError.
int runExportSettingsCommand(CommandContext &context)
{
    QString project;
    QStringList flags;
    if (const int code = readArguments(context, {}, project, flags); code != ExitOk)
        return code;
    const QString file = existingProject(context, project, {".dpr", ".dproj"});
    if (file.isEmpty())
        return ExitFileError;
    const ProjectCheck check = CheckProj(file, QString(), QDate::currentDate());
    const QString base = SettingsUnitBaseName(file);
    const QString unit = base + QStringLiteral(".pas");
    QString error;
    // The export text gets the base name without its folder, while the file is written at the full
    // base path.
    if (!WriteSettingsUnit(unit, ExportSettingsText(check.lines, ExtractFileName(base)), &error)) {
        reportError(context, unit, error);
        return ExitFileError;
    }
    if (context.json)
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("file"), unit}}).toJson(QJsonDocument::Compact)
                    << "\n";
    else
        context.out << unit << "\n";
    context.out.flush();
    return ExitOk;
}
