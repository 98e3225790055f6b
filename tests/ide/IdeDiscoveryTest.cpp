/*
 * Tests how Delphi and Lazarus IDEs are found: the fixed version tables, mapping stored Windows
 * paths into a Wine prefix, and reading Delphi installs from registry files, a fake registry and
 * the settings file. It also covers finding Lazarus from the settings, the search path and the
 * install roots. Each test fills an IdeDiscoverySources by hand, or through
 * hostIdeDiscoverySources from the fake platform, and compares the lists returned by the discover
 * functions with FoundIde values. makeFile and writeSettings create the programs and settings
 * entries that the searches look at, and the fixture prefix lives under QUARN_FIXTURES.
 */
#include "ide/IdeDiscovery.h"
#include "ide/IdeVersions.h"
#include "platform/IniFile.h"
#include "platform/fakes/FakePlatform.h"
#include "platform/registryfiles/RegistryFiles.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

const QString Prefix = QStringLiteral(QUARN_FIXTURES "/ides/prefix");
const QString Studio = Prefix + QStringLiteral("/drive_c/Program Files (x86)/Embarcadero/Studio/");
const QString Delphi7 = Prefix + QStringLiteral("/drive_c/Program Files/Borland/Delphi7/Bin/delphi32.exe");

// Creates the file and its parent folders and returns the path; it gets owner execute permission
// only when asked. The Lazarus tests rely on that flag, while the Delphi entries below are found
// as plain files.
QString makeFile(const QString &path, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Writes each key and value into one section of the INI file; the Delphi and Lazarus searches
// below read the sections named after them.
void writeSettings(const QString &file, const QString &section, const QList<QPair<QString, QString>> &keys)
{
    IniFile settings(file);
    for (const auto &[key, value] : keys)
        settings.writeString(section, key, value);
}

} // namespace

// Found IDEs print readably when a comparison fails.
static void PrintTo(const FoundIde &ide, std::ostream *out)
{
    *out << "{" << ide.name.toStdString() << ", " << ide.executable.toStdString() << ", " << ide.versionIndex << ", "
         << ideSourceName(ide.source).toStdString() << "}";
}

TEST(IdeVersions, TablesKeepTheirOrder)
{
    const QStringList names = delphiVersionNameList();
    ASSERT_EQ(names.size(), DelphiVersionCount);
    EXPECT_EQ(names.first(), "Delphi 1");
    EXPECT_EQ(names.at(8), "Delphi 2005");
    EXPECT_EQ(names.at(11), "Delphi 2009"); // there is no Delphi 2008
    EXPECT_EQ(names.at(24), "Delphi 10.3 Rio");
    EXPECT_EQ(names.last(), "Delphi 12 Athens");
    EXPECT_FALSE(QString(DelphiVersionNames).contains(QLatin1String(", ")));

    EXPECT_EQ(QString(DelphiRegistryKeys[0]), "\\Software\\Borland\\Delphi\\1.0");
    EXPECT_EQ(QString(DelphiRegistryKeys[7]), "\\Software\\Borland\\BDS\\2.0");
    EXPECT_EQ(QString(DelphiRegistryKeys[11]), "\\Software\\CodeGear\\BDS\\6.0");
    EXPECT_EQ(QString(DelphiRegistryKeys[17]), "\\Software\\Embarcadero\\BDS\\12.0");
    EXPECT_EQ(QString(DelphiRegistryKeys[18]), "\\Software\\Embarcadero\\BDS\\14.0"); // no 13.0
    EXPECT_EQ(QString(DelphiRegistryKeys[27]), "\\Software\\Embarcadero\\BDS\\23.0");

    const QStringList lazarus = lazarusVersionNameList();
    ASSERT_EQ(lazarus.size(), LazarusVersionCount);
    EXPECT_EQ(lazarus.first(), "Lazarus 0.9.2");
    EXPECT_EQ(lazarus.at(4), "Lazarus 1.0");
    EXPECT_EQ(lazarus.last(), "Lazarus 2.0.8");

    // The lookup matches the name exactly, letter case included; the index is the name's place in
    // the list, as Delphi 10.3 Rio sits at 24 above and is found with 24 below.
    EXPECT_EQ(delphiVersionIndex("Delphi 11 Alexandria"), 26);
    EXPECT_EQ(delphiVersionIndex("delphi 11 alexandria"), -1);
    // Of these cases only Lazarus 0.9.8, a name ahead of Lazarus 1.0 in the table, gets picture 0;
    // later, plain and empty names get 1.
    for (const auto &[name, picture] : {std::pair{"Lazarus 0.9.8", 0}, std::pair{"Lazarus 1.0", 1},
                                        std::pair{"Lazarus 2.0.4", 1}, std::pair{"Lazarus", 1}, std::pair{"", 1}})
        EXPECT_EQ(lazarusPictureIndex(name), picture) << name;
}

TEST(IdeDiscovery, LocalPathsOfStoredPaths)
{
    // A drive-letter path maps into the prefix's drive_c folder and is matched against the files
    // there in any letter case, giving the name as it is on disk; a host path is matched the same
    // way without a prefix; the other cases give an empty string.
    const struct {
        QString stored;
        QString prefix;
        QString local;
    } cases[] = {
        {"C:\\Program Files\\Borland\\Delphi7\\Bin\\delphi32.exe", Prefix, Delphi7},
        {"c:\\program files\\BORLAND\\delphi7\\bin\\DELPHI32.EXE", Prefix, Delphi7}, // written in any case
        {"C:/Program Files/Borland/Delphi7/Bin/delphi32.exe", Prefix, Delphi7},
        {"C:\\Program Files\\Borland\\Delphi7\\Bin\\delphi32.exe", "", ""}, // a drive letter needs a prefix
        {"Q:\\Delphi7\\delphi32.exe", Prefix, ""},                          // a drive the prefix lacks
        {"C:Delphi7\\delphi32.exe", Prefix, ""},                            // the drive's current folder
        {Delphi7, "", Delphi7},
        {QString(Delphi7).replace("/Bin/", "/bin/"), "", Delphi7},
        {"bin\\bds.exe", Prefix, ""},               // relative
        {"\\\\server\\share\\bds.exe", Prefix, ""}, // network
        {"", Prefix, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(localIdePath(c.stored, c.prefix), c.local) << c.stored.toStdString();
}

TEST(IdeDiscovery, RegistryRulesOverExportAndWinePrefix)
{
    // Delphi 10.3 Rio lies under Studio 20.0 in the fixture prefix, and both registry sources lead
    // there.
    const QString rio = Studio + "20.0/bin/bds.exe";
    const struct {
        const char *what;
        QStringList files;
        QList<FoundIde> expected;
    } cases[] = {
        {"UTF-16 export",
         {QStringLiteral(QUARN_FIXTURES "/ides/delphi.reg")},
         {
             {"Delphi 7", Delphi7, 6, IdeSource::LocalMachine},    // the user's key has no "App"
             {"Delphi 10.3 Rio", rio, 24, IdeSource::CurrentUser}, // in both roots: the user's wins
             {"Delphi 11 Alexandria", Studio + "22.0/bin/bds.exe", 26, IdeSource::LocalMachine}, // user's is gone
             {"Delphi 12 Athens", Studio + "23.0/bin/bds.exe", 27, IdeSource::CurrentUser},      // case differs
         }},
        {"Wine prefix",
         {Prefix + "/system.reg", Prefix + "/user.reg"},
         {
             {"Delphi 10.3 Rio", rio, 24, IdeSource::CurrentUser},
             {"Delphi 10.4 Sydney", Studio + "21.0/bin/bds.exe", 25, IdeSource::LocalMachine}, // Wow6432Node
         }},
    };
    // Each case reads its registry files, maps drive letters into the fixture prefix, and expects
    // the IDEs in ascending version index, each with the root it came from.
    for (const auto &c : cases) {
        const RegistryFiles registry(c.files);
        IdeDiscoverySources sources;
        sources.registry = &registry;
        sources.winePrefix = Prefix;
        EXPECT_EQ(discoverDelphiIdes(sources), c.expected) << c.what;
    }

    // Drive letters of a registry that came from a prefix map into that prefix.
    const RegistryFiles wine({Prefix + "/system.reg", Prefix + "/user.reg"});
    EXPECT_EQ(registryWinePrefix(wine), QDir::cleanPath(Prefix));
    // Without a prefix of its own or on the host, "C:\..." names nothing here.
    const RegistryFiles exported({QStringLiteral(QUARN_FIXTURES "/ides/delphi.reg")});
    IdeDiscoverySources sources;
    sources.registry = &exported;
    sources.winePrefix = registryWinePrefix(exported);
    EXPECT_EQ(sources.winePrefix, QString());
    EXPECT_TRUE(discoverDelphiIdes(sources).isEmpty());
}

TEST(IdeDiscovery, SettingsComeBeforeTheRegistry)
{
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath("quarn-manager.INI");
    const QString ownDelphi2007 = makeFile(dir.filePath("D2007/bds.exe"));
    // Each entry checks one rule: a stale path yields to the registry's, an entry unknown to the
    // registry is kept, a C: path maps into the prefix and replaces the registry's Studio 21.0
    // path, and empty or folder values are dropped.
    writeSettings(settingsFile, "Delphi",
                  {
                      {"Delphi 10.3 Rio", dir.filePath("gone/bds.exe")}, // stale: the registry's path is offered
                      {"Delphi 2007", ownDelphi2007},                    // unknown to the registry
                      {"Delphi 10.4 Sydney", "C:\\Program Files (x86)\\Embarcadero\\Studio\\22.0\\bin\\bds.exe"},
                      {"Delphi 1", ""},
                      {"Delphi 2", dir.filePath("D2007")}, // a folder is no executable
                  });

    const RegistryFiles registry({Prefix + "/system.reg", Prefix + "/user.reg"});
    IdeDiscoverySources sources;
    sources.settingsFileName = settingsFile;
    sources.registry = &registry;
    sources.winePrefix = Prefix;
    // The result follows version index (10, 24, 25), not the order in which the settings were
    // written.
    const QList<FoundIde> expected = {
        {"Delphi 2007", ownDelphi2007, 10, IdeSource::Settings},
        {"Delphi 10.3 Rio", Studio + "20.0/bin/bds.exe", 24, IdeSource::CurrentUser},
        {"Delphi 10.4 Sydney", Studio + "22.0/bin/bds.exe", 25, IdeSource::Settings},
    };
    EXPECT_EQ(discoverDelphiIdes(sources), expected);

    // A missing settings file and no registry find nothing and do not fail.
    sources.settingsFileName = dir.filePath("missing.INI");
    sources.registry = nullptr;
    EXPECT_TRUE(discoverDelphiIdes(sources).isEmpty());
}

TEST(IdeDiscovery, FakeRegistryRootsAndEmptyKeys)
{
    QTemporaryDir dir;
    const QString user = makeFile(dir.filePath("user/bds.exe"));
    const QString machine = makeFile(dir.filePath("machine/bds.exe"));
    FakeRegistry registry;
    const auto CU = RegistryRoot::CurrentUser;
    const auto LM = RegistryRoot::LocalMachine;
    // Version 23.0 has existing files in both roots, so the current user's entry wins; for 20.0
    // the user's file is missing, so the machine's is used.
    registry.setString(CU, "Software\\Embarcadero\\BDS\\23.0", "App", user);
    registry.setString(LM, "Software\\Embarcadero\\BDS\\23.0", "App", machine);
    registry.setString(CU, "Software\\Embarcadero\\BDS\\20.0", "App", dir.filePath("user/missing.exe"));
    registry.setString(LM, "Software\\Embarcadero\\BDS\\20.0", "App", machine);
    registry.addKey(CU, "Software\\Embarcadero\\BDS\\21.0"); // key without "App" in both roots
    registry.addKey(LM, "Software\\Embarcadero\\BDS\\21.0");
    registry.setString(LM, "Software\\Embarcadero\\BDS\\18.0", "Application", machine); // another value

    IdeDiscoverySources sources;
    sources.registry = &registry;
    // Keys without an "App" value, or holding only a value of another name, give nothing, so only
    // these two remain.
    const QList<FoundIde> expected = {
        {"Delphi 10.3 Rio", machine, 24, IdeSource::LocalMachine},
        {"Delphi 12 Athens", user, 27, IdeSource::CurrentUser},
    };
    EXPECT_EQ(discoverDelphiIdes(sources), expected);
}

TEST(LazarusDiscovery, VersionsFromNamesAndAnswers)
{
    // Each text goes through all three parsers: a folder name must be a bare dotted version, a
    // program name carries one at its end after a hyphen, and an answer yields its first dotted
    // version; "3" and "v10" count as none.
    const struct {
        const char *text;
        const char *folder, *program, *answer;
    } cases[] = {
        {"3.0", "3.0", "", "3.0"},
        {"2.2.6", "2.2.6", "", "2.2.6"},
        {"lazarus-ide-3.0", "", "3.0", "3.0"},
        {"lazarus-2.2.6", "", "2.2.6", "2.2.6"},
        {"startlazarus-3.4", "", "3.4", "3.4"},
        {"lazarus-ide", "", "", ""},
        {"lazarus", "", "", ""},
        {"default", "", "", ""},
        {"3", "", "", ""},
        {"Lazarus 3.2 r3.2-0-gabc on x86_64-linux-gtk2", "", "", "3.2"},
        {"lazarus 2.2.6 (rev lazarus_2_2_6) FPC 3.2.2", "", "", "2.2.6"},
        {"x86_64-linux v10", "", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lazarusVersionFromFolderName(c.text), QLatin1String(c.folder)) << c.text;
        EXPECT_EQ(lazarusVersionFromProgramName(c.text), QLatin1String(c.program)) << c.text;
        EXPECT_EQ(lazarusVersionFromAnswer(c.text), QLatin1String(c.answer)) << c.text;
    }
}

TEST(LazarusDiscovery, SettingsThenInstalledWithoutDuplicates)
{
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath("quarn-manager.INI");
    const QString own226 = makeFile(dir.filePath("own/2.2.6/lazarus"), true);
    const QString root = dir.filePath("usr/lib/lazarus");
    const QString installed30 = makeFile(root + "/3.0/lazarus-ide", true);
    makeFile(root + "/2.2.6/lazarus", true);       // same name as the user's: left out
    makeFile(root + "/10.0/lazarus", true);        // sorted by version, not by text
    makeFile(root + "/1.8/README", false);         // no program
    makeFile(root + "/3.2/lazarus-ide", false);    // not executable
    QFile::link(root + "/3.0", root + "/default"); // the same installation again
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    // The link resolves to installed30, which the settings already list, so this PATH entry adds
    // nothing.
    QFile::link(installed30, bin + "/lazarus-ide"); // on PATH, pointing into the installation
    const QString plain = makeFile(dir.filePath("opt/lazarus/lazarus"), true); // tells no version

    writeSettings(settingsFile, "Lazarus",
                  {
                      {"Lazarus 2.2.6", own226},
                      {"Lazarus 1.0", dir.filePath("gone/lazarus")},
                      {"My Lazarus", installed30}, // the installed one under the user's name
                  });

    QStringList asked;
    IdeDiscoverySources sources;
    sources.settingsFileName = settingsFile;
    sources.searchPath = {dir.filePath("empty"), bin, dir.filePath("opt/lazarus")};
    sources.lazarusInstallRoots = {root, dir.filePath("missing")};
    // The answer is consulted only for a program whose folder and name tell no version; each asked
    // program is recorded.
    sources.askLazarusVersion = [&](const QString &program) {
        asked << program;
        return QStringLiteral("Lazarus 3.4 (rev main) FPC 3.2.2\n");
    };

    // Settings come first in their written order, minus the entry whose file is gone; then comes
    // the PATH program named by its answer; then the install roots. Of the roots only 10.0
    // remains: 2.2.6 repeats a settings name, 3.0 is already listed as My Lazarus, and 1.8 and 3.2
    // hold no usable program. Names outside the version table get index -1.
    const QList<FoundIde> expected = {
        {"Lazarus 2.2.6", own226, -1, IdeSource::Settings},
        {"My Lazarus", installed30, -1, IdeSource::Settings},
        {"Lazarus 3.4", plain, -1, IdeSource::System},
        {"Lazarus 10.0", root + "/10.0/lazarus", -1, IdeSource::System},
    };
    EXPECT_EQ(discoverLazarusIdes(sources), expected);
    EXPECT_EQ(asked, QStringList{plain}); // only the program whose folder and name tell nothing

    // A fixed name keeps its position among the fixed names.
    sources.settingsFileName = dir.filePath("second.INI");
    writeSettings(sources.settingsFileName, "Lazarus", {{"Lazarus 2.0.8", own226}});
    sources.searchPath.clear();
    sources.lazarusInstallRoots.clear();
    // 13 is the place of Lazarus 2.0.8, the last entry of the Lazarus table checked earlier.
    EXPECT_EQ(discoverLazarusIdes(sources).first().versionIndex, 13);
}

TEST(IdeDiscovery, TheHostSourcesAreWhatThePlatformKnows)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    const QString previousSettings = SettingsFileName();
    setSettingsFileName(dir.filePath("quarn-manager.INI"));
    // One Lazarus entry in the settings file that the platform's settings name points to.
    writeSettings(SettingsFileName(), "Lazarus", {{"Lazarus 2.0.8", makeFile(dir.filePath("own/lazarus"), true)}});
    // Index 6 is the key Delphi 7 is expected under; its C: path resolves through the fixture
    // prefix set below.
    fake.registry().setString(RegistryRoot::LocalMachine, DelphiRegistryKeys[6], "App",
                              "C:\\Program Files\\Borland\\Delphi7\\Bin\\delphi32.exe");
    const QString plain = makeFile(dir.filePath("bin/lazarus"), true);
    const QString installed = makeFile(dir.filePath("lib/lazarus/3.0/lazarus"), true);
    fake.programs().prefix = Prefix;
    fake.programs().pathFolders = {dir.filePath("bin")};
    fake.programs().lazarusRoots = {dir.filePath("lib/lazarus")};
    // Only the PATH program gets an answer; the root's 3.0 folder names its own version.
    fake.programs().answers.insert(plain, "Lazarus 3.4 (rev main) FPC 3.2.2\n");

    const IdeDiscoverySources sources = hostIdeDiscoverySources();
    EXPECT_EQ(discoverDelphiIdes(sources), (QList<FoundIde>{{"Delphi 7", Delphi7, 6, IdeSource::LocalMachine}}));
    const QList<FoundIde> lazarus = {
        {"Lazarus 2.0.8", dir.filePath("own/lazarus"), 13, IdeSource::Settings},
        {"Lazarus 3.4", plain, -1, IdeSource::System},
        {"Lazarus 3.0", installed, -1, IdeSource::System},
    };
    EXPECT_EQ(discoverLazarusIdes(sources), lazarus);
    EXPECT_EQ(fake.programs().versionQuestions, QStringList{plain});
    setSettingsFileName(previousSettings);
}
