/*
 * Checks what `quarn open --dry-run` would start for a project: program, arguments, working folder
 * and Wine prefix. It also checks the errors and usage messages for what it cannot open. The
 * fixture builds a temporary home: settings naming Delphi 11 by a Windows path, a prefix holding
 * bds.exe and user.reg, a native Lazarus, and executables on PATH. The environment lives in
 * members, so it holds for a whole test. Each run first rewrites the settings with its
 * EditorCommand, then compares the JSON output with an object built by launch, or compares the
 * exact text.
 */
#include "tests/ScopedEnv.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

// Sample projects in per-generation folders such as alexandria, lazarus2 and seattle.
const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations");

// A user's folder with the program's settings file, a Wine prefix holding Delphi 11 (named in the
// settings by its Windows path), a native Lazarus, and PATH with stand-ins for wine, xdg-open and an
// editor. No window system: no IDE runs.
class OpenCommandTest : public ::testing::Test
{
protected:
    // Only the PATH programs and Lazarus get the execute bit; bds.exe just holds "MZ". Both
    // project folders have a blank in their name, one inside the prefix's drive C and one outside
    // the prefix.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char *program : {"bin/wine", "bin/xdg-open", "bin/kate", "lazarus/lazarus"})
            make(home.filePath(program), "#!/bin/sh\n", true);
        make(bds, "MZ");
        make(prefix + "/user.reg", "WINE REGISTRY Version 2\n");
        for (const QString &folder : {inPrefix, withBlanks}) {
            QDir().mkpath(folder);
            for (const char *name : {"Weather.dproj", "Weather.dpr"})
                QFile::copy(Generations + "/alexandria/" + name, folder + "/" + name);
        }
        writeSettings(QString());
    }

    // A failing ASSERT here returns from make only, not from the test.
    static void make(const QString &path, const QByteArray &bytes, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    // C:\Studio\bin\bds.exe resolves inside the prefix to the bds member. An empty editorCommand
    // writes "EditorCommand=" with no value.
    void writeSettings(const QString &editorCommand)
    {
        make(home.filePath(".config/orvane/QuarnPlugIn/quarn-manager.INI"),
             QStringLiteral("[Delphi]\r\nDelphi 11 Alexandria=C:\\Studio\\bin\\bds.exe\r\n"
                            "[Lazarus]\r\nLazarus 2.2.6=%1\r\n[Optionen]\r\nEditorCommand=%2\r\n")
                 .arg(lazarus, editorCommand)
                 .toUtf8());
    }

    // "wine" is true exactly when a prefix is given; without one, "prefix" is null.
    static QJsonObject launch(const QString &program, const QStringList &arguments, const QString &folder,
                              const QString &prefix, const QString &via)
    {
        return {{"program", program},
                {"arguments", QJsonArray::fromStringList(arguments)},
                {"folder", folder},
                {"wine", !prefix.isEmpty()},
                {"prefix", prefix.isEmpty() ? QJsonValue() : QJsonValue(prefix)},
                {"via", via}};
    }

    // Members initialise in declaration order: home must come first because root reads its path,
    // and the ScopedEnv members use the strings above them.
    QTemporaryDir home;
    const QString root = home.path();
    const QString prefix = root + "/prefix";
    const QString bds = prefix + "/drive_c/Studio/bin/bds.exe";
    const QString lazarus = root + "/lazarus/lazarus";
    const QString wine = root + "/bin/wine";
    const QString inPrefix = prefix + "/drive_c/Proj Dir";
    const QString withBlanks = root + "/My Projects";
    const ScopedEnv homeEnv{"HOME", root.toLocal8Bit()};
    const ScopedEnv config{"XDG_CONFIG_HOME", (root + "/.config").toLocal8Bit()};
    const ScopedEnv winePrefix{"WINEPREFIX", prefix.toLocal8Bit()};
    const ScopedEnv path{"PATH", (root + "/bin").toLocal8Bit()};
    const ScopedEnv display{"DISPLAY", QByteArray()};
};

} // namespace

TEST_F(OpenCommandTest, TellsTheStartADoubleClickMakes)
{
    // A path outside the prefix reaches bds as Z: plus the Unix path with backslashes, e.g. /t/My
    // Projects/Weather.dproj becomes Z:\t\My Projects\Weather.dproj. A path under drive_c becomes
    // C:\Proj Dir\Weather.dproj instead.
    const QString zBlanks = "Z:" + QString(withBlanks).replace('/', '\\') + R"(\Weather.dproj)";
    const QString photos = Generations + "/lazarus2/photos.lpr";
    const QString seattle = Generations + "/seattle/Billing.dproj";
    const struct {
        const char *what;
        QStringList args;
        QString editorCommand;
        QJsonObject answer;
    } cases[] = {
        {"the project's Delphi through wine, on drive C:",
         {inPrefix + "/Weather.dproj"},
         {},
         launch(wine, {bds, R"(C:\Proj Dir\Weather.dproj)"}, inPrefix, prefix, "ide")},
        {"the project's Delphi through wine, on drive Z:",
         {withBlanks + "/Weather.dproj"},
         {},
         launch(wine, {bds, zBlanks}, withBlanks, prefix, "ide")},
        {"a Lazarus project in the Lazarus of its LCL version",
         {photos},
         {},
         launch(lazarus, {photos}, Generations + "/lazarus2", {}, "lazarus")},
        {"--ide chooses a Delphi",
         {seattle, "--ide", "Delphi 11 Alexandria"},
         {},
         launch(wine, {bds, "Z:" + QString(seattle).replace('/', '\\')}, Generations + "/seattle", prefix, "ide")},
        {"--ide chooses Lazarus",
         {"--ide=Lazarus 2.2.6", withBlanks + "/Weather.dproj"},
         {},
         launch(lazarus, {withBlanks + "/Weather.dproj"}, withBlanks, {}, "lazarus")},
        {"--editor with EditorCommand as written",
         {withBlanks + "/Weather.dproj", "--editor", "--line", "12"},
         "kate --line %l \"%f\"",
         launch("kate", {"--line", "12", withBlanks + "/Weather.dproj"}, withBlanks, {}, "editor")},
        {"--editor without EditorCommand: the desktop",
         {"--editor", withBlanks + "/Weather.dproj"},
         {},
         launch(root + "/bin/xdg-open", {withBlanks + "/Weather.dproj"}, {}, {}, "desktop")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.editorCommand);
        const QuarnRun run = quarn(QStringList{"--json", "open", "--dry-run"} + c.args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QByteArray());
        // The JSON answer must be a single line.
        EXPECT_EQ(run.out.count('\n'), 1);
        EXPECT_EQ(QJsonDocument::fromJson(run.out).object(), c.answer) << run.out.constData();
    }
}

TEST_F(OpenCommandTest, ReadableWithoutJson)
{
    const QuarnRun run = quarn({"open", "--dry-run", withBlanks + "/Weather.dproj"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    const QString zPath = "Z:" + QString(withBlanks).replace('/', '\\') + R"(\Weather.dproj)";
    // Only the argument with blanks is single-quoted; the second line gives the folder and
    // WINEPREFIX.
    EXPECT_EQ(QString::fromUtf8(run.out), "would start (ide): " + wine + " " + bds + " '" + zPath + "'\n  in " +
                                              withBlanks + ", WINEPREFIX=" + prefix + "\n");
}

// Each case must exit 2 with nothing on stdout. The JSON error goes to stderr as {error, file};
// the text form prints "quarn: open: FILE: TEXT".
TEST_F(OpenCommandTest, WhatCannotBeOpenedEndsWithExitCode2)
{
    const QString seattle = Generations + "/seattle/Billing.dproj";
    const QString gone = root + "/Gone.dproj";
    const QString weather = withBlanks + "/Weather.dproj";
    const struct {
        const char *what;
        QStringList args;
        QByteArray path; // PATH for the run
        QString editorCommand;
        QString file, text;
    } cases[] = {
        {"an IDE that is not installed",
         {seattle},
         {},
         {},
         seattle,
         "Could not find the needed IDE. Select one by yourself."},
        {"a missing file", {gone}, {}, {}, gone, "No entry or file not found."},
        {"a folder", {withBlanks}, {}, {}, withBlanks, "No entry or file not found."},
        {"an IDE named that is not installed",
         {weather, "--ide", "Delphi 7"},
         {},
         {},
         weather,
         "no IDE named 'Delphi 7' on this machine (see quarn ides)"},
        {"no wine", {weather}, "/nowhere", {}, weather, bds + " is a Windows program, but Wine is not installed."},
        {"a missing editor",
         {weather, "--editor"},
         {},
         "vedit %f",
         weather,
         "The editor vedit of the setting EditorCommand was not found."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.editorCommand);
        // An empty path field keeps the fixture's bin folder.
        const ScopedEnv runPath("PATH", c.path.isEmpty() ? (root + "/bin").toLocal8Bit() : c.path);
        const QuarnRun json = quarn(QStringList{"--json", "open", "--dry-run"} + c.args);
        EXPECT_EQ(json.exitCode, 2);
        EXPECT_EQ(json.out, QByteArray());
        EXPECT_EQ(QJsonDocument::fromJson(json.err).object(), (QJsonObject{{"error", c.text}, {"file", c.file}}))
            << json.err.constData();

        const QuarnRun text = quarn(QStringList{"open", "--dry-run"} + c.args);
        EXPECT_EQ(text.exitCode, 2);
        EXPECT_EQ(QString::fromUtf8(text.err), "quarn: open: " + c.file + ": " + c.text + "\n");
    }
}

// Usage faults exit 1 with nothing on stdout. stderr gives an optional problem line, then always
// the usage line; with no file, only the usage line.
TEST_F(OpenCommandTest, WrongUsageEndsWithExitCode1)
{
    const QString weather = withBlanks + "/Weather.dproj";
    const struct {
        QStringList args;
        QString problem; // empty: the usage alone
    } cases[] = {
        {{}, {}},
        {{"--dry-run"}, {}},
        {{weather, weather}, "one FILE only"},
        {{weather, "--line", "3"}, "--line goes with --editor"},
        {{weather, "--editor", "--line", "x"}, "--line needs a line number"},
        {{weather, "--editor", "--line"}, "--line needs a line number"},
        {{weather, "--ide"}, "--ide without a NAME"},
        {{weather, "--editor", "--ide", "Delphi 11 Alexandria"}, "--ide and --editor exclude each other"},
        {{weather, "--force"}, "unknown option --force"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QuarnRun run = quarn(QStringList{"open"} + c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QByteArray());
        const QString expected = (c.problem.isEmpty() ? QString() : "quarn: open: " + c.problem + "\n") +
                                 "usage: quarn [--json] open FILE [--ide NAME] [--editor] [--line N] [--dry-run]\n";
        EXPECT_EQ(QString::fromUtf8(run.err), expected);
    }
}
