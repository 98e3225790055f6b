/*
 * Tests the IDE tools and the targets restore. These cover escaping style paths for a macro
 * argument, finding style folders and tools beside an IDE, starting tools under Wine through
 * ProjectLauncher, and copying targets files between a Wine prefix and a backup folder.
 * ToolsPrefix builds a LaunchEnvironment whose start callback records each ProgramLaunch and
 * reports success, so the tests can compare exact argument vectors and count starts. A restore
 * goes through the copy tool with a job file when that tool is in the program folder, and
 * otherwise writes straight into the prefix.
 */
#include "ide/IdeTools.h"
#include "ide/TargetsRestore.h"
#include "tests/Printing.h"
#include "tests/ide/IdeManagerPrefix.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

// The folder inside a Wine prefix where the targets files live; target() appends a file name to
// it.
const QString TargetsFolder = QStringLiteral("drive_c/windows/Microsoft.NET/Framework/v2.0.50727/");

// An unreadable file gives the marker text rather than empty content, so a missing file never
// matches an expected empty result.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Whether this user is kept out of a folder without write permission (root is not).
bool permissionsHold(const QString &folder)
{
    // Tries to create a file in the folder and removes it again. The result is true only when the
    // write was refused, so the permission test is skipped for a user such as root, who can write
    // anyway.
    QFile probe(folder + QStringLiteral("/probe"));
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return !written;
}

// A Wine prefix and a program folder; starts recorded, never made.
struct ToolsPrefix {
    ToolsPrefix()
    {
        environment.programFolder = dir.path() + "/program";
        QDir().mkpath(environment.programFolder);
        environment.winePrefix = wine.prefix;
        environment.wineProgram = "/usr/bin/wine";
        // The callback captures this, so a ToolsPrefix must stay where it was built; a copy would
        // still record into the original.
        environment.start = [this](const ProgramLaunch &launch) {
            started << launch;
            return true;
        };
    }
    QString target(const QString &name) const { return wine.prefix + "/" + TargetsFolder + name; }
    // Companion programs are looked up directly in the program folder.
    QString companion(const QString &name) const { return environment.programFolder + "/" + name; }

    QTemporaryDir dir;
    IdeManagerPrefix wine;
    LaunchEnvironment environment;
    QList<ProgramLaunch> started;
};

} // namespace

// Each parenthesis becomes itself in braces, "(" to "{(}", while braces stay as they are: "{(}"
// becomes "{" then "{(}" then "}", which is "{{(}}".
TEST(IdeTools, MacroPathEscapesParentheses)
{
    const struct {
        QString path;
        QString escaped;
    } cases[] = {
        {R"(C:\Styles (new)\Dark (2).vsf)", R"(C:\Styles {(}new{)}\Dark {(}2{)}.vsf)"},
        {"()", "{(}{)}"},
        {"{(}", "{{(}}"}, // braces themselves stay
        {R"(C:\Plain\Ä "q".vsf)", R"(C:\Plain\Ä "q".vsf)"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EscapeStyleMacroPath(c.path), c.escaped) << c.path.toStdString();
}

TEST(IdeTools, StyleFoldersAndPlatformMenu)
{
    IdeManagerPrefix wine;
    const QString studio = wine.prefix + "/drive_c/Program Files (x86)/Embarcadero/Studio/23.0/";
    const IdeFolders folders = ideFolders("Delphi 12 Athens", studio + "bin/bds.exe", wine.sources());
    const QString publicDoc = wine.prefix + "/drive_c/users/Public/Documents/Embarcadero/Studio/23.0/Styles";
    QDir().mkpath(studio + "redist/Styles/FMX");
    // Index 0 gives the shared documents Styles folder with a trailing slash, the same for both
    // style kinds.
    EXPECT_EQ(StyleFolder(folders, StyleKind::Fmx, 0), publicDoc + "/");
    EXPECT_EQ(StyleFolder(folders, StyleKind::Vcl, 0), publicDoc + "/");
    EXPECT_EQ(StyleFolder(folders, StyleKind::Fmx, 1), studio + "redist/Styles/FMX"); // found ignoring case
    EXPECT_EQ(StyleFolder(folders, StyleKind::Vcl, 1), studio + "Redist/styles/vcl"); // not there: as written

    const struct {
        QString field;
        QString shown;
    } shown[] = {{"/a/b/Styles/", "/a/b/"}, {"/a/b/Redist/styles/Fmx", "/a/b/Redist/styles/"}, {"", ""}};
    for (const auto &s : shown)
        EXPECT_EQ(StyleFolderToShow(s.field), s.shown) << s.field.toStdString();

    QDir().mkpath(publicDoc + "/win");
    QDir().mkpath(publicDoc + "/Android");
    // Subfolders are listed first with normalised names ("win" shows as "Win") and their own
    // numbers, then the folder itself with -1.
    EXPECT_EQ(PlatformStyleFolders(publicDoc),
              (QList<PlatformStyleFolder>{
                  {"Android", publicDoc + "/Android", 0}, {"Win", publicDoc + "/win", 3}, {"Styles", publicDoc, -1}}));
}

TEST(IdeTools, IdeToolsBesideTheExecutable)
{
    QTemporaryDir dir;
    const QString exe = IdeManagerPrefix::makeFile(dir.path() + "/bin/bds.exe");
    IdeManagerPrefix::makeFile(dir.path() + "/bin/bdssetlang.EXE");
    QDir().mkpath(dir.path() + "/bin/migrationtool.exe"); // a folder is no tool
    // The tool is matched ignoring case, and the name returned is the one on disk; a folder of the
    // tool's name does not count, and an empty executable path finds nothing.
    EXPECT_EQ(IdeToolFile(exe, "BDSSetLang.exe"), dir.path() + "/bin/bdssetlang.EXE");
    EXPECT_EQ(IdeToolFile(exe, "migrationtool.exe"), "");
    EXPECT_EQ(IdeToolFile("", "BDSSetLang.exe"), "");
}

// Every tool's start, with the argument vector Wine gets.
TEST(IdeTools, ToolStartsWithExactArguments)
{
    ToolsPrefix p;
    const QString c = p.wine.prefix + "/drive_c/";
    const QString bin = c + "Program Files (x86)/Embarcadero/Studio/23.0/bin/";
    const QString style = c + "users/Public/Documents/Styles (new)/Dark (2).vsf";
    const QString viewer = IdeManagerPrefix::makeFile(bin + "VCLStyleViewer.exe");
    const QString designer = IdeManagerPrefix::makeFile(bin + "BitmapStyleDesigner.exe");
    const QString language = IdeManagerPrefix::makeFile(bin + "BDSSetLang.exe");
    const QString macro = IdeManagerPrefix::makeFile(p.companion("Wispel.exe"));
    const QString settings = IdeManagerPrefix::makeFile(p.companion("Glimmer.exe"));
    const QString job = IdeManagerPrefix::makeFile(p.dir.path() + "/tmp/tmpAB12.tmp");
    const QString wine = "/usr/bin/wine";
    // The style path as the Windows program sees it: drive_c becomes C: and slashes become
    // backslashes, with the parentheses not escaped.
    const QString styleSeen = R"(C:\users\Public\Documents\Styles (new)\Dark (2).vsf)";

    // The cases run in array order, and each successful start is appended to p.started. Each
    // expected ProgramLaunch gives the Wine program, the arguments, the working folder, a flag,
    // the prefix and a label.
    ProjectLauncher launcher(p.environment);
    const struct {
        const char *what;
        LaunchOutcome outcome;
        ProgramLaunch launch;
    } cases[] = {
        {"viewer",
         launcher.startStyleViewer(viewer, style),
         {wine, {viewer, styleSeen}, "", true, p.wine.prefix, "viewer"}},
        {"designer",
         launcher.startTool(designer, c + "users/Public/Documents/Styles (new)", "designer"),
         {wine, {designer}, c + "users/Public/Documents/Styles (new)", true, p.wine.prefix, "designer"}},
        {"macro",
         launcher.openStyleInDesigner(style),
         {wine,
          {macro, "Open_VSF", R"(C:\users\Public\Documents\Styles {(}new{)}\Dark {(}2{)}.vsf)"},
          "",
          true,
          p.wine.prefix,
          "macro"}},
        {"language", launcher.startTool(language, {}, "tool"), {wine, {language}, "", true, p.wine.prefix, "tool"}},
        {"migration", launcher.startTool(language, bin, "tool"), {wine, {language}, bin, true, p.wine.prefix, "tool"}},
        {"settings",
         launcher.startCompanion("Glimmer.exe", "Delphi-Settings"),
         {wine, {settings, "Delphi-Settings"}, "", true, p.wine.prefix, "companion"}},
        {"copy tool", launcher.startCompanion("Vintra.exe", {}, job), {}},
    };
    for (const auto &t : cases) {
        EXPECT_EQ(t.outcome.launch, t.launch) << t.what;
        // A call counts as started exactly when it recorded a launch; the missing copy tool gives
        // an empty launch.
        EXPECT_EQ(t.outcome.started, !t.launch.program.isEmpty()) << t.what;
    }
    // A missing tool is named.
    EXPECT_EQ(cases[6].outcome.message, "Das Programm " + p.companion("Vintra.exe") + " wurde nicht gefunden.");
    EXPECT_EQ(launcher.startStyleViewer(bin + "FMXStyleViewer.exe", style).message,
              "Das Programm " + bin + "FMXStyleViewer.exe wurde nicht gefunden.");
    QFile::remove(macro);
    EXPECT_EQ(launcher.openStyleInDesigner(style).message,
              "Das Programm " + p.companion("Wispel.exe") + " wurde nicht gefunden.");
    // Six starts from the table; the missing copy tool, the missing viewer and the removed macro
    // program add none.
    EXPECT_EQ(p.started.size(), 6);
}

TEST(IdeTools, RestoreJobFileByteForByte)
{
    // Seven header lines come first, then one line for each file name.
    const QStringList lines = RestoreJobLines(R"(Z:\home\u\Sicherung Ä)",
                                              {"Borland.Common.Targets", "Borland.Group.Targets"}, QPoint(412, 280));
    ASSERT_EQ(lines.size(), 7 + 2);
    // The file is UTF-8 with a leading byte order mark and CRLF line ends, so Ä becomes two bytes.
    // Each file line holds the folder, a \x01 byte, the name, another \x01 and a last field, and
    // the point appears as "x,y".
    EXPECT_EQ(RestoreJobFile(lines), QByteArray("\xEF\xBB\xBF"
                                                "copy\r\n"
                                                "Z:\\home\\u\\Sicherung \xC3\x84\r\n"
                                                "c:\\windows\\Microsoft.NET\\Framework\\v2.0.50727\\\r\n"
                                                "0\r\n"
                                                "117000\r\n"
                                                "4\r\n"
                                                "412,280\r\n"
                                                "Z:\\home\\u\\Sicherung \xC3\x84\x01"
                                                "Borland.Common.Targets\x01"
                                                "2\r\n"
                                                "Z:\\home\\u\\Sicherung \xC3\x84\x01"
                                                "Borland.Group.Targets\x01"
                                                "2\r\n"));
    // WriteRestoreJob returns the path of a new file whose name starts with "tmp", or an empty
    // string when it could not write.
    const QString written = WriteRestoreJob(lines);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(QFileInfo(written).fileName().startsWith("tmp"));
    EXPECT_EQ(contentOf(written), RestoreJobFile(lines));
    QFile::remove(written);
}

TEST(IdeTools, SaveTargetsFromThePrefix)
{
    ToolsPrefix p;
    IdeManagerPrefix::makeFile(p.target("Borland.Common.Targets"), "common");
    IdeManagerPrefix::makeFile(p.target("borland.delphi.targets"), "delphi"); // any letter case
    QDir().mkpath(p.target("Borland.Cpp.Targets"));                           // a folder is no target file
    const QString backup = p.dir.path() + "/backup";
    IdeManagerPrefix::makeFile(backup + "/Borland.Common.Targets", "old");

    const TargetsCopy saved = SaveDelphiTargets(p.wine.prefix, backup);
    // The lower-case file is reported under the spelling the list uses, and the folder named like
    // a target is skipped.
    EXPECT_EQ(saved.copied, (QStringList{"Borland.Common.Targets", "Borland.Delphi.Targets"}));
    EXPECT_EQ(saved.failed, QStringList());
    EXPECT_EQ(contentOf(backup + "/Borland.Common.Targets"), "common"); // overwritten
    // The backup is read back with the same names in the same order.
    EXPECT_EQ(DelphiTargetsInBackup(backup), saved.copied);
    EXPECT_EQ(SaveDelphiTargets("", backup).copied, QStringList()); // no prefix, nothing to save

    // A backup folder this user may not write to.
    const QString locked = p.dir.path() + "/locked";
    QDir().mkpath(locked);
    // Owner may read and enter the folder but not write to it.
    QFile(locked).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    if (permissionsHold(locked)) {
        const TargetsCopy refused = SaveDelphiTargets(p.wine.prefix, locked);
        EXPECT_EQ(refused.copied, QStringList());
        // Each failure is reported as "name: reason", one entry per file, and nothing counts as
        // copied.
        EXPECT_EQ(refused.failed, (QStringList{"Borland.Common.Targets: permission denied",
                                               "Borland.Delphi.Targets: permission denied"}));
    }
    // Write permission is restored so the temporary folder can be removed afterwards.
    QFile(locked).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(IdeTools, RestoreThroughTheCopyToolOrStraightIntoThePrefix)
{
    ToolsPrefix p;
    // The backup folder name has a space and parentheses, so the paths in the job are not plain.
    const QString backup = p.dir.path() + "/Sicherung (alt)";
    IdeManagerPrefix::makeFile(backup + "/Borland.Cpp.Targets", "cpp");
    IdeManagerPrefix::makeFile(backup + "/Borland.Group.Targets", "group");
    const QPoint where(412, 280);

    // No copy tool: the files go straight into the prefix; a target that is a folder stays.
    QDir().mkpath(p.target("Borland.Group.Targets"));
    // The last argument is the dry-run flag. With no copy tool in the program folder, the files
    // are copied straight into the prefix.
    TargetsRestore direct = RestoreTargets(backup, where, p.environment, false);
    EXPECT_EQ(direct.kind, TargetsRestore::Kind::Copied);
    EXPECT_EQ(direct.copy.copied, QStringList{"Borland.Cpp.Targets"});
    EXPECT_EQ(direct.copy.failed, QStringList{"Borland.Group.Targets: is a folder"});
    EXPECT_EQ(contentOf(p.target("Borland.Cpp.Targets")), "cpp");
    EXPECT_TRUE(QFileInfo(p.target("Borland.Group.Targets")).isDir());
    EXPECT_TRUE(p.started.isEmpty());

    // With the copy tool: a job with 7 + 2 lines, the tool started with its file.
    const QString tool = IdeManagerPrefix::makeFile(p.companion("Vintra.exe"));
    const TargetsRestore job = RestoreTargets(backup, where, p.environment, false);
    EXPECT_EQ(job.kind, TargetsRestore::Kind::Job);
    // The backup path as Wine shows it: the Z: drive plus the path with backslashes.
    const QString seen = "Z:" + QString(backup).replace('/', '\\');
    EXPECT_EQ(job.jobLines, RestoreJobLines(seen, {"Borland.Cpp.Targets", "Borland.Group.Targets"}, where));
    ASSERT_FALSE(job.jobFile.isEmpty());
    EXPECT_EQ(contentOf(job.jobFile), RestoreJobFile(job.jobLines));
    ASSERT_EQ(p.started.size(), 1);
    // The copy tool is started with the job file's own Wine path as its only argument.
    EXPECT_EQ(p.started.first().arguments, (QStringList{tool, "Z:" + QString(job.jobFile).replace('/', '\\')}));
    QFile::remove(job.jobFile);

    // Nothing backed up: no job, no start.
    const QString empty = p.dir.path() + "/empty";
    QDir().mkpath(empty);
    // An empty backup gives NoFiles: no job file is written and no tool is started.
    const TargetsRestore none = RestoreTargets(empty, where, p.environment, false);
    EXPECT_EQ(none.kind, TargetsRestore::Kind::NoFiles);
    EXPECT_TRUE(none.jobFile.isEmpty());
    EXPECT_EQ(p.started.size(), 1);

    // A dry run writes nothing.
    const TargetsRestore dry = RestoreTargets(backup, where, p.environment, true);
    EXPECT_TRUE(dry.jobFile.isEmpty());
    EXPECT_EQ(p.started.size(), 1);
}
