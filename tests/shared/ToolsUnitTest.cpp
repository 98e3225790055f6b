/*
 * Runs startToolsUnit against a FakePlatform rooted in a temporary folder and checks which folders
 * it settles on. An ordinary installation uses the application-data folder. When a portable INI
 * beside the program switches mobile mode on, the program's own folder is used instead.
 */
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

class ToolsUnitStart : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    // The previous values are copied before the test body runs, and TearDown writes them back, so
    // one test's startToolsUnit does not carry over into others.
    ToolsUnitValues previous = toolsUnit();

    void TearDown() override { toolsUnit() = previous; }
    QString programFolder() const { return dir.path() + QStringLiteral("/bin/"); }
};

} // namespace

TEST_F(ToolsUnitStart, AFixedInstallationKeepsItsSettingsInTheApplicationDataFolder)
{
    // A portable INI that does not switch the mode on changes nothing.
    IniFile(programFolder() + QStringLiteral("quarn-manager.INI"))
        .writeString(QStringLiteral("Optionen"), QStringLiteral("MobileModus"), QStringLiteral("0"));

    startToolsUnit();

    const ToolsUnitValues &values = toolsUnit();
    EXPECT_EQ(values.DriveKind, QStringLiteral("Fixed"));
    EXPECT_EQ(values.AppDataFolder, dir.path() + QStringLiteral("/config"));
    EXPECT_EQ(values.DocumentsFolder, dir.path() + QStringLiteral("/Documents"));
    EXPECT_EQ(values.SettingsFolder, dir.path() + QStringLiteral("/config/orvane/"));
    // startToolsUnit creates the settings folder, not only its name.
    EXPECT_TRUE(QFileInfo(values.SettingsFolder).isDir());
    EXPECT_EQ(values.OSName, QStringLiteral("Unknown"));
    EXPECT_EQ(values.HelpFileName, QString());
}

TEST_F(ToolsUnitStart, MobileModeKeepsTheSettingsBesideTheProgram)
{
    QDir().mkpath(dir.path() + QStringLiteral("/stick/Quarn"));
    fake.folders().programPath = dir.path() + QStringLiteral("/stick/Quarn/QuarnManager.exe");
    const QString besideProgram = dir.path() + QStringLiteral("/stick/Quarn/QuarnManager.ini");
    // Section and key are written in other letter cases than in the first test, and they still
    // switch the mode on.
    IniFile(besideProgram).writeString(QStringLiteral("OPTIONEN"), QStringLiteral("mobilemodus"), QStringLiteral("1"));

    startToolsUnit();

    const ToolsUnitValues &values = toolsUnit();
    EXPECT_EQ(values.DriveKind, QStringLiteral("Mobile"));
    EXPECT_EQ(values.SettingsFolder, dir.path() + QStringLiteral("/stick/Quarn/"));
    // In mobile mode, the settings folder under the application-data folder is never created.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/config/orvane")));
}
