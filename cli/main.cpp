// quarn: the command-line companion of Quarn Manager. It reads the same files as the program.
#include "cli/Commands.h"
#include "cli/Report.h"
#include "cli/Usage.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace
{

// A first word of the command line, matched exactly and case-sensitively, and the function that
// runs that command with its context and returns its exit code.
struct Command {
    const char *name;
    int (*run)(CommandContext &);
};

const Command commands[] = {
    {"catalogue", runCatalogueCommand},
    {"version-name", runVersionNameCommand},
    {"analyse", runAnalyseCommand},
    {"ides", runIdesCommand},
    {"ide", runIdeCommand},
    {"ide-tools", runIdeToolsCommand},
    {"open", runOpenCommand},
    {"windows", runWindowsCommand},
    {"search", runSearchCommand},
    {"form-to-text", runFormToTextCommand},
    {"files", runFilesCommand},
    {"details", runDetailsCommand},
    {"export-settings", runExportSettingsCommand},
    {"thumbnails", runThumbnailsCommand},
    {"about", runAboutCommand},
    {"help-page", runHelpPageCommand},
    {"hand-over", runHandOverCommand},
};

bool isHelp(const QString &arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

// "--help" among a command's words, before a "--" that ends its options.
bool asksForHelp(const QStringList &args)
{
    // Words after "--" belong to the command, so "quarn search -- --help" runs the search with
    // "--help" as an argument instead of printing help.
    for (const QString &arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (isHelp(arg))
            return true;
    }
    return false;
}

// Help and version texts are successful answers, so they go to standard output and exit with
// ExitOk, unlike wrong usage, which goes to the error stream.
int printAnswer(QTextStream &out, const QString &text)
{
    out << text;
    out.flush();
    return ExitOk;
}

// No command or an unknown one: the whole usage on the error stream.
int wrongUsage(CommandContext &context, const QString &problem)
{
    // In JSON mode the help text is not printed; usageError reports the problem instead.
    if (context.json)
        return usageError(context, problem);
    if (!problem.isEmpty())
        reportError(context, QString(), problem);
    context.err << programHelp();
    context.err.flush();
    return ExitUsage;
}

const Command *findCommand(const QString &name)
{
    for (const Command &c : commands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // Only `thumbnails --show` opens a window; every other command runs without a display.
    bool window = false;
    // The window test looks at the raw arguments because the application object has to exist
    // before Qt's argument list can be read.
    for (int i = 1; i < argc; ++i)
        window = window || QByteArray(argv[i]) == "--show";
    window = window && argc > 1 && QByteArray(argv[1]) == "thumbnails";
    // QApplication needs a display and QCoreApplication does not, so only "thumbnails ... --show"
    // creates the former.
    std::unique_ptr<QCoreApplication> application(window ? new QApplication(argc, argv)
                                                         : new QCoreApplication(argc, argv));
    QCoreApplication &app = *application;
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    // "--json" is removed wherever it stands, so "quarn catalogue --json show F" gives json true
    // and the arguments catalogue, show, F, and no command ever sees it.
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    CommandContext top{QString(), {}, json, out, err, QStringLiteral("quarn [--json] COMMAND ...")};
    if (args.isEmpty())
        return wrongUsage(top, QString());

    const QString name = args.takeFirst();
    // "quarn help search" prints the help of search; "quarn help a b" reports "no command 'a b'".
    if (isHelp(name) || name == QLatin1String("help")) {
        if (args.isEmpty())
            return printAnswer(out, programHelp());
        if (args.size() == 1 && findCommand(args.first()))
            return printAnswer(out, commandHelp(args.first()));
        return wrongUsage(top, QStringLiteral("no command '%1'").arg(args.join(QLatin1Char(' '))));
    }
    if (name == QLatin1String("--version"))
        return printAnswer(out, versionText());

    const Command *command = findCommand(name);
    if (!command)
        return wrongUsage(top, (name.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option '%1'")
                                                                  : QStringLiteral("unknown command '%1'"))
                                   .arg(name));
    // Checked before running, so a command never has to handle "--help" itself.
    if (asksForHelp(args))
        return printAnswer(out, commandHelp(name));
    CommandContext context{name, args, json, out, err, commandUsage(name)};
    const int code = command->run(context);
    // Both streams are flushed before main hands back the command's exit code.
    out.flush();
    err.flush();
    return code;
}
