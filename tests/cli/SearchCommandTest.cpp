// The companion `quarn search` and `quarn form-to-text` run as a user would, over projects written
// into a temporary folder and a catalogue listing them.
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueTree.h"
#include "tests/cli/QuarnRun.h"
#include "tests/search/BinaryFormWriter.h"
#include "tests/search/SearchFolder.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// Fixture for every search test. SetUp builds two projects, Zeta (VCL) and Alpha (FMX), each with
// one unit, plus a binary form for Alpha, and a catalogue naming both. Tests then run the
// companion on that catalogue or on the project paths kept in zeta and alpha.
class SearchCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zeta = folder.writeDpr(QStringLiteral("Zeta/Zeta.dpr"), {QStringLiteral("Z.pas")});
        alpha = folder.writeDpr(QStringLiteral("Alpha/Alpha.dpr"), {QStringLiteral("A.pas")});
        folder.write(QStringLiteral("Zeta/Z.pas"), "unit Z;\r\n// Needle Z\r\n");
        folder.write(QStringLiteral("Alpha/A.pas"), "unit A;\r\n\r\nneedle: Integer; // Gr\xF6\xDF"
                                                    "e\r\n");
        BinaryFormWriter form;
        form.begin("TAForm", "AForm").property("Caption").string("needle").end().end();
        folder.write(QStringLiteral("Alpha/A.dfm"), form.resource("AFORM"));

        // The first list: Zeta before Alpha in the tree, sorted by caption for the search.
        CatalogueTree tree;
        CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Aktuelle Projekte"));
        for (const auto &[caption, file, framework] :
             {std::tuple{"zeta", zeta, "VCL"}, std::tuple{"Alpha", alpha, "FMX"}}) {
            CatalogueNode *node = tree.addChild(heading, QString::fromUtf8(caption), NodeKind::Entry);
            auto info = std::make_unique<TDataInfo>();
            info->ProjFile = file;
            info->FrameWork = QString::fromUtf8(framework);
            node->setData(std::move(info));
        }
        catalogue = folder.path(QStringLiteral("WPProjekte.dat"));
        // A fatal failure in SetUp skips the test body, so no run happens against a missing
        // catalogue.
        ASSERT_TRUE(WriteCatalogueFile(CatalogueFileImage(tree), catalogue, CatalogueBackup::Never));
    }

    SearchFolder folder;
    QString zeta, alpha, catalogue;
};

// Hits print as path:line:text, one per line. Alpha's hit comes first although Zeta is first in
// the tree.
TEST_F(SearchCommand, PrintsHitsLikeGrepInTheDialogsOrder)
{
    const QuarnRun run =
        quarn({QStringLiteral("search"), QStringLiteral("needle"), QStringLiteral("--catalogue"), catalogue});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString a = folder.path(QStringLiteral("Alpha/A.pas")), z = folder.path(QStringLiteral("Zeta/Z.pas"));
    EXPECT_EQ(QString::fromUtf8(run.out),
              a + QStringLiteral(":3:needle: Integer; // Größe\n") + z + QStringLiteral(":2:// Needle Z\n"));
}

// Each row adds options to the same search and gives the expected exit code and output line count.
// Without options the search finds two hits, one per unit, and --type all adds the form's Caption
// for 3. Exit 1 means nothing matched, as no project uses LCL; exit 2 marks an unknown type or
// option.
TEST_F(SearchCommand, OptionsNarrowTheSearch)
{
    const struct {
        QStringList args;
        int exitCode;
        int lines;
    } cases[] = {
        {{QStringLiteral("--case")}, 0, 1},
        {{QStringLiteral("--framework"), QStringLiteral("VCL")}, 0, 1},
        {{QStringLiteral("--filter"), QStringLiteral("ALP")}, 0, 1},
        {{QStringLiteral("--type"), QStringLiteral("forms")}, 0, 1},
        {{QStringLiteral("--type"), QStringLiteral("all")}, 0, 3},
        {{QStringLiteral("--whole-words"), QStringLiteral("--type"), QStringLiteral("all")}, 0, 3},
        {{QStringLiteral("--framework"), QStringLiteral("LCL")}, 1, 0},
        {{QStringLiteral("--type"), QStringLiteral("pictures")}, 2, 0},
        {{QStringLiteral("--bogus")}, 2, 0},
    };
    for (const auto &c : cases) {
        const QuarnRun run = quarn(
            QStringList{QStringLiteral("search"), QStringLiteral("needle"), QStringLiteral("--catalogue"), catalogue} +
            c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out.count('\n'), c.lines) << c.args.join(' ').toStdString();
    }
}

TEST_F(SearchCommand, JsonHitsAndNamedProjects)
{
    // --json comes before the command, and Alpha's project file is named directly instead of
    // through a catalogue.
    const QuarnRun run = quarn({QStringLiteral("--json"), QStringLiteral("search"), QStringLiteral("needle"),
                                QStringLiteral("--type"), QStringLiteral("forms"), alpha});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // JSON output is one object per hit, followed by a summary object holding the hit count under
    // found.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject hit = QJsonDocument::fromJson(lines.at(0)).object();
    EXPECT_EQ(hit.value(QStringLiteral("project")).toString(), alpha);
    EXPECT_EQ(hit.value(QStringLiteral("file")).toString(), folder.path(QStringLiteral("Alpha/A.dfm")));
    EXPECT_EQ(hit.value(QStringLiteral("line")).toInt(), 2);
    EXPECT_EQ(hit.value(QStringLiteral("text")).toString(), QStringLiteral("  Caption = 'needle'"));
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(1)).object().value(QStringLiteral("found")).toInt(), 1);

    // With no hit only the summary is printed, found is 0 and the exit code is 1.
    const QuarnRun none = quarn({QStringLiteral("--json"), QStringLiteral("search"), QStringLiteral("nothing"), alpha});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out.trimmed(), QByteArray("{\"found\":0}"));
}

TEST_F(SearchCommand, ProblemsGoToTheErrorStream)
{
    const QuarnRun missing = quarn({QStringLiteral("search"), QStringLiteral("needle"), QStringLiteral("--catalogue"),
                                    folder.path(QStringLiteral("none.dat"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("no such file")) << missing.err.toStdString();

    QFile big(folder.path(QStringLiteral("Alpha/A.pas")));
    // Growing A.pas to 300 MiB makes it fail for the search. Exactly one error line is expected
    // and the exit code becomes 2, while Zeta's hit still prints.
    ASSERT_TRUE(big.resize(300LL * 1024 * 1024)); // sparse, larger than any source file
    const QuarnRun unreadable = quarn({QStringLiteral("search"), QStringLiteral("needle"), alpha, zeta});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_EQ(unreadable.err.count('\n'), 1) << unreadable.err.toStdString();
    EXPECT_TRUE(unreadable.out.contains("Needle Z")); // the rest is still searched
}

TEST_F(SearchCommand, FormToTextConvertsBinaryFormsAndPrintsTextForms)
{
    const QuarnRun binary = quarn({QStringLiteral("form-to-text"), folder.path(QStringLiteral("Alpha/A.dfm"))});
    EXPECT_EQ(binary.exitCode, 0);
    EXPECT_EQ(binary.out, QByteArray("object AForm: TAForm\r\n  Caption = 'needle'\r\nend\r\n"));

    // A text form with non-UTF-8 bytes comes back unchanged apart from being re-encoded as UTF-8.
    const QString text = folder.write(QStringLiteral("T.dfm"), "object F: TF\r\n  Caption = 'Gr\xF6\xDF"
                                                               "e'\r\nend\r\n");
    const QuarnRun plain = quarn({QStringLiteral("form-to-text"), text});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(plain.out), QStringLiteral("object F: TF\r\n  Caption = 'Größe'\r\nend\r\n"));

    const QByteArray whole = BinaryFormWriter().begin("TF", "F").property("P").string("abc").end().end().stream();
    // Dropping the last four bytes leaves the string's length reaching past the data. The
    // converter prints up to the property name, reports the cause on the error stream and exits 3.
    const QString cut = folder.write(QStringLiteral("Cut.dfm"), whole.left(whole.size() - 4));
    const QuarnRun damaged = quarn({QStringLiteral("form-to-text"), cut});
    EXPECT_EQ(damaged.exitCode, 3);
    EXPECT_EQ(damaged.out, QByteArray("object F: TF\r\n  P = "));
    EXPECT_TRUE(damaged.err.contains("a length past the end")) << damaged.err.toStdString();
}

} // namespace
