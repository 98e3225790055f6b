// The companion `quarn catalogue` run as a user would: a catalogue file written by hand from the
// byte table, shown as JSON and text, and copied.
#include "catalogue/CatalogueFile.h"
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <unistd.h>

using namespace catalogue_bytes;

namespace
{

// Five records in file order: the expanded main heading Aktuelle Projekte, the sub-heading VCL,
// Billing with a PNG picture and a two-line note, Tool without note or picture, and a second main
// heading Archiv. The first numbers 0, 1, 2, 3, 0 place Tool under Billing and Archiv back at the
// top.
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

// Gives each test its own temporary folder for input, output and backup files.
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
    // The output is one object whose only key is nodes, the list of top-level headings.
    EXPECT_EQ(doc.object().keys(), QStringList{"nodes"});
    const QJsonArray nodes = doc.object()["nodes"].toArray();
    // Only the two records starting at 0 become top-level nodes: Aktuelle Projekte and Archiv.
    ASSERT_EQ(nodes.size(), 2);

    const QJsonObject top = nodes[0].toObject();
    EXPECT_EQ(top["text"].toString(), QStringLiteral("Aktuelle Projekte"));
    EXPECT_EQ(top["image"].toInt(-1), 0);
    // The third record number, 1 here, is shown as expanded; Billing's 0 reads back as false.
    EXPECT_TRUE(top["expanded"].toBool());
    EXPECT_TRUE(top["record"].isNull());

    // Billing sits two levels down: the top heading, then VCL, then Billing.
    const QJsonObject billing = top["children"][0]["children"][0].toObject();
    EXPECT_EQ(billing["text"].toString(), QStringLiteral("Billing"));
    // The image index is the record's second number, 3 for Billing and 0 for the top heading.
    EXPECT_EQ(billing["image"].toInt(), 3);
    EXPECT_FALSE(billing["expanded"].toBool(true));
    const QJsonObject record = billing["record"].toObject();
    EXPECT_EQ(record["ProjFile"].toString(), QStringLiteral("C:\\Work\\Billing.dproj"));
    EXPECT_EQ(record["DevVersion"].toString(), QStringLiteral("Delphi 12 Athens"));
    EXPECT_EQ(record["FrameWork"].toString(), QStringLiteral("VCL"));
    // The 0x02 byte the catalogue keeps inside a note comes out as a Windows line break.
    EXPECT_EQ(record["Info"].toString(), QStringLiteral("Zeile 1\r\nZeile \"2\""));
    const QJsonObject picture = record["picture"].toObject();
    EXPECT_EQ(picture["class"].toString(), QStringLiteral("TPngImage"));
    // The size comes from the PNG fixture, read back through the picture field.
    EXPECT_EQ(picture["width"].toInt(), 32);
    EXPECT_EQ(picture["height"].toInt(), 32);

    const QJsonObject tool = billing["children"][0].toObject();
    EXPECT_EQ(tool["text"].toString(), QStringLiteral("Tool"));
    // Tool's record text has no picture field, so picture is null; its empty note stays an empty
    // string.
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
    // Text indents two spaces per level and names the kind of node, and its state, in parentheses.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Aktuelle Projekte  (main heading, expanded)\n  VCL  (sub-heading")));
    EXPECT_TRUE(text.contains(QStringLiteral("    Billing  (entry with picture)\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("DevVersion: Delphi 12 Athens")));
    EXPECT_TRUE(text.contains(QStringLiteral("Picture:    TPngImage 32 x 32")));
    // Archiv starts at the left margin after a newline, and without expanded, since its third
    // number is 0.
    EXPECT_TRUE(text.contains(QStringLiteral("\nArchiv  (main heading)\n")));
}

TEST_F(CatalogueCommand, CopyWritesWhatTheHandWrittenReaderReadsBackIdentically)
{
    const std::vector<Record> records = handWrittenCatalogue();
    ASSERT_TRUE(writeFile(path("in.dat"), write(records)));
    // A 2000-byte target, larger than 1024, so overwriting it keeps the old content as out.bak.
    const QByteArray older(2000, 'o');
    ASSERT_TRUE(writeFile(path("out.dat"), older));

    const QuarnRun run = quarn({"catalogue", "copy", path("in.dat"), path("out.dat")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const auto back = read(readFile(path("out.dat")));
    ASSERT_TRUE(back);
    // The copy must read back as the same records, field by field, as were written.
    EXPECT_EQ(*back, records);
    EXPECT_EQ(readFile(path("out.bak")), older); // the backup rule holds at the target
}

namespace
{

// A file cut inside its last caption, and one that is no catalogue at all, written with the
// handwritten writer; what the loader says of each is what the command passes on.
class DamagedCatalogue : public CatalogueCommand
{
protected:
    // Three inputs: the catalogue cut by ten bytes, a text file that is not a catalogue, and an
    // intact copy as in.dat.
    void SetUp() override
    {
        QByteArray cut = write(handWrittenCatalogue());
        cut.chop(10);
        ASSERT_TRUE(writeFile(path("cut.dat"), cut));
        ASSERT_TRUE(writeFile(path("garbage.dat"), "This is a letter, not a catalogue.\n"));
        ASSERT_TRUE(writeFile(path("in.dat"), write(handWrittenCatalogue())));
    }

    // Loads the file directly and returns the loader's own damage text, so the cases below match
    // its wording instead of repeating it.
    static QString damageOf(const QString &file)
    {
        CatalogueTree tree;
        return LoadTreeFromData(tree, readFile(file)).damageText();
    }
};

// Root passes permission checks, so cases that depend on a denied permission are skipped for it.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

// Every failure is one line naming the file and the reason, "quarn: catalogue: FILE: REASON", or with
// --json one object {"error": REASON, "file": FILE}; a damaged file still shows what could be read.
TEST_F(DamagedCatalogue, EachFailureNamesTheFileAndTheReason)
{
    const QString unreadable = path("locked.dat");
    ASSERT_TRUE(writeFile(unreadable, write(handWrittenCatalogue())));
    // Only the owner's write bit is left, so reading it fails for a normal user.
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    const QString lockedFolder = path("locked");
    ASSERT_TRUE(QDir().mkdir(lockedFolder));
    // Readable and enterable but not writable: a copy into it must fail with permission denied.
    ASSERT_TRUE(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString cutDamage = damageOf(path("cut.dat"));
    const QString garbageDamage = damageOf(path("garbage.dat"));
    // Both texts are taken from the loader; these checks pin down that the two files really fail
    // in two different ways.
    ASSERT_TRUE(cutDamage.contains("cut off")) << cutDamage.toStdString();
    ASSERT_TRUE(garbageDamage.startsWith("not a catalogue file (damaged at byte ")) << garbageDamage.toStdString();

    // Exit 2 covers files that cannot be opened or written, exit 3 a damaged source; only show
    // prints what was read from a damaged file.
    const struct {
        QStringList args;
        int exitCode;
        QString file, reason;
        bool shows; // something on stdout
        bool needsNonRoot;
    } cases[] = {
        {{"show", path("missing.dat")}, 2, path("missing.dat"), "no such file", false, false},
        {{"show", dir.path()}, 2, dir.path(), "is a folder", false, false},
        {{"show", unreadable}, 2, unreadable, "permission denied", false, true},
        {{"show", path("cut.dat")}, 3, path("cut.dat"), cutDamage, true, false},
        {{"show", path("garbage.dat")}, 3, path("garbage.dat"), garbageDamage, true, false},
        {{"copy", path("missing.dat"), path("x.dat")}, 2, path("missing.dat"), "no such file", false, false},
        {{"copy", dir.path(), path("x.dat")}, 2, dir.path(), "is a folder", false, false},
        {{"copy", path("in.dat"), path("no/such/folder/x.dat")},
         2,
         path("no/such/folder/x.dat"),
         "cannot write: no such folder",
         false,
         false},
        {{"copy", path("in.dat"), dir.path()}, 2, dir.path(), "cannot write: is a folder", false, false},
        {{"copy", path("in.dat"), lockedFolder + "/x.dat"},
         2,
         lockedFolder + "/x.dat",
         "cannot write: permission denied",
         false,
         true},
        {{"copy", path("cut.dat"), path("x.dat")},
         3,
         path("cut.dat"),
         cutDamage + " (not copied; --force copies what could be read)",
         false,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        if (c.needsNonRoot && runningAsRoot())
            continue; // no permission keeps root out
        const QuarnRun text = quarn(QStringList{"catalogue"} + c.args);
        EXPECT_EQ(text.exitCode, c.exitCode);
        EXPECT_EQ(QString::fromUtf8(text.err), "quarn: catalogue: " + c.file + ": " + c.reason + "\n");
        EXPECT_EQ(!text.out.isEmpty(), c.shows) << text.out.constData();

        // The same call with --json must end with the same code and report one JSON object on a
        // single line of the error stream.
        const QuarnRun json = quarn(QStringList{"--json", "catalogue"} + c.args);
        EXPECT_EQ(json.exitCode, c.exitCode);
        ASSERT_EQ(json.err.count('\n'), 1) << json.err.constData();
        EXPECT_EQ(QJsonDocument::fromJson(json.err).object(), (QJsonObject{{"error", c.reason}, {"file", c.file}}));
        if (c.shows) {
            EXPECT_TRUE(QJsonDocument::fromJson(json.out).object().contains("nodes")) << json.out.constData();
        }
        // No case may leave x.dat behind, not even a copy that failed after reading its source.
        EXPECT_FALSE(QFileInfo::exists(path("x.dat")));
    }
}

TEST_F(DamagedCatalogue, ShowsTheRecordsReadBeforeTheDamage)
{
    const QuarnRun run = quarn({"--json", "catalogue", "show", path("cut.dat")});
    // Damage gives exit 3, yet the tree read so far is still printed.
    ASSERT_EQ(run.exitCode, 3);
    const QJsonArray nodes = QJsonDocument::fromJson(run.out).object()["nodes"].toArray();
    // The cut falls inside Archiv's caption, so the node is kept with an empty caption.
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0]["children"][0]["children"][0]["text"].toString(), QStringLiteral("Billing"));
    EXPECT_EQ(nodes[1]["text"].toString(), QString()); // the caption that was cut
}

// A damaged file is not copied, and neither the target nor its backup is touched, unless --force
// asks for what could be read.
TEST_F(DamagedCatalogue, CopyTouchesNothingWithoutForce)
{
    const QByteArray older(2000, 'o');
    // Each damaged source is copied to a new target and to an existing one, in text and JSON form;
    // afterwards the new one must not exist, the old one must be unchanged and no backup may be
    // written.
    for (const char *damaged : {"cut.dat", "garbage.dat"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(writeFile(path("old.dat"), older));
        for (const QString &target : {path("new.dat"), path("old.dat")}) {
            EXPECT_EQ(quarn({"catalogue", "copy", path(damaged), target}).exitCode, 3);
            // --json after copy is taken as an option here, since the exit code is 3 and not the
            // usage code 1.
            EXPECT_EQ(quarn({"catalogue", "copy", "--json", path(damaged), target}).exitCode, 3);
        }
        EXPECT_FALSE(QFileInfo::exists(path("new.dat")));
        EXPECT_EQ(readFile(path("old.dat")), older);
        EXPECT_FALSE(QFileInfo::exists(path("old.bak")));
    }
}

TEST_F(DamagedCatalogue, CopyWithForceSavesWhatWasReadAndWarns)
{
    const QByteArray older(2000, 'o');
    ASSERT_TRUE(writeFile(path("old.dat"), older));
    // The warning is the loader's damage text with a suffix saying the copy went ahead.
    const QString warning = damageOf(path("cut.dat")) + " (copied as far as it could be read)";

    const QuarnRun text = quarn({"catalogue", "copy", "--force", path("cut.dat"), path("old.dat")});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(text.err), "quarn: catalogue: " + path("cut.dat") + ": " + warning + "\n");
    std::vector<Record> expected = handWrittenCatalogue();
    // What was read is every record, with Archiv's cut caption left empty.
    expected.back().caption.clear();
    EXPECT_EQ(read(readFile(path("old.dat"))), expected);
    // The existing 2000-byte target is kept as old.bak before being overwritten.
    EXPECT_EQ(readFile(path("old.bak")), older);

    // --force is accepted after the two file names as well.
    const QuarnRun json = quarn({"--json", "catalogue", "copy", path("cut.dat"), path("new.dat"), "--force"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(json.err).object(),
              (QJsonObject{{"warning", warning}, {"file", path("cut.dat")}}));
    EXPECT_EQ(read(readFile(path("new.dat"))), expected);
}

TEST_F(CatalogueCommand, WrongUsage)
{
    ASSERT_TRUE(writeFile(path("in.dat"), write(handWrittenCatalogue())));
    // Each case must give exit 1, an empty output stream and the usage text: a missing subcommand
    // or file, an extra argument, --force outside copy or copy without a target, and an unknown
    // subcommand.
    const QStringList cases[] = {
        {"catalogue"},
        {"catalogue", "show"},
        {"catalogue", "show", path("in.dat"), "extra"},
        {"catalogue", "show", "--force", path("in.dat")},
        {"catalogue", "copy", "--force", path("in.dat")},
        {"catalogue", "paste", path("in.dat")},
    };
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const QuarnRun run = quarn(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        // The usage text's first line is the show form, whatever the wrong call was.
        EXPECT_TRUE(run.err.startsWith("usage: quarn [--json] catalogue show FILE\n")) << run.err.constData();
    }
}
