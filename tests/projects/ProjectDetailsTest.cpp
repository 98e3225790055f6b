/*
 * Exercises the functions that read per-keyword settings from a .dproj given as a list of lines.
 * PlatformItems finds the groups that set a keyword and PlatformItemShown gives each group's drawn
 * text. DetailValues splits the chosen group's value on ';' and unescapes XML entities, and
 * ValidateValue checks each value against the project folder. ExportSettingsText and
 * WriteSettingsUnit turn every keyword into a Pascal unit of comment blocks and write it to disk.
 * CheckProj and DateMarkOf summarise a project entry, and the shared MyAppDproj text is split on
 * CRLF by lines() before each call.
 */
#include "ProjectFolder.h"
#include "tests/Printing.h"

#include "projects/ProjectCheck.h"
#include "projects/ProjectDetails.h"
#include "projects/ProjectTextFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

// A .dproj with a base group, two platform groups, a configuration and the references.
const char *const MyAppDproj = "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
                               "    <PropertyGroup>\r\n"
                               "        <ProjectVersion>19.5</ProjectVersion>\r\n"
                               "        <FrameworkType>VCL</FrameworkType>\r\n"
                               "    </PropertyGroup>\r\n"
                               "    <PropertyGroup Condition=\"'$(Base)'!=''\">\r\n"
                               "        <DCC_UnitSearchPath>..\\Lib;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>\r\n"
                               "        <DCC_DcuOutput>.\\$(Platform)\\$(Config)</DCC_DcuOutput>\r\n"
                               "        <DCC_Define>A&amp;B;C&lt;D&gt;</DCC_Define>\r\n"
                               "        <VerInfo_Keys>CompanyName=Q &amp; Co;FileVersion=1.0.0.0</VerInfo_Keys>\r\n"
                               "    </PropertyGroup>\r\n"
                               "    <PropertyGroup Condition=\"'$(Base_Win32)'!=''\">\r\n"
                               "        <DCC_UnitSearchPath>Win32Lib;Gone</DCC_UnitSearchPath>\r\n"
                               "        <VerInfo_Keys>CompanyName=;ProductName=MyApp</VerInfo_Keys>\r\n"
                               "    </PropertyGroup>\r\n"
                               "    <PropertyGroup Condition=\"'$(Base_Win64)'!=''\">\r\n"
                               "        <DCC_Define>;;WIN64;;X</DCC_Define>\r\n"
                               "    </PropertyGroup>\r\n"
                               "    <PropertyGroup Condition=\"'$(Cfg_1)'!=''\">\r\n"
                               "        <BT_BuildType>Debug</BT_BuildType>\r\n"
                               "        <DCC_DcuOutput>Dcu</DCC_DcuOutput>\r\n"
                               "    </PropertyGroup>\r\n"
                               "    <ItemGroup>\r\n"
                               "        <DelphiCompile Include=\"$(MainSource)\">\r\n"
                               "            <MainSource>MainSource</MainSource>\r\n"
                               "        </DelphiCompile>\r\n"
                               "        <DCCReference Include=\"Unit1.pas\">\r\n"
                               "            <Form>Form1</Form>\r\n"
                               "        </DCCReference>\r\n"
                               "        <DCCReference Include=\"..\\Lib\\Tools.pas\"/>\r\n"
                               "        <DCCReference Include=\"Missing.pas\"/>\r\n"
                               "    </ItemGroup>\r\n"
                               "</Project>\r\n";

QStringList lines(const char *text)
{
    // The text ends with CRLF, so the last element of the list is an empty string.
    return QString::fromUtf8(text).split(QStringLiteral("\r\n"));
}

TEST(ProjectDetails, PlatformListShowsEachGroupSettingTheKeyword)
{
    const QStringList dproj = lines(MyAppDproj);
    // Each keyword maps to the drawn texts of the groups that set it, in file order. DCC_ObjPath
    // is set nowhere, and references are shown by their ItemGroup tag, as that group has no
    // condition.
    const struct {
        QString keyword;
        QStringList shown;
    } cases[] = {
        {"<DCC_UnitSearchPath>", {"(Base)", "(Base_Win32)"}},
        {"<DCC_DcuOutput>", {"(Base)", "(Cfg_1)"}},
        {"<DCC_Define>", {"(Base)", "(Base_Win64)"}},
        {"<DCC_ObjPath>", {}},
        {"<DCCReference>", {"<ItemGroup>"}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        for (const QString &item : PlatformItems(dproj, c.keyword))
            shown << PlatformItemShown(item);
        EXPECT_EQ(shown, c.shown) << c.keyword.toStdString();
    }
}

TEST(ProjectDetails, ValuesAndTheirChecks)
{
    ProjectFolder folder;
    folder.write("App/MyApp.dproj", MyAppDproj);
    folder.write("App/Unit1.pas", "unit Unit1;");
    folder.write("Lib/Tools.pas", "unit Tools;");
    QDir().mkpath(folder.path("App/Win32Lib"));
    // projPath keeps its trailing slash; ValidateValue, ValueFile and ValueFolder all get the
    // folder in that form.
    const QString projPath = folder.path("App/");
    const QStringList dproj = lines(MyAppDproj);
    // The program's working folder must not matter: relative values are taken from the project.
    const QString before = QDir::currentPath();
    // With the root as working folder, a relative value resolved against it would not be found, so
    // each "ok" shows the value was resolved against projPath.
    QDir::setCurrent(QDir::rootPath());

    // checks are the markers ValidateValue returns for each value: "ok" for an existing folder or
    // file, "( ! )" for a missing one, and "-" for a $(...) macro. For example, Win32Lib exists
    // through mkpath while Gone does not, and App/Dcu was never made. An empty list means the
    // keyword is not checked at all; ";;WIN64;;X" shows that empty list items are kept.
    const struct {
        QString keyword;
        QString condition; // the item whose drawn text is this
        QStringList values;
        QStringList checks;
        QString buildType;
    } cases[] = {
        {"<DCC_UnitSearchPath>", "(Base)", {"..\\Lib", "$(DCC_UnitSearchPath)"}, {"ok", "-"}, ""},
        {"<DCC_UnitSearchPath>", "(Base_Win32)", {"Win32Lib", "Gone"}, {"ok", "( ! )"}, ""},
        {"<DCC_DcuOutput>", "(Cfg_1)", {"Dcu"}, {"( ! )"}, "Debug"},
        {"<DCC_Define>", "(Base)", {"A&B", "C<D>"}, {}, ""},
        {"<DCC_Define>", "(Base_Win64)", {"", "", "WIN64", "", "X"}, {}, ""},
        {"<VerInfo_Keys>", "(Base)", {"CompanyName=Q & Co", "FileVersion=1.0.0.0"}, {}, ""},
        {"<DCCReference>",
         "<ItemGroup>",
         {"..\\Lib\\Tools.pas", "Missing.pas", "Unit1.pas"},
         {"ok", "( ! )", "ok"},
         ""},
    };
    for (const auto &c : cases) {
        QString item;
        // When several groups share a drawn text the last one wins; every condition here is
        // unique.
        for (const QString &candidate : PlatformItems(dproj, c.keyword))
            if (PlatformItemShown(candidate) == c.condition)
                item = candidate;
        // ASSERT ends the test here, since the calls below need a real group item.
        ASSERT_FALSE(item.isEmpty()) << c.condition.toStdString();
        const QStringList values = DetailValues(dproj, c.keyword, item);
        EXPECT_EQ(values, c.values) << c.keyword.toStdString() << c.condition.toStdString();
        // Only the Cfg_1 group sets BT_BuildType, and only its case expects "Debug"; every other
        // group gives an empty string.
        EXPECT_EQ(BuildTypeOf(dproj, c.keyword, item), c.buildType);
        // CanValidate must agree with the table: search paths, output folders and references are
        // checked, while defines and version keys are not.
        EXPECT_EQ(CanValidate(c.keyword), !c.checks.isEmpty()) << c.keyword.toStdString();
        if (!c.checks.isEmpty()) {
            QStringList checks;
            for (const QString &value : values)
                checks << ValidateValue(c.keyword, value, projPath);
            EXPECT_EQ(checks, c.checks) << c.keyword.toStdString() << c.condition.toStdString();
        }
    }
    // The name differs in case from the file on disk; the result is the path as spelled on disk.
    EXPECT_EQ(ValueFile("UNIT1.PAS", projPath), folder.path("App/Unit1.pas"));
    // A trailing backslash is accepted and left off the result, and a name that is a file rather
    // than a folder gives an empty string.
    EXPECT_EQ(ValueFolder("Win32Lib\\", projPath), folder.path("App/Win32Lib"));
    EXPECT_EQ(ValueFolder("Unit1.pas", projPath), QString());
    // Restores the working folder for the tests that follow.
    QDir::setCurrent(before);
}

TEST(ProjectDetails, JoinLeavesOutOnlyLeadingEmptyValues)
{
    // Only leading empty values are dropped: {"", "", "WIN64", "", "X"} gives "WIN64;;X", the text
    // the Base_Win64 block shows in the export below.
    EXPECT_EQ(JoinValues({"", "", "WIN64", "", "X"}), "WIN64;;X");
    EXPECT_EQ(JoinValues({"", ""}), "");
    EXPECT_EQ(JoinValues({}), "");
}

TEST(ProjectDetails, ExportWritesTheUnitLineByLine)
{
    // The second argument names the unit. Each keyword that some group sets gets a Procedure with
    // its groups inside (* *), in file order. Values are joined by ';' except VerInfo_Keys, which
    // has one per line. DCC_ObjPath, set nowhere, gets no procedure, and entities appear as plain
    // characters.
    const QStringList expected = {
        "Unit MyApp_Quarn_Config;",
        "",
        "Interface",
        "",
        "Implementation",
        "",
        "",
        "// ======================================================================================",
        "Procedure DCC_UnitSearchPath;",
        "Begin",
        "  (*",
        "",
        "  (Base)",
        "  -------------------",
        "  ..\\Lib;$(DCC_UnitSearchPath)",
        "",
        "  (Base_Win32)",
        "  -------------------",
        "  Win32Lib;Gone",
        "",
        "  *)",
        "end;",
        "",
        "// ======================================================================================",
        "Procedure DCC_DcuOutput;",
        "Begin",
        "  (*",
        "",
        "  (Base)",
        "  -------------------",
        "  .\\$(Platform)\\$(Config)",
        "",
        "  (Cfg_1)",
        "  -------------------",
        "  Dcu",
        "",
        "  *)",
        "end;",
        "",
        "// ======================================================================================",
        "Procedure DCC_Define;",
        "Begin",
        "  (*",
        "",
        "  (Base)",
        "  -------------------",
        "  A&B;C<D>",
        "",
        "  (Base_Win64)",
        "  -------------------",
        "  WIN64;;X",
        "",
        "  *)",
        "end;",
        "",
        "// ======================================================================================",
        "Procedure VerInfo_Keys;",
        "Begin",
        "  (*",
        "",
        "  (Base)",
        "  -------------------",
        "  CompanyName=Q & Co",
        "  FileVersion=1.0.0.0",
        "",
        "  (Base_Win32)",
        "  -------------------",
        "  CompanyName=",
        "  ProductName=MyApp",
        "",
        "  *)",
        "end;",
        "",
        "// ======================================================================================",
        "Procedure DCCReference;",
        "Begin",
        "  (*",
        "",
        "  <ItemGroup>",
        "  -------------------",
        "  ..\\Lib\\Tools.pas",
        "  Missing.pas",
        "  Unit1.pas",
        "",
        "  *)",
        "end;",
        "",
        "end;",
    };
    const QString text = ExportSettingsText(lines(MyAppDproj), "MyApp_Quarn_Config");
    // The text ends with CRLF after the final "end;"; chopping those two characters before
    // splitting avoids a trailing empty element.
    ASSERT_TRUE(text.endsWith("end;\r\n"));
    const QStringList written = text.chopped(2).split("\r\n");
    // The loop runs to the longer of the two lists and value(i) is empty past the end, so a
    // missing or extra line is reported with its number.
    for (qsizetype i = 0; i < qMax(written.size(), expected.size()); ++i)
        EXPECT_EQ(written.value(i), expected.value(i)) << "line " << i + 1;
    EXPECT_EQ(SettingsUnitBaseName("/work/App/MyApp.dproj"), "/work/App/MyApp_Quarn_Config");
    // Only the file's own suffix is replaced: the dot in the folder "my.app" stays, and
    // "_Quarn_Config" takes the place of the extension.
    EXPECT_EQ(SettingsUnitBaseName("/work/my.app/MyApp.dpr"), "/work/my.app/MyApp_Quarn_Config");
}

TEST(ProjectDetails, SettingsUnitIsAsciiOrUtf8WithMark)
{
    ProjectFolder folder;
    // The old content is longer than either new text, so any byte left from it would break the
    // exact byte comparison.
    const QString path = folder.write("MyApp_Quarn_Config.pas", "old text that is longer than the new one");
    // Pure ASCII text is written unchanged, while text with a non-ASCII character is written as
    // UTF-8 preceded by the byte order mark EF BB BF.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {{"Unit A;\r\nend;\r\n", "Unit A;\r\nend;\r\n"},
                 {QString::fromUtf8("Unit Ä;\r\n"), "\xEF\xBB\xBFUnit \xC3\x84;\r\n"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(WriteSettingsUnit(path, c.text));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
    QString error;
    // A path inside a folder that does not exist gives false and fills the optional error text.
    EXPECT_FALSE(WriteSettingsUnit(folder.path("no/such/folder/X.pas"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

// Hostile .dproj files: long and odd conditions, a long value list and many references.
TEST(ProjectDetails, BadInputStaysWhole)
{
    // The condition is far longer than the 1000 characters an item keeps (checked below), so the
    // group must still be matched by its shortened text.
    const QString longCondition = QStringLiteral("'$(Long)'=='") + QString(1500, QLatin1Char('x')) + "'";
    // The first condition holds a quote and a '>' inside its value; its head is still expected to
    // come out as "(Q)".
    QStringList dproj{"<PropertyGroup Condition=\"'$(Q)'=='a\"b' and '$(G)'>'1'\">",
                      "<DCC_Define>Q</DCC_Define>",
                      "</PropertyGroup>",
                      "<PropertyGroup Condition=\"" + longCondition + "\">",
                      "<DCC_Define>L</DCC_Define>",
                      "</PropertyGroup>"};
    QStringList paths;
    for (int i = 0; i < 10000; ++i)
        paths << QStringLiteral("..\\Lib%1").arg(i);
    dproj << "<PropertyGroup Condition=\"'$(Base)'!=''\">"
          << "<DCC_UnitSearchPath>" + paths.join(';') + "</DCC_UnitSearchPath>"
          << "</PropertyGroup>";
    dproj << "<ItemGroup>";
    for (int i = 0; i < 20000; ++i)
        dproj << QStringLiteral("<DCCReference Include=\"U%1.pas\"/>").arg(i);
    dproj << "</ItemGroup>";

    // CollectDetails gives one entry per keyword of DetailKeywords(), in that order, so a
    // keyword's entry is found through its index there; the first is the search path and the last
    // the references.
    const QList<DetailKeyword> details = CollectDetails(dproj);
    const DetailKeyword &define = details.at(DetailKeywords().indexOf("<DCC_Define>"));
    ASSERT_EQ(define.groups.size(), 2);
    EXPECT_EQ(define.groups.at(0).values, QStringList{"Q"});
    EXPECT_EQ(define.groups.at(1).item.size(), 1000);
    EXPECT_EQ(define.groups.at(1).values, QStringList{"L"}); // found by its first 1000 characters
    // All 10000 search paths come back unchanged and in order, and all 20000 references land in a
    // single ItemGroup entry.
    EXPECT_EQ(details.at(0).groups.at(0).values, paths);
    EXPECT_EQ(details.last().groups.at(0).values.size(), 20000);
    EXPECT_EQ(PlatformItemHead(define.groups.at(0).item), "(Q)");
}

// Marks follow calendar days, not 24-hour spans. One minute after midnight is Today, 23:59 the day
// before is Yesterday, and midnight two days back is DayBefore. Three days back and any later day
// give None.
TEST(ProjectCheck, DateMarksFollowTheLocalCalendarDay)
{
    const QDate today(2024, 3, 10);
    const struct {
        QDateTime date;
        DateMark mark;
    } cases[] = {{QDateTime(today, QTime(0, 1)), DateMark::Today},
                 {QDateTime(today.addDays(-1), QTime(23, 59)), DateMark::Yesterday},
                 {QDateTime(today.addDays(-2), QTime(0, 0)), DateMark::DayBefore},
                 {QDateTime(today.addDays(-3), QTime(23, 59)), DateMark::None},
                 {QDateTime(today.addDays(1), QTime(8, 0)), DateMark::None}};
    for (const auto &c : cases)
        EXPECT_EQ(DateMarkOf(c.date, today), c.mark) << c.date.toString().toStdString();
}

TEST(ProjectCheck, LoadsTheDprojOfADelphiEntry)
{
    ProjectFolder folder;
    folder.write("MyApp.dpr", "program MyApp;");
    folder.write("MyApp.DPROJ", MyAppDproj);
    // The modification time is one day before the date passed to CheckProj, hence Yesterday below.
    folder.setDate("MyApp.DPROJ", QDateTime(QDate(2024, 3, 9), QTime(14, 5)));
    folder.write("Lazy.lpr", "program Lazy;");

    // For a .dpr, CheckProj loads the .dproj beside it although that file's extension is written
    // in upper case.
    const ProjectCheck delphi = CheckProj(folder.path("MyApp.dpr"), "Delphi 11 Alexandria", QDate(2024, 3, 10));
    EXPECT_TRUE(delphi.delphi);
    EXPECT_TRUE(delphi.exists);
    EXPECT_EQ(delphi.lines, LoadProjectLines(folder.path("MyApp.DPROJ")));
    EXPECT_EQ(delphi.buildType, "-");
    EXPECT_EQ(delphi.dateText, "09.03.2024, 14:05");
    EXPECT_EQ(delphi.dateMark, DateMark::Yesterday);
    EXPECT_TRUE(delphi.delphiInfos.startsWith("  Delphi 11 Alexandria"));
    // projPath is the project's folder with a trailing slash.
    EXPECT_EQ(delphi.projPath, folder.path(QString()) + '/');

    const ProjectCheck missing = CheckProj(folder.path("Other.dpr"), "Delphi 7", QDate(2024, 3, 10));
    EXPECT_TRUE(missing.delphi);
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.lines.isEmpty());
    // Without a .dproj, exists is false, no lines load, projPath stays empty, and buildType
    // carries the message naming the .dproj that was looked for.
    EXPECT_EQ(missing.buildType, "Datei Other.dproj existiert nicht!");
    EXPECT_TRUE(missing.projPath.isEmpty());

    const ProjectCheck lazarus = CheckProj(folder.path("Lazy.lpr"), "Lazarus 2.0", QDate(2024, 3, 10));
    // A .lpr entry is not treated as Delphi and loads no lines.
    EXPECT_FALSE(lazarus.delphi);
    EXPECT_TRUE(lazarus.lines.isEmpty());
}

} // namespace
