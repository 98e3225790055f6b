/*
 * Tests the path helpers. They cover separators per PathStyle, turning Windows-written paths into
 * local ones, trimming trailing separators, and resolving names against the disk without regard to
 * case. They also cover turning Windows file filters into Qt filters, and reading whole files
 * where folders, missing files and pipes give nothing.
 */
#include "platform/Paths.h"
#include "platform/FileFilter.h"
#include "platform/FileReading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

TEST(Paths, DelimitersByStyle)
{
    EXPECT_EQ(pathDelim(PathStyle::Windows), QLatin1Char('\\'));
    EXPECT_EQ(pathDelim(PathStyle::Unix), QLatin1Char('/'));
    // On this platform the host style behaves as Unix: only / is a delimiter, while the Windows
    // style also accepts /.
    EXPECT_EQ(pathDelim(PathStyle::Host), PathDelim);
    EXPECT_EQ(pathDelim(), QLatin1Char('/'));

    const struct {
        char c;
        PathStyle style;
        bool expected;
    } cases[] = {
        {'\\', PathStyle::Windows, true}, {'/', PathStyle::Windows, true}, {':', PathStyle::Windows, false},
        {'\\', PathStyle::Unix, false},   {'/', PathStyle::Unix, true},    {'\\', PathStyle::Host, false},
        {'/', PathStyle::Host, true},     {'a', PathStyle::Host, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPathDelim(QLatin1Char(c.c), c.style), c.expected) << c.c << int(c.style);
}

// Only backslashes change. Drive letters, UNC prefixes and relative parts stay as they are.
TEST(Paths, FromWindowsPath)
{
    const struct {
        const char *name;
        const char *expected;
    } cases[] = {
        {R"(..\Lib\Tools.pas)", "../Lib/Tools.pas"},
        {R"(\\server\share\x)", "//server/share/x"},
        {R"(C:\Proj\App.dproj)", "C:/Proj/App.dproj"},
        {"already/unix", "already/unix"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromWindowsPath(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
}

TEST(Paths, WithoutTrailingSeparator)
{
    // Any number of trailing slashes goes, but a root made of slashes stays a single /.
    const struct {
        const char *path;
        const char *expected;
    } cases[] = {
        {"/home/user/", "/home/user"},
        {"/home/user//", "/home/user"},
        {"/home/user", "/home/user"},
        {"/", "/"},
        {"//", "/"},
        {"", ""},
        {"C:\\Work\\", "C:\\Work\\"}, // only this platform's separator counts
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(withoutTrailingSeparator(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected));
    }
}

TEST(Paths, ResolvePathIgnoringCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Proj/Lib")));
    QFile unit(root + QStringLiteral("/Proj/Lib/Tools.pas"));
    ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
    unit.close();

    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {root + "/Proj/Lib/Tools.pas", root + "/Proj/Lib/Tools.pas"}, // exact
        {root + "/proj/LIB/tools.PAS", root + "/Proj/Lib/Tools.pas"},
        {root + "/Proj/lib/", root + "/Proj/Lib/"},
        {root + "/PROJ/Lib/../lib/Tools.pas", root + "/Proj/Lib/../Lib/Tools.pas"},
        {root + "/proj/Missing/tools.pas", root + "/proj/Missing/tools.pas"}, // no match: unchanged
        {root + "/proj/lib/tools.pas.bak", root + "/proj/lib/tools.pas.bak"},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolvePathIgnoringCase(c.path), c.expected) << qPrintable(c.path);

    // Relative to the current folder, and a Windows-written name.
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    // A relative path stays relative.
    EXPECT_EQ(resolvePathIgnoringCase(QStringLiteral("proj/lib/TOOLS.pas")), QStringLiteral("Proj/Lib/Tools.pas"));
    // Backslashes are turned into slashes first, and the result is then resolved against the disk.
    EXPECT_EQ(localPathFromProjectFile(QStringLiteral(R"(PROJ\LIB\tools.pas)")), QStringLiteral("Proj/Lib/Tools.pas"));
    EXPECT_EQ(localPathFromProjectFile(QStringLiteral(R"(.\Proj\x.pas)")), QStringLiteral("./Proj/x.pas"));
    QDir::setCurrent(oldCurrent);
}

TEST(FileFilter, WindowsFiltersBecomeQtFilters)
{
    const struct {
        const char *windows, *qt;
    } cases[] = {
        {"Projektdateien (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr", "Projektdateien (*.dpr *.dproj *.lpr)"},
        {"Exe- oder Icon-Dateien|*.exe;*.ico|Alle|*.*", "Exe- oder Icon-Dateien (*.exe *.ico);;Alle (*.*)"},
        {"", ""},
        {"Bilder (*.png *.jpg)", "Bilder (*.png *.jpg)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.windows)), QString::fromUtf8(c.qt)) << c.windows;
}

TEST(FileReading, WholeFilesOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.dproj"));
    // A NUL in the first byte shows that the bytes come back as they are, with no text handling.
    QByteArray content(300 * 1024 + 7, 'x');
    content[0] = '\0'; // binary content stays as it is
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    EXPECT_EQ(readWholeFile(file), content);

    QFile empty(dir.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(readWholeFile(empty.fileName()).isEmpty());
    EXPECT_TRUE(readWholeFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
    // A folder gives an empty result, just as a missing or empty file does.
    EXPECT_TRUE(readWholeFile(dir.path()).isEmpty()); // a folder

    // A pipe named like a project file gives nothing and does not wait for a writer.
    const QString pipe = dir.filePath(QStringLiteral("pipe.dproj"));
    // mkfifo creates a named pipe that no writer ever opens. readWholeFile must return empty at
    // once instead of blocking.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(readWholeFile(pipe).isEmpty());
}
