/*
 * Tests how registry text files are read into a searchable registry: regedit exports in two
 * formats, Wine prefix hives found through WINEPREFIX or a QUARN_REGISTRY list, and the mapping of
 * Windows paths onto a prefix's drive folders. Each test feeds fixture files or inline text, then
 * compares the answers of readString, readDword, readMultiString, valueNames, subKeys and
 * keyExists with fixed results. Damaged input must keep every value read before the damage and
 * skip whatever cannot be parsed.
 */
#include "platform/registryfiles/RegistryFiles.h"
#include "platform/HostBackends.h"
#include "platform/registryfiles/RegistryFileReader.h"
#include "platform/registryfiles/WineDrives.h"
#include "tests/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const RegistryRoot HKCU = RegistryRoot::CurrentUser;
const RegistryRoot HKLM = RegistryRoot::LocalMachine;

// Path of a file below the registry folder of the fixtures directory named by QUARN_FIXTURES at
// build time.
QString fixture(const char *name)
{
    return QStringLiteral(QUARN_FIXTURES "/registry/") + QLatin1String(name);
}

// Makes the UTF-8 decoding of each literal explicit, since many hold non-ASCII text.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(RegistryFiles, ReadsRegeditExports)
{
    // Both exports go into one registry. The second row expects key names to match regardless of
    // case and of leading or trailing backslashes.
    const RegistryFiles registry({fixture("export5.reg"), fixture("regedit4.reg")});
    const QString bds = s(R"(Software\Embarcadero\BDS\22.0)");

    // Each row is a root, key and value name, plus the string readString should give, or nullopt
    // where the value is absent, deleted or not of a string type.
    const struct {
        RegistryRoot root;
        QString key;
        QString name;
        std::optional<QString> expected;
    } strings[] = {
        {HKCU, bds, "App", s(R"(C:\Program Files (x86)\Embarcadero\Studio\22.0\bin\bds.exe)")},
        {HKCU, s(R"(\SOFTWARE\embarcadero\bds\22.0\)"), "app",
         s(R"(C:\Program Files (x86)\Embarcadero\Studio\22.0\bin\bds.exe)")},
        {HKCU, bds, "", s("default text")},
        {HKCU, bds, "Quote", s(R"(say "hi" \)")},
        {HKCU, bds, "Umlaut", s("Käse")},
        {HKCU, bds, "RootDir", s(R"(%BDS%\bin)")}, // hex(2) as UTF-16, without its NUL
        {HKCU, bds, "Count", std::nullopt},        // a DWORD is no string
        {HKCU, bds, "Multi", std::nullopt},
        {HKCU, bds, "Gone", std::nullopt}, // "Gone"=- deleted it
        {HKCU, bds + s(R"(\Library\Win32)"), "Search Path", s(R"($(BDSLIB)\$(Platform)\release)")},
        {HKLM, bds, "RootDir", s(R"(C:\Program Files (x86)\Embarcadero\Studio\22.0\)")},
        {HKCU, bds, "Missing", std::nullopt},
        {HKLM, s(R"(Software\Borland\Delphi\7.0)"), "RootDir", s(R"(C:\Programme\Borland\Delphi7)")},
        {HKLM, s(R"(Software\Borland\Delphi\7.0)"), "größe", s("groß")},
        {HKLM, s(R"(Software\Borland\Delphi\7.0)"), "Expand", s(R"(%windir%\ä)")}, // ANSI bytes in REGEDIT4
    };
    for (const auto &c : strings)
        EXPECT_EQ(registry.readString(c.root, c.key, c.name), c.expected) << qPrintable(c.key + " " + c.name);

    // readDword answers only for a DWORD value: 0x1f for Count and nothing for the string App.
    EXPECT_EQ(registry.readDword(HKCU, bds, "Count"), 0x1fu);
    EXPECT_EQ(registry.readDword(HKCU, bds, "App"), std::nullopt);
    // The hex(7) value decodes into its two strings a and bc, both through the raw value and
    // through readMultiString, while a string or a DWORD gives nullopt there.
    EXPECT_EQ(registry.readValue(HKCU, bds, "Multi")->strings(), (QStringList{"a", "bc"}));
    EXPECT_EQ(registry.readMultiString(HKCU, bds, "Multi"), (QStringList{"a", "bc"})); // hex(7)
    EXPECT_EQ(registry.readMultiString(HKCU, bds, "App"), std::nullopt);
    EXPECT_EQ(registry.readMultiString(HKCU, bds, "Count"), std::nullopt);
    // Binary data stays as raw bytes in the value's data field.
    EXPECT_EQ(registry.readValue(HKCU, bds, "Blob")->data, QByteArray::fromHex("deadbeef"));

    // Names come back in this order, with the default value as an empty name and the deleted Gone
    // left out.
    EXPECT_EQ(registry.valueNames(HKCU, bds),
              (QStringList{"App", "", "Quote", "Umlaut", "Count", "RootDir", "Multi", "Blob"}));
    EXPECT_EQ(registry.subKeys(HKCU, s(R"(Software\Embarcadero\BDS)")), QStringList{"22.0"});
    EXPECT_TRUE(registry.keyExists(HKCU, s(R"(Software\Embarcadero)"))); // parents exist
    EXPECT_FALSE(registry.keyExists(HKCU, s(R"(Software\Old)")));        // [-KEY] deleted it
    EXPECT_EQ(registry.subKeys(HKCU, s("Software")), QStringList{"Embarcadero"});
    // Only the current-user and local-machine roots are read, so a class key stays unknown.
    EXPECT_FALSE(registry.keyExists(HKCU, s(R"(.dproj)"))); // HKEY_CLASSES_ROOT is not read
    // The Library subkey exists only below HKCU, so the two roots are kept apart.
    EXPECT_FALSE(registry.keyExists(HKLM, s(R"(Software\Embarcadero\BDS\22.0\Library)")));
}

TEST(RegistryFiles, ReadsWinePrefixWithItsDrives)
{
    // A temporary prefix holding copies of both Wine hives and a drive_c folder tree that the path
    // mapping below resolves into.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    for (const char *name : {"user.reg", "system.reg"})
        ASSERT_TRUE(QFile::copy(fixture("wine/") + QLatin1String(name), prefix.path() + "/" + name));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("drive_c/Program Files (x86)/Borland/Delphi7/Bin"));

    // With WINEPREFIX pointing here for this scope, the host sources are the prefix's system.reg,
    // then user.reg.
    const ScopedEnv winePrefix("WINEPREFIX", prefix.path().toLocal8Bit());
    EXPECT_EQ(hostWinePrefix(), prefix.path());
    EXPECT_EQ(hostRegistryFiles(), (QStringList{prefix.path() + "/system.reg", prefix.path() + "/user.reg"}));

    // makeHostRegistry builds the registry from those files, so every row below is read through
    // the Wine hive format.
    const std::unique_ptr<Registry> registry = makeHostRegistry();
    const QString d7 = s(R"(Software\Borland\Delphi\7.0)");
    // The rows cover escaped text, an octal escape that yields a NUL inside the string, a key
    // written under two headers whose values merge, a key name holding brackets, and the
    // local-machine root falling back to its 32-bit view.
    const struct {
        RegistryRoot root;
        QString key;
        QString name;
        std::optional<QString> expected;
    } strings[] = {
        {HKCU, d7, "App", s(R"(C:\Program Files\Borland\Delphi7\Bin\delphi32.exe)")},
        {HKCU, d7, "Escapes", s("tab\there\nline \"q\" ä中 end")},
        {HKCU, d7, "Octal", QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("bA")},
        {HKCU, d7, "Path", s(R"(%ProgramFiles%\Borland)")},
        {HKCU, d7, "Wide", s("AB")},
        {HKCU, d7, "", s("default")},
        {HKCU, d7, "Later", s("merged")}, // from the second header of the same key
        {HKCU, d7 + s(R"(\Globals)"), "DefaultProjectsDirectory",
         s(R"(C:\users\dev\Documents\Borland Studio Projects)")},
        {HKCU, s(R"(Software\Borland\Key [1])"), "x", s("y")},
        // HKEY_LOCAL_MACHINE falls back to the 32-bit view below Wow6432Node.
        {HKLM, d7, "RootDir", s(R"(C:\Program Files (x86)\Borland\Delphi7\)")},
        {HKLM, s(R"(Software\Native)"), "x", s("y")},
        {HKCU, s(R"(Software\Native)"), "x", std::nullopt}, // system.reg is not the current user
    };
    for (const auto &c : strings)
        EXPECT_EQ(registry->readString(c.root, c.key, c.name), c.expected) << qPrintable(c.key + " " + c.name);

    // Flags appears twice for the key, and the later value 0x20 is the one kept.
    EXPECT_EQ(registry->readDword(HKCU, d7, "Flags"), 0x20u); // the later value wins
    // The static cast reaches readValue through the concrete RegistryFiles that makeHostRegistry
    // builds from hive files.
    EXPECT_EQ(static_cast<RegistryFiles &>(*registry).readValue(HKCU, d7, "List")->strings(),
              (QStringList{"one", "two"}));
    EXPECT_EQ(registry->readMultiString(HKCU, d7, "List"), (QStringList{"one", "two"})); // str(7)
    // str(2) is an expand string, not a multi-string, so readMultiString refuses it.
    EXPECT_EQ(registry->readMultiString(HKCU, d7, "Path"), std::nullopt);                // str(2)
    EXPECT_EQ(static_cast<RegistryFiles &>(*registry).readValue(HKCU, d7, "Bin")->data, QByteArray("\1\2\3", 3));
    EXPECT_EQ(registry->subKeys(HKCU, s(R"(Software\Borland)")), (QStringList{"Delphi", "Key [1]"}));
    // The local-machine subkeys differ from the user's: Key [1] exists only in user.reg.
    EXPECT_EQ(registry->subKeys(HKLM, s(R"(Software\Borland)")), QStringList{"Delphi"});
    // Key lookup ignores case: SOFTWARE matches Software.
    EXPECT_TRUE(registry->keyExists(HKLM, s(R"(SOFTWARE\Borland\Delphi\7.0)")));
    EXPECT_FALSE(registry->keyExists(HKLM, s(R"(Hardware\Borland)")));

    // The IDE's Windows path mapped to this machine, ignoring case.
    const QString exe = s(R"(C:\program files (x86)\borland\delphi7\bin)");
    // wineDrivePath matches each path component against the real folders below drive_c without
    // regard to case, and returns their spelling on disk.
    EXPECT_EQ(wineDrivePath(exe, prefix.path()), prefix.path() + "/drive_c/Program Files (x86)/Borland/Delphi7/Bin");
    EXPECT_EQ(wineDrivePath("c:", prefix.path()), prefix.path() + "/drive_c");
    ASSERT_TRUE(QDir(prefix.path()).mkpath("dosdevices"));
    // Drive letters other than C resolve through the prefix's dosdevices links, so z: is made a
    // link to /tmp here.
    ASSERT_TRUE(QFile::link("/tmp", prefix.path() + "/dosdevices/z:"));
    EXPECT_EQ(wineDrivePath(s(R"(Z:\some\file.txt)"), prefix.path()), prefix.path() + "/dosdevices/z:/some/file.txt");
    // Drives without a dosdevices entry, UNC paths, relative paths, drive-relative paths and the
    // empty string all map to nothing.
    for (const char *unmapped : {R"(D:\x)", R"(\\server\share\x)", R"(relative\x)", R"(C:relative)", ""})
        EXPECT_EQ(wineDrivePath(s(unmapped), prefix.path()), QString()) << unmapped;
    // An empty prefix maps nothing either.
    EXPECT_EQ(wineDrivePath(exe, QString()), QString());
}

TEST(RegistryFiles, ChoosesTheHostSources)
{
    {
        // QUARN_REGISTRY lists files separated by colons, and the empty item between the two
        // colons is dropped.
        const ScopedEnv list("QUARN_REGISTRY", "/a/one.reg::/b/user.reg");
        EXPECT_EQ(hostRegistryFiles(), (QStringList{"/a/one.reg", "/b/user.reg"}));
    }
    QTemporaryDir empty;
    // A prefix folder with no hive files gives no prefix and no files.
    const ScopedEnv winePrefix("WINEPREFIX", empty.path().toLocal8Bit());
    EXPECT_EQ(hostWinePrefix(), QString());
    EXPECT_TRUE(hostRegistryFiles().isEmpty());
    const std::unique_ptr<Registry> registry = makeHostRegistry(); // nothing to read: every answer is empty
    EXPECT_FALSE(registry->keyExists(HKCU, "Software"));
    EXPECT_EQ(registry->readString(HKLM, "Software", ""), std::nullopt);
}

TEST(RegistryFileReader, DamagedInputIsReadAsFarAsSound)
{
    // 1048576 characters of x, used both as an overlong value and as an overlong junk line.
    const QString longText(1 << 20, QLatin1Char('x'));
    // Each case is damaged text, the format readRegistryText should report for it, and the value
    // names that survive in key K.
    const struct {
        QString text;
        RegistryFileFormat format;
        QStringList expectedNames; // of key "K"
    } cases[] = {
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"ok\"\n\"B\"=\"cut off", RegistryFileFormat::Regedit4, {"A"}},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"ok\"\n\"H\"=hex:01,\\", RegistryFileFormat::Regedit4, {"A"}},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"ok\"\n[HKEY_CURRENT_USER\\Other\n\"B\"=\"lost\"",
         RegistryFileFormat::Regedit4,
         {"A"}}, // a header without "]" takes the values after it nowhere
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"Q\"=qword:12\n\"D\"=dword:123456789\n\"H\"=hex:1,zz\n"
         "\"T\"=hex(\n\"N\" \"x\"\n\"A\"=\"ok\"",
         RegistryFileFormat::Regedit4,
         {"A"}}, // unknown types and broken numbers are skipped
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n[HKEY_CURRENT_USER\\k]\n\"B\"=\"2\"\n\"a\"=\"3\"",
         RegistryFileFormat::Regedit4,
         {"a", "B"}}, // duplicate keys merge
        {"WINE REGISTRY Version 2\n[K] 1\n\"Cut\"=\"abc\\\n\"X\"=\"\\q\\xZZ\"\n\"A\"=\"ok\"",
         RegistryFileFormat::Wine,
         {"X", "A"}},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"Long\"=\"" + longText + "\"\n" + longText + "\n\"A\"=\"ok\"",
         RegistryFileFormat::Regedit4,
         {"Long", "A"}},
        {"Not a registry\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"ok\"", RegistryFileFormat::Unknown, {}},
        {"", RegistryFileFormat::Unknown, {}},
    };
    for (const auto &c : cases) {
        RegistryHive hive;
        // With HKCU given for both root arguments, the regedit key HKEY_CURRENT_USER\K and the
        // Wine key [K] both land at key K of the hive.
        EXPECT_EQ(readRegistryText(c.text, HKCU, HKCU, hive), c.format) << qPrintable(c.text.left(80));
        EXPECT_EQ(hive.valueNames(u"K"), c.expectedNames) << qPrintable(c.text.left(80));
    }

    RegistryHive hive;
    // Wine's hex(b) and hex(4) forms keep their type number, and hex(4) reads its bytes as a
    // little-endian number.
    readRegistryText(
        u"WINE REGISTRY Version 2\n[K] 1\n\"X\"=\"\\q\\xZZ\"\n\"T\"=hex(b):01,02\n\"W\"=hex(4):10,00,00,01", HKCU, HKCU,
        hive);
    EXPECT_EQ(hive.value(u"K", u"X")->text, s("qxZZ")); // unknown escapes give the character
    EXPECT_EQ(hive.value(u"K", u"T")->type, 0xbu);
    // The bytes 10,00,00,01, read little-endian, give 0x01000010.
    EXPECT_EQ(hive.value(u"K", u"W")->number, 0x01000010u);

    RegistryHive deep; // a key path of 131072 parts
    QString path = "REGEDIT4\n[HKEY_CURRENT_USER";
    for (int i = 0; i < (1 << 17); ++i)
        path += "\\a";
    // The deep key is written and then removed by a [-...] header for its topmost part. Removal
    // must take the whole subtree, so a no longer exists afterwards.
    readRegistryText(path + "]\n\"A\"=\"ok\"\n[-HKEY_CURRENT_USER\\a]\n", HKCU, HKCU, deep);
    EXPECT_FALSE(deep.keyExists(u"a"));
}
