#include "projects/VersionTables.h"
#include "platform/IniFile.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(VersionTables, IdeNameAndUpdateText)
{
    const struct {
        const char *version, *ide, *update;
    } cases[] = {
        {"12.0", "Delphi 2010", ""},
        {"12.3", "Delphi XE", ""},
        {"13.4", "Delphi XE2", ""},
        {"14.6", "Delphi XE4", ""},
        {"15.4", "Delphi XE6", ""},
        {"16.1", "Delphi XE7", ""},
        {"17.2", "Delphi XE8", ""},
        {"18.0", "Delphi 10 Seattle", ""},
        {"18.1", "Delphi 10.1 Berlin", ""}, // rows "18" and "18.1" match; the later wins
        {"18.2", "Delphi 10.2 Tokyo", " ( First Release )"},
        {"18.4", "Delphi 10.2 Tokyo", " ( Update 2 )"},
        {"18.8", "Delphi 10.3 Rio", " ( Update 3 )"},
        {"19.0", "Delphi 10.4 Sydney", " ( First Release )"},
        {"19.2", "Delphi 10.4 Sydney", " ( Update 2 )"},
        {"19.5", "Delphi 11 Alexandria", " ( Update 2 or 3 )"},
        {"20.1", "Delphi 12 Athens", " ( First Release )"},
        // versions found in real files that the first rows leave nameless
        {"20.2", "Delphi 12 Athens", ""},
        {"20.3", "Delphi 12 Athens", ""},
        {"12.2", "Delphi XE", ""},
        {"14.0", "Delphi XE3", ""},
        {"14.2", "Delphi XE3", ""},
        {"14.3", "Delphi XE3", ""},
        {"13.0", "", ""},
        {"20.0", "", ""},
        {"11.1", "", ""},
        {"", "", ""},
        {" 19.5", "Delphi 11 Alexandria", ""}, // substring test for the name, equality for the update
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ProjVersionToIDE(QLatin1String(c.version)), QLatin1String(c.ide)) << c.version;
        EXPECT_EQ(ProjVersionToUpdateInfo(QLatin1String(c.version)), QLatin1String(c.update)) << c.version;
    }
}

// The rows added for real files apply only where the first rows name nothing: every answer those
// rows gave stays. The reference is the table as it stood, tested over every row's pattern, each
// pattern with the added ones around it, and every version a.b up to 30.9.
TEST(VersionTables, AddedRowsChangeNoEarlierAnswer)
{
    const struct {
        std::initializer_list<const char *> patterns;
        const char *ide;
    } earlier[] = {
        {{"12.0"}, "Delphi 2010"},
        {{"12.3"}, "Delphi XE"},
        {{"13.4"}, "Delphi XE2"},
        {{"14.4"}, "Delphi XE3"},
        {{"14.6"}, "Delphi XE4"},
        {{"15.0"}, "Delphi XE5"},
        {{"15.1"}, "Delphi XE5"},
        {{"15.2"}, "Delphi XE5"},
        {{"15.3"}, "Delphi XE5"},
        {{"15.4"}, "Delphi XE6"},
        {{"16"}, "Delphi XE7"},
        {{"17"}, "Delphi XE8"},
        {{"18"}, "Delphi 10 Seattle"},
        {{"18.1"}, "Delphi 10.1 Berlin"},
        {{"18.2"}, "Delphi 10.2 Tokyo"},
        {{"18.3"}, "Delphi 10.2 Tokyo"},
        {{"18.4"}, "Delphi 10.2 Tokyo"},
        {{"18.5"}, "Delphi 10.3 Rio"},
        {{"18.6"}, "Delphi 10.3 Rio"},
        {{"18.7"}, "Delphi 10.3 Rio"},
        {{"18.8"}, "Delphi 10.3 Rio"},
        {{"19.0", "19.1", "19.2"}, "Delphi 10.4 Sydney"},
        {{"19.3", "19.4", "19.5"}, "Delphi 11 Alexandria"},
        {{"20.1"}, "Delphi 12 Athens"},
    };
    auto earlierAnswer = [&](const QString &version) {
        QString result;
        for (const auto &row : earlier)
            for (const char *pattern : row.patterns)
                if (version.contains(QLatin1String(pattern))) {
                    result = QLatin1String(row.ide);
                    break;
                }
        return result;
    };
    QStringList versions;
    for (const auto &row : earlier)
        for (const char *pattern : row.patterns)
            for (const char *added : {"", "12.2", "14.0", "14.3", "20.2", "20.3"})
                versions << QLatin1String(pattern) << QLatin1String(pattern) + QLatin1Char(' ') + QLatin1String(added)
                         << QLatin1String(added) + QLatin1Char(' ') + QLatin1String(pattern);
    for (int major = 0; major <= 30; ++major)
        for (int minor = 0; minor <= 9; ++minor)
            versions << QStringLiteral("%1.%2").arg(major).arg(minor);
    int named = 0;
    for (const QString &version : versions) {
        const QString before = earlierAnswer(version);
        if (!before.isEmpty()) {
            ++named;
            EXPECT_EQ(ProjVersionToIDE(version), before) << version.toStdString();
        }
    }
    EXPECT_GT(named, 200);
}

TEST(VersionTables, ProjectVersionsOfTheSettings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Optionen]\r\n13.0=Delphi 2009\r\n"
              "[ProjectVersions]\r\n"
              "13.0=Delphi XE\r\n"
              "11.1=Delphi 2007\r\n"
              "20=Delphi 12 Athens\r\n"
              "21.0=Delphi 13 Florence\r\n" // not a known name: passed over
              "21=Delphi 12 Athens\r\n"
              "30.1=Delphi 99\r\n"
              "12=  Delphi 2010  \r\n");
    ini.close();
    const IniFile settings(file);
    const struct {
        const char *version, *ide;
    } cases[] = {
        {"13.0", "Delphi XE"}, // its own key
        {"11.1", "Delphi 2007"},
        {" 11.1 ", "Delphi 2007"},    // the blanks of the file's text do not count
        {"20.0", "Delphi 12 Athens"}, // the longest key the version begins with
        {"20.4.1", "Delphi 12 Athens"},
        {"21.0", "Delphi 12 Athens"}, // its own key names no known IDE: the shorter key does
        {"30.1", ""},                 // no known IDE, no shorter key
        {"12.9", "Delphi 2010"},
        {"11.2", ""},
        {"1", ""}, // a key longer than the version is no match
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProjectVersionFromSettings(QLatin1String(c.version), settings), QLatin1String(c.ide)) << c.version;

    // The program's settings file is consulted only when the table names nothing.
    const QString before = SettingsFileName();
    setSettingsFileName(file);
    const struct {
        const char *version, *ide;
        ProjectVersionName::Source source;
    } named[] = {
        {"19.5", "Delphi 11 Alexandria", ProjectVersionName::Source::Table},
        {"12.0", "Delphi 2010", ProjectVersionName::Source::Table},
        {"13.0", "Delphi XE", ProjectVersionName::Source::Settings},
        {"20.0", "Delphi 12 Athens", ProjectVersionName::Source::Settings},
        {"11.2", "", ProjectVersionName::Source::None},
    };
    for (const auto &c : named) {
        const ProjectVersionName name = NameProjectVersion(QLatin1String(c.version));
        EXPECT_EQ(name.ide, QLatin1String(c.ide)) << c.version;
        EXPECT_EQ(name.source, c.source) << c.version;
    }
    setSettingsFileName(before);
}
