/*
 * Checks FindCompiledPrograms against project folders written to disk. Each case writes one .dproj
 * whose output folder is .\bin, adds some program files, then compares the captions of the extra
 * menu entries, the exeExists flag and the exe path. A second test checks that an extensionless
 * file with owner execute permission beside a .lpi project is reported as its program, with no
 * extra entries.
 */
#include "ProjectFolder.h"

#include "projects/CompiledPrograms.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

// Keeps only the captions, in the order FindCompiledPrograms listed them, so one QStringList
// comparison checks both spelling and order.
QStringList captions(const CompiledPrograms &found)
{
    QStringList list;
    for (const CompiledProgram &program : found.more)
        list << program.caption;
    return list;
}

} // namespace

TEST(CompiledPrograms, OffersWhatExistsInItsOrder)
{
    const struct {
        const char *what;
        QStringList files; // besides "A B/App.dproj"
        QStringList menu;  // captions; the output folder's entry is its full path, written "<out>"
        bool exeExists;
    } cases[] = {
        {"nothing built", {}, {}, false},
        {"only the exe beside the project: no menu", {"A B/App.exe"}, {}, true},
        {"exe and a differently cased platform folder",
         {"A B/App.exe", "A B/win64/debug/App.exe"},
         {"App.exe", "Win64\\Debug\\App.exe"},
         true},
        {"platform folders in their order, no exe beside",
         {"A B/Win64/Release/App.exe", "A B/Win32/Debug/App.exe", "A B/Win64/Debug/App.exe"},
         {"Win32\\Debug\\App.exe", "Win64\\Debug\\App.exe", "Win64\\Release\\App.exe"},
         false},
        {"the output folder of the project", {"A B/bin/App.exe"}, {"<out>"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        const QString project =
            folder.write("A B/App.dproj", "<PropertyGroup>\r\n<DCC_ExeOutput>.\\bin</DCC_ExeOutput>\r\n");
        for (const QString &file : c.files)
            folder.write(file, "MZ");
        const CompiledPrograms found = FindCompiledPrograms(project);
        QStringList expected = c.menu;
        // The output folder's entry is an absolute path under the temporary folder, so it is
        // filled in here rather than written in the table.
        expected.replaceInStrings("<out>", folder.path("A B/bin/App.exe"));
        EXPECT_EQ(captions(found), expected);
        EXPECT_EQ(found.exeExists, c.exeExists);
        // exe is the path beside the project even when nothing was built; only exeExists says
        // whether that file is there.
        EXPECT_EQ(found.exe, folder.path("A B/App.exe"));
        // Captions may use another case than the disk, as Win64\Debug against win64/debug shows,
        // but every path must still name a file that exists.
        for (const CompiledProgram &program : found.more)
            EXPECT_TRUE(QFile::exists(program.path)) << qPrintable(program.path);
    }
}

TEST(CompiledPrograms, ALazarusProgramBuiltHereHasNoExtension)
{
    ProjectFolder folder;
    const QString project = folder.write("Tool/Tool.lpi", "<CONFIG/>");
    QFile program(folder.write("Tool/Tool", "\x7f" "ELF"));
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    const CompiledPrograms found = FindCompiledPrograms(project);
    EXPECT_TRUE(found.exeExists);
    EXPECT_EQ(found.exe, folder.path("Tool/Tool"));
    EXPECT_TRUE(found.more.isEmpty());
}
