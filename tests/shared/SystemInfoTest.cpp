/*
 * Checks two system helpers against fixed inputs. GetOSName maps a platform id, version numbers,
 * build and service text to a display name through a table. ReadRegString reads string values from
 * a registry that FakePlatform backs with a temporary folder. The registry test seeds one value
 * under the current-user root before asking, so every expectation follows from that single entry.
 */
#include "shared/SystemInfo.h"
#include "platform/fakes/FakePlatform.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(GetOSName, NamesWindowsVersionsByTheTable)
{
    // Each row holds platform, major, minor, build, service text and the expected name. A version
    // outside the table, such as 5.0 on platform 1 or 11.0 on platform 2, comes out as Unknown,
    // and so does any platform 3 row. At 10.0, build 21999 still names Ten and 22000 names 11.
    const struct {
        int platform, major, minor, build;
        const char *service;
        const char *name;
    } cases[] = {
        {1, 4, 0, 950, "", "Windows 95"},     {1, 4, 10, 2222, " A ", "Windows 98SE"},
        {1, 4, 10, 1998, " B", "Windows 98"}, {1, 4, 10, 1998, "", "Windows 98"},
        {1, 4, 90, 3000, "", "Windows ME"},   {1, 5, 0, 0, "", "Unknown"},
        {2, 3, 51, 1057, "", "Windows NT"},   {2, 4, 0, 1381, "", "Windows NT"},
        {2, 5, 0, 2195, "", "Windows 2000"},  {2, 5, 1, 2600, "", "Windows XP"},
        {2, 5, 2, 3790, "", "Windows XP"},    {2, 6, 0, 6000, "", "Windows Vista"},
        {2, 6, 1, 7601, "", "Windows Seven"}, {2, 6, 2, 9200, "", "Windows Eight"},
        {2, 6, 3, 9600, "", "Windows Eight"}, {2, 6, 4, 9800, "", "Unknown"},
        {2, 10, 0, 19045, "", "Windows Ten"}, {2, 10, 0, 21999, "", "Windows Ten"},
        {2, 10, 0, 22000, "", "Windows 11"},  {2, 11, 0, 30000, "", "Unknown"},
        {3, 10, 0, 22000, "", "Unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetOSName(c.platform, c.major, c.minor, c.build, QString::fromUtf8(c.service)),
                  QString::fromUtf8(c.name))
            << c.platform << " " << c.major << "." << c.minor << "." << c.build;
    // Called without arguments, it reports Unknown in the test run.
    EXPECT_EQ(GetOSName(), QStringLiteral("Unknown"));
}

TEST(ReadRegString, ReadsAValueOfAnExistingKeyOnly)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    const QString key = QStringLiteral("Software\\Embarcadero\\BDS\\23.0\\Globals");
    fake.registry().setString(RegistryRoot::CurrentUser, key, QStringLiteral("DefaultProjectsDirectory"),
                              QStringLiteral("C:\\Users\\me\\Projects"));

    QString value = QStringLiteral("unchanged");
    // A missing key returns false and leaves the output untouched.
    EXPECT_FALSE(ReadRegString(QStringLiteral("Software\\Nowhere"), QStringLiteral("x"), value));
    EXPECT_EQ(value, QStringLiteral("unchanged"));
    // The value exists only under CurrentUser, so asking LocalMachine fails; the calls without a
    // root succeed, which shows CurrentUser is the default.
    EXPECT_FALSE(ReadRegString(key, QStringLiteral("DefaultProjectsDirectory"), value, RegistryRoot::LocalMachine));

    EXPECT_TRUE(ReadRegString(key, QStringLiteral("DefaultProjectsDirectory"), value));
    EXPECT_EQ(value, QStringLiteral("C:\\Users\\me\\Projects"));
    // An existing key with an absent value name still returns true, but empties the output.
    EXPECT_TRUE(ReadRegString(key, QStringLiteral("Missing"), value));
    EXPECT_EQ(value, QString());
}
