// quarn open FILE [--ide NAME] [--editor] [--line N] [--dry-run]
// Opens a project file as a double-click in the catalogue does: in the IDE its recognition names
// (RecognizeProject), found by IDE discovery; through the macro tool when that IDE already runs;
// a Lazarus project in the Lazarus IDE of its LCL version. `--ide` names the IDE instead,
// `--editor` opens the project in the companion editor (at `--line`). `--dry-run` only tells.
#include "cli/Commands.h"
#include "cli/OptionValue.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "ide/IdeChoice.h"
#include "ide/IdeDiscovery.h"
#include "ide/ProjectLaunch.h"
#include "projects/ProjectRecognition.h"
#include "settings/DataUnit.h"
#include "settings/Language.h"
#include "settings/SettingsKeys.h"
#include "shared/ToolsUnit.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace
{

struct Request {
    QString file;
    QString ide;  // empty: the one the project names
    QString line; // only with `editor`
    bool editor = false;
    bool dryRun = false;
};

// The request, or the usage problem in `problem`.
Request parse(const QStringList &args, QString &problem)
{
    Request request;
    QStringList files;
    bool hasLine = false;
    for (qsizetype i = 0; i < args.size() && problem.isEmpty(); ++i) {
        const QString &arg = args.at(i);
        QString missing; // the value of an option last on the line
        if (optionValue(args, i, QStringLiteral("--ide"), request.ide, missing)) {
            if (!missing.isEmpty() || request.ide.isEmpty())
                problem = QStringLiteral("--ide without a NAME");
        } else if (optionValue(args, i, QStringLiteral("--line"), request.line, missing)) {
            static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,8}$"));
            hasLine = true;
            if (!missing.isEmpty() || !number.match(request.line).hasMatch())
                problem = QStringLiteral("--line needs a line number");
        } else if (arg == QLatin1String("--editor")) {
            request.editor = true;
        } else if (arg == QLatin1String("--dry-run")) {
            request.dryRun = true;
        } else if (arg == QLatin1String("--")) {
            files << args.mid(i + 1);
            break;
        } else if (arg.startsWith(QLatin1String("--"))) {
            problem = QStringLiteral("unknown option ") + arg;
        } else {
            files << arg;
        }
    }
    if (!problem.isEmpty())
        return request;
    if (files.size() > 1)
        problem = QStringLiteral("one FILE only");
    else if (hasLine && !request.editor)
        problem = QStringLiteral("--line goes with --editor");
    else if (!request.ide.isEmpty() && request.editor)
        problem = QStringLiteral("--ide and --editor exclude each other");
    request.file = files.value(0);
    return request;
}

// What a double-click on the project would start.
LaunchOutcome open(ProjectLauncher &launcher, const Request &request, QString &noIde)
{
    if (request.editor)
        return launcher.openProjectInEditor(request.file, {}, request.line);
    const IdeDiscoverySources sources = hostIdeDiscoverySources();
    const QList<FoundIde> delphi = discoverDelphiIdes(sources);
    const QList<FoundIde> lazarus = discoverLazarusIdes(sources);
    if (!request.ide.isEmpty()) {
        if (const auto ide = ideNamed(delphi, request.ide))
            return launcher.launchInIde(ide->name, ide->executable, request.file);
        if (const auto ide = ideNamed(lazarus, request.ide))
            return launcher.launchLazarus(ide->executable, request.file);
        noIde = QStringLiteral("no IDE named '%1' on this machine (see quarn ides)").arg(request.ide);
        return {};
    }
    const ProjectRecognition found = RecognizeProject(request.file, QString());
    if (found.kind == ProjectKind::Lazarus || found.project.FrameWork == QLatin1String("LCL")) {
        if (const auto ide = lazarusIdeFor(lazarus, found.DVersion))
            return launcher.launchLazarus(ide->executable, request.file);
    } else if (const auto ide = ideNamed(delphi, found.DVersion)) {
        return launcher.launchInIde(ide->name, ide->executable, request.file);
    }
    noIde = noFittingIdeMessage();
    return {};
}

QString jsonText(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2)); // the value without the array's brackets
}

// One object on one line, the keys in this order.
void writeJson(QTextStream &out, const ProgramLaunch &launch)
{
    out << "{\"program\": " << jsonText(launch.program)
        << ", \"arguments\": " << jsonText(QJsonArray::fromStringList(launch.arguments))
        << ", \"folder\": " << jsonText(launch.folder) << ", \"wine\": " << (launch.wine ? "true" : "false")
        << ", \"prefix\": " << (launch.prefix.isEmpty() ? QStringLiteral("null") : jsonText(launch.prefix))
        << ", \"via\": " << jsonText(launch.via) << "}\n";
}

// A word as a shell would need it to read it back.
QString shellWord(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

void writeText(QTextStream &out, const ProgramLaunch &launch, bool dryRun)
{
    out << (dryRun ? "would start (" : "started (") << launch.via << "): " << shellWord(launch.program);
    for (const QString &argument : launch.arguments)
        out << ' ' << shellWord(argument);
    out << "\n  in " << (launch.folder.isEmpty() ? QStringLiteral("the current folder") : launch.folder);
    if (!launch.prefix.isEmpty())
        out << ", WINEPREFIX=" << launch.prefix;
    out << "\n";
}

} // namespace

int runOpenCommand(CommandContext &context)
{
    QString problem;
    const Request request = parse(context.args, problem);
    if (!problem.isEmpty() || request.file.isEmpty())
        return usageError(context, problem);

    useProgramFolders();
    startToolsUnit();
    startDataUnit();
    applyUiLanguage(QStringLiteral("EN")); // the launcher's messages, as the English program says them

    if (!QFileInfo(request.file).isFile()) {
        reportError(context, request.file, noEntryOrFileMessage());
        return ExitFileError;
    }
    LaunchEnvironment environment = DefaultLaunchEnvironment();
    environment.englishIde = readSetting(SettingsKeys::EnglishDelphiIDE); // the program reads it at start
    if (request.dryRun)
        environment.start = nullptr;
    ProjectLauncher launcher(environment);
    QString noIde;
    const LaunchOutcome outcome = open(launcher, request, noIde);
    if (!noIde.isEmpty()) {
        reportError(context, request.file, noIde);
        return ExitFileError;
    }
    if (!outcome.started) {
        reportError(context, request.file,
                    outcome.message.isEmpty() ? QStringLiteral("nothing to start") : outcome.message);
        return ExitFileError;
    }
    if (!outcome.message.isEmpty())
        reportWarning(context, request.file, outcome.message);
    if (context.json)
        writeJson(context.out, outcome.launch);
    else
        writeText(context.out, outcome.launch, request.dryRun);
    return ExitOk;
}
