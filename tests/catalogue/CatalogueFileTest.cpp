/*
 * Tests the catalogue reader and writer against hand-built byte images. Record lists are turned
 * into bytes by the catalogue_bytes helpers, loaded into a CatalogueTree through LoadTreeFromData
 * or LoadTreeFromFile, and checked through the tree's shape, the nodes' TDataInfo and the
 * CatalogueLoadResult counters and damage fields. SaveTreeToFile and CatalogueFileImage run the
 * other way, so several tests also check that a loaded tree saves back to the same bytes. Each
 * test gets its own QTemporaryDir, so files written by one test never reach another.
 */
#include "catalogue/CatalogueFile.h"
#include "catalogue/NodePath.h"
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

using namespace catalogue_bytes;

namespace
{

// Field separator inside a record text: three of them end a record whose fourth field, Info, is
// empty.
const QChar Sep(0x0001);

// The PNG decodes to 32 by 32 pixels, and its bytes must come back unchanged from the loaded
// picture.
QByteArray fixturePng()
{
    return readFile(QStringLiteral(QUARN_FIXTURES "/catalogue/entry32.png"));
}

// A catalogue as the Windows program writes it: record flags are memory addresses, pictures carry
// position properties.
std::vector<Record> windowsCatalogue()
{
    // Packs the class name and PNG bytes into the fifth record field. The same picture text must
    // be written back untouched for the byte-for-byte round trip.
    const QString picture = windowsPictureText("TPngImage", fixturePng());
    return {
        {0, 0, 1, 0, {}, QStringLiteral("Aktuelle Projekte")},
        {1, 1, 1, 0, {}, QStringLiteral("VCL")},
        {2, 3, 0, 0x02A3F120,
         recordText({QStringLiteral("C:\\Work\\Billing\\Billing.dproj"), QStringLiteral("Delphi 12 Athens"),
                     QStringLiteral("VCL"), QStringLiteral("Rechnungen\x02zweite Zeile"), picture}),
         QStringLiteral("Billing")},
        {3, 2, 0, 0x02A3F1C8,
         recordText({QStringLiteral("C:\\Work\\Billing\\Tool.dpr"), QStringLiteral("Delphi 7"), QStringLiteral("VCL"),
                     QString()}),
         QStringLiteral("Billing Tool")},
        {1, 1, 0, 0, {}, QStringLiteral("FMX")},
        {0, 0, 0, 0, {}, QStringLiteral("Archiv")},
        {1, 2, 0, 0x7FFFFFF0,
         recordText({QStringLiteral("/home/dev/Lazarus/Demo.lpi"), QStringLiteral("Lazarus 2.0"), QStringLiteral("LCL"),
                     QStringLiteral("Ü ä \"quoted\"")}),
         QStringLiteral("Demo")},
    };
}

// path() places a file in the per-test temporary folder, which is removed together with its files
// when the fixture goes away.
class CatalogueFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("WPProjekteD12.dat")) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// The seven records have levels 0,1,2,3,1,0,1, which gives the shape checked below. Records with
// flag 0 carry no record text, and Billing Tool's empty fourth field gives it no Info and no
// picture.
TEST_F(CatalogueFileTest, ReadsAHandWrittenFileAndWritesItBackByteForByte)
{
    const QByteArray original = write(windowsCatalogue());
    ASSERT_TRUE(writeFile(path(), original));

    CatalogueTree tree;
    const CatalogueLoadResult result = LoadTreeFromFile(tree, path());
    EXPECT_TRUE(result.fileRead);
    EXPECT_EQ(result.recordsRead, 7);
    EXPECT_FALSE(result.truncated);
    EXPECT_EQ(shape(tree), QStringLiteral("Aktuelle Projekte[VCL[Billing[Billing Tool]]FMX]Archiv[Demo]"));

    const CatalogueNode *billing = FindNodeByPath(tree, QStringLiteral("Aktuelle Projekte\\VCL\\Billing"));
    ASSERT_TRUE(billing);
    EXPECT_EQ(billing->imageIndex(), NodeKind::EntryWithPicture);
    const TDataInfo *info = billing->data();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ProjFile, QStringLiteral("C:\\Work\\Billing\\Billing.dproj"));
    EXPECT_EQ(info->DevVersion, QStringLiteral("Delphi 12 Athens"));
    EXPECT_EQ(info->FrameWork, QStringLiteral("VCL"));
    // The \x02 stored in the file comes back from note() as a CR LF pair.
    EXPECT_EQ(info->note(), QStringLiteral("Rechnungen\r\nzweite Zeile"));
    ASSERT_TRUE(info->hasPicture());
    EXPECT_EQ(info->TI->graphicClass(), QStringLiteral("TPngImage"));
    EXPECT_EQ(info->TI->image().size(), QSize(32, 32));
    EXPECT_EQ(info->TI->graphicData(), fixturePng());

    // Only the first two records have expanded word 1, so Aktuelle Projekte is open and Archiv is
    // closed.
    EXPECT_TRUE(tree.first()->isExpanded());
    EXPECT_FALSE(tree.topLevel(1)->isExpanded());
    const CatalogueNode *tool = billing->firstChild();
    ASSERT_TRUE(tool && tool->data());
    EXPECT_TRUE(tool->data()->Info.isEmpty());
    EXPECT_FALSE(tool->data()->TI);

    // Pictures untouched, flags kept: the file comes back unchanged.
    ASSERT_TRUE(SaveTreeToFile(tree, path(QStringLiteral("copy.dat"))));
    // The flags are memory addresses, not 0 or 1, and they must be written back as read for the
    // copy to match.
    EXPECT_EQ(readFile(path(QStringLiteral("copy.dat"))), original);
}

// 26 bytes is a 4-byte count, five 4-byte words and a 2-byte caption. The caption length counts
// bytes, so "A" takes 2. A zero record flag means no record-text length word follows.
TEST_F(CatalogueFileTest, OneCollapsedNodeWithoutRecordIs26Bytes)
{
    CatalogueTree tree;
    tree.addTopLevel(QStringLiteral("A"));
    ASSERT_TRUE(SaveTreeToFile(tree, path()));
    const QByteArray expected("\x01\0\0\0" // count
                              "\0\0\0\0"   // level
                              "\0\0\0\0"   // image
                              "\0\0\0\0"   // expanded
                              "\0\0\0\0"   // record flag
                              "\x02\0\0\0" // caption length
                              "A\0",
                              26);
    EXPECT_EQ(readFile(path()), expected);
}

// The threshold is strict: a 1024-byte old file gets no backup and a 1025-byte one does. A tiny
// 4-byte file is also left without one.
TEST_F(CatalogueFileTest, BacksUpOnlyFilesLargerThan1024Bytes)
{
    const struct {
        int oldSize;
        bool backedUp;
    } cases[] = {{1024, false}, {1025, true}, {4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.oldSize);
        const QString target = path(QStringLiteral("cat%1.dat").arg(c.oldSize));
        const QString backup = path(QStringLiteral("cat%1.bak").arg(c.oldSize));
        const QByteArray old(c.oldSize, 'x');
        ASSERT_TRUE(writeFile(target, old));
        CatalogueTree tree;
        tree.addTopLevel(QStringLiteral("New"));
        ASSERT_TRUE(SaveTreeToFile(tree, target));
        EXPECT_EQ(QFileInfo::exists(backup), c.backedUp);
        if (c.backedUp) {
            EXPECT_EQ(readFile(backup), old);
        }
        // Whether or not a backup was made, the target ends up holding the exact image of the new
        // tree.
        EXPECT_EQ(readFile(target), CatalogueFileImage(tree));
    }
    // Only the file's extension changes; a dot in a folder name does not count as the extension.
    EXPECT_EQ(CatalogueBackupPath(QStringLiteral("/data/v1.2/WPProjekteD12.dat")),
              QStringLiteral("/data/v1.2/WPProjekteD12.bak"));
}

// Levels from the file are not trusted as they are. The cases cover jumps of several levels,
// negative levels and a first record above level 0, each with the shape the reader must build.
TEST_F(CatalogueFileTest, PlacesNodesByLevel)
{
    const struct {
        std::vector<qint32> levels;
        const char *shape;
    } cases[] = {
        {{0, 2, 1}, "A[B]C"}, // the climb compares the file's level 1 with A's real level 0
        {{0, 1, 2, 1, 0}, "A[B[C]D]E"}, {{0, 1, 2, 0}, "A[B[C]]D"},
        {{0, 5, 5, 4}, "A[BC]D"},       {{2, 1}, "AB"}, // no node to climb to: top level
        {{-3, 1, -1}, "A[B]C"},                         // a negative level counts as 0
        {{-1, -1, 0}, "ABC"},           {{0, 1, 1, 1}, "A[BCD]"},
    };
    for (const auto &c : cases) {
        std::vector<Record> records;
        // Expanded words 0, 1, 2, ...: only 1 means expanded.
        for (size_t i = 0; i < c.levels.size(); ++i)
            records.push_back({c.levels[i], 0, qint32(i), 0, {}, QString(QChar('A' + int(i)))});
        CatalogueTree tree;
        LoadTreeFromData(tree, write(records));
        EXPECT_EQ(shape(tree), QLatin1String(c.shape)) << c.shape;
        EXPECT_EQ(tree.count(), int(c.levels.size()));
        for (const CatalogueNode *node : tree.nodes())
            EXPECT_EQ(node->isExpanded(), node->text() == QLatin1String("B")) << c.shape;
    }
}

// A node whose TDataInfo has only the first three fields set is saved with a nonzero record flag.
// Its text still ends with a separator where the empty Info field stands.
TEST_F(CatalogueFileTest, EmptyInfoEndsTheRecordTextWithTheSeparator)
{
    CatalogueTree tree;
    CatalogueNode *node = tree.addTopLevel(QStringLiteral("Entry"), NodeKind::Entry);
    auto info = std::make_unique<TDataInfo>();
    info->ProjFile = QStringLiteral("P.dproj");
    info->DevVersion = QStringLiteral("Delphi 11");
    info->FrameWork = QStringLiteral("FMX");
    node->setData(std::move(info));
    ASSERT_TRUE(SaveTreeToFile(tree, path()));

    const auto records = read(readFile(path()));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_NE(records->at(0).flag, 0u);
    EXPECT_EQ(records->at(0).record, QStringLiteral("P.dproj") + Sep + "Delphi 11" + Sep + "FMX" + Sep);

    CatalogueTree loaded;
    LoadTreeFromFile(loaded, path());
    const TDataInfo *back = loaded.first()->data();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FrameWork, QStringLiteral("FMX"));
    EXPECT_TRUE(back->Info.isEmpty());
}

// Blanks and line breaks are stripped from both ends of the caption and of the record text. The
// last field, Note, is trimmed on its own too.
TEST_F(CatalogueFileTest, TrimsTextsAtLoad)
{
    const std::vector<Record> records = {
        {0, 2, 0, 1, QStringLiteral(" \t") + recordText({"P.dproj", "D", "VCL", "Note  "}) + "\r\n",
         QStringLiteral("  \tName\r\n")},
        // An empty ProjFile stays the first field; the other fields do not move up.
        {0, 2, 0, 1, recordText({"", "Delphi 12", "VCL", "n"}), QStringLiteral("NoFile")},
        // Nothing but blanks: no record at all.
        {0, 0, 0, 1, QStringLiteral(" \r\n "), QStringLiteral("Blank")},
    };
    CatalogueTree tree;
    LoadTreeFromData(tree, write(records));
    ASSERT_EQ(tree.count(), 3);
    const CatalogueNode *first = tree.topLevel(0);
    EXPECT_EQ(first->text(), QStringLiteral("Name"));
    ASSERT_TRUE(first->data());
    EXPECT_EQ(first->data()->ProjFile, QStringLiteral("P.dproj"));
    EXPECT_EQ(first->data()->Info, QStringLiteral("Note"));

    const TDataInfo *noFile = tree.topLevel(1)->data();
    ASSERT_TRUE(noFile);
    EXPECT_EQ(noFile->ProjFile, QString());
    EXPECT_EQ(noFile->DevVersion, QStringLiteral("Delphi 12"));
    EXPECT_EQ(noFile->FrameWork, QStringLiteral("VCL"));

    // A record text that is all whitespace trims to nothing and leaves the node with no data,
    // although its flag is 1.
    EXPECT_FALSE(tree.topLevel(2)->data());

    // Blanks do not survive a save and load either.
    tree.topLevel(2)->setText(QStringLiteral("\n  Spaced \t"));
    ASSERT_TRUE(SaveTreeToFile(tree, path()));
    CatalogueTree again;
    LoadTreeFromFile(again, path());
    EXPECT_EQ(again.topLevel(2)->text(), QStringLiteral("Spaced"));
    EXPECT_EQ(again.topLevel(0)->data()->ProjFile, QStringLiteral("P.dproj"));
}

// An Entry placed under another Entry must come back at the same depth, and Next must stay a
// sibling of Entry rather than becoming its child. Expanded state and node kind survive as well.
TEST_F(CatalogueFileTest, SubEntryKeepsItsPlace)
{
    CatalogueTree tree;
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("H"));
    CatalogueNode *entry = tree.addChild(heading, QStringLiteral("Entry"), NodeKind::Entry);
    entry->setData(std::make_unique<TDataInfo>());
    CatalogueNode *sub = tree.addChild(entry, QStringLiteral("Sub"), NodeKind::Entry);
    sub->setData(std::make_unique<TDataInfo>());
    tree.addChild(heading, QStringLiteral("Next"), NodeKind::Entry);
    entry->setExpanded(true);
    ASSERT_TRUE(SaveTreeToFile(tree, path()));

    CatalogueTree loaded;
    LoadTreeFromFile(loaded, path());
    EXPECT_EQ(shape(loaded), QStringLiteral("H[Entry[Sub]Next]"));
    EXPECT_TRUE(FindNodeByPath(loaded, QStringLiteral("H\\Entry"))->isExpanded());
    EXPECT_EQ(FindNodeByPath(loaded, QStringLiteral("H\\Entry\\Sub"))->imageIndex(), NodeKind::Entry);
}

// Each case holds a count of zero or less, or too few bytes for a count. Loading must read nothing
// and leave the nodes already in the tree in place.
TEST_F(CatalogueFileTest, CountOfZeroOrLessLeavesTheTreeAsItWas)
{
    const QByteArray cases[] = {
        write({{0, 0, 0, 0, {}, QStringLiteral("X")}}, 0),
        write({{0, 0, 0, 0, {}, QStringLiteral("X")}}, -1),
        write({}, std::numeric_limits<qint32>::min()),
        QByteArray("\x01\0", 2), // not even a count
        QByteArray(),
    };
    for (const QByteArray &data : cases) {
        SCOPED_TRACE(data.toHex().left(40).toStdString());
        CatalogueTree tree;
        // The tree is filled before loading so that a load which clears it would show up as a
        // changed shape.
        tree.addChild(tree.addTopLevel(QStringLiteral("Keep")), QStringLiteral("Me"), NodeKind::SubHeading);
        const CatalogueLoadResult result = LoadTreeFromData(tree, data);
        EXPECT_EQ(result.recordsRead, 0);
        EXPECT_EQ(shape(tree), QStringLiteral("Keep[Me]"));
    }

    CatalogueTree tree;
    tree.addTopLevel(QStringLiteral("Keep"));
    // A missing file reports fileRead false and also leaves the existing tree alone.
    EXPECT_FALSE(LoadTreeFromFile(tree, path(QStringLiteral("missing.dat"))).fileRead);
    EXPECT_EQ(shape(tree), QStringLiteral("Keep"));
}

// starts[i] is the byte offset of record i, which is the size of a file holding only the records
// before it, count word included.
TEST_F(CatalogueFileTest, TruncatedFileYieldsTheRecordsReadSoFar)
{
    const std::vector<Record> records = windowsCatalogue();
    const QByteArray full = write(records);
    // Where each record starts and where its header of four words ends.
    std::vector<qsizetype> starts;
    for (size_t i = 0; i < records.size(); ++i)
        starts.push_back(write(std::vector<Record>(records.begin(), records.begin() + qsizetype(i))).size());

    // Cuts start at 4, just past the count, and step by 7 so they land at varied offsets inside
    // headers, texts and captions.
    for (qsizetype cut = 4; cut < full.size(); cut += 7) {
        CatalogueTree tree;
        const CatalogueLoadResult result = LoadTreeFromData(tree, full.left(cut));
        int headers = 0;
        for (qsizetype start : starts)
            headers += start + 16 <= cut;
        ASSERT_EQ(result.recordsRead, headers) << cut;
        EXPECT_TRUE(result.truncated);
        EXPECT_EQ(tree.count(), headers);
        // Every record that ended before the cut is complete.
        int whole = 0;
        for (size_t r = 0; r < starts.size(); ++r)
            whole += (r + 1 < starts.size() ? starts[r + 1] : full.size()) <= cut;
        EXPECT_EQ(result.wholeRecords(), whole) << cut;
        int i = 0;
        for (const CatalogueNode *node : tree.nodes()) {
            // A record ends where the next one starts, and the last one ends at the end of the
            // file. A node whose record runs past the cut must have an empty caption.
            const qsizetype end = size_t(i) + 1 < starts.size() ? starts[size_t(i) + 1] : full.size();
            if (end <= cut) {
                EXPECT_EQ(node->text(), records[size_t(i)].caption) << cut;
            } else {
                EXPECT_TRUE(node->text().isEmpty()) << cut;
            }
            ++i;
        }
    }
}

// These are words a damaged or crafted file could contain, and the reader must neither read past
// the data nor allocate by them.
TEST_F(CatalogueFileTest, SurvivesHostileLengthsAndCounts)
{
    // Negative record length: an empty record text, no record; the caption follows.
    QByteArray negative;
    putInt(negative, 1);
    // The words are level 0, image 2, expanded 0, flag 7 and record length -8. The nonzero flag is
    // why a record-length word is read at all.
    for (qint32 v : {0, 2, 0, 7, -8})
        putInt(negative, v);
    putText(negative, QStringLiteral("Cap"));
    CatalogueTree t2;
    const CatalogueLoadResult r2 = LoadTreeFromData(t2, negative);
    EXPECT_EQ(r2.recordsRead, 1);
    EXPECT_EQ(t2.first()->text(), QStringLiteral("Cap"));
    EXPECT_FALSE(t2.first()->data());

    // Huge lengths and counts: nothing beyond the data is read or allocated.
    for (qint32 length : {0x7FFFFFFF, 0x7FFFFFFE, 1000}) {
        QByteArray huge;
        putInt(huge, 0x7FFFFFFF);
        for (qint32 v : {0, 0, 0, 0, length})
            putInt(huge, v);
        huge.append("ab", 2);
        CatalogueTree t3;
        const CatalogueLoadResult r3 = LoadTreeFromData(t3, huge);
        EXPECT_EQ(r3.recordsRead, 1);
        EXPECT_TRUE(r3.truncated);
        EXPECT_TRUE(t3.first()->text().isEmpty());
    }
}

// The caption length 5 covers "A\0B\0!". The caption reads as "AB", and the next record header
// starts right after the fifth byte rather than on a padded boundary.
TEST_F(CatalogueFileTest, OddLengthShiftsTheFollowingRecordAsTheFileSays)
{
    // A 5-byte caption is followed directly by the next record, one byte off the even grid.
    QByteArray data;
    putInt(data, 2);
    for (qint32 v : {0, 0, 0, 0, 5})
        putInt(data, v);
    data.append("A\0B\0!", 5);
    for (qint32 v : {0, 1, 0, 0})
        putInt(data, v);
    putText(data, QStringLiteral("Next"));
    CatalogueTree tree;
    const CatalogueLoadResult result = LoadTreeFromData(tree, data);
    EXPECT_EQ(result.recordsRead, 2);
    EXPECT_FALSE(result.truncated);
    EXPECT_EQ(shape(tree), QStringLiteral("ABNext"));
    EXPECT_EQ(tree.topLevel(1)->imageIndex(), 1);
}

// Each record is one level below the previous one, giving a chain 200000 nodes deep. Loading,
// building the image and destroying the tree at the end of the inner block must all cope with that
// depth.
TEST_F(CatalogueFileTest, DeepTreeLoadsSavesAndGoesAway)
{
    constexpr int depth = 200000;
    std::vector<Record> records;
    records.reserve(depth + 1);
    for (int i = 0; i < depth; ++i)
        records.push_back({i, 1, 1, 0, {}, QStringLiteral("n")});
    records.push_back({0, 0, 0, 0, {}, QStringLiteral("top")});
    const QByteArray data = write(records);
    {
        CatalogueTree tree;
        LoadTreeFromData(tree, data);
        EXPECT_EQ(tree.count(), depth + 1);
        EXPECT_EQ(tree.topLevelCount(), 2);
        EXPECT_EQ(tree.topLevel(1)->text(), QStringLiteral("top"));
        EXPECT_EQ(CatalogueFileImage(tree), data);
    }
}

// The old file is over 1024 bytes, so the save first makes a backup. The failed write must then
// leave the target, the backup and nothing else in the folder.
TEST_F(CatalogueFileTest, FailedSaveLeavesTheOldFileAndItsBackupWhole)
{
    // Old catalogue larger than the backup threshold.
    CatalogueTree oldTree;
    for (int i = 0; i < 100; ++i)
        oldTree.addTopLevel(QStringLiteral("Old heading %1").arg(i));
    ASSERT_TRUE(SaveTreeToFile(oldTree, path()));
    const QByteArray oldBytes = readFile(path());
    ASSERT_GT(oldBytes.size(), 1024);

    // A new catalogue far larger than the files this process may now write: the write of the
    // temporary file fails half-way, as on a full disk.
    CatalogueTree newTree;
    for (int i = 0; i < 20000; ++i)
        newTree.addTopLevel(QStringLiteral("New heading %1").arg(i));

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // The file-size limit is twice the old file, enough for the backup copy but far below the new
    // image of 20000 headings.
    limited.rlim_cur = rlim_t(oldBytes.size()) * 2;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved1 = SaveTreeToFile(newTree, path());
    // The limit and handler are restored before any EXPECT, so an early return cannot leave them
    // set for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved1);
    EXPECT_EQ(readFile(path()), oldBytes);
    EXPECT_EQ(readFile(path(QStringLiteral("WPProjekteD12.bak"))), oldBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

// The folder keeps read and execute but loses write, so no new file can be created in it. It is
// made writable again so the temporary folder can be removed.
TEST_F(CatalogueFileTest, SavingIntoAReadOnlyFolderFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    CatalogueTree tree;
    tree.addTopLevel(QStringLiteral("A"));
    ASSERT_TRUE(SaveTreeToFile(tree, path()));
    const QByteArray before = readFile(path());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    tree.addTopLevel(QStringLiteral("B"));
    EXPECT_FALSE(SaveTreeToFile(tree, path()));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readFile(path()), before);
}

// firstRecord is record 0 without the count word, and secondRecordAt is where record 1 starts.
// withRecord builds a two-record file whose second header is given by the case.
TEST_F(CatalogueFileTest, TellsWhatIsDamagedAndWhere)
{
    const std::vector<Record> records = windowsCatalogue();
    const QByteArray full = write(records);
    const QByteArray firstRecord = write({records[0]}).mid(4);
    const qsizetype secondRecordAt = 4 + firstRecord.size();
    const auto withRecord = [&](std::initializer_list<qint32> header) {
        QByteArray data;
        putInt(data, 2);
        data += firstRecord;
        for (qint32 v : header)
            putInt(data, v);
        putText(data, QStringLiteral("X"));
        return data;
    };
    struct Case {
        const char *name;
        QByteArray data;
        // at is the byte offset the damage is reported at, with -1 for a whole file. The level
        // cases point at the record start, and the kind case at the image word 4 bytes later.
        QString damage; // empty: whole
        qint64 at;
        bool notACatalogue;
    };
    // notACatalogue is expected only where the damage lies in the count or the first record.
    // Damage after at least one readable record marks the file as damaged but still a catalogue.
    const Case cases[] = {
        {"written by the program", full, QString(), -1, false},
        {"empty file", QByteArray(), QStringLiteral("no node count (file of 0 bytes)"), 0, true},
        {"negative count", write({}, -3), QStringLiteral("node count -3 out of range"), 0, true},
        {"bytes after a zero count", write({records[0]}, 0),
         QStringLiteral("%1 bytes left over after a count of 0").arg(firstRecord.size()), 4, true},
        {"count past the end", write(records, qint32(records.size()) + 2),
         QStringLiteral("count %1 past the end: the file ends after record %2")
             .arg(records.size() + 2)
             .arg(records.size()),
         full.size(), false},
        {"record cut inside its header", full.left(secondRecordAt + 6),
         QStringLiteral("record 2 of %1 cut off").arg(records.size()), secondRecordAt, false},
        {"record cut inside its caption", full.left(full.size() - 1),
         QStringLiteral("record %1 of %1 cut off").arg(records.size()),
         write(std::vector<Record>(records.begin(), records.end() - 1)).size(), false},
        {"level jumps two", withRecord({2, 1, 0, 0}), QStringLiteral("record 2 of 2: level 2 out of range"),
         secondRecordAt, false},
        {"negative level", withRecord({-1, 1, 0, 0}), QStringLiteral("record 2 of 2: level -1 out of range"),
         secondRecordAt, false},
        {"kind out of range", withRecord({1, 9, 0, 0}), QStringLiteral("record 2 of 2: kind 9 out of range"),
         secondRecordAt + 4, false},
        {"garbage from the first record", QByteArray("\x02\0\0\0garbage-garbage-garbage", 28),
         QStringLiteral("record 1 of 2: level 1651663207 out of range"), 4, true},
        {"bytes left over", full + QByteArray("zz"),
         QStringLiteral("2 bytes left over after record %1").arg(records.size()), full.size(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueTree tree;
        const CatalogueLoadResult result = LoadTreeFromData(tree, c.data);
        EXPECT_EQ(result.damage, c.damage);
        EXPECT_EQ(result.damaged(), !c.damage.isEmpty());
        EXPECT_EQ(result.damagedAt, c.at);
        EXPECT_EQ(result.notACatalogue(), c.notACatalogue);
        if (c.notACatalogue) {
            EXPECT_TRUE(
                result.damageText().startsWith(QStringLiteral("not a catalogue file (damaged at byte %1").arg(c.at)));
        }
    }
}

// Each read failure gets its own readError text: a missing path, a folder given as the file, and a
// file without read permission. The last is skipped for root, which can read it anyway.
TEST_F(CatalogueFileTest, NamesWhyAFileCannotBeRead)
{
    CatalogueTree tree;
    EXPECT_EQ(LoadTreeFromFile(tree, path(QStringLiteral("missing.dat"))).readError, QStringLiteral("no such file"));
    EXPECT_EQ(LoadTreeFromFile(tree, dir.path()).readError, QStringLiteral("is a folder"));
    if (geteuid() != 0) {
        writeFile(path(), write(windowsCatalogue()));
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        EXPECT_EQ(LoadTreeFromFile(tree, path()).readError, QStringLiteral("permission denied"));
    }
}
