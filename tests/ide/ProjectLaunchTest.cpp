/*
 * ProjectLauncher is exercised against a fixture environment whose start hook records each
 * ProgramLaunch and answers with startResult instead of starting anything, and whose window source
 * hands back the fixture's windows list. A test sets the companion programs present, the windows,
 * the language flag and the editor settings. It then builds a launcher and compares the outcome's
 * launch, its message and the recorded starts with what it expects. Paths in the prefix's drive_c
 * reach Windows programs as C: paths and others as Z: paths; messages are compared in German
 * unless fetched through inLanguage(true, …).
 */
#include "ide/ProjectLaunch.h"
#include "tests/EnglishTexts.h"
#include "tests/ide/LaunchPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace
{

// A machine of files in a temporary folder: a Wine prefix with a Delphi in it, a native Lazarus and
// one under Wine, the program folder for the companion programs. Starts are recorded, not made.
class ProjectLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        environment.programFolder = tools + "/";
        environment.winePrefix = prefix;
        environment.wineProgram = QStringLiteral("/usr/bin/wine");
        environment.desktopOpener = QStringLiteral("/usr/bin/xdg-open");
        // The lambda reads windows when it is called, so a test may change the list after SetUp,
        // even from inside a case's call.
        environment.windows = [this] { return windows; };
        // Every launch is recorded before the answer is given, so a refused start still shows up
        // once in started.
        environment.start = [this](const ProgramLaunch &launch) {
            started.append(launch);
            return startResult;
        };
        ASSERT_TRUE(QDir().mkpath(tools));
    }

    // Makes the folders and writes bytes to path, returning path so that members can be
    // initialised from it. "MZ" at the start marks a Windows program, and a shell script with the
    // owner execute bit marks a native one; a file that cannot be opened is left unwritten.
    static QString make(const QString &path, const QByteArray &bytes, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    // Only these companion programs lie in the program folder.
    void useCompanions(const QStringList &names)
    {
        // Emptying the folder first keeps a companion from a previous case from lingering.
        QDir(tools).removeRecursively();
        QDir().mkpath(tools);
        for (const QString &name : names)
            make(tools + "/" + name, "MZ");
    }

    // A visible, large, non-transient bds.exe window that the IDE rule accepts. Only the title
    // varies, and it is what the search for a running IDE reads.
    static TopLevelWindow ideWindow(const QString &title)
    {
        TopLevelWindow window;
        window.handle = 7;
        window.title = title;
        window.instanceName = window.className = QStringLiteral("bds.exe");
        window.visible = true;
        window.width = 1280;
        window.height = 800;
        return window;
    }

    // A path outside the prefix as Wine shows it.
    QString onZ(const QString &rest) const { return "Z:" + QString(root).replace('/', '\\') + rest; }

    // Members are initialised in declaration order, so dir has to come first: root reads its path,
    // and the paths after it build on root and prefix. The files are made while the fixture is
    // constructed, before SetUp runs.
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString prefix = root + "/prefix";
    const QString tools = root + "/Quarn Manager";
    const QString bds = make(prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/22.0/bin/bds.exe", "MZ");
    const QString lazarus = make(root + "/lazarus/lazarus", "#!/bin/sh\n", true);
    const QString lazarusExe = make(prefix + "/drive_c/lazarus/lazarus.exe", "MZ");
    // inPrefix lies in drive_c and is expected as C:\Proj Dir\App.dproj; onHost lies outside the
    // prefix and is expected on Z:.
    const QString inPrefix = prefix + "/drive_c/Proj Dir/App.dproj";
    const QString onHost = root + "/Host Proj/App.dproj";

    LaunchEnvironment environment;
    QList<TopLevelWindow> windows;
    QList<ProgramLaunch> started;
    bool startResult = true;
};

} // namespace

// For each kind of start, exactly one launch is recorded, it equals the outcome's launch, and no
// message comes back. Windows programs go through wine with the prefix, and native ones run
// directly with no prefix.
TEST_F(ProjectLaunchTest, EveryStartHasItsExactArguments)
{
    const QString projectFolder = prefix + "/drive_c/Proj Dir";
    const QString wine = environment.wineProgram;
    const QString oddProject = root + "/-x #1/$a;b \"c\" Grüße.lpi";
    const QString windowsExe = make(projectFolder + "/Win32/Debug/App.exe", "MZ");
    const QString nativeProgram = make(root + "/Host Proj/app", "#!/bin/sh\n", true);
    // tool has no .exe ending, so only its first bytes, "MZ", mark it as a Windows program.
    const QString mzProgram = make(root + "/bin/tool", "MZ\x90");
    // The macro is "Open_", the macro IDE name and "_Project", plus "_EN" for an English IDE:
    // "Delphi 11 Alexandria" gives Open_Delphi_11_Project_EN, and Seattle's trailing blank gives
    // Open_Delphi_10__Project. A running Delphi 12 does not match a Delphi 11 start, so a new IDE
    // starts. Units and lines reach the editor as "OpenUnit:" and "GotoLine:" arguments, and
    // opening a single file sets no working folder.
    const struct {
        const char *what;
        std::function<LaunchOutcome(ProjectLauncher &)> call;
        QStringList companions;
        QList<TopLevelWindow> windows;
        bool englishIde;
        // Written in the order program, arguments, folder, wine flag, prefix, via.
        ProgramLaunch expected;
    } cases[] = {
        {"IDE under Wine, project on drive C:",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, inPrefix); },
         {"Wispel.exe"},
         {},
         false,
         {wine, {bds, R"(C:\Proj Dir\App.dproj)"}, projectFolder, true, prefix, "ide"}},
        {"IDE under Wine, project outside the prefix",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, onHost); },
         {},
         {},
         false,
         {wine, {bds, onZ(R"(\Host Proj\App.dproj)")}, root + "/Host Proj", true, prefix, "ide"}},
        {"another IDE runs",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, inPrefix); },
         {"Wispel.exe"},
         {ideWindow("Other - Delphi 12 Athens - Main")},
         true,
         {wine, {bds, R"(C:\Proj Dir\App.dproj)"}, projectFolder, true, prefix, "ide"}},
        {"the running IDE is asked through the macro tool, in English",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, inPrefix); },
         {"Wispel.exe"},
         {ideWindow("Other - Delphi 11 Alexandria - Main")},
         true,
         {wine,
          {tools + "/Wispel.exe", "Open_Delphi_11_Project_EN", R"(C:\Proj Dir\App.dproj)"},
          projectFolder,
          true,
          prefix,
          "macro"}},
        {"Seattle's short name ends with a blank; the macro tool in capitals",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 10 Seattle", bds, onHost); },
         {"WISPEL.EXE"},
         {ideWindow("Other - Delphi 10 Seattle - Main")},
         false,
         {wine,
          {tools + "/WISPEL.EXE", "Open_Delphi_10__Project", onZ(R"(\Host Proj\App.dproj)")},
          root + "/Host Proj",
          true,
          prefix,
          "macro"}},
        {"native Lazarus, the project with blanks is one argument",
         [&](ProjectLauncher &l) { return l.launchLazarus(lazarus, root + "/My Projects/Note Pad.lpi"); },
         {},
         {},
         false,
         {lazarus, {root + "/My Projects/Note Pad.lpi"}, root + "/My Projects", false, {}, "lazarus"}},
        {"native Lazarus, a project named with quotes, #, $, ; and a leading -",
         [&](ProjectLauncher &l) { return l.launchLazarus(lazarus, oddProject); },
         {},
         {},
         false,
         {lazarus, {oddProject}, root + "/-x #1", false, {}, "lazarus"}},
        {"Lazarus under Wine",
         [&](ProjectLauncher &l) { return l.launchLazarus(lazarusExe, onHost); },
         {},
         {},
         false,
         {wine, {lazarusExe, onZ(R"(\Host Proj\App.dproj)")}, root + "/Host Proj", true, prefix, "lazarus"}},
        {"the companion editor with the project",
         [&](ProjectLauncher &l) { return l.openProjectInEditor(inPrefix); },
         {"QuarnE.exe"},
         {},
         false,
         {wine, {tools + "/QuarnE.exe", R"(C:\Proj Dir\App.dproj)"}, projectFolder, true, prefix, "editor"}},
        {"the companion editor with the project, a unit and a line",
         [&](ProjectLauncher &l) { return l.openProjectInEditor(inPrefix, "Main Form.pas", "42"); },
         {"QuarnE.exe"},
         {},
         false,
         {wine,
          {tools + "/QuarnE.exe", R"(C:\Proj Dir\App.dproj)", "OpenUnit:Main Form.pas", "GotoLine:42"},
          projectFolder,
          true,
          prefix,
          "editor"}},
        {"one file in the editor: quarne.exe, one argument, no working folder",
         [&](ProjectLauncher &l) { return l.openFileInEditor(projectFolder + "/Main Form.pas"); },
         {"quarne.exe"},
         {},
         false,
         {wine, {tools + "/quarne.exe", R"(C:\Proj Dir\Main Form.pas)"}, {}, true, prefix, "editor"}},
        {"a file at a line: QuarnE.exe",
         [&](ProjectLauncher &l) { return l.openFileInEditor(root + "/Host Proj/Main.pas", "7"); },
         {"QuarnE.exe"},
         {},
         false,
         {wine, {tools + "/QuarnE.exe", onZ(R"(\Host Proj\Main.pas)"), "GotoLine:7"}, {}, true, prefix, "editor"}},
        {"the companion editor found whatever its letter case",
         [&](ProjectLauncher &l) { return l.openFileInEditor(root + "/Host Proj/Main.pas"); },
         {"QUARNE.EXE"},
         {},
         false,
         {wine, {tools + "/QUARNE.EXE", onZ(R"(\Host Proj\Main.pas)")}, {}, true, prefix, "editor"}},
        {"the compiled Windows program in its folder",
         [&](ProjectLauncher &l) { return l.runProgram(windowsExe); },
         {},
         {},
         false,
         {wine, {windowsExe}, projectFolder + "/Win32/Debug", true, prefix, "program"}},
        {"the compiled native program in its folder",
         [&](ProjectLauncher &l) { return l.runProgram(nativeProgram); },
         {},
         {},
         false,
         {nativeProgram, {}, root + "/Host Proj", false, {}, "program"}},
        {"a Windows program known by its first bytes",
         [&](ProjectLauncher &l) { return l.runProgram(mzProgram); },
         {},
         {},
         false,
         {wine, {mzProgram}, root + "/bin", true, prefix, "program"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Companion names are found in any letter case, as the Wispel.exe, WISPEL.EXE, QuarnE.exe,
        // quarne.exe and QUARNE.EXE cases show.
        useCompanions(c.companions);
        // The settings are in place before the launcher is built, and the window source reads
        // windows at call time.
        windows = c.windows;
        environment.englishIde = c.englishIde;
        started.clear();
        ProjectLauncher launcher(environment);
        const LaunchOutcome outcome = c.call(launcher);
        EXPECT_TRUE(outcome.started);
        EXPECT_EQ(outcome.message, QString());
        EXPECT_EQ(outcome.launch, c.expected);
        // A single recorded start shows that asking the running IDE through the macro tool does
        // not also start another IDE.
        EXPECT_EQ(started, QList<ProgramLaunch>{c.expected});
    }
}

// A Delphi 11 window is running but Wispel.exe is absent, so the launcher starts a new IDE and
// says why, naming the missing path.
TEST_F(ProjectLaunchTest, WithoutTheMacroToolTheIdeStartsAndTheUserIsTold)
{
    windows = {ideWindow("App - Delphi 11 Alexandria")};
    useCompanions({"QuarnE.exe"});
    const QString missing = tools + "/Wispel.exe";

    const LaunchOutcome outcome = ProjectLauncher(environment).launchInIde("Delphi 11 Alexandria", bds, inPrefix);
    EXPECT_TRUE(outcome.started);
    const ProgramLaunch ide{
        environment.wineProgram, {bds, R"(C:\Proj Dir\App.dproj)"}, prefix + "/drive_c/Proj Dir", true, prefix, "ide"};
    EXPECT_EQ(started, QList<ProgramLaunch>{ide});
    EXPECT_EQ(outcome.message, QStringLiteral("Die laufende IDE konnte nicht gebeten werden, das Projekt zu öffnen, "
                                              "denn %1 fehlt. Es wird in einer weiteren IDE geöffnet.")
                                   .arg(missing));
    // The same start asked for again under inLanguage(true, …) yields the message in English.
    const QString english = inLanguage(
        true, [&] { return ProjectLauncher(environment).launchInIde("Delphi 11 Alexandria", bds, inPrefix).message; });
    EXPECT_EQ(english, QStringLiteral("The running IDE could not be asked to open the project, because %1 is "
                                      "missing. It is opened in another IDE.")
                           .arg(missing));

    // Without an executable there is nothing to fall back to.
    started.clear();
    // With an empty executable only the first sentence remains, since nothing was started to open
    // the project in.
    const LaunchOutcome nothing = ProjectLauncher(environment).launchInIde("Delphi 11 Alexandria", {}, inPrefix);
    EXPECT_FALSE(nothing.started);
    EXPECT_EQ(nothing.message,
              QStringLiteral("Die laufende IDE konnte nicht gebeten werden, das Projekt zu öffnen, denn %1 fehlt.")
                  .arg(missing));
    EXPECT_TRUE(started.isEmpty());
}

// Even with both companions present, an empty executable path gives no start and no message, for
// the IDE, Lazarus and a program alike.
TEST_F(ProjectLaunchTest, AnEmptyExecutableStartsNothingAndSaysNothing)
{
    useCompanions({"Wispel.exe", "QuarnE.exe"});
    const struct {
        const char *what;
        std::function<LaunchOutcome(ProjectLauncher &)> call;
    } cases[] = {
        {"IDE", [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", {}, inPrefix); }},
        {"Lazarus", [&](ProjectLauncher &l) { return l.launchLazarus({}, inPrefix); }},
        {"program", [&](ProjectLauncher &l) { return l.runProgram({}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProjectLauncher launcher(environment);
        const LaunchOutcome outcome = c.call(launcher);
        EXPECT_FALSE(outcome.started);
        EXPECT_EQ(outcome.message, QString());
        EXPECT_TRUE(started.isEmpty());
    }
}

// A missing file is named as not found. When wineProgram is empty, whichever Windows program is
// needed, whether the IDE, the companion editor or the macro tool, is named as lacking Wine, and
// no start is recorded.
TEST_F(ProjectLaunchTest, WhatCannotStartIsNamed)
{
    const QString goneIde = root + "/gone/bds.exe";
    const QString goneLazarus = root + "/gone/lazarus";
    const QString goneProgram = root + "/Host Proj/Win32/App.exe";
    const QString notFound = QStringLiteral("Das Programm %1 wurde nicht gefunden.");
    const QString noWine = QStringLiteral("%1 ist ein Windows-Programm, aber Wine ist nicht installiert.");
    const struct {
        const char *what;
        std::function<LaunchOutcome(ProjectLauncher &)> call;
        bool wineInstalled;
        QString message;
    } cases[] = {
        {"missing IDE", [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", goneIde, onHost); },
         true, notFound.arg(goneIde)},
        {"missing Lazarus", [&](ProjectLauncher &l) { return l.launchLazarus(goneLazarus, onHost); }, true,
         notFound.arg(goneLazarus)},
        {"missing program", [&](ProjectLauncher &l) { return l.runProgram(goneProgram); }, true,
         notFound.arg(goneProgram)},
        {"IDE without Wine", [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, onHost); },
         false, noWine.arg(bds)},
        {"companion editor without Wine", [&](ProjectLauncher &l) { return l.openProjectInEditor(onHost); }, false,
         noWine.arg(tools + "/QuarnE.exe")},
        {"macro tool without Wine",
         [&](ProjectLauncher &l) {
             // Setting the running IDE inside the call makes only this last case take the macro
             // tool's path; the list stays set afterwards, but no case follows.
             windows = {ideWindow("App - Delphi 11 Alexandria")};
             return l.launchInIde("Delphi 11 Alexandria", bds, onHost);
         },
         false, noWine.arg(tools + "/Wispel.exe")},
    };
    // The two cases naming QuarnE.exe and Wispel.exe rely on both companions being in place.
    useCompanions({"Wispel.exe", "QuarnE.exe"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The environment is shared across cases, so each case sets wineProgram again, clearing it
        // where Wine is absent.
        environment.wineProgram = c.wineInstalled ? QStringLiteral("/usr/bin/wine") : QString();
        ProjectLauncher launcher(environment);
        const LaunchOutcome outcome = c.call(launcher);
        EXPECT_FALSE(outcome.started);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_TRUE(started.isEmpty());
    }
}

// The hook answers false: the outcome is not started and names the program, yet the attempt is
// still recorded once.
TEST_F(ProjectLaunchTest, AStartTheSystemRefusesIsReported)
{
    startResult = false;
    const LaunchOutcome outcome = ProjectLauncher(environment).launchLazarus(lazarus, onHost);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.message, QStringLiteral("%1 konnte nicht gestartet werden.").arg(lazarus));
    EXPECT_EQ(started.size(), 1);
}

// Without a start hook nothing is run, yet the outcome reports started and carries the launch that
// would have been made.
TEST_F(ProjectLaunchTest, ADryRunTellsTheStartWithoutMakingIt)
{
    environment.start = nullptr;
    const LaunchOutcome outcome = ProjectLauncher(environment).launchInIde("Delphi 11 Alexandria", bds, inPrefix);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.launch, (ProgramLaunch{environment.wineProgram,
                                             {bds, R"(C:\Proj Dir\App.dproj)"},
                                             prefix + "/drive_c/Proj Dir",
                                             true,
                                             prefix,
                                             "ide"}));
}

// Without the companion editor: the user's EditorCommand, as written, with the file and the line.
TEST_F(ProjectLaunchTest, TheEditorCommandGetsTheFileAndTheLine)
{
    // No companion editor lies in the program folder, so EditorCommand is used. Its first word is
    // looked up in searchPath in order; the first folder there is never made, and kate is found in
    // bin.
    const QString bin = root + "/bin";
    make(bin + "/kate", "#!/bin/sh\n", true);
    const QString ownEditor = make(root + "/My Editor/edit", "#!/bin/sh\n", true);
    environment.searchPath = {root + "/empty", bin};
    const QString file = root + "/Host Proj/Main Unit.pas";
    const QString project = onHost;
    // %f becomes the file, or the project when the project is opened, and %l becomes the line,
    // with 1 when none is given. Double quotes group words and are removed, both are replaced
    // inside a word too, and without %f the file comes last. Only the project runs in its own
    // folder, and an editor that is not found is named by its first word.
    const struct {
        const char *what;
        QString command;
        bool project; // the project in the editor, else one file
        QString line;
        ProgramLaunch expected;
        QString message;
    } cases[] = {
        {"a file at a line",
         "kate --line %l %f",
         false,
         "12",
         {"kate", {"--line", "12", file}, {}, false, {}, "editor"},
         {}},
        {"no line is line 1",
         "kate --line %l %f",
         false,
         {},
         {"kate", {"--line", "1", file}, {}, false, {}, "editor"},
         {}},
        {"the project, in its folder",
         "kate %f",
         true,
         {},
         {"kate", {project}, root + "/Host Proj", false, {}, "editor"},
         {}},
        {"quoted words and %f inside a word",
         "\"" + ownEditor + "\" \"--title=My File\" %f:%l",
         false,
         "3",
         {ownEditor, {"--title=My File", file + ":3"}, {}, false, {}, "editor"},
         {}},
        {"without %f the file comes last", "kate -n", false, {}, {"kate", {"-n", file}, {}, false, {}, "editor"}, {}},
        {"a missing editor is named",
         "vedit %f",
         false,
         {},
         {},
         "Der Editor vedit aus der Einstellung EditorCommand wurde nicht gefunden."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        environment.editorCommand = c.command;
        started.clear();
        ProjectLauncher launcher(environment);
        const LaunchOutcome outcome =
            c.project ? launcher.openProjectInEditor(project, {}, c.line) : launcher.openFileInEditor(file, c.line);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.started, c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_EQ(outcome.launch, c.expected);
            EXPECT_EQ(started, QList<ProgramLaunch>{c.expected});
        } else {
            EXPECT_TRUE(started.isEmpty());
        }
    }
}

TEST_F(ProjectLaunchTest, WithoutAnyEditorTheDesktopOpensTheFile)
{
    const QString file = root + "/Host Proj/Main.pas";
    const LaunchOutcome outcome = ProjectLauncher(environment).openFileInEditor(file, "9");
    EXPECT_TRUE(outcome.started);
    const ProgramLaunch desktop{environment.desktopOpener, {file}, {}, false, {}, "desktop"};
    EXPECT_EQ(started, QList<ProgramLaunch>{desktop});

    started.clear();
    environment.desktopOpener.clear();
    const LaunchOutcome none = ProjectLauncher(environment).openProjectInEditor(onHost);
    EXPECT_FALSE(none.started);
    EXPECT_EQ(none.message, QStringLiteral("Kein Editor gefunden: %1 fehlt, die Einstellung EditorCommand ist leer, "
                                           "und kein Programm öffnet Dateien für den Desktop.")
                                .arg(tools + "/QuarnE.exe"));
    EXPECT_TRUE(started.isEmpty());
}

// A relative project path is taken from the current folder, so the leading "-" ends up inside an
// absolute path rather than at the start of an argument; the working folder is the project's
// folder.
TEST_F(ProjectLaunchTest, ARelativePathIsMeantFromHere)
{
    const QString here = QDir::currentPath();
    const LaunchOutcome outcome = ProjectLauncher(environment).launchLazarus(lazarus, "sub/-App.lpi");
    EXPECT_EQ(outcome.launch.arguments, QStringList{here + "/sub/-App.lpi"});
    EXPECT_EQ(outcome.launch.folder, here + "/sub");
}

TEST_F(ProjectLaunchTest, AnotherEditorOpensTheUnitOfAProjectAtTheLine)
{
    const QString bin = root + "/bin";
    make(bin + "/kate", "#!/bin/sh\n", true);
    environment.searchPath = {bin};
    environment.editorCommand = "kate --line %l %f";
    useCompanions({});
    const QString unit = make(root + "/Host Proj/MAIN.PAS", "unit Main;");
    const struct {
        const char *what;
        QString unit;
        QString file;
    } cases[] = {
        {"the unit beside the project, found in any case", "Main.pas", unit},
        {"a unit that is not there: the project", "Other.pas", onHost},
        {"no unit: the project", {}, onHost},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        started.clear();
        ProjectLauncher(environment).openProjectInEditor(onHost, c.unit, "42");
        ASSERT_EQ(started.size(), 1);
        EXPECT_EQ(started[0].arguments, QStringList({"--line", "42", c.file}));
    }
}
