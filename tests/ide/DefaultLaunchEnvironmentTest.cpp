/*
 * Checks that DefaultLaunchEnvironment takes its values from the fake platform and from the
 * settings file and program values, and that its start function hands each launch to the fake
 * shell. From the platform it takes the program folder, the Wine prefix, the search path, the Wine
 * and desktop-opener programs found on that path, and the open windows. A ProgramState object
 * saves the settings file name and the EnglishIDE flag and restores them when the test ends, so
 * the global changes made here do not reach other tests.
 */
#include "ide/ProjectLaunch.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "tests/ide/LaunchPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// The program's values and settings file as a test sets them, put back afterwards.
struct ProgramState {
    const QString settingsFile = SettingsFileName();
    const bool englishIde = program().EnglishIDE;
    ~ProgramState()
    {
        setSettingsFileName(settingsFile);
        program().EnglishIDE = englishIde;
    }
};

// Creates a one-line shell script, with its parent folders, and gives it owner execute permission;
// a failing ASSERT here only returns from this void helper, as gtest does in such functions.
void makeProgram(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

// The program's environment reads the platform and the settings, and starts through the shell.
TEST(DefaultLaunchEnvironment, ReadsTheMachineAndStartsThroughTheShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after the temporary folder, so it is destroyed first and puts the settings file
    // name back before the folder holding the test's settings file is removed.
    const ProgramState state;
    FakePlatform fake(dir.path());
    // The search path is {path, later}: wine exists only in later and xdg-open in both, so the
    // expectations below show that the first folder holding a program wins.
    const QString path = dir.filePath("path"), later = dir.filePath("later");
    makeProgram(later + "/wine");
    makeProgram(path + "/xdg-open");
    makeProgram(later + "/xdg-open");
    fake.programs().prefix = dir.filePath("prefix");
    fake.programs().pathFolders = {path, later};
    TopLevelWindow window;
    window.title = QStringLiteral("App - Delphi 12 Athens");
    fake.windows().windows = {window};
    setSettingsFileName(dir.filePath("quarn-manager.INI"));
    ASSERT_TRUE(writeSetting(SettingsKeys::EditorCommand, QStringLiteral("kate --line %l %f")));
    program().EnglishIDE = true;

    const LaunchEnvironment environment = DefaultLaunchEnvironment();
    EXPECT_EQ(environment.programFolder, dir.filePath("bin/"));
    EXPECT_EQ(environment.winePrefix, dir.filePath("prefix"));
    EXPECT_EQ(environment.searchPath, (QStringList{path, later}));
    EXPECT_EQ(environment.wineProgram, later + "/wine");
    EXPECT_EQ(environment.desktopOpener, path + "/xdg-open");
    EXPECT_TRUE(environment.englishIde);
    EXPECT_EQ(environment.editorCommand, QStringLiteral("kate --line %l %f"));
    ASSERT_TRUE(environment.windows);
    ASSERT_EQ(environment.windows().size(), 1);
    EXPECT_EQ(environment.windows().first().title, window.title);

    // A Windows program gets its prefix as WINEPREFIX; a native one nothing added.
    ASSERT_TRUE(environment.start);
    const ProgramLaunch wine{
        later + "/wine", {"/p/bds.exe", R"(C:\A b\App.dproj)"}, "/p/drive_c/A b", true, "/p", "ide"};
    const ProgramLaunch native{"/usr/bin/lazarus", {"/a b/App.lpi"}, "/a b", false, {}, "lazarus"};
    EXPECT_TRUE(environment.start(wine));
    // The next start reports failure, and the environment's start returns that result unchanged.
    fake.shell().nextResult = false;
    EXPECT_FALSE(environment.start(native));
    const QList<FakeShell::Start> expected{
        {wine.program, wine.arguments, wine.folder, {"WINEPREFIX=/p"}},
        {native.program, native.arguments, native.folder, {}},
    };
    EXPECT_EQ(fake.shell().starts, expected);
    EXPECT_TRUE(fake.shell().calls.isEmpty()); // nothing went through the parameter text
}
