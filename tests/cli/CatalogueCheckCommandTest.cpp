// `quarn catalogue check` over a catalogue whose projects moved, were renamed or copied, run as a
// user runs it; the catalogue it writes is read back with the handwritten reader of the byte table.
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace catalogue_bytes;

namespace
{

// Builds, for each test, a catalogue with one main heading, one sub-heading and entries whose
// ProjFile is present, moved, renamed, copied or lost, plus empty files under disk that the check
// may offer as candidates.
class CatalogueCheckCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Billing's recorded path is a Windows path that cannot exist here; this file of the same
        // name is its only expected candidate.
        moved = file("disk/2021/Billing/Billing.dproj");
        // Named in capitals while the catalogue says Legacy.dpr, yet expected as Legacy's single
        // candidate, so the name match ignores letter case.
        renamed = file("disk/new/LEGACY.DPR");
        // Scanner gets two candidates; this one keeps the recorded tail Tools/Scanner and is
        // expected first, with the one under other second.
        copyNear = file("disk/Tools/Scanner/Scanner.dproj");
        copyFar = file("disk/other/Scanner.dproj");
        // Kept and the fillers point here; since it exists, none of them is reported missing.
        present = file("work/Kept.dproj");
        std::vector<Record> records{{0, 0, 1, 0, {}, QStringLiteral("Aktuelle Projekte")},
                                    {1, 1, 1, 0, {}, QStringLiteral("VCL")}};
        // Each entry's record text starts with ProjFile; projFiles relies on that order when it
        // takes the first field.
        auto entry = [&](const QString &caption, const QString &projFile) {
            records.push_back({2, 2, 0, 1,
                               recordText({projFile, QStringLiteral("Delphi 7"), QStringLiteral("VCL"),
                                           QStringLiteral("note of %1").arg(caption)}),
                               caption});
        };
        entry("Kept", present);
        entry("Billing", "C:\\Work\\Billing\\Billing.dproj");
        entry("Legacy", "/gone/Legacy.dpr");
        entry("Scanner", "/gone/Tools/Scanner/Scanner.dproj");
        // No file called Lost.dproj exists anywhere, so this entry is missing with no candidate.
        entry("Lost", "/gone/Lost.dproj");
        // Filler, so the file is larger than 1024 bytes and saving it makes a backup.
        for (int i = 0; i < 8; ++i)
            entry(QStringLiteral("Present %1").arg(i), present);
        // A failed write ends SetUp, and the test body is not run.
        ASSERT_TRUE(writeFile(catalogue(), write(records)));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString catalogue() const { return path(QStringLiteral("WPProjekteD12.dat")); }
    // Creates an empty file, with its folders, and returns its full path; only the name and place
    // matter to the check.
    QString file(const QString &relative) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly);
        return path(relative);
    }
    // The ProjFile of each node that has a record, by caption.
    QMap<QString, QString> projFiles() const
    {
        QMap<QString, QString> files;
        // An unreadable catalogue yields an empty map, so the lookups that follow fail on empty
        // strings rather than crashing.
        const std::vector<Record> records = read(readFile(catalogue())).value_or(std::vector<Record>{});
        for (const Record &r : records)
            if (r.flag)
                files.insert(r.caption, r.record.split(QChar(0x0001)).first());
        return files;
    }

    QTemporaryDir dir;
    QString moved, renamed, copyNear, copyFar, present;
};

} // namespace

TEST_F(CatalogueCheckCommand, ReportsMissingEntriesWithTheirCandidates)
{
    const QByteArray before = readFile(catalogue());
    const QuarnRun run =
        quarn({"--json", "catalogue", "check", catalogue(), "--search", path("disk"), "--search", path("absent")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.contains("absent")) << run.err.constData(); // a folder that is not there is a warning
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    const QJsonArray missing = answer.value("missing").toArray();
    const struct {
        const char *path;
        QStringList candidates;
    } expected[] = {
        {"Aktuelle Projekte\\VCL\\Billing", {moved}},
        {"Aktuelle Projekte\\VCL\\Legacy", {renamed}},
        {"Aktuelle Projekte\\VCL\\Scanner", {copyNear, copyFar}},
        {"Aktuelle Projekte\\VCL\\Lost", {}},
    };
    // Four entries are missing, in catalogue order; Kept and the fillers are not listed because
    // their file exists.
    ASSERT_EQ(missing.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < missing.size(); ++i) {
        const QJsonObject entry = missing[i].toObject();
        EXPECT_EQ(entry.value("path").toString(), QLatin1String(expected[i].path));
        EXPECT_EQ(entry.value("list").toInt(), 1);
        QStringList candidates;
        for (const QJsonValue &c : entry.value("candidates").toArray())
            candidates << c.toString();
        EXPECT_EQ(candidates, expected[i].candidates) << expected[i].path;
        // Without --apply no entry is relocated, so relocatedTo stays null for each.
        EXPECT_TRUE(entry.value("relocatedTo").isNull());
    }
    EXPECT_EQ(answer.value("relocated").toInt(), 0);
    // Without --apply nothing is written.
    EXPECT_EQ(readFile(catalogue()), before);
    EXPECT_FALSE(QFile::exists(path("WPProjekteD12.bak")));

    // Without --search no folder is looked in, so no entry has a candidate and the count line
    // reads 4, 0, 0.
    const QuarnRun text = quarn({"catalogue", "check", catalogue()});
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    EXPECT_TRUE(text.out.contains("Aktuelle Projekte\\VCL\\Lost  (list 1)\n    missing:   /gone/Lost.dproj\n"))
        << text.out.constData();
    EXPECT_TRUE(text.out.endsWith("4 missing, 0 with candidates, 0 with exactly one\n")) << text.out.constData();
}

TEST_F(CatalogueCheckCommand, ApplyRelocatesOnlyUnambiguousEntries)
{
    const QByteArray before = readFile(catalogue());
    // Searching disk covers 7 folders (disk, 2021, 2021/Billing, new, Tools, Tools/Scanner and
    // other), which the summary counts.
    const QuarnRun run = quarn({"catalogue", "check", catalogue(), "--search", path("disk"), "--apply"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(
        run.out.endsWith("4 missing, 3 with candidates, 2 with exactly one (7 folders searched); 2 relocated\n"))
        << run.out.constData();
    const QMap<QString, QString> files = projFiles();
    EXPECT_EQ(files.value("Billing"), moved);
    EXPECT_EQ(files.value("Legacy"), renamed);
    EXPECT_EQ(files.value("Scanner"), "/gone/Tools/Scanner/Scanner.dproj"); // two candidates: the user picks
    EXPECT_EQ(files.value("Lost"), "/gone/Lost.dproj");
    EXPECT_EQ(files.value("Kept"), present);
    // The backup holds exactly the catalogue as it was before --apply.
    EXPECT_EQ(readFile(path("WPProjekteD12.bak")), before);
    // Only the path changed: the rest of the record stays.
    const std::vector<Record> records = read(readFile(catalogue())).value_or(std::vector<Record>{});
    for (const Record &r : records) {
        if (r.caption == "Billing") {
            EXPECT_EQ(r.record.split(QChar(0x0001)).mid(1), (QStringList{"Delphi 7", "VCL", "note of Billing"}));
        }
    }

    // A second run finds nothing more to relocate and writes nothing.
    const QByteArray after = readFile(catalogue());
    // Now only Scanner and Lost are missing, and only Scanner has candidates, both of them, so
    // nothing qualifies for relocation.
    const QuarnRun again = quarn({"catalogue", "check", catalogue(), "--search", path("disk"), "--apply"});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_TRUE(
        again.out.endsWith("2 missing, 1 with candidates, 0 with exactly one (7 folders searched); 0 relocated\n"))
        << again.out.constData();
    EXPECT_EQ(readFile(catalogue()), after);
}

TEST_F(CatalogueCheckCommand, RefusesWhatItCannotRead)
{
    // Exit code 1 marks wrong usage and 2 a catalogue file that cannot be opened; a damaged one
    // gives 3 below.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"catalogue", "check"}, 1},
        {{"catalogue", "check", "--search"}, 1},
        {{"catalogue", "check", "x.dat", "--frobnicate"}, 1},
        {{"catalogue", "check", "/nonexistent/x.dat"}, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quarn(c.args).exitCode, c.exitCode) << c.args.join(' ').toStdString();
    // A damaged catalogue is checked no further and never written.
    QByteArray damaged = readFile(catalogue());
    // Cutting five bytes off the end leaves the last record incomplete.
    damaged.chop(5);
    ASSERT_TRUE(writeFile(catalogue(), damaged));
    const QuarnRun run = quarn({"catalogue", "check", catalogue(), "--search", path("disk"), "--apply"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(readFile(catalogue()), damaged);
}
