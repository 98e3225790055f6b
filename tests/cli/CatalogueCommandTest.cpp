// The companion `quarn catalogue` run as a user would: a catalogue file written by hand from the
// byte table, shown as JSON and text, and copied.
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace catalogue_bytes;

namespace
{

std::vector<Record> handWrittenCatalogue()
{
    const QByteArray png = readFile(QStringLiteral(QUARN_FIXTURES "/catalogue/entry32.png"));
    return {
        {0, 0, 1, 0, {}, QStringLiteral("Aktuelle Projekte")},
        {1, 1, 1, 0, {}, QStringLiteral("VCL")},
        {2, 3, 0, 0x0481A2B0,
         recordText({QStringLiteral("C:\\Work\\Billing.dproj"), QStringLiteral("Delphi 12 Athens"),
                     QStringLiteral("VCL"), QStringLiteral("Zeile 1\x02Zeile \"2\""),
                     windowsPictureText("TPngImage", png)}),
         QStringLiteral("Billing")},
        {3, 2, 0, 1,
         recordText(
             {QStringLiteral("C:\\Work\\Tool.dpr"), QStringLiteral("Delphi 7"), QStringLiteral("VCL"), QString()}),
         QStringLiteral("Tool")},
        {0, 0, 0, 0, {}, QStringLiteral("Archiv")},
    };
}

class CatalogueCommand : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CatalogueCommand, ShowsAHandWrittenFileAsJson)
{
    ASSERT_TRUE(writeFile(path("in.dat"), write(handWrittenCatalogue())));
    const QuarnRun run = quarn({"--json", "catalogue", "show", path("in.dat")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.constData();
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object().keys(), QStringList{"nodes"});
    const QJsonArray nodes = doc.object()["nodes"].toArray();
    ASSERT_EQ(nodes.size(), 2);

    const QJsonObject top = nodes[0].toObject();
    EXPECT_EQ(top["text"].toString(), QStringLiteral("Aktuelle Projekte"));
    EXPECT_EQ(top["image"].toInt(-1), 0);
    EXPECT_TRUE(top["expanded"].toBool());
    EXPECT_TRUE(top["record"].isNull());

    const QJsonObject billing = top["children"][0]["children"][0].toObject();
    EXPECT_EQ(billing["text"].toString(), QStringLiteral("Billing"));
    EXPECT_EQ(billing["image"].toInt(), 3);
    EXPECT_FALSE(billing["expanded"].toBool(true));
    const QJsonObject record = billing["record"].toObject();
    EXPECT_EQ(record["ProjFile"].toString(), QStringLiteral("C:\\Work\\Billing.dproj"));
    EXPECT_EQ(record["DevVersion"].toString(), QStringLiteral("Delphi 12 Athens"));
    EXPECT_EQ(record["FrameWork"].toString(), QStringLiteral("VCL"));
    EXPECT_EQ(record["Info"].toString(), QStringLiteral("Zeile 1\r\nZeile \"2\""));
    const QJsonObject picture = record["picture"].toObject();
    EXPECT_EQ(picture["class"].toString(), QStringLiteral("TPngImage"));
    EXPECT_EQ(picture["width"].toInt(), 32);
    EXPECT_EQ(picture["height"].toInt(), 32);

    const QJsonObject tool = billing["children"][0].toObject();
    EXPECT_EQ(tool["text"].toString(), QStringLiteral("Tool"));
    EXPECT_TRUE(tool["record"]["picture"].isNull());
    EXPECT_EQ(tool["record"]["Info"].toString(), QString());
    EXPECT_TRUE(tool["children"].toArray().isEmpty());
    EXPECT_EQ(nodes[1]["text"].toString(), QStringLiteral("Archiv"));
}

TEST_F(CatalogueCommand, ShowsReadableText)
{
    ASSERT_TRUE(writeFile(path("in.dat"), write(handWrittenCatalogue())));
    const QuarnRun run = quarn({"catalogue", "show", path("in.dat")});
    ASSERT_EQ(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Aktuelle Projekte  (main heading, expanded)\n  VCL  (sub-heading")));
    EXPECT_TRUE(text.contains(QStringLiteral("    Billing  (entry with picture)\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("DevVersion: Delphi 12 Athens")));
    EXPECT_TRUE(text.contains(QStringLiteral("Picture:    TPngImage 32 x 32")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nArchiv  (main heading)\n")));
}

TEST_F(CatalogueCommand, CopyWritesWhatTheHandWrittenReaderReadsBackIdentically)
{
    const std::vector<Record> records = handWrittenCatalogue();
    ASSERT_TRUE(writeFile(path("in.dat"), write(records)));
    const QByteArray older(2000, 'o');
    ASSERT_TRUE(writeFile(path("out.dat"), older));

    const QuarnRun run = quarn({"catalogue", "copy", path("in.dat"), path("out.dat")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const auto back = read(readFile(path("out.dat")));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, records);
    EXPECT_EQ(readFile(path("out.bak")), older); // the backup rule holds at the target
}

TEST_F(CatalogueCommand, ExitCodes)
{
    ASSERT_TRUE(writeFile(path("in.dat"), write(handWrittenCatalogue())));
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"catalogue", "show", path("missing.dat")}, 2},
        {{"catalogue", "show", dir.path()}, 2},
        {{"catalogue", "copy", path("missing.dat"), path("x.dat")}, 2},
        {{"catalogue", "copy", path("in.dat"), path("no/such/folder/x.dat")}, 2},
        {{"catalogue"}, 1},
        {{"catalogue", "show"}, 1},
        {{"catalogue", "show", path("in.dat"), "extra"}, 1},
        {{"catalogue", "paste", path("in.dat")}, 1},
    };
    for (const auto &c : cases) {
        const QuarnRun run = quarn(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        if (c.exitCode == 2) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
}

TEST_F(CatalogueCommand, TruncatedFileShowsTheRecordsReadAndSaysSo)
{
    QByteArray data = write(handWrittenCatalogue());
    data.chop(10); // inside the last caption
    ASSERT_TRUE(writeFile(path("cut.dat"), data));
    const QuarnRun run = quarn({"--json", "catalogue", "show", path("cut.dat")});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonArray nodes = QJsonDocument::fromJson(run.out).object()["nodes"].toArray();
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[1]["text"].toString(), QString());
    EXPECT_TRUE(run.err.contains("ends after 5 of 5 records"));
}
