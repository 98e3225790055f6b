/*
 * Checks two functions. windowsViewOf turns a host path into what a Windows program under Wine
 * sees: a path under the prefix's drive_c becomes a C: path, any other absolute path a Z: path
 * with backslashes, and a relative path only swaps its separators. isWindowsProgramFile decides by
 * file name or by the first bytes.
 */
#include "platform/WinePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WinePaths, AWindowsProgramSeesDriveCInsideThePrefixAndZElsewhere)
{
    const QString prefix = QStringLiteral("/home/u/.wine");
    // Paths are compared by whole components after .. is resolved: drive_cx and the dosdevices
    // link stay on Z:, and drive_c/.. leaves drive_c. An empty prefix puts everything on Z:.
    const struct {
        QString host, prefix, seen;
    } cases[] = {
        {prefix + "/drive_c/Proj Dir/App.dproj", prefix, R"(C:\Proj Dir\App.dproj)"},
        {prefix + R"(/drive_c/Say "hi"/A.dpr)", prefix, R"(C:\Say "hi"\A.dpr)"},
        {prefix + "/drive_c/#1/$HOME;x/-a.dpr", prefix, R"(C:\#1\$HOME;x\-a.dpr)"},
        {"/home/u/Größe Übersicht/Ärger.dproj", prefix, R"(Z:\home\u\Größe Übersicht\Ärger.dproj)"},
        {"/home/u/-x/a b#c$d;e.dpr", prefix, R"(Z:\home\u\-x\a b#c$d;e.dpr)"},
        {prefix + "/drive_c", prefix, R"(C:\)"},
        {prefix + "/drive_c/", prefix, R"(C:\)"},
        {prefix + "/drive_c/Proj", prefix + "/", R"(C:\Proj)"},                        // the prefix with a separator
        {prefix + "/drive_cx/App.dpr", prefix, R"(Z:\home\u\.wine\drive_cx\App.dpr)"}, // only the folder itself
        {prefix + "/dosdevices/c:/App.dpr", prefix, R"(Z:\home\u\.wine\dosdevices\c:\App.dpr)"},
        {prefix + "/drive_c/../user.reg", prefix, R"(Z:\home\u\.wine\user.reg)"},
        {"/opt/bare/App.dproj", "/opt/bare", R"(Z:\opt\bare\App.dproj)"}, // a prefix holding no drive_c
        {prefix + "/drive_c/Proj/App.dproj", QString(), R"(Z:\home\u\.wine\drive_c\Proj\App.dproj)"},
        {"/", prefix, R"(Z:\)"},
        {"Proj/App.dproj", prefix, R"(Proj\App.dproj)"}, // relative paths stay relative
        {"-x.dpr", prefix, "-x.dpr"},
        {"drive_c/App.dpr", prefix, R"(drive_c\App.dpr)"},
        {QString(), prefix, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.host + " in " + c.prefix).toStdString());
        EXPECT_EQ(windowsViewOf(c.host, c.prefix), c.seen);
    }
}

TEST(WinePaths, AWindowsProgramIsNamedExeOrStartsWithMZ)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A file counts as a Windows program when its name ends in .exe in any case, even if the file
    // is absent, or when it starts with the two bytes MZ.
    const struct {
        const char *name;
        const char *bytes; // nullptr: no such file
        bool windows;
    } cases[] = {
        {"bds.exe", "#!/bin/sh\n", true},
        {"BDS.EXE", "", true},
        {"Lazarus.Exe", nullptr, true},
        {"App", "MZ\x90\x00", true},
        {"App.bin", "MZ", true},
        {"lazarus", "\177ELF", false},
        {"script", "#!/bin/sh\nMZ", false},
        {"notes.exe.txt", "", false},
        {"M", "M", false},
        {"empty", "", false},
        {"gone", nullptr, false},
        {"folder", nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        // A null bytes entry leaves the file unmade, so only the name can decide.
        if (c.bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_EQ(isWindowsProgramFile(path), c.windows);
    }
}
