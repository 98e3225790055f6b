// quarn files, quarn details and quarn export-settings over a small project folder.
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

// A CRLF project with one PropertyGroup conditioned on Base. Its unit search path holds Lib
// (created in SetUp), Gone (never created) and the macro $(X); the define holds an XML-escaped
// ampersand.
const char *const Dproj = "<Project>\r\n"
                          "    <PropertyGroup Condition=\"'$(Base)'!=''\">\r\n"
                          "        <DCC_UnitSearchPath>Lib;Gone;$(X)</DCC_UnitSearchPath>\r\n"
                          "        <DCC_Define>A&amp;B</DCC_Define>\r\n"
                          "    </PropertyGroup>\r\n"
                          "    <ItemGroup>\r\n"
                          "        <DCCReference Include=\"Unit1.pas\"/>\r\n"
                          "    </ItemGroup>\r\n"
                          "</Project>\r\n";

// Each test gets a fresh folder with App.dpr using Unit1 with form Form1, App.dproj, Unit1.pas,
// Unit1.dfm and a Lib folder.
class ProjectPagesCommands : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        write("App.dpr", "program App;\r\nuses\r\n  Unit1 in 'Unit1.pas' {Form1};\r\n");
        write("App.dproj", Dproj);
        write("Unit1.pas", "unit Unit1;");
        write("Unit1.dfm", "object Form1");
        QDir(dir.path()).mkdir("Lib");
    }
    // The QFile closes when it goes out of scope, so the bytes are on disk before quarn runs.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ProjectPagesCommands, FilesAnswersTheTreeAndTheCount)
{
    const QuarnRun run = quarn({"--json", "files", dir.filePath("App.dpr")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    // Compared verbatim, trailing blank included.
    EXPECT_EQ(answer.value("count").toString(), "3 Dateien (1 .pas, 1 .frm) ");
    const QJsonArray tree = answer.value("tree").toArray();
    ASSERT_EQ(tree.size(), 3); // "Projektdateien", "Units" and the "DIR" head with Lib
    const QJsonObject units = tree.at(1).toObject();
    EXPECT_EQ(units.value("text").toString(), "Units");
    EXPECT_EQ(units.value("image").toInt(), 71);
    const QJsonObject unit = units.value("children").toArray().at(0).toObject();
    EXPECT_EQ(unit.value("text").toString(), "Unit1.pas");
    EXPECT_EQ(unit.value("image").toInt(), 56);
    // The form file appears as a child of its unit.
    EXPECT_EQ(unit.value("children").toArray().at(0).toObject().value("text").toString(), "Unit1.dfm");

    const QuarnRun text = quarn({"files", dir.filePath("App.dpr")});
    EXPECT_EQ(text.exitCode, 0);
    // The text form prints each node with its image number in brackets and indents children by two
    // blanks.
    EXPECT_TRUE(text.out.startsWith("Projektdateien  [70]\n  App.dpr  [60]\n  App.dproj  [68]\nUnits  [71]\n"));
}

TEST_F(ProjectPagesCommands, DetailsListsAndValidates)
{
    const QuarnRun run = quarn({"--json", "details", "--validate", dir.filePath("App.dproj")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray keywords = QJsonDocument::fromJson(run.out).object().value("keywords").toArray();
    // Twelve keywords are listed even when the project lacks one; keyword 1 has no groups here.
    ASSERT_EQ(keywords.size(), 12);
    const QJsonObject search = keywords.at(0).toObject();
    EXPECT_EQ(search.value("keyword").toString(), "<DCC_UnitSearchPath>");
    const QJsonObject base = search.value("groups").toArray().at(0).toObject();
    // The condition keeps the raw text up to the tag end, quote and bracket included, while
    // "shown" is the short form.
    EXPECT_EQ(base.value("condition").toString(), "'$(Base)'!=''\">");
    EXPECT_EQ(base.value("shown").toString(), "(Base)");
    QStringList checks;
    for (const QJsonValue &value : base.value("values").toArray())
        checks << value.toObject().value("value").toString() + "=" + value.toObject().value("check").toString();
    // The existing Lib checks "ok", the missing Gone "( ! )", and the unresolved macro "-".
    EXPECT_EQ(checks.join(' ').toStdString(), "Lib=ok Gone=( ! ) $(X)=-");
    const QJsonObject define = keywords.at(4).toObject().value("groups").toArray().at(0).toObject();
    // The define comes back unescaped, and it gets no folder check.
    EXPECT_EQ(define.value("values").toArray().at(0).toObject().value("value").toString(), "A&B");
    EXPECT_EQ(define.value("values").toArray().at(0).toObject().value("check").toString(), "");
    EXPECT_TRUE(keywords.at(1).toObject().value("groups").toArray().isEmpty());

    const QuarnRun unchecked = quarn({"--json", "details", dir.filePath("App.dproj")});
    // Without --validate no value is checked, so "ok" never appears.
    EXPECT_FALSE(unchecked.out.contains("\"ok\""));
}

TEST_F(ProjectPagesCommands, ExportSettingsWritesTheUnit)
{
    // The unit is written beside the project and its path printed on one line; its text uses CRLF.
    const QuarnRun run = quarn({"export-settings", dir.filePath("App.dpr")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString unit = dir.filePath("App_Quarn_Config.pas");
    EXPECT_EQ(run.out, unit.toUtf8() + "\n");
    QFile file(unit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("Unit App_Quarn_Config;\r\n\r\nInterface\r\n"));
    EXPECT_TRUE(text.endsWith("end;\r\n"));
}

TEST_F(ProjectPagesCommands, WrongInputIsTold)
{
    // Exit 1 marks usage faults (no file, an unknown option, two files); 2 marks a wrong or
    // missing file. Each case must write something to stderr.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {{{"files"}, 1},
                 {{"files", "--deep", "App.dpr"}, 1},
                 {{"details", dir.filePath("App.dpr")}, 2}, // not a .dproj
                 {{"details", dir.filePath("Missing.dproj")}, 2},
                 {{"export-settings", dir.filePath("Unit1.pas")}, 2},
                 {{"files", dir.filePath("A.dpr"), dir.filePath("B.dpr")}, 1}};
    for (const auto &c : cases) {
        const QuarnRun run = quarn(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Where the unit would go stands a folder: it cannot be written, and the command says so.
    QDir(dir.path()).mkdir("App_Quarn_Config.pas");
    // A .dproj is accepted too. The blocking folder gives exit 2 with a JSON error on stderr and
    // nothing on stdout.
    const QuarnRun blocked = quarn({"--json", "export-settings", dir.filePath("App.dproj")});
    EXPECT_EQ(blocked.exitCode, 2);
    EXPECT_TRUE(blocked.err.contains("\"error\"")) << blocked.err.toStdString();
    EXPECT_TRUE(blocked.out.isEmpty());
}

} // namespace
