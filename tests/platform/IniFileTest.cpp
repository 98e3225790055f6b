/*
 * Tests IniFile and parseIntegerOr. Reading follows the Windows rules: a BOM is skipped, names
 * ignore case, the first duplicate wins, values are trimmed and lose their surrounding quotes, and
 * text that is not UTF-8 is read as Windows-1252. Writes reach the disk at once, or only on flush
 * in Deferred mode. They keep the order of the lines and comments, and they end lines with CRLF.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Always writes test.ini in the given folder and returns its path. The file is closed when f goes
// out of scope.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(IniFile, ReadsAsWindowsDoes)
{
    QTemporaryDir dir;
    // The content mixes CRLF, bare LF and bare CR line ends, and starts with a UTF-8 BOM. The line
    // without an = sign is ignored.
    const QString path = writeFile(dir, "\xEF\xBB\xBF; comment\r\n"
                                         "garbage line\n"
                                         "[Optionen]\r\n"
                                         "  Language = EN  \r\n"
                                         "language=DE\r\n"           // duplicate key: first wins
                                         "Quoted=\"  spaced  \"\r\n"
                                         "Flag=1\n"
                                         "Hex=$1F\n"
                                         "Bad=12a\n"
                                         "Empty=\n"
                                         "=novalue\n"
                                         "[optionen]\n"             // duplicate section: first wins
                                         "Language=FR\n"
                                         "Extra=1\n"
                                         "[ Other ]\r"
                                         "Umlaut=K\xC3\xA4se\r");
    IniFile ini(path);
    // Section and key are matched without regard to case, and the blanks around EN are trimmed.
    EXPECT_EQ(ini.readString("OPTIONEN", "language", "x"), "EN");
    // The surrounding quotes are removed, and the blanks inside them are kept.
    EXPECT_EQ(ini.readString("Optionen", "Quoted", "x"), "  spaced  ");
    EXPECT_EQ(ini.readString("Optionen", "Empty", "x"), "");
    // Extra appears only in the second [optionen], which is ignored, so the default comes back.
    EXPECT_EQ(ini.readString("Optionen", "Extra", "x"), "x");
    EXPECT_EQ(ini.readString("Optionen", "Missing", "x"), "x");
    EXPECT_EQ(ini.readString("Other", "Umlaut", "x"), QString::fromUtf8("Käse"));
    EXPECT_TRUE(ini.readBool("Optionen", "Flag", false));
    EXPECT_EQ(ini.readInteger("Optionen", "Hex", 0), 31);
    // 12a is not a whole number, so the default 7 comes back. readBool below also returns
    // whichever default it is given.
    EXPECT_EQ(ini.readInteger("Optionen", "Bad", 7), 7);
    EXPECT_FALSE(ini.readBool("Optionen", "Bad", false));
    EXPECT_TRUE(ini.readBool("Optionen", "Bad", true));
    // The keys of the first section are Language, language, Quoted, Flag, Hex, Bad and Empty,
    // which makes 7. The line =novalue has no key and is not counted.
    EXPECT_EQ(ini.sectionKeyCount("optionen"), 7); // duplicates count, as in a key list
    // Duplicate sections are all listed, and "[ Other ]" is trimmed to Other.
    EXPECT_EQ(ini.sections(), (QStringList{"Optionen", "optionen", "Other"}));
}

TEST(IniFile, ReadsWindows1252)
{
    QTemporaryDir dir;
    // The bytes \xFC and \x80 are not valid UTF-8, so the file is read as Windows-1252 and they
    // become ü and €.
    IniFile ini(writeFile(dir, "[S]\r\nName=M\xFCller \x80\r\n"));
    EXPECT_EQ(ini.readString("S", "Name", ""), QString::fromUtf8("Müller €"));
}

TEST(IniFile, IntegerTexts)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {{"42", 42},       {" -7", -7},        {"+3", 3},          {"$ff", 255},
                 {"0x10", 16},     {"", -1},           {"1.5", -1},        {"2147483647", 2147483647},
                 {"2147483648", -1}, {"$FFFFFFFF", -1}, {"$100000000", -1}, {"abc", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(parseIntegerOr(QString::fromLatin1(c.text), -1), c.expected) << c.text;
}

TEST(IniFile, WritesAreOnDiskAtOnceAndKeepOrder)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[A]\nk1=v1\n; keep me\n[B]\nx=1\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("a", "K2", QString::fromUtf8("wert ä")));
    ASSERT_TRUE(ini.writeBool("C", "On", true));
    ASSERT_TRUE(ini.writeInteger("B", "X", 5));
    // The section "a" matched [A], and K2 was appended after its comment. x kept its own spelling
    // while taking the value 5, and [C] was added at the end. Each section is followed by a blank
    // line, and ä was written as UTF-8.
    EXPECT_EQ(readFile(path), QByteArray("[A]\r\nk1=v1\r\n; keep me\r\nK2=wert \xC3\xA4\r\n\r\n[B]\r\nx=5\r\n\r\n[C]\r\nOn=1\r\n"));

    ASSERT_TRUE(ini.eraseSection("b"));
    ASSERT_TRUE(ini.deleteKey("A", "k1"));
    // Reading a fresh IniFile from the same path proves that the erase and the delete reached the
    // disk.
    IniFile again(path);
    EXPECT_FALSE(again.sectionExists("B"));
    EXPECT_FALSE(again.valueExists("A", "k1"));
    EXPECT_EQ(again.readString("A", "K2", ""), QString::fromUtf8("wert ä"));
    EXPECT_EQ(again.keys("A"), QStringList{"K2"});
}

TEST(IniFile, DeferredWritesWaitForFlush)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    // In Deferred mode the file is not even created until flush is called.
    IniFile ini(path, IniFile::WriteMode::Deferred);
    ini.writeString("S", "k", "v");
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(ini.flush());
    EXPECT_EQ(IniFile(path).readString("S", "k", ""), "v");
}

TEST(IniFile, UnwritableFileReportsFailureAndKeepsNothingHalfWritten)
{
    QTemporaryDir dir;
    // The folder does not exist, so the write fails.
    IniFile ini(dir.filePath("missing-folder/settings.ini"));
    EXPECT_FALSE(ini.writeString("S", "k", "v"));
    EXPECT_EQ(ini.readString("S", "k", ""), "v"); // the value stays readable in memory
}

TEST(IniFile, ValueWithLineBreakStaysOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.ini");
    // Each CR and LF in a value becomes a blank, so "a\r\n[Evil]" is read back as "a  [Evil]" and
    // can start no section of its own.
    IniFile(path).writeString("S", "k", "a\r\n[Evil]\r\nx=1");
    IniFile again(path);
    EXPECT_FALSE(again.sectionExists("Evil"));
    EXPECT_EQ(again.readString("S", "k", ""), "a  [Evil]  x=1");
}
