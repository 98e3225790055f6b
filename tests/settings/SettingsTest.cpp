/*
 * Tests reading and writing the settings INI in a temporary folder. It covers defaults while the
 * file is missing, typed reads through SettingsKeys, fallbacks for empty or non-numeric values,
 * and helpers on other named INI files.
 */
#include "settings/Settings.h"
#include "platform/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = SettingsFileName();
        setSettingsFileName(dir.filePath(QStringLiteral("quarn-manager.INI")));
    }
    void TearDown() override { setSettingsFileName(saved); }

    QTemporaryDir dir;
    QString saved;
};

TEST_F(SettingsTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt)
{
    // Defaults come from the call or the key definition, here 5 columns and dark design on.
    EXPECT_EQ(ReadSettingString("Optionen", "Language", "DE"), "DE");
    EXPECT_EQ(readSetting(SettingsKeys::UsedProjectColumns), 5);
    EXPECT_TRUE(readSetting(SettingsKeys::UseDarkDesign));
    // Reading alone does not create the file.
    EXPECT_FALSE(QFile::exists(SettingsFileName()));

    ASSERT_TRUE(WriteSettingBool("Optionen", "StopAfterExec", true));
    ASSERT_TRUE(WriteSettingInteger("Optionen", "UsedProjectColumns", 3));
    EXPECT_TRUE(QFile::exists(SettingsFileName()));
    EXPECT_TRUE(readSetting(SettingsKeys::StopAfterExec));
    EXPECT_EQ(readSetting(SettingsKeys::UsedProjectColumns), 3);
    // A true boolean is stored as 1.
    EXPECT_EQ(ReadSettingString("Optionen", "StopAfterExec", ""), "1");
}

TEST_F(SettingsTest, EmptySectionOrKeyReadsEmptyWithoutDefault)
{
    WriteSettingString("Optionen", "Language", "EN");
    EXPECT_EQ(ReadSettingString("", "Language", "x"), "");
    EXPECT_EQ(ReadSettingString("Optionen", "", "x"), "");
}

TEST_F(SettingsTest, NonNumbersGiveTheDefault)
{
    WriteSettingString("Optionen", "UsedProjectColumns", "five");
    WriteSettingString("Optionen", "StopAfterExec", "yes");
    // Text that is not a number gives the default, and yes is not read as a boolean, so each call
    // returns its own default.
    EXPECT_EQ(ReadSettingInteger("Optionen", "UsedProjectColumns", 5), 5);
    EXPECT_TRUE(ReadSettingBool("Optionen", "StopAfterExec", true));
    EXPECT_FALSE(ReadSettingBool("Optionen", "StopAfterExec", false));
}

TEST_F(SettingsTest, NamedIniFilesAndKeyCounts)
{
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    IniFile ini(other);
    ini.writeString("FileVersion", "Version", "7.0");
    ini.writeBool("FileVersion", "Flag", true);
    // Section and key are matched ignoring case.
    EXPECT_EQ(ReadIniString(other, "fileversion", "version", ""), "7.0");
    EXPECT_TRUE(ReadIniBool(other, "FileVersion", "Flag", false));
    // Version and Flag make two keys, and a missing section counts zero.
    EXPECT_EQ(SectionKeyCount(IniFile(other), "FileVersion"), 2);
    EXPECT_EQ(SectionKeyCount(IniFile(other), "Missing"), 0);
}
