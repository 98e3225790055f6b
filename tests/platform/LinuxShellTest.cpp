/*
 * Tests LinuxShell with a launcher callback that records the program, arguments and working folder
 * of each start and returns launcherResult. No process is ever run. PATH holds only a temporary
 * bin folder of do-nothing scripts, so the expected launches show which program each call picks:
 * xdg-open, wine, pkexec or the file itself. The tests also cover desktop entries, mimeapps lists,
 * copying, deleting and theme icons.
 */
#include "platform/linux/LinuxShell.h"

#include "platform/linux/DesktopApplications.h"
#include "tests/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// One recorded start. The defaulted == compares all three fields, so whole lists of launches can
// be compared.
struct Launch {
    QString program;
    QStringList arguments;
    QString workingFolder;
    bool operator==(const Launch &) const = default;
};

// Lets GoogleTest print a Launch in failure messages instead of raw bytes.
void PrintTo(const Launch &l, std::ostream *os)
{
    *os << qPrintable(l.program + " [" + l.arguments.join("|") + "] in " + l.workingFolder);
}

// A folder of files, and a PATH that holds only its "bin" folder with stand-ins for the desktop's
// programs, so nothing real is ever started.
class LinuxShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The caller's PATH is saved here and put back in TearDown.
        oldPath = qgetenv("PATH");
        qputenv("PATH", bin().toLocal8Bit());
        ASSERT_TRUE(QDir(root()).mkpath("bin"));
        ASSERT_TRUE(QDir(root()).mkpath("Proj Dir/Sub"));
        // The stubs only carry a shebang and the execute bit; their presence on PATH is all the
        // shell looks at.
        for (const char *program : {"xdg-open", "wine", "pkexec", "filemanager", "viewer"})
            write(bin() + "/" + program, "#!/bin/sh\n", true);
        write(root() + "/Proj Dir/Sub/Notes.txt", "notes");
        write(root() + "/Proj Dir/App.EXE", "MZ");
        write(root() + "/Proj Dir/tool", "#!/bin/sh\n", true);
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    QString root() const { return dir.path(); }
    QString bin() const { return root() + "/bin"; }

    // An ASSERT in this void helper ends only the helper, not the calling test.
    static void write(const QString &path, const QByteArray &data, bool executable = false)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    QTemporaryDir dir;
    QByteArray oldPath;
    QList<Launch> launches;
    bool launcherResult = true;
    // The lambda captures this, so setting launcherResult between calls decides what the fake
    // launcher reports.
    LinuxShell shell{[this](const QString &program, const QStringList &arguments, const QString &folder) {
        launches.append({program, arguments, folder});
        return launcherResult;
    }};
};

} // namespace

TEST_F(LinuxShellTest, OpenStartsTheRightProgramLine)
{
    const QString proj = root() + "/Proj Dir";
    const QString notes = proj + "/Sub/Notes.txt";
    const QString xdgOpen = bin() + "/xdg-open";
    const struct {
        QString file;
        QString parameters;
        QString folder;
        bool result;
        QList<Launch> expected;
    } cases[] = {
        {notes, "-x ignored", "", true, {{xdgOpen, {notes}, ""}}},
        {'"' + notes + '"', "", proj, true, {{xdgOpen, {notes}, proj}}},
        {proj + R"(\sub\NOTES.TXT)", "", "", true, {{xdgOpen, {notes}, ""}}}, // Windows-written, other case
        {proj, "", "", true, {{xdgOpen, {proj}, ""}}},
        {proj + "/tool", R"("a b" c\"d "")", proj, true, {{proj + "/tool", {"a b", R"(c"d)", ""}, proj}}},
        {proj + "/App.EXE",
         R"(-r "C:\Proj\x.dproj")",
         R"(")" + proj + R"(\Sub")",
         true,
         {{bin() + "/wine", {proj + "/App.EXE", "-r", R"(C:\Proj\x.dproj)"}, proj + "/Sub"}}},
        {"filemanager", R"("C:\Proj")", "", true, {{bin() + "/filemanager", {R"(C:\Proj)"}, ""}}}, // on PATH
        {"https://example.org/a?b=c d", "x", "", true, {{xdgOpen, {"https://example.org/a?b=c d"}, ""}}},
        {"MAILTO:someone@example.org", "", "", true, {{xdgOpen, {"MAILTO:someone@example.org"}, ""}}},
        {proj + "/Missing.txt", "", "", false, {}},
        {proj + "/Missing.exe", "", "", false, {}},
        {"", "", "", false, {}},
    };
    for (const auto &c : cases) {
        // Clearing before each row keeps its expected launches apart from the previous row's.
        launches.clear();
        EXPECT_EQ(shell.open(c.file, c.parameters, c.folder), c.result) << qPrintable(c.file);
        EXPECT_EQ(launches, c.expected) << qPrintable(c.file);
    }

    // Relative names are made absolute, so "-name" cannot pass for an option of xdg-open.
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(proj + "/Sub"));
    // A file named -rf in the current folder must reach xdg-open as an absolute path.
    write("-rf", "x");
    launches.clear();
    EXPECT_TRUE(shell.open("-rf"));
    QDir::setCurrent(oldCurrent);
    EXPECT_EQ(launches, (QList<Launch>{{xdgOpen, {proj + "/Sub/-rf"}, ""}}));

    launcherResult = false; // the program could not be started
    // A launcher that fails makes open fail too.
    EXPECT_FALSE(shell.open(notes));

    launcherResult = true;
    ASSERT_TRUE(QFile::remove(bin() + "/wine"));
    launches.clear();
    // Without wine on PATH a .EXE cannot be opened, and nothing is started.
    EXPECT_FALSE(shell.open(proj + "/App.EXE"));
    EXPECT_TRUE(launches.isEmpty());
}

TEST_F(LinuxShellTest, AdministratorPropertiesAndOpenWith)
{
    const QString proj = root() + "/Proj Dir";
    const QString notes = proj + "/Sub/Notes.txt";
    const QString xdgOpen = bin() + "/xdg-open";

    // The expected list at the end shows the choices. A native program goes through pkexec with
    // its parameters and folder, a .EXE goes through wine, and other files go through xdg-open.
    EXPECT_TRUE(shell.runAsAdministrator(proj + "/tool", "Delphi-Settings", proj));
    EXPECT_TRUE(shell.runAsAdministrator(proj + "/App.EXE", "job.txt"));
    EXPECT_TRUE(shell.runAsAdministrator(notes));
    {
        // No file manager offers a properties window on this bus: nothing is started.
        ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        // showProperties adds nothing to the launches, as the expected list shows.
        EXPECT_FALSE(shell.showProperties(notes));
    }
    EXPECT_TRUE(shell.openWith(notes));
    // A missing file makes showProperties and openWith fail without starting anything.
    EXPECT_FALSE(shell.showProperties(proj + "/gone.txt"));
    EXPECT_FALSE(shell.openWith(proj + "/gone.txt"));
    ASSERT_TRUE(QFile::remove(bin() + "/pkexec"));
    // Without pkexec the program is started directly with its parameters.
    EXPECT_TRUE(shell.runAsAdministrator(proj + "/tool", "x"));

    EXPECT_EQ(launches, (QList<Launch>{
                            {bin() + "/pkexec", {proj + "/tool", "Delphi-Settings"}, proj},
                            {bin() + "/wine", {proj + "/App.EXE", "job.txt"}, ""},
                            {xdgOpen, {notes}, ""},
                            {xdgOpen, {notes}, ""},
                            {proj + "/tool", {"x"}, ""},
                        }));
}

TEST_F(LinuxShellTest, FindExecutableFollowsTheDefaultDesktopEntry)
{
    // The stub prints viewer.desktop only for the query about text/plain, so other types have no
    // default.
    write(bin() + "/xdg-mime", "#!/bin/sh\n[ \"$1 $2 $3\" = 'query default text/plain' ] && echo viewer.desktop\n",
          true);
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    ASSERT_TRUE(QDir().mkpath(applications));
    // The action group before [Desktop Entry] and the localized Exec[de] must be passed over. From
    // "env LANG=C viewer", env and the variable are skipped, and viewer is found on PATH.
    write(applications + "/viewer.desktop",
          "[Desktop Action New]\nExec=other\n[Desktop Entry]\nName=Viewer\nExec[de]=wrong\n"
          "Exec=env LANG=C viewer --new %f\n");
    write(root() + "/absolute.desktop", "[Desktop Entry]\nExec=\"" + root().toUtf8() + "/Proj Dir/tool\" %U\n");

    const QString proj = root() + "/Proj Dir";
    // The name is written in another case than the file on disk, and it still maps to the
    // text/plain default, bin/viewer.
    EXPECT_EQ(shell.findExecutable(proj + "/Sub/notes.TXT"), bin() + "/viewer");
    EXPECT_EQ(shell.findExecutable(proj + "/App.EXE"), proj + "/App.EXE"); // a program is its own
    write(proj + "/data.bin", QByteArray("\0\1\2\3", 4));
    // The stub names no default for this binary file, so the result is empty.
    EXPECT_EQ(shell.findExecutable(proj + "/data.bin"), QString()); // no default program
    EXPECT_EQ(shell.findExecutable(proj + "/missing.txt"), QString());
    // The quotes around the absolute Exec path are removed.
    EXPECT_EQ(desktopEntryProgram(root() + "/absolute.desktop"), proj + "/tool");
    // The entry lives in the user's applications location, outside the temporary folder, so it is
    // removed by hand.
    QFile::remove(applications + "/viewer.desktop");
}

TEST_F(LinuxShellTest, CopyOverwritesAndDeleteMovesToTrash)
{
    const QString proj = root() + "/Proj Dir";
    const QString target = root() + "/target";
    ASSERT_TRUE(QDir().mkpath(target));
    write(target + "/Notes.txt", "old notes, longer than the new ones");

    // The result is false because gone.txt is missing, but the other two are still copied.
    EXPECT_FALSE(shell.copyFiles({proj + "/Sub/Notes.txt", proj + "/gone.txt", proj + "/tool"}, target));
    QFile copied(target + "/Notes.txt");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    // The longer old file is fully replaced, with no leftover bytes.
    EXPECT_EQ(copied.readAll(), "notes");
    EXPECT_TRUE(QFileInfo(target + "/tool").isExecutable());
    // Hidden files are listed too, so no temporary copy may remain beside the targets.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), (QStringList{"Notes.txt", "tool"})); // no temp left
    EXPECT_TRUE(shell.copyFiles({proj + "/Sub/Notes.txt"}, target));
    EXPECT_FALSE(shell.copyFiles({proj + "/Sub/Notes.txt"}, root() + "/no folder"));

    EXPECT_TRUE(shell.deleteFiles({target + "/Notes.txt"}));
    EXPECT_FALSE(QFile::exists(target + "/Notes.txt"));
    // One missing name makes the result false, while the existing file is still deleted.
    EXPECT_FALSE(shell.deleteFiles({target + "/Notes.txt", target + "/tool"}));
    EXPECT_FALSE(QFile::exists(target + "/tool")); // the others still go
}

TEST_F(LinuxShellTest, FileIconComesFromTheIconTheme)
{
    // A theme with only the generic text icon: a ".txt" file falls back to it.
    const QString theme = root() + "/icons/test";
    // The theme holds only a 16-pixel text-x-generic icon, and a .txt file must fall back to it.
    ASSERT_TRUE(QDir().mkpath(theme + "/16x16"));
    write(theme + "/index.theme", "[Icon Theme]\nName=test\nDirectories=16x16\n[16x16]\nSize=16\n");
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(theme + "/16x16/text-x-generic.png"));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    // The theme settings are global to the process, so the old ones are saved above and put back
    // at the end.
    QIcon::setThemeSearchPaths({root() + "/icons"});
    QIcon::setThemeName("test");

    EXPECT_EQ(shell.fileIcon("readme.txt", true).name(), "text-x-generic");
    // An unknown extension gets a null icon.
    EXPECT_TRUE(shell.fileIcon("no-such-kind.qqq", false).isNull());

    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);
}

TEST_F(LinuxShellTest, DeletingForGoodRemovesFilesAndLeavesFolders)
{
    const QString proj = root() + "/Proj Dir";
    EXPECT_TRUE(shell.deleteFilesForGood({proj + "/Sub/Notes.txt"}));
    EXPECT_FALSE(QFile::exists(proj + "/Sub/Notes.txt"));
    // A folder is not removed, and a missing file also makes the result false.
    EXPECT_FALSE(shell.deleteFilesForGood({proj + "/Sub", proj + "/gone.txt"}));
    EXPECT_TRUE(QFileInfo(proj + "/Sub").isDir());
}

TEST_F(LinuxShellTest, ProgramsForATypeComeFromDesktopEntriesAndMimeappsLists)
{
    const QString apps = root() + "/applications";
    ASSERT_TRUE(QDir().mkpath(apps + "/kde4"));
    // These entries set up the ordering and filtering expected below. A hidden entry, one without
    // Exec and one under Removed Associations are left out, as is a default that names no existing
    // entry.
    write(apps + "/viewer.desktop", "[Desktop Entry]\nName=Viewer\nExec=viewer --one %U\nMimeType=image/png;\n");
    write(apps + "/painter.desktop", "[Desktop Entry]\nName=Painter\nExec=env A=1 painter %f --icon %i\n"
                                     "Icon=paint\nMimeType=image/jpeg;image/png;\n");
    write(apps + "/hidden.desktop", "[Desktop Entry]\nName=Hidden\nExec=x\nHidden=true\nMimeType=image/png;\n");
    write(apps + "/noexec.desktop", "[Desktop Entry]\nName=NoExec\nMimeType=image/png;\n");
    write(apps + "/removed.desktop", "[Desktop Entry]\nName=Removed\nExec=r\nMimeType=image/png;\n");
    write(apps + "/kde4/gwen.desktop", "[Desktop Entry]\nName=Gwen\nExec=gwen\n");
    const QString list = root() + "/mimeapps.list";
    write(list, "[Default Applications]\nimage/png=painter.desktop;missing.desktop\n"
                "[Added Associations]\nimage/png=kde4-gwen.desktop;\n"
                "[Removed Associations]\nimage/png=removed.desktop\n");

    // The defaults from mimeapps.list come first, then the added associations, then the other
    // entries that list the type. Gwen lists no MimeType, yet it appears through Added
    // Associations under its subfolder name kde4-gwen.desktop.
    EXPECT_EQ(ApplicationsForMimeTypes({"image/png"}, {apps}, {list}),
              (QList<Shell::Application>{
                  {"painter.desktop", "Painter"}, {"kde4-gwen.desktop", "Gwen"}, {"viewer.desktop", "Viewer"}}));
    EXPECT_TRUE(ApplicationsForMimeTypes({"text/plain"}, {apps}, {list}).isEmpty());

    // env and A=1 are dropped, and %f becomes the file as one argument. %i becomes --icon and the
    // Icon value, after the literal --icon already in Exec.
    EXPECT_EQ(DesktopEntryCommand(apps + "/painter.desktop", "/p/a b.png"),
              (QStringList{"painter", "/p/a b.png", "--icon", "--icon", "paint"}));
    EXPECT_EQ(DesktopEntryCommand(apps + "/viewer.desktop", "/p/x.png"), (QStringList{"viewer", "--one", "/p/x.png"}));
    EXPECT_EQ(DesktopEntryCommand(apps + "/kde4/gwen.desktop", "/p/x.png"), (QStringList{"gwen", "/p/x.png"}));
    // An entry without Exec gives no command.
    EXPECT_TRUE(DesktopEntryCommand(apps + "/noexec.desktop", "/p/x.png").isEmpty());
}
