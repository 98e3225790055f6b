/*
 * Tests reading and writing the options INI file. Delphi and Lazarus "name#path" lines are built
 * from stored keys plus a lookup of found IDEs, and WriteOptions turns them back into keys.
 * Sections it does not own must keep their bytes, and values read back are clamped into range.
 * Each test gets a fresh temporary folder through the fixture, whose store and stored helpers
 * write and read the raw file bytes.
 */
#include "options/OptionsSettings.h"
#include "platform/IniFile.h"
#include "settings/ProgramValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

class OptionsSettingsTest : public ::testing::Test
{
protected:
    // The file need not exist until a test stores or writes it.
    QString path() const { return dir.path() + QStringLiteral("/quarn.INI"); }
    // ASSERT in a void helper only returns from the helper, so a failed open leaves the test
    // running with no file written.
    void store(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An absent file reads as empty bytes rather than failing.
    QByteArray stored() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Gives "Delphi 1" up to "Delphi count"; for example, names(2) is {"Delphi 1", "Delphi 2"}.
    static QStringList names(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("Delphi %1").arg(i + 1);
        return list;
    }

    // Removed with its contents when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir dir;
};

} // namespace

// With no settings file yet, all 28 names must become keys in list order. Names without a found
// path get an empty value; only names 4 and 28 get paths here.
TEST_F(OptionsSettingsTest, TheFirstOkGivesEveryDelphiIdeItsKey)
{
    const QStringList delphi = names(28);
    const QMap<QString, QString> found{{delphi[3], "/opt/d4/bds"}, {delphi[27], "/opt/d28/bds"}};
    OptionsValues options;
    options.delphiLines =
        DelphiPathLines(IniFile(path()), delphi, [&](const QString &name) { return found.value(name); });
    ASSERT_TRUE(WriteOptions(path(), options, delphi));

    const IniFile ini(path());
    EXPECT_EQ(ini.keys("Delphi"), delphi);
    for (const QString &name : delphi) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ini.readString("Delphi", name, "missing"), found.value(name));
    }
}

// The stored path wins for Delphi 1, while Delphi 2 has no key, so the found path fills it.
TEST_F(OptionsSettingsTest, AStoredDelphiPathComesBeforeTheOneFound)
{
    store("[Delphi]\r\nDelphi 1=/mine/bds\r\n");
    const QStringList lines =
        DelphiPathLines(IniFile(path()), names(2), [](const QString &) { return QStringLiteral("/found/bds"); });
    EXPECT_EQ(lines, QStringList({"Delphi 1#/mine/bds", "Delphi 2#/found/bds"}));
}

// Once a Lazarus section exists, its keys replace the fixed names entirely, so "Lazarus 1" is gone
// and the stored empty value of "Lazarus 2" is not filled from the lookup.
TEST_F(OptionsSettingsTest, LazarusLinesComeFromTheSettingsOrTheFixedNames)
{
    const QStringList fixed{"Lazarus 1", "Lazarus 2"};
    const auto found = [](const QString &name) { return name == "Lazarus 2" ? QStringLiteral("/opt/laz") : QString(); };
    struct Case {
        const char *name;
        QByteArray file;
        QStringList lines;
    } cases[] = {
        {"nothing stored: the fixed names with what was found", "", {"Lazarus 1#", "Lazarus 2#/opt/laz"}},
        {"stored names without paths: found paths fill the fixed names", "[Lazarus]\r\nLazarus 2=\r\n", {"Lazarus 2#"}},
        {"a stored path: nothing found is added",
         "[Lazarus]\r\nMy Laz=/home/laz\r\nLazarus 2=\r\n",
         {"My Laz#/home/laz", "Lazarus 2#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the file, so no state carries between cases.
        store(c.file);
        EXPECT_EQ(LazarusPathLines(IniFile(path()), fixed, found), c.lines);
    }
}

// Only the first '#' splits name from path. A leading '[' or ';' is dropped from the name, '=' and
// line breaks become spaces in name and path alike, and an empty name writes neither a key nor a
// section.
TEST_F(OptionsSettingsTest, TypedLazarusLinesBecomeKeysThatReadBack)
{
    // 5001 characters, so any cutting of long values would show.
    const QString longPath = "/" + QString(5000, QLatin1Char('x'));
    struct Case {
        const char *name;
        QString line;
        QString key; // empty: no key is written
        QString value;
    } cases[] = {
        {"name and path", "Lazarus 2.2.6#C:\\lazarus\\lazarus.exe", "Lazarus 2.2.6", "C:\\lazarus\\lazarus.exe"},
        {"no #: a name without a path", "Lazarus 3.0", "Lazarus 3.0", ""},
        {"a # inside the path stays", "Laz#/opt/c#/lazarus", "Laz", "/opt/c#/lazarus"},
        {"= and [ in the name", "[Laz]=1#/opt/l", "Laz] 1", "/opt/l"},
        {"a comment sign in front", ";Laz#/opt/l", "Laz", "/opt/l"},
        {"line breaks", "La\nz#/opt\r\n/l", "La z", "/opt  /l"},
        {"no name", "#/opt/l", "", ""},
        {"a very long path", "Long#" + longPath, "Long", longPath},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OptionsValues options;
        options.lazarusLines = {c.line};
        // With no Delphi names, only the Lazarus section is at stake.
        ASSERT_TRUE(WriteOptions(path(), options, {}));
        const IniFile ini(path());
        EXPECT_EQ(ini.keys("Lazarus"), c.key.isEmpty() ? QStringList() : QStringList{c.key});
        if (!c.key.isEmpty()) {
            EXPECT_EQ(ini.readString("Lazarus", c.key, "missing"), c.value);
        }
        // An empty name must not leave an empty [Lazarus] section behind.
        EXPECT_EQ(ini.sections().count("Lazarus"), c.key.isEmpty() ? 0 : 1);
    }
}

// Only the options' own keys are replaced, and the Lazarus section is rebuilt from the lines, so
// the stale "Gone" key goes. Other sections keep their comments, keyless lines and CRLF endings
// byte for byte.
TEST_F(OptionsSettingsTest, ForeignSectionsAndKeysSurviveByteForByte)
{
    const QByteArray before = "[Fremd]\r\n; written by hand\r\nA=1\r\nkein Schlüssel\r\n\r\n"
                              "[Optionen]\r\nLastUsedProject=/p/a.dproj\r\nFileMan=old\r\n\r\n"
                              "[Lazarus]\r\nGone=/x\r\n\r\n"
                              "[Zuletzt]\r\nB=zwei\r\n";
    store(before);
    OptionsValues options;
    options.fileMan = "/usr/bin/nautilus";
    options.lazarusLines = {"Lazarus 2.2.6#/opt/lazarus/lazarus"};
    ASSERT_TRUE(WriteOptions(path(), options, {}));

    const QByteArray after = stored();
    for (const QByteArray &kept :
         {QByteArray("[Fremd]\r\n; written by hand\r\nA=1\r\nkein Schlüssel\r\n\r\n"),
          QByteArray("[Optionen]\r\nLastUsedProject=/p/a.dproj\r\nFileMan=/usr/bin/nautilus\r\n"),
          QByteArray("\r\n[Zuletzt]\r\nB=zwei\r\n")}) {
        SCOPED_TRACE(kept.constData());
        EXPECT_TRUE(after.contains(kept));
    }
    // The foreign section stays first, so rewriting keeps the order of sections.
    EXPECT_TRUE(after.startsWith("[Fremd]\r\n"));
    EXPECT_FALSE(after.contains("Gone"));
    EXPECT_EQ(IniFile(path()).readString("Lazarus", "Lazarus 2.2.6", ""), "/opt/lazarus/lazarus");
}

// Neither target can be opened as a file. The write must report false and leave both the folder
// and the blocking file unchanged.
TEST_F(OptionsSettingsTest, AFileThatCannotBeWrittenIsLeftWhole)
{
    struct Case {
        const char *name;
        QString file;
    } cases[] = {
        {"a folder in the way", dir.path() + "/folder.INI"},
        {"a file where the folder should be", dir.path() + "/plain/quarn.INI"},
    };
    QDir().mkpath(dir.path() + "/folder.INI");
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a folder");
    plain.close();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OptionsValues options;
        options.language = "EN";
        EXPECT_FALSE(WriteOptions(c.file, options, names(28)));
    }
    EXPECT_TRUE(QFileInfo(dir.path() + "/folder.INI").isDir());
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), "not a folder");
}

// Since 37 is odd, each block of 256 steps yields every byte value once, so the file holds each
// byte value 16 times.
TEST_F(OptionsSettingsTest, GarbageInTheFileDoesNotStopTheWrite)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 37 + 11) % 256);
    store(garbage);
    OptionsValues options;
    options.usedProjectColumns = 3;
    options.language = "EN";
    ASSERT_TRUE(WriteOptions(path(), options, names(2)));
    const IniFile ini(path());
    // Whatever the old content was, the result must be a readable file with the options and Delphi
    // keys in place.
    EXPECT_EQ(ini.readInteger("Optionen", "UsedProjectColumns", 0), 3);
    EXPECT_EQ(ini.readString("Optionen", "Language", ""), "EN");
    EXPECT_EQ(ini.keys("Delphi"), names(2));
}

// Missing keys give 5 columns, "DE" and 0. Columns clamp into 1..5 (0 gives 1, 9 gives 5), "en" is
// not accepted, so "DE" stays, and DoubleClickOpenProjIn 7 becomes 1.
TEST_F(OptionsSettingsTest, ReadingKeepsValuesInTheirRange)
{
    struct Case {
        const char *name;
        QByteArray file;
        int columns;
        QString language;
        int doubleClick;
    } cases[] = {
        {"nothing stored", "", 5, "DE", 0},
        {"as stored", "[Optionen]\r\nUsedProjectColumns=2\r\nLanguage=EN\r\nDoubleClickOpenProjIn=1\r\n", 2, "EN", 1},
        {"out of range", "[Optionen]\r\nUsedProjectColumns=0\r\nLanguage=en\r\nDoubleClickOpenProjIn=7\r\n", 1, "DE",
         1},
        {"too many columns", "[Optionen]\r\nUsedProjectColumns=9\r\n", 5, "DE", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store(c.file);
        const OptionsValues options = ReadOptions(IniFile(path()), ProgramValues());
        EXPECT_EQ(options.usedProjectColumns, c.columns);
        EXPECT_EQ(options.language, c.language);
        EXPECT_EQ(options.doubleClickOpenProjIn, c.doubleClick);
    }
}
