// quarn: the command-line companion of Quarn Manager. It reads the same files as the program.
#include "cli/Commands.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

struct Command {
    const char *name;
    int (*run)(CommandContext &);
    const char *usage;
};

const Command commands[] = {
    {"catalogue", runCatalogueCommand, "catalogue show FILE | catalogue copy IN OUT"},
    {"version-name", runVersionNameCommand, "version-name VERSION"},
    {"analyse", runAnalyseCommand, "analyse [--dversion NAME] FILE..."},
    {"ides", runIdesCommand, "ides"},
};

int printUsage(QTextStream &err)
{
    err << "usage: quarn [--json] COMMAND ...\n";
    for (const Command &c : commands)
        err << "  quarn " << c.usage << "\n";
    err.flush();
    return ExitUsage;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (args.isEmpty())
        return printUsage(err);

    const QString name = args.takeFirst();
    for (const Command &c : commands) {
        if (name == QLatin1String(c.name)) {
            CommandContext context{args, json, out, err};
            const int code = c.run(context);
            out.flush();
            err.flush();
            return code;
        }
    }
    err << "quarn: unknown command '" << name << "'\n";
    return printUsage(err);
}
