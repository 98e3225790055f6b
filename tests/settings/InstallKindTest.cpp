/*
 * Tests how startup chooses between a fixed and a mobile installation, using a FakePlatform rooted
 * in a temporary folder. The fixture's members capture toolsUnit(), program() and the settings
 * file name before each test runs start(). TearDown puts them back, since start() overwrites these
 * shared values.
 */
#include "settings/DataUnit.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "shared/ToolsUnit.h"

#include "platform/IniFile.h"
#include "platform/fakes/FakePlatform.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

class InstallKind : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    ToolsUnitValues previous = toolsUnit();
    ProgramValues previousProgram = program();
    QString previousSettings = SettingsFileName();

    void TearDown() override
    {
        toolsUnit() = previous;
        program() = previousProgram;
        setSettingsFileName(previousSettings);
    }
    // The tools unit settles the folders, the data unit whether the installation is portable.
    static void start()
    {
        startToolsUnit();
        startDataUnit();
    }
    QString programFolder() const { return dir.path() + QStringLiteral("/bin/"); }
};

} // namespace

TEST_F(InstallKind, AFixedInstallationKeepsItsSettingsInTheApplicationDataFolder)
{
    // A portable INI that does not switch the mode on changes nothing.
    IniFile(programFolder() + QStringLiteral("quarn-manager.INI"))
        .writeString(QStringLiteral("Optionen"), QStringLiteral("MobileModus"), QStringLiteral("0"));

    start();

    const ToolsUnitValues &values = toolsUnit();
    EXPECT_EQ(values.DriveKind, QStringLiteral("Fixed"));
    // The fake roots the application data and documents folders in the temporary folder; settings
    // go to its orvane subfolder, written with a trailing slash, which start() creates.
    EXPECT_EQ(values.AppDataFolder, dir.path() + QStringLiteral("/config"));
    EXPECT_EQ(values.DocumentsFolder, dir.path() + QStringLiteral("/Documents"));
    EXPECT_EQ(values.SettingsFolder, dir.path() + QStringLiteral("/config/orvane/"));
    EXPECT_TRUE(QFileInfo(values.SettingsFolder).isDir());
    // Under the fake the OS name reads Unknown and no help file is set.
    EXPECT_EQ(values.OSName, QStringLiteral("Unknown"));
    EXPECT_EQ(values.HelpFileName, QString());
}

TEST_F(InstallKind, MobileModeKeepsTheSettingsBesideTheProgram)
{
    QDir().mkpath(dir.path() + QStringLiteral("/stick/Quarn"));
    fake.folders().programPath = dir.path() + QStringLiteral("/stick/Quarn/QuarnManager.exe");
    const QString besideProgram = dir.path() + QStringLiteral("/stick/Quarn/QuarnManager.ini");
    // The INI is named after the program beside it, and section and key in a different case still
    // switch mobile mode on.
    IniFile(besideProgram).writeString(QStringLiteral("OPTIONEN"), QStringLiteral("mobilemodus"), QStringLiteral("1"));

    start();

    const ToolsUnitValues &values = toolsUnit();
    EXPECT_EQ(values.DriveKind, QStringLiteral("Mobile"));
    EXPECT_EQ(values.SettingsFolder, dir.path() + QStringLiteral("/stick/Quarn/"));
    // In mobile mode the settings folder under application data is not created.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/config/orvane")));
}
