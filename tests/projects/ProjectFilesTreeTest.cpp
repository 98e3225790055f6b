/*
 * Builds the file tree of a project folder with ShowProjectFiles and checks its shape and the
 * count text. The tree holds headings for the project files, the units the project names with
 * their forms below, the folder's other units, and then categories by kind. Every node carries a
 * text, an image index and a parent link. treeLines flattens a tree into indented lines so that
 * whole trees compare as one string. Further tests cover FilterProjectFiles, DescribeTreeFile,
 * ExtractDelphiUnits given an earlier project, and folders that are huge, hold a name that is not
 * UTF-8, or cannot be listed.
 */
#include "ProjectFolder.h"
#include "tests/Printing.h"

#include "projects/ProjectFilesTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace
{

// The tree as lines: two blanks per level, the text and the image index.
QStringList treeLines(const FileTree &tree)
{
    QStringList lines;
    for (int index : tree.inTreeOrder()) {
        int depth = 0;
        // A node's depth is the number of parent links followed until a negative index, which
        // marks a top-level node.
        for (int up = tree.node(index).parent; up >= 0; up = tree.node(up).parent)
            ++depth;
        lines << QString(depth * 2, QLatin1Char(' ')) + tree.node(index).text + QStringLiteral(" [") +
                     QString::number(tree.node(index).image) + QLatin1Char(']');
    }
    return lines;
}

const char *const DelphiSource = "program App;\r\n\r\n"
                                 "uses\r\n"
                                 "  Forms,\r\n"
                                 "  Unit1 in 'Unit1.pas' {Form1},\r\n"
                                 "  Unit2 in 'Unit2.pas',\r\n"
                                 "  Tools in '..\\Lib\\Tools.pas';\r\n\r\n"
                                 "begin\r\nend.\r\n";

// MainSource names App.dpr, so a case that opens App.dproj still reaches the program source.
QByteArray dproj(const char *framework)
{
    return QByteArray("<Project>\r\n  <PropertyGroup>\r\n    <MainSource>App.dpr</MainSource>\r\n"
                      "    <FrameworkType>") +
           framework + "</FrameworkType>\r\n  </PropertyGroup>\r\n</Project>\r\n";
}

// The ResourceBaseClass line, or the <c/> filler, falls five lines below the Unit tag; <a/> and
// <b/> hold the places of the lines between.
QByteArray lpiUnit(int n, const char *file, bool form)
{
    QByteArray entry = "      <Unit" + QByteArray::number(n) + ">\r\n        <Filename Value=\"" + file +
                       "\"/>\r\n        <IsPartOfProject Value=\"True\"/>\r\n        <a/>\r\n        <b/>\r\n";
    entry += form ? "        <ResourceBaseClass Value=\"Form\"/>\r\n" : "        <c/>\r\n";
    return entry + "      </Unit" + QByteArray::number(n) + ">\r\n";
}

struct TreeCase {
    const char *name;
    std::map<QString, QByteArray> files; // a name ending in "/" is a folder
    QString project;
    QStringList tree;
    QString count;
};

class ProjectFilesTreeTest : public ::testing::TestWithParam<TreeCase>
{
};

TEST_P(ProjectFilesTreeTest, BuildsTheTreeAndTheCount)
{
    const TreeCase &c = GetParam();
    ProjectFolder folder;
    for (const auto &[name, bytes] : c.files) {
        if (name.endsWith(QLatin1Char('/')))
            QDir().mkpath(folder.path(name));
        else
            folder.write(name, bytes);
    }
    const ProjectFilesTree files = ShowProjectFiles(folder.path(c.project));
    EXPECT_EQ(treeLines(files.tree).join('\n').toStdString(), c.tree.join('\n').toStdString());
    // The count adds the program source, the units under the Units heading and their forms. Delphi
    // gives 1 + 3 + 1 = 5, as only Unit1 has a form comment; Lazarus gives 1 + 2 + 1 = 4 and
    // labels the forms .lfm.
    EXPECT_EQ(FileCountText(files), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectFilesTreeTest,
    ::testing::Values(
        // A Windows folder copied here: the unit's name differs in case from the uses clause and
        // the masks find upper-case extensions. A unit without form comment whose form lies on
        // disk gets the form; units outside the project pair with their forms.
        TreeCase{"Delphi",
                 {{"App.dpr", DelphiSource},
                  {"App.dproj", dproj("VCL")},
                  {"UNIT1.PAS", "unit Unit1;"},
                  {"Unit1.dfm", "object Form1"},
                  {"Unit2.pas", "unit Unit2;"},
                  {"Unit2.dfm", "object Form2"},
                  {"Unit3.dfm", "object Form3"},
                  {"Unit3.pas", "unit Unit3;"},
                  {"Zeta.pas", "unit Zeta;"},
                  {"README.TXT", "read me"},
                  {"App.res", "res"},
                  {"Logo.PNG", "png"},
                  {"App.dcu", "dcu"},
                  {"notes", "no extension"},
                  {"sub/", ""}},
                 "App.dpr",
                 {"Projektdateien [70]",
                  "  App.dpr [60]",
                  "  App.dproj [68]",
                  "  App.res [5]",
                  "Units [71]",
                  "  Unit1.pas [56]",
                  "    Unit1.dfm [69]",
                  "  Unit2.pas [56]",
                  "    Unit2.dfm [69]",
                  "  ..\\Lib\\Tools.pas [39]",
                  "(Units) [78]",
                  "  Unit3.pas [39]",
                  "    Unit3.dfm [56]",
                  "  Zeta.pas [39]",
                  "TXT [72]",
                  "  README.TXT [18]",
                  "IMG [77]",
                  "  Logo.PNG [81]",
                  "DIR [79]",
                  "  sub [38]",
                  "??? [80]",
                  "  App.res [81]",
                  "  notes [81]"},
                 "5 Dateien (3 .pas, 1 .frm) "},
        // The .dproj stands for its program source; FMX forms are .fmx files.
        TreeCase{"Fmx",
                 {{"App.dpr", "uses\r\n  Main in 'Main.pas' {MainForm};\r\n"},
                  {"App.dproj", dproj("FMX")},
                  {"Main.pas", "unit Main;"},
                  {"Main.fmx", "object MainForm"},
                  {"Other.fmx", "object Other"},
                  {"Other.pas", "unit Other;"},
                  {"Old.dfm", "object Old"}},
                 "App.dproj",
                 {"Projektdateien [70]", "  App.dpr [60]", "  App.dproj [68]", "Units [71]", "  Main.pas [56]",
                  "    Main.fmx [69]", "(Units) [78]", "  Other.pas [39]", "    Other.fmx [56]", "??? [80]",
                  "  Old.dfm [81]"},
                 "3 Dateien (1 .pas, 1 .frm) "},
        // No uses clause and no .dproj: only the program source, and the units of the folder.
        TreeCase{
            "NoUses",
            {{"App.dpr", "program App;\r\nbegin\r\nend.\r\n"}, {"A.pas", "unit A;"}, {"B.pas", "unit B;"}},
            "App.dpr",
            {"Projektdateien [70]", "  App.dpr [60]", "Units [71]", "(Units) [78]", "  A.pas [39]", "  B.pas [39]"},
            "1 Dateien (0 .pas, 0 .frm) "},
        // A missing program source leaves the units out.
        TreeCase{"MissingSource",
                 {{"Other.txt", "x"}},
                 "Gone.dpr",
                 {"Projektdateien [70]", "  Gone.dpr [60]", "Units [71]", "TXT [72]", "  Other.txt [18]"},
                 "1 Dateien (0 .pas, 0 .frm) "},
        TreeCase{"Lazarus",
                 {{"App.lpr", "program App;"},
                  {"App.lpi", "<CONFIG>\r\n    <Units Count=\"3\">\r\n" + lpiUnit(0, "App.lpr", false) +
                                  lpiUnit(1, "unit1.pas", true) + lpiUnit(2, "other.pas", false) + "    </Units>\r\n"},
                  {"unit1.pas", "unit unit1;"},
                  {"unit1.lfm", "object Form1"},
                  {"other.pas", "unit other;"},
                  {"extra.pas", "unit extra;"},
                  {"App.res", "res"},
                  {"App.exe", "MZ"},
                  {"lib.dll", "MZ"},
                  {"sub/", ""}},
                 "App.lpr",
                 {"Projektdateien [70]", "  App.lpr [65]", "  App.lpi [68]", "  App.res [5]", "Units [71]",
                  "  other.pas [39]", "  unit1.pas [56]", "    unit1.lfm [69]", "(Units) [78]", "  extra.pas [39]",
                  "EXE [73]", "  App.exe [74]", "??? [80]", "  App.res [81]", "  lib.dll [81]"},
                 "4 Dateien (2 .pas, 1 .lfm) "}),
    [](const ::testing::TestParamInfo<TreeCase> &info) { return std::string(info.param.name); });

TEST(ProjectFilesFilter, FindsOnlyTheProjectsOwnFiles)
{
    ProjectFolder folder;
    folder.write("App.dpr", "uses\r\n  About in 'About.pas' {AboutBox},\r\n  Main in 'Main.pas';\r\n");
    folder.write("About.pas", "unit About;");
    folder.write("About.dfm", "object AboutBox");
    folder.write("Abc.txt", "text");
    folder.write("Absent.pas", "unit Absent;");
    const ProjectFilesTree files = ShowProjectFiles(folder.path("App.dpr"));
    // Only the project's own files are searched, without regard to case. Abc.txt and Absent.pas
    // also start with "ab" but are not found, Main.pas is found although no such file exists, and
    // the one-letter filter "a" finds nothing.
    const struct {
        QString filter;
        QStringList found;
    } cases[] = {{"ab", {"About.pas", "About.dfm"}},
                 {"AB", {"About.pas", "About.dfm"}},
                 {"a", {}},
                 {".dpr", {"App.dpr"}},
                 {"main", {"Main.pas"}}};
    for (const auto &c : cases) {
        QStringList texts;
        for (int node : FilterProjectFiles(files, c.filter))
            texts << files.tree.node(node).text;
        EXPECT_EQ(texts.join('|').toStdString(), c.found.join('|').toStdString()) << c.filter.toStdString();
    }
}

// The project analysed before stays in use for the fields the tree does not set, but lends none of
// its names.
TEST(ProjectFilesTree, NothingOfThePreviousProjectShows)
{
    ProjectFolder folder;
    folder.write("One/One.dpr", "program One;");
    folder.write("One/One.dproj", dproj("FMX"));
    folder.write("Two/Two.dpr", "program Two;");
    TProject before = ExtractDelphiUnits(folder.path("One/One.dpr")).project;
    before.AppType = QStringLiteral("Library");
    // Two has no .dproj, so its framework comes out VCL, not One's FMX. AppType, which the tree
    // does not set, stays as passed in, and the file list holds only Two.dpr.
    const ProjectFilesTree two = ExtractDelphiUnits(folder.path("Two/Two.dpr"), before);
    EXPECT_EQ(treeLines(two.tree).join('|').toStdString(), "Projektdateien [70]|  Two.dpr [60]|Units [71]");
    EXPECT_EQ(two.project.FrameWork, "VCL");
    EXPECT_EQ(two.project.AppType, "Library");
    EXPECT_EQ(two.files, QStringList{"Two.dpr"});
}

TEST(ProjectFilesPanel, TellsWhetherTheFileAndItsFolderExist)
{
    ProjectFolder folder;
    folder.write("App.dpr", "uses\r\n  Unit1 in 'Unit1.pas';\r\n");
    folder.write("Unit1.pas", "unit Unit1;");
    QDir().mkpath(folder.path("Lib"));
    TProject project;
    project.Path = folder.path(QString());
    const struct {
        QString text;
        bool exists;
        bool folderExists;
    } cases[] = {{"Unit1.pas", true, true},
                 {"UNIT1.PAS", true, true},
                 {"Gone.pas", false, true},
                 {"Lib\\Gone.pas", false, true},
                 {"..\\NoSuchFolder\\X.pas", false, false}};
    for (const auto &c : cases) {
        // The text is resolved against project.Path, accepting backslashes and case differences.
        // "Lib\Gone.pas" is missing while its folder exists; the last case lacks both.
        const TreeFileInfo info = DescribeTreeFile(c.text, project);
        EXPECT_EQ(info.exists, c.exists) << c.text.toStdString();
        EXPECT_EQ(info.folderExists, c.folderExists) << c.text.toStdString();
        if (c.exists) {
            // 11 is the byte length of "unit Unit1;".
            EXPECT_EQ(info.size, 11);
        }
    }
}

// Bad input: 50,000 files fill the "???" head; an unreadable folder gives empty categories; a name
// that is not valid UTF-8 is listed without harm.
TEST(ProjectFilesBadInput, LargeOddAndUnreadableFolders)
{
    ProjectFolder folder;
    folder.write("App.dpr", "uses\r\n  Unit1 in 'Unit1.pas';\r\n");
    for (int i = 0; i < 50000; ++i) {
        QFile file(folder.path(QStringLiteral("f%1.dat").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The name's bytes are not UTF-8; Qt's file classes would write them as UTF-8.
    const QByteArray oddName = QFile::encodeName(folder.path(QString())) + "/bad\xff\xfe.pas";
    // fopen takes the bytes as they are, so the name on disk is not valid UTF-8.
    std::FILE *odd = std::fopen(oddName.constData(), "w");
    ASSERT_NE(odd, nullptr);
    std::fclose(odd);

    const ProjectFilesTree files = ShowProjectFiles(folder.path("App.dpr"));
    const FileTree &tree = files.tree;
    int others = -1, folderUnits = -1;
    for (int top : tree.topLevel()) {
        if (tree.node(top).text == QLatin1String("???"))
            others = top;
        if (tree.node(top).text == QLatin1String("(Units)"))
            folderUnits = top;
    }
    ASSERT_GE(others, 0);
    EXPECT_EQ(tree.node(others).children.size(), 50000);
    ASSERT_GE(folderUnits, 0);
    // Unit1.pas does not exist and the .dat files are not units, so the single folder unit is the
    // file with the odd name.
    EXPECT_EQ(tree.node(folderUnits).children.size(), 1);

    std::remove(oddName.constData()); // the temporary folder's clean-up would not find it by its name
}

TEST(ProjectFilesBadInput, UnreadableFolderGivesEmptyCategories)
{
    ProjectFolder folder;
    folder.write("App.dpr", "uses\r\n  Unit1 in 'Unit1.pas';\r\n");
    folder.write("Unit1.pas", "unit Unit1;");
    folder.write("Other.txt", "text");
    // Listing the folder needs read permission; finding a file by its name does not.
    QFile::setPermissions(folder.path(QString()), QFileDevice::ExeOwner);
    // Some users, such as root, can still list the folder, which would void the test.
    const bool listable = !QDir(folder.path(QString())).entryList(QDir::Files).isEmpty();
    const ProjectFilesTree hidden = ShowProjectFiles(folder.path("App.dpr"));
    // Permissions are restored before any check or skip, so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(folder.path(QString()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (listable)
        GTEST_SKIP() << "this user (root) lists any folder";
    QStringList heads;
    for (int top : hidden.tree.topLevel())
        heads << hidden.tree.node(top).text;
    // Only the headings built from the program source remain; every category that needs a folder
    // listing is absent.
    EXPECT_EQ(heads.join('|').toStdString(), "Projektdateien|Units");
    // Unit1.pas is still found by its name: 2 is the program source plus that one unit.
    EXPECT_EQ(FileCountText(hidden).toStdString(), "2 Dateien (1 .pas, 0 .frm) ");
}

} // namespace
