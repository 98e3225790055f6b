/*
 * Tests saving a string list to a settings section as Item1, Item2 and so on, and loading it back.
 * The INI lives in a temporary folder, and the fixture restores the previous settings file
 * afterwards.
 */
#include "settings/SettingsLists.h"

#include "platform/IniFile.h"
#include "platform/fakes/FakePlatform.h"

#include "settings/SettingsFile.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{

class SettingsLists : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString previous = SettingsFileName();

    void SetUp() override { setSettingsFileName(dir.filePath(QStringLiteral("quarn-manager.INI"))); }
    void TearDown() override { setSettingsFileName(previous); }
};

} // namespace

TEST_F(SettingsLists, SaveKeepsTheFirst26LinesAndReplacesTheSection)
{
    // A stale key that must be gone after the save, since the save replaces the whole section.
    IniFile(SettingsFileName()).writeString(QStringLiteral("SearchList"), QStringLiteral("Stale"), QStringLiteral("x"));
    QStringList lines;
    for (int n = 1; n <= 40; ++n)
        lines << QStringLiteral("line %1").arg(n);

    ASSERT_TRUE(SaveListToSettings(lines, QStringLiteral("SearchList")));

    const IniFile settings(SettingsFileName());
    QStringList expectedKeys;
    for (int n = 1; n <= 26; ++n)
        expectedKeys << QStringLiteral("Item%1").arg(n);
    EXPECT_EQ(settings.keys(QStringLiteral("SearchList")), expectedKeys);
    EXPECT_EQ(settings.readString(QStringLiteral("SearchList"), QStringLiteral("Item26"), {}),
              QStringLiteral("line 26"));

    QStringList loaded{QStringLiteral("old")};
    // The section name is matched ignoring case, and loading replaces the old content instead of
    // appending.
    LoadListFromSettings(loaded, QStringLiteral("searchlist"));
    EXPECT_EQ(loaded, lines.mid(0, 26));
}

TEST_F(SettingsLists, LoadStopsAtTheFirstEmptyLine)
{
    // The empty third entry ends the load, so d is lost though saved.
    ASSERT_TRUE(SaveListToSettings({QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")},
                                   QStringLiteral("List")));
    QStringList loaded;
    LoadListFromSettings(loaded, QStringLiteral("List"));
    EXPECT_EQ(loaded, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // A missing section clears the list.
    LoadListFromSettings(loaded, QStringLiteral("NoSuchSection"));
    EXPECT_TRUE(loaded.isEmpty());
}
