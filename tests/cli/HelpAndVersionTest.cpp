// What both programs answer on their command line without doing any work: help and version on
// stdout with exit code 0, wrong usage on stderr with exit code 1.
#include "settings/ProgramValues.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// The two executables under test, built alongside the tests.
const QString Quarn = QStringLiteral(QUARN_CLI);
const QString Manager = QStringLiteral(QUARN_MANAGER_EXE);

// No DISPLAY, no QT_QPA_PLATFORM, no HOME: an answer given here needs no window system.
QProcessEnvironment bareEnvironment()
{
    // An otherwise empty environment; LC_ALL=C keeps the locale fixed for every run.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

QuarnRun run(const QString &program, const QStringList &args)
{
    return runProgram(program, args, bareEnvironment());
}

} // namespace

TEST(HelpAndVersion, AnswersOnTheRightStreamWithTheRightCode)
{
    // Both programs print their name, a space and this line.
    const QByteArray version = ProgramVersion.toUtf8() + "\n";
    const struct {
        QString program;
        QStringList args;
        int exitCode;
        QByteArray outHas; // empty: nothing on stdout
        QByteArray errHas; // empty: nothing on stderr
    } cases[] = {
        {Quarn, {"--help"}, 0, "usage: quarn [--json] COMMAND", ""},
        {Quarn, {"--json", "--help"}, 0, "\n  ides ", ""},
        {Quarn, {"--help"}, 0, "exit codes:", ""},
        {Quarn, {"catalogue", "--help"}, 0, "catalogue copy [--force] IN OUT", ""},
        {Quarn, {"analyse", "-h"}, 0, "usage: quarn [--json] analyse [--dversion NAME] FILE...\n", ""},
        {Quarn, {"--version"}, 0, "quarn " + version, ""},
        {Quarn, {}, 1, "", "usage: quarn [--json] COMMAND"},
        {Quarn, {"frobnicate"}, 1, "", "quarn: unknown command 'frobnicate'\nusage: quarn"},
        {Quarn, {"--frobnicate"}, 1, "", "quarn: unknown option '--frobnicate'\n"},
        {Quarn, {"help", "frobnicate"}, 1, "", "usage: quarn [--json] COMMAND"},
        {Quarn, {"catalogue", "show"}, 1, "", "usage: quarn [--json] catalogue show FILE\n"},
        {Manager, {"--help"}, 0, "usage: quarn-manager [Slave IDE-NAME WINDOW-HANDLE]\n", ""},
        {Manager, {"-h"}, 0, "  --version ", ""},
        {Manager, {"--version"}, 0, "quarn-manager " + version, ""},
    };
    for (const auto &c : cases) {
        // The trace names the program's file name and its arguments, so a failure shows which case
        // it was.
        SCOPED_TRACE((QFileInfo(c.program).fileName() + QLatin1Char(' ') + c.args.join(' ')).toStdString());
        const QuarnRun r = run(c.program, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.constData();
        // An empty expectation means that stream must stay empty, not merely lack some text.
        if (c.outHas.isEmpty())
            EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
        else
            EXPECT_TRUE(r.out.contains(c.outHas)) << r.out.constData();
        if (c.errHas.isEmpty())
            EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
        else
            EXPECT_TRUE(r.err.contains(c.errHas)) << r.err.constData();
    }
}

// Every way of asking gives the same text; wrong usage repeats the text asked for with --help.
TEST(HelpAndVersion, OneTextPerQuestion)
{
    const struct {
        QString program;
        QList<QStringList> sameAnswer;
    } cases[] = {
        {Quarn, {{"--help"}, {"-h"}, {"help"}, {"--json", "help"}}},
        {Quarn, {{"catalogue", "--help"}, {"help", "catalogue"}, {"catalogue", "show", "--help"}}},
        {Quarn, {{"ides", "--help"}, {"help", "ides"}}},
        {Quarn, {{"windows", "--help"}, {"help", "windows"}}},
        {Manager, {{"--help"}, {"-h"}, {"Slave", "Delphi 7", "--help"}}},
        {Manager, {{"--version"}, {"--version", "--help"}}},
    };
    for (const auto &c : cases) {
        // The first form's stdout is the reference and must not be empty; every form, the first
        // included, must match it exactly.
        const QByteArray first = run(c.program, c.sameAnswer.first()).out;
        EXPECT_FALSE(first.isEmpty());
        for (const QStringList &args : c.sameAnswer) {
            SCOPED_TRACE(args.join(' ').toStdString());
            EXPECT_EQ(run(c.program, args).out, first);
        }
    }

    const QByteArray help = run(Quarn, {"--help"}).out;
    // With no arguments the full help goes to stderr, and an unknown command ends with it after
    // the error line.
    EXPECT_EQ(run(Quarn, {}).err, help);
    EXPECT_TRUE(run(Quarn, {"frobnicate"}).err.endsWith(help));
    for (const QStringList &wrong : {QStringList{"catalogue"}, QStringList{"version-name"}, QStringList{"analyse"},
                                     QStringList{"ides", "extra"}, QStringList{"windows", "extra"}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        // For each wrong call, stderr starts with the usage text, that command's --help output
        // begins with the same text, and its first line, without the prefix, appears in the
        // general help.
        const QByteArray usage = run(Quarn, wrong).err;
        EXPECT_TRUE(usage.startsWith("usage: quarn [--json] ")) << usage.constData();
        EXPECT_TRUE(run(Quarn, {wrong.first(), "--help"}).out.startsWith(usage)) << usage.constData();
        // sizeof counts the terminating NUL, so mid skips the 21-character prefix plus the
        // following space. "usage: quarn [--json] ides" leaves "ides".
        EXPECT_TRUE(help.contains(usage.split('\n').first().mid(int(sizeof("usage: quarn [--json]")))));
    }
}

TEST(HelpAndVersion, WrongUsageWithJsonIsOneErrorObject)
{
    for (const QStringList &args : {QStringList{"--json"}, QStringList{"--json", "frobnicate"},
                                    QStringList{"--json", "catalogue", "show"}, QStringList{"analyse", "--json"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const QuarnRun r = run(Quarn, args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        // Exactly one line on stderr, checked before parsing, so the error is a single object and
        // not several.
        ASSERT_EQ(r.err.count('\n'), 1) << r.err.constData();
        const QJsonObject error = QJsonDocument::fromJson(r.err).object();
        EXPECT_TRUE(error.value("error").toString().contains("usage: quarn [--json] ")) << r.err.constData();
        // A usage error concerns no file, so "file" is null.
        EXPECT_TRUE(error.value("file").isNull());
    }
}
