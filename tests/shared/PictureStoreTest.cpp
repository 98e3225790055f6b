/*
 * Tests TPicDBObj, a thumbnail store kept in a base.index and a base.data file, against the
 * independent reader and writer in StoreLayout.h, and its pass over a file list through
 * LoadMinipics. As the tests show, each data slot is a 4-byte length word followed by the
 * thumbnail bytes, so the first slot's bytes lie at offset 4. Index lines hold key, date and
 * offset separated by 0x01 and end in CRLF. Free slots are listed as "@@Free,offset,length" lines
 * ahead of the entries. Keys are stored lower-cased and looked up ignoring case. Each test gets a
 * fresh temporary folder from the fixture.
 */
#include "shared/PictureStore.h"

#include "shared/PictureCodecs.h"
#include "tests/shared/StoreLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace
{

// Seeded random pixels make a picture that compresses poorly, giving a large thumbnail that is the
// same on every run. flat gives a small one.
QImage noise(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

QImage flat(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

class PictureStoreTest : public ::testing::Test
{
protected:
    // An invalid temporary folder stops the test before it uses base().
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString base() const { return dir.path() + "/PictureCache"; }
    QString picture(const QString &name) const { return dir.path() + "/" + name; }
    // Splits "dd.mm.yyyy hh:mm:ss" at the space into the date and time fields.
    static TFR_FileInfo stamped(const QString &date)
    {
        TFR_FileInfo info;
        info.frFileDate = date.section(' ', 0, 0);
        info.frFileTime = date.section(' ', 1, 1);
        return info;
    }
    // A store of the layout's own writer; the entries get their offsets.
    void writeLayout(QList<layout::Slot> &entries, const QStringList &freeLines = {})
    {
        // writeStore fills in each entry's offset, so callers can compare against the written
        // positions.
        ASSERT_TRUE(layout::writeStore(base(), entries, freeLines));
    }

    QTemporaryDir dir;
};

} // namespace

// The store is opened, written, saved and closed before the layout's reader looks at the files, so
// both files are complete on disk.
TEST_F(PictureStoreTest, TheProgramsStoreReadsWithTheLayoutsOwnReader)
{
    TPicDBObj store(base(), 128);
    ASSERT_TRUE(store.OpenPicStream());
    store.AddPicToBildStream(picture("Urlaub.JPG"), stamped("22.12.2004 23:45:10"), noise(128, 96, 1));
    store.AddPicToBildStream(picture("c.gif"), stamped("01.02.2003 04:05:06"), noise(64, 64, 2));
    store.RemovePicFromBildStream(picture("c.gif")); // listed as free
    ASSERT_TRUE(store.Save_sldbBild());
    store.ClosePicStream();

    const layout::Store read = layout::readStore(base());
    EXPECT_TRUE(read.crlfOnly);
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].key, picture("Urlaub.JPG").toLower());
    EXPECT_EQ(read.entries[0].date, "22.12.2004 23:45:10");
    // The only slot starts at the beginning of the data file, so its bytes follow the 4-byte
    // length word.
    EXPECT_EQ(read.entries[0].offset, 4);
    EXPECT_EQ(DecodeJpeg(read.entries[0].bytes).size(), QSize(128, 96));
    ASSERT_EQ(read.freeLines.size(), 1);
    EXPECT_TRUE(read.freeLines[0].startsWith("@@Free,"));
    // Free-slot lines are written before every entry line.
    EXPECT_EQ(read.lineOrder.first(), read.freeLines[0]) << "free-slot lines come first";
}

TEST_F(PictureStoreTest, AStoreOfTheLayoutsOwnWriterReadsBack)
{
    QList<layout::Slot> entries{{"/bilder/a.jpg", "01.01.2020 10:00:00", EncodeJpeg(noise(100, 50, 3))},
                                {"/bilder/ä b.jpg", "02.01.2020 11:00:00", EncodeJpeg(flat(20, 40))}};
    writeLayout(entries);
    TPicDBObj store(base(), 128);
    TPicInfo info;
    // The lookup succeeds with a differently cased key, and the non-ASCII "ä" / "Ä" pair below
    // shows the case folding is not limited to ASCII.
    ASSERT_TRUE(store.GetPicInfo(info, "/Bilder/A.JPG")) << "keys ignore case";
    EXPECT_EQ(info, (TPicInfo{"01.01.2020 10:00:00", qint32(entries[0].offset)}));
    EXPECT_EQ(store.GetMiniPicByName("/bilder/a.jpg").size(), QSize(100, 50));
    EXPECT_EQ(store.GetMiniPicByName("/BILDER/Ä B.JPG").size(), QSize(20, 40));
    EXPECT_TRUE(store.GetMiniPicByName("/bilder/none.jpg").isNull());
}

// Writes a large noisy thumbnail, then a smaller flat one for the same file, then a large one
// again.
TEST_F(PictureStoreTest, ASmallerPictureIsWrittenOverItsSlotALargerOneMoves)
{
    TPicDBObj store(base(), 128);
    const QString file = picture("p.jpg");
    store.AddPicToBildStream(file, stamped("01.01.2020 10:00:00"), noise(128, 128, 4));
    const qint64 grown = fileSize(base() + ".data");
    // PicDBOfs is the offset of the thumbnail bytes, just past the slot's length word.
    const qint32 first = store.sldbBild.find(file.toLower())->PicDBOfs;

    store.AddPicToBildStream(file, stamped("02.01.2020 10:00:00"), flat(64, 64));
    store.ClosePicStream();
    EXPECT_EQ(fileSize(base() + ".data"), grown) << "overwritten in place";
    // The date is updated while the offset stays that of the first slot.
    EXPECT_EQ(*store.sldbBild.find(file.toLower()), (TPicInfo{"02.01.2020 10:00:00", first}));
    EXPECT_EQ(store.GetMiniPicByName(file).size(), QSize(64, 64));

    // Larger than the slot and no free slot: appended, the old slot listed as free with its
    // length word (the bytes behind it are given up).
    store.AddPicToBildStream(file, stamped("03.01.2020 10:00:00"), noise(128, 128, 5));
    EXPECT_GT(store.sldbBild.find(file.toLower())->PicDBOfs, first);
    // The freed length is that of the flat thumbnail last written, not the original slot size. It
    // sits at index 0 because free lines come first.
    EXPECT_EQ(store.sldbBild.at(0).text,
              QString("@@Free,%1,%2").arg(first).arg(TPicDBObj::EncodeThumbnail(flat(64, 64)).size()));
}

// A removed entry's slot becomes a free line only when its length exceeds 300. At exactly 300 the
// index ends up empty. At 301 it lists "@@Free,4,301".
TEST_F(PictureStoreTest, OnlySlotsAbove300BytesAreListedAsFree)
{
    for (int length : {300, 301}) {
        QList<layout::Slot> entries{{"/x/a.jpg", "d", QByteArray(length, '\x11')}};
        writeLayout(entries);
        TPicDBObj store(base(), 128);
        store.RemovePicFromBildStream("/x/a.jpg");
        EXPECT_EQ(store.sldbBild.indexOf("/x/a.jpg"), -1);
        if (length == 300)
            EXPECT_TRUE(store.sldbBild.isEmpty());
        else
            EXPECT_EQ(store.sldbBild.at(0).text, "@@Free,4,301");
    }
}

// The thumbnail's size between 500 and 9000 bytes makes it fit only the 9000-byte slots.
TEST_F(PictureStoreTest, TheFirstFreeSlotLargeEnoughIsUsed)
{
    const QByteArray jpeg = TPicDBObj::EncodeThumbnail(noise(16, 16, 6));
    ASSERT_GT(jpeg.size(), 500);
    ASSERT_LT(jpeg.size(), 9000);
    struct Case {
        QStringList freeLines;
        qint64 wantOffset; // -1: appended
        QStringList wantLeft;
    } cases[] = {
        {{"@@Free,1000,500", "@@Free,2000,9000"}, 2000, {"@@Free,1000,500"}},
        {{"@@Free,1000,500", "@@Free,2000,400"}, -1, {"@@Free,1000,500", "@@Free,2000,400"}},
        {{"@@Free,1000,x", "@@Free,2000,9000"}, 2000, {"@@Free,1000,x"}},
        // A listed slot reaching past the data file's end is never written.
        {{"@@Free,11500,9000"}, -1, {"@@Free,11500,9000"}},
    };
    for (const Case &c : cases) {
        // A 12000-byte filler slot makes the data file 12004 bytes long. An appended slot then has
        // its length word at 12004 and its bytes at 12008.
        QList<layout::Slot> filler{{"/x/filler.jpg", "d", QByteArray(12000, '\0')}};
        writeLayout(filler, c.freeLines);
        TPicDBObj store(base(), 128);
        store.AddPicToBildStream("/x/new.jpg", stamped("01.01.2020 10:00:00"), noise(16, 16, 6));
        store.ClosePicStream();
        const TPicInfo *entry = store.sldbBild.find("/x/new.jpg");
        ASSERT_TRUE(entry);
        // In the last case 11500 + 9000 ends past 12004, so the listed slot is skipped and the
        // picture is appended at 12008.
        EXPECT_EQ(entry->PicDBOfs, c.wantOffset >= 0 ? c.wantOffset : 12004 + 4) << c.freeLines.join(' ').toStdString();
        QStringList left;
        for (int i = 0; i < store.sldbBild.count(); ++i)
            if (store.sldbBild.at(i).isFree())
                left << store.sldbBild.at(i).text;
        EXPECT_EQ(left, c.wantLeft);
        EXPECT_EQ(store.GetMiniPicByName("/x/new.jpg").size(), QSize(16, 16));
    }
}

// Thumbnails of 1 x 50 and 50 x 11 get an index entry but no bytes: the slot is a bare length word
// at offset 0, so the data file stays at 4 bytes and the lookup gives a null image.
TEST_F(PictureStoreTest, TinyThumbnailsGetAnEmptySlot)
{
    for (const QSize size : {QSize(1, 50), QSize(50, 11)}) {
        // Both files are removed so each size starts from an empty store.
        QFile::remove(base() + ".data");
        QFile::remove(base() + ".index");
        TPicDBObj store(base(), 128);
        store.AddPicToBildStream("/x/t.png", stamped("01.01.2020 10:00:00"), flat(size.width(), size.height()));
        ASSERT_TRUE(store.Save_sldbBild());
        EXPECT_TRUE(store.GetMiniPicByName("/x/t.png").isNull());
        store.ClosePicStream();
        const layout::Store read = layout::readStore(base());
        ASSERT_EQ(read.entries.size(), 1);
        EXPECT_EQ(read.entries[0].offset, 4);
        EXPECT_TRUE(read.entries[0].bytes.isEmpty());
        EXPECT_EQ(fileSize(base() + ".data"), 4);
    }
}

TEST_F(PictureStoreTest, DamagedIndexAndDataFilesGiveNoPictureAndNoHarm)
{
    const QByteArray good = EncodeJpeg(noise(40, 40, 7));
    // Data layout: a good slot, a slot announcing 0x7fffffff bytes with only 10 behind it, and a
    // good length word with half its bytes. Each offset is the slot start plus 4 for its length
    // word.
    QByteArray data = layout::lengthWord(good.size()) + good;        // slot at 4
    data += layout::lengthWord(0x7fffffff) + QByteArray(10, '\x22'); // a length of 2^31-1 at 4 + good + 4
    const qint64 hugeAt = 4 + good.size() + 4;
    data += layout::lengthWord(good.size()) + good.left(good.size() / 2); // a slot cut in the middle
    const qint64 cutAt = hugeAt + 10 + 4;
    ASSERT_TRUE(writeFile(base() + ".data", data));
    const QByteArray index = QByteArray("/x/good.jpg\x01"
                                        "d\x01"
                                        "4\r\n") +
                             "/x/words.jpg\x01"
                             "d\x01"
                             "abc\r\n" + // not a number: left out
                             "/x/huge.jpg\x01"
                             "d\x01" +
                             QByteArray::number(hugeAt) + "\r\n" +
                             "/x/cut.jpg\x01"
                             "d\x01" +
                             QByteArray::number(cutAt) + "\r\n" +
                             "/x/past.jpg\x01"
                             "d\x01"
                             "99999999\r\n" +
                             "/x/negative.jpg\x01"
                             "d\x01"
                             "-7\r\n" +
                             "/x/toolarge.jpg\x01"
                             "d\x01"
                             "99999999999\r\n" + // beyond 32 bits: left out
                             "/x/later.jpg\x01"
                             "d\x01"
                             "4\r\n";
    ASSERT_TRUE(writeFile(base() + ".index", index));

    TPicDBObj store(base(), 128);
    ASSERT_TRUE(store.Load_sldbBild());
    // Of the eight index lines, "abc" and the value beyond 32 bits are dropped, leaving 6.
    EXPECT_EQ(store.sldbBild.count(), 6) << "the lines after a damaged one still count";
    EXPECT_EQ(store.GetMiniPicByName("/x/good.jpg").size(), QSize(40, 40));
    EXPECT_EQ(store.GetMiniPicByName("/x/later.jpg").size(), QSize(40, 40));
    // Each offset here is outside the file, negative, announces more bytes than the file holds, or
    // is absent from the index, and each gives a null image.
    for (const char *key : {"/x/huge.jpg", "/x/cut.jpg", "/x/past.jpg", "/x/negative.jpg", "/x/words.jpg"})
        EXPECT_TRUE(store.GetMiniPicByName(key).isNull()) << key;

    // A new picture for a damaged entry is appended; removing one lists nothing.
    const qint64 before = fileSize(base() + ".data");
    // The damaged slot is not reused: the new thumbnail is appended, its bytes landing 4 past the
    // old end of the file.
    store.AddPicToBildStream("/x/past.jpg", stamped("01.01.2020 10:00:00"), noise(20, 20, 8));
    EXPECT_EQ(store.sldbBild.find("/x/past.jpg")->PicDBOfs, before + 4);
    store.RemovePicFromBildStream("/x/negative.jpg");
    EXPECT_EQ(store.sldbBild.indexOf("/x/negative.jpg"), -1);
    ASSERT_TRUE(store.Save_sldbBild());
    store.ClosePicStream();
    const layout::Store read = layout::readStore(base());
    // The dropped "abc" line is not written back on save.
    EXPECT_FALSE(read.lineOrder.contains("/x/words.jpg"));
    EXPECT_TRUE(read.crlfOnly);
}

// The byte 0xE4 alone is not valid UTF-8, so the line is read as Windows-1252, giving "ä". Saving
// then writes it as the UTF-8 pair C3 A4.
TEST_F(PictureStoreTest, TheIndexIsUtf8AndAWindowsIndexReadsAs1252)
{
    ASSERT_TRUE(writeFile(base() + ".index", "c:\\bilder\\\xe4rger.jpg\x01"
                                             "d\x01"
                                             "4\r\n"));
    TPicDBObj store(base(), 128);
    ASSERT_TRUE(store.Load_sldbBild());
    ASSERT_EQ(store.sldbBild.count(), 1);
    EXPECT_EQ(store.sldbBild.at(0).text, QString::fromUtf8("c:\\bilder\\ärger.jpg"));
    ASSERT_TRUE(store.Save_sldbBild());
    QFile index(base() + ".index");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), QByteArray("c:\\bilder\\\xc3\xa4rger.jpg\x01"
                                          "d\x01"
                                          "4\r\n"));
}

TEST_F(PictureStoreTest, ASecondProgramCannotUseTheDataFileMeanwhile)
{
    TPicDBObj first(base(), 128), second(base(), 128);
    ASSERT_TRUE(first.OpenPicStream());
    // While the first store holds the data file open, a second store can neither open it nor read
    // from it.
    EXPECT_FALSE(second.OpenPicStream());
    EXPECT_TRUE(second.GetMiniPicByName("/x/a.jpg").isNull());
    first.ClosePicStream();
    EXPECT_TRUE(second.OpenPicStream());
}

// A store in a folder without write permission opens nothing, records no entry and fails to save.
TEST_F(PictureStoreTest, AStoreInAReadOnlyFolderStoresNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const QString folder = dir.path() + "/ro";
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Processes whose rights override folder permissions would make the checks meaningless.
    if (QFileInfo(folder).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    TPicDBObj store(folder + "/PictureCache", 128);
    EXPECT_FALSE(store.OpenPicStream());
    store.AddPicToBildStream("/x/a.jpg", stamped("01.01.2020 10:00:00"), noise(20, 20, 9));
    EXPECT_TRUE(store.sldbBild.isEmpty());
    EXPECT_FALSE(store.Save_sldbBild());
    // Write permission is given back so the temporary folder can be cleaned up.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

namespace
{

// A MinipicList for LoadMinipics. It owns the file records and logs the index of every item the
// pass repaints.
struct RecordList final : MinipicList {
    std::vector<std::unique_ptr<TFR_FileInfo>> records;
    QList<int> repainted;
    int count() const override { return int(records.size()); }
    TFR_FileInfo *item(int i) override { return records[size_t(i)].get(); }
    void repaintItem(int i) override { repainted << i; }
};

} // namespace

TEST_F(PictureStoreTest, APassMakesThumbnailsOnceAndReusesThemWhileFilesStayTheSame)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("pics"));
    const QString pics = dir.path() + "/pics/";
    ASSERT_TRUE(writeFile(pics + "a.JPG", EncodeJpeg(noise(300, 200, 10))));
    ASSERT_TRUE(noise(50, 100, 11).save(pics + "b.png"));
    ASSERT_TRUE(writeFile(pics + "empty.jpg", {}));
    ASSERT_TRUE(writeFile(pics + "notes.txt", "text"));
    ASSERT_TRUE(writeFile(pics + "big.jpg", EncodeJpeg(noise(600, 600, 12))));
    const qint64 limit = fileSize(pics + "big.jpg"); // big.jpg is not below the limit

    // Builds a fresh list each time, since a pass fills in the records it visits.
    auto listed = [&] {
        RecordList list;
        for (const char *name : {"a.JPG", "b.png", "empty.jpg", "notes.txt", "big.jpg"})
            list.records.push_back(FileInfoFromPath(pics + name));
        return list;
    };
    TPicDBObj store(base(), 128);
    RecordList first = listed();
    store.LoadMinipics(first, limit);
    EXPECT_FALSE(store.InReading);
    EXPECT_EQ(first.repainted, (QList<int>{0, 1}));
    EXPECT_EQ(first.records[0]->minipic.size(), QSize(128, 85));
    EXPECT_EQ(first.records[0]->PixInfo, "( 300 x 200 )");
    EXPECT_EQ(first.records[1]->minipic.size(), QSize(50, 100));
    EXPECT_EQ(first.records[1]->picIdx, 1);
    const qint64 stored = fileSize(base() + ".data");

    TPicDBObj again(base(), 128); // as after a restart
    RecordList second = listed();
    again.LoadMinipics(second, limit);
    EXPECT_EQ(second.repainted, (QList<int>{0, 1}));
    EXPECT_EQ(second.records[0]->minipic.size(), QSize(128, 85));
    EXPECT_TRUE(second.records[0]->PixInfo.isEmpty()) << "taken from the store, not made again";
    EXPECT_EQ(fileSize(base() + ".data"), stored);
}

// With StopReading set before the pass starts, nothing is repainted, both flags end false, and the
// index file is still written. The large limit rules out the size limit as the reason nothing is
// read.
TEST_F(PictureStoreTest, AStopRequestEndsThePassAndIsClearedAfterwards)
{
    ASSERT_TRUE(writeFile(picture("a.jpg"), EncodeJpeg(noise(60, 60, 13))));
    RecordList list;
    list.records.push_back(FileInfoFromPath(picture("a.jpg")));
    TPicDBObj store(base(), 128);
    store.StopReading = true;
    store.LoadMinipics(list, 100000000);
    EXPECT_TRUE(list.repainted.isEmpty());
    EXPECT_FALSE(store.StopReading);
    EXPECT_FALSE(store.InReading);
    EXPECT_TRUE(QFileInfo::exists(base() + ".index")) << "the index is written however the pass ends";
}

// The check ignores the extension's case. ".jp" is accepted while ".jp2" and ".tiff" are not.
TEST(PictureExtensions, LowerCasedExtensionsFoundInTheList)
{
    for (const char *name : {"photo.JPG", "a.jpeg", "b.tif", "c.ico", "photo.jp", "d.Png"})
        EXPECT_TRUE(IsPictureExtension(name)) << name;
    for (const char *name : {"photo.jp2", "noextension", "e.tiff", "f.txt"})
        EXPECT_FALSE(IsPictureExtension(name)) << name;
}
