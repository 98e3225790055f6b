/*
 * Tests the start-up steps against a FakePlatform rooted in a temporary folder: reading the
 * command line, settling the catalogue file and current IDE, placing the data folder and settings
 * file, choosing the help file and handing arguments to a running slave instance. These steps
 * share the global program() and toolsUnit() values, which the fixture clears before and after
 * each test so no test sees another's state.
 */
#include "app/StartUp.h"
#include "platform/IniFile.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/DataUnit.h"
#include "settings/ProgramValues.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "shared/ToolsUnit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program() = ProgramValues{};
        toolsUnit() = ToolsUnitValues{};
    }
    void TearDown() override
    {
        program() = ProgramValues{};
        toolsUnit() = ToolsUnitValues{};
    }

    // Starts the tools unit and then the data unit, which fill the global values the tests read,
    // such as DataPath and DriveKind.
    void start()
    {
        startToolsUnit();
        startDataUnit();
    }

    // Declared before fake so it already exists when fake is built from its path; the config and
    // bin folders the tests expect lie beneath it.
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
};

// Slave mode needs the exact word Slave; 132456 is taken as the caller window, while "0x20", a
// missing value and 99999999999 all give 0, and in slave mode the title adds the IDE name
// argument.
TEST_F(StartUpTest, CommandLineModes)
{
    const struct {
        QStringList args;
        bool slave;
        qint32 window;
        const char *title;
    } cases[] = {
        {{"prog"}, false, 0, "Quarn Manager"},
        {{"prog", "slave", "Delphi 11 Alexandria"}, false, 0, "Quarn Manager"}, // exact, case-sensitive
        {{"prog", "Slave", "Delphi 11 Alexandria", "132456"}, true, 132456, "QuarnPlugIn Slave Delphi 11 Alexandria"},
        {{"prog", "Slave", "Delphi 12 Athens", "0x20"}, true, 0, "QuarnPlugIn Slave Delphi 12 Athens"},
        {{"prog", "Slave", "Delphi 12 Athens"}, true, 0, "QuarnPlugIn Slave Delphi 12 Athens"},
        {{"prog", "Slave", "Delphi 12 Athens", "99999999999"}, true, 0, "QuarnPlugIn Slave Delphi 12 Athens"},
    };
    for (const auto &c : cases) {
        const CommandLine cl = parseCommandLine(c.args);
        EXPECT_EQ(cl.slaveMode(), c.slave) << c.args.join(' ').toStdString();
        EXPECT_EQ(parseCallerWindow(cl.argument3), c.window) << c.args.join(' ').toStdString();
        EXPECT_EQ(applicationTitle(cl), QLatin1String(c.title));
    }
}

// Outside slave mode, and for a 12 Athens caller, the catalogue is WPProjekteD12.dat; older
// callers keep WPProjekte.dat.
TEST_F(StartUpTest, CatalogueFileFollowsTheCallingIde)
{
    start();
    const struct {
        QStringList args;
        const char *file;
    } cases[] = {
        {{"prog"}, "WPProjekteD12.dat"},
        {{"prog", "Slave", "Delphi 11 Alexandria", "1"}, "WPProjekte.dat"},
        {{"prog", "Slave", "Delphi 10.4 Sydney", "1"}, "WPProjekte.dat"},
        {{"prog", "Slave", "Delphi 12 Athens", "1"}, "WPProjekteD12.dat"},
    };
    for (const auto &c : cases) {
        program() = ProgramValues{};
        // The reset above clears CurrentIDE, so the value startDataUnit leaves is set again.
        program().CurrentIDE = QStringLiteral("Delphi 12 Athens"); // as the data unit leaves it
        settleMainWindowValues(parseCommandLine(c.args));
        EXPECT_EQ(program().CatalogueFileName, QLatin1String(c.file)) << c.args.join(' ').toStdString();
    }
    // These values come from the last case in the table.
    EXPECT_EQ(program().CallerIDE, "Delphi 12 Athens");
    EXPECT_EQ(program().CallerWindow, 1);
    EXPECT_EQ(readSetting(SettingsKeys::Programlocation), fake.folders().programFile());
}

TEST_F(StartUpTest, DataFolderAndSettingsFileInTheConfigFolder)
{
    start();
    // The default data folder lies under the fake config folder, is created on start and holds the
    // settings file.
    const QString base = dir.path() + QStringLiteral("/config/orvane/QuarnPlugIn");
    EXPECT_EQ(program().DataPath, base);
    EXPECT_EQ(SettingsFileName(), base + QStringLiteral("/quarn-manager.INI"));
    EXPECT_TRUE(QDir(base).exists());
    EXPECT_EQ(program().CurrentIDE, "Delphi 12 Athens");
    EXPECT_EQ(toolsUnit().DriveKind, "Fixed");
}

TEST_F(StartUpTest, MobileModeKeepsEverythingBesideTheProgram)
{
    // Written beside the program before start so start-up finds the switch; the data path then
    // keeps a trailing slash, unlike the default.
    IniFile(dir.path() + QStringLiteral("/bin/quarn-manager.INI")).writeBool("Optionen", "MobileModus", true);
    start();
    EXPECT_EQ(toolsUnit().DriveKind, "Mobile");
    EXPECT_EQ(program().DataPath, dir.path() + QStringLiteral("/bin/"));
    // The file that switched the mode on is the settings file, whatever the case of its extension.
    EXPECT_EQ(SettingsFileName(), dir.path() + QStringLiteral("/bin/quarn-manager.INI"));
}

TEST_F(StartUpTest, MovedDataFolderIsCreatedAndWindowsPathsAreIgnored)
{
    start();
    const QString moved = dir.path() + QStringLiteral("/elsewhere/data");
    WriteSettingString("Optionen", "MyProgDatapath", moved);
    // Starting the data unit again reads the changed setting; a backslash drive path later falls
    // back to the default folder.
    startDataUnit();
    EXPECT_EQ(program().DataPath, moved);
    EXPECT_TRUE(QDir(moved).exists());

    WriteSettingString("Optionen", "MyProgDatapath", "D:\\Daten\\Quarn");
    startDataUnit();
    EXPECT_EQ(program().DataPath, dir.path() + QStringLiteral("/config/orvane/QuarnPlugIn"));
}

TEST_F(StartUpTest, HelpFileByLanguage)
{
    const QString folder = dir.path() + QStringLiteral("/bin/");
    // The code is compared by case: only "EN" picks QuarnEEN, while "en" and an empty code get
    // QuarnE from the program folder.
    EXPECT_EQ(helpFileNameFor("EN"), folder + "QuarnEEN.Folio");
    EXPECT_EQ(helpFileNameFor("en"), folder + "QuarnE.Folio");
    EXPECT_EQ(helpFileNameFor(""), folder + "QuarnE.Folio");
}

TEST_F(StartUpTest, HandOffToARunningSlaveInstance)
{
    FakeWindowSystem &windows = fake.windows();
    // Window 1 is hidden and window 2 has another title, so window 3 is the target; its title and
    // class match regardless of case.
    windows.windows = {
        {1, "QuarnPlugIn Slave Delphi 12 Athens", "TMainForm", false, {}}, // hidden: not a target
        {2, "Editor", "TMainForm", true, {}},
        {3, "quarnplugin slave Delphi 11 Alexandria", "TMAINFORM", true, {}},
    };

    EXPECT_TRUE(handOffToSlaveInstance(parseCommandLine({"prog", "C:\\P\\App.dproj"})));
    EXPECT_EQ(windows.activated, QList<WindowHandle>{3});
    ASSERT_EQ(windows.posted.size(), 1);
    EXPECT_EQ(windows.posted[0].window, 3u);
    // The message number and wParam are checked as they stand; the text is the first argument
    // after the program.
    EXPECT_EQ(windows.posted[0].message, 7024u);
    EXPECT_EQ(windows.posted[0].wParam, 9999u);
    EXPECT_EQ(windows.posted[0].text, "C:\\P\\App.dproj");

    // Without an argument the instance is shown and nothing is posted.
    EXPECT_TRUE(handOffToSlaveInstance(parseCommandLine({"prog"})));
    EXPECT_EQ(windows.activated.size(), 2);
    EXPECT_EQ(windows.posted.size(), 1);

    // Without a SlaveMode instance the start goes on.
    windows.windows.removeLast();
    EXPECT_FALSE(handOffToSlaveInstance(parseCommandLine({"prog", "x"})));
}

// Outside slave mode the newest IDE found becomes current, and the default stays when none is
// found; in slave mode the caller's IDE wins.
TEST_F(StartUpTest, CurrentIdeIsTheNewestDelphiFoundOutsideSlaveMode)
{
    start();
    const struct {
        QStringList args;
        const char *newest;
        const char *current;
    } cases[] = {
        {{"prog"}, "Delphi 11 Alexandria", "Delphi 11 Alexandria"},
        {{"prog"}, "", "Delphi 12 Athens"}, // nothing found: the program's own default
        {{"prog", "Slave", "Delphi 10.4 Sydney", "1"}, "Delphi 11 Alexandria", "Delphi 10.4 Sydney"},
    };
    for (const auto &c : cases) {
        program() = ProgramValues{};
        settleMainWindowValues(parseCommandLine(c.args));
        const QString catalogue = program().CatalogueFileName;
        settleCurrentIde(QString::fromUtf8(c.newest));
        EXPECT_EQ(program().CurrentIDE, QLatin1String(c.current)) << c.args.join(' ').toStdString();
        // The catalogue stays the one settled from the command line.
        EXPECT_EQ(program().CatalogueFileName, catalogue);
    }
}
