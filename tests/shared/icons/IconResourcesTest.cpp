// Icons of programs and resource files: which group and picture is taken, and that broken files
// give nothing. The fixtures come from tests/fixtures/icons/make_fixtures.py.
#include "shared/icons/IconResources.h"

#include "IconReaderCheck.h"
#include "IconTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace icon_test;

namespace
{

using Reader = QByteArray (*)(const QByteArray &, int);

struct IconFileFixture {
    const char *file;
    Reader read;
};

const IconFileFixture withMainIcon[] = {
    {"program32.exe", programIcon},
    {"program64.dll", programIcon},
    {"icons.res", resourceFileIcon},
};

// The pictures of the "MAINICON" group, each filled with its own colour.
struct Picture {
    int side;
    int bits;
    bool png;
    QColor colour;
};
const Picture red32x4{32, 4, false, QColor(200, 0, 0)};
const Picture blue32png{32, 32, true, QColor(0, 0, 200)};
const Picture green16x4{16, 4, false, QColor(0, 200, 0)};
const Picture yellow16x32{16, 32, false, QColor(200, 200, 0)};
const Picture cyan48x1{48, 1, false, QColor(0, 200, 200)};

void ExpectPicture(const QByteArray &ico, const Picture &expected, const std::string &where)
{
    SCOPED_TRACE(where);
    ASSERT_GT(ico.size(), 22);
    EXPECT_EQ(le16(ico, 4), 1) << "one picture";
    EXPECT_EQ(IconFileSize(ico), QSize(expected.side, expected.side));
    EXPECT_EQ(le16(ico, 12), expected.bits);
    EXPECT_EQ(ico.mid(22, 4) == "\x89PNG", expected.png);
    const QImage image = ImageFromIconFile(ico);
    ASSERT_EQ(image.size(), QSize(expected.side, expected.side));
    EXPECT_EQ(image.pixelColor(1, 1), expected.colour);
    EXPECT_EQ(image.pixelColor(expected.side - 1, expected.side - 1), expected.colour);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

} // namespace

TEST(IconFromProgram, TakesTheNamedGroupAndThePictureTheShellShowsForTheSize)
{
    const struct {
        int size;
        Picture expected;
    } cases[] = {
        {32, blue32png},   // exact size: the most colour bits, though a 4-bit one is listed first
        {16, yellow16x32}, // exact size: the most colour bits
        {24, blue32png},   // no exact one: the smallest larger, the most colour bits
        {8, yellow16x32},  // smaller than all: the smallest larger
        {48, cyan48x1},    // exact, though it has the fewest colour bits
        {64, cyan48x1},    // larger than all: the largest
        {1000, cyan48x1},
    };
    for (const IconFileFixture &fixture : withMainIcon) {
        const QByteArray bytes = readFixture(QString::fromLatin1(fixture.file));
        ASSERT_FALSE(bytes.isEmpty()) << fixture.file;
        for (const auto &c : cases)
            ExpectPicture(fixture.read(bytes, c.size), c.expected,
                          std::string(fixture.file) + " at " + std::to_string(c.size));
    }
}

TEST(IconFromProgram, WithoutNamedGroupsTheLowestNumberWins)
{
    // numbered.exe holds the groups 7 and 2; order.res holds 3, "ZETA", "alpha", "Beta" in this order.
    const struct {
        const char *file;
        Reader read;
        QColor colour;
    } cases[] = {
        {"numbered.exe", programIcon, QColor(30, 20, 10)},
        {"order.res", resourceFileIcon, QColor(1, 1, 1)},
    };
    for (const auto &c : cases) {
        const QByteArray ico = c.read(readFixture(QString::fromLatin1(c.file)), 32);
        EXPECT_EQ(ImageFromIconFile(ico).pixelColor(5, 5), c.colour) << c.file;
    }
}

TEST(IconFromProgram, EachReaderRefusesTheOtherKind)
{
    EXPECT_TRUE(resourceFileIcon(readFixture(QStringLiteral("program32.exe")), 32).isEmpty());
    EXPECT_TRUE(programIcon(readFixture(QStringLiteral("icons.res")), 32).isEmpty());
    EXPECT_TRUE(programIcon(readFixture(QStringLiteral("several.ico")), 32).isEmpty());
}

TEST(IconFromProgram, BrokenFilesGiveNoIcon)
{
    // Every file in broken/ but valid.exe and valid.res is a valid one with one fault; the file
    // name says which. The faults are in the parts needed for the 32-pixel picture.
    const QDir folder(fixturePath(QStringLiteral("broken")));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 40);
    for (const QString &name : files) {
        const QByteArray bytes = readFixture(QStringLiteral("broken/") + name);
        const bool valid = name.startsWith(QStringLiteral("valid."));
        const QByteArray ico =
            name.endsWith(QStringLiteral(".res")) ? resourceFileIcon(bytes, 32) : programIcon(bytes, 32);
        EXPECT_EQ(ico.isEmpty(), !valid) << name.toStdString();
        if (valid) {
            EXPECT_EQ(IconFileSize(ico), QSize(32, 32)) << name.toStdString();
        }
    }
}

TEST(IconFromProgram, EmptyClosedAndSequentialDevicesGiveNoIcon)
{
    const QByteArray program = readFixture(QStringLiteral("program32.exe"));
    EXPECT_TRUE(programIcon(QByteArray(), 32).isEmpty());
    EXPECT_TRUE(resourceFileIcon(QByteArray(), 32).isEmpty());

    QBuffer closed;
    closed.setData(program);
    EXPECT_TRUE(IconFileFromProgram(closed, 32).isEmpty());

    QBuffer writeOnly;
    writeOnly.open(QIODevice::WriteOnly);
    writeOnly.write(program);
    EXPECT_TRUE(IconFileFromProgram(writeOnly, 32).isEmpty());
}

TEST(IconFromProgram, TruncatedFilesGiveNoIconUntilThePictureIsWhole)
{
    for (const IconFileFixture &fixture : withMainIcon) {
        const QByteArray bytes = readFixture(QString::fromLatin1(fixture.file));
        const QByteArray whole = fixture.read(bytes, 32);
        const qsizetype pictureAt = bytes.indexOf(whole.mid(22));
        ASSERT_GT(pictureAt, 0) << fixture.file;
        const qsizetype pictureEnd = pictureAt + whole.size() - 22;
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            const QByteArray ico = fixture.read(bytes.left(length), 32);
            if (length < pictureEnd) {
                ASSERT_TRUE(ico.isEmpty()) << fixture.file << " cut at " << length;
            } else if (fixture.read == programIcon) {
                ASSERT_TRUE(ico.isEmpty() || ico == whole) << fixture.file << " cut at " << length;
            } else if (!ico.isEmpty()) {
                // A resource file cut between two records is a shorter valid one, with other groups.
                ASSERT_TRUE(icon_check::CheckSinglePictureIcon(ico, bytes).empty()) << "cut at " << length;
            }
        }
    }
}

namespace
{

// A large file: `head` followed by zeros up to `size` bytes; counts the bytes handed out.
class SparseFile final : public QIODevice
{
public:
    SparseFile(const QByteArray &head, qint64 size) : head(head), total(size)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered); // count what the reader asks for, no read-ahead
    }
    qint64 size() const override { return total; }
    bool isSequential() const override { return false; }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 length = std::min(maxSize, total - at);
        if (length <= 0)
            return at >= total ? -1 : 0;
        for (qint64 i = 0; i < length; ++i)
            data[i] = at + i < head.size() ? head[at + i] : '\0';
        bytesRead += length;
        return length;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray head;
    qint64 total;
};

} // namespace

TEST(IconFromProgram, ReadsOnlyThePiecesItNeedsOfALargeFile)
{
    constexpr qint64 large = 300LL * 1024 * 1024;
    const QByteArray program = readFixture(QStringLiteral("program64.dll"));
    SparseFile programFile(program, large);
    EXPECT_EQ(IconFileFromProgram(programFile, 32), programIcon(program, 32));
    EXPECT_LT(programFile.bytesRead, 64 * 1024);

    // A resource file whose last record holds 300 MB of data: only the record headers are read.
    QByteArray res = readFixture(QStringLiteral("icons.res"));
    const qint64 dataSize = large - res.size() - 32;
    QByteArray header(32, '\0');
    putLe(header, 0, quint32(dataSize), 4);
    putLe(header, 4, 32, 4);
    putLe(header, 8, 0x000AFFFF, 4);  // type: RT_RCDATA
    putLe(header, 12, 0x0001FFFF, 4); // name: 1
    SparseFile resourceFile(res + header, large);
    EXPECT_EQ(IconFileFromResourceFile(resourceFile, 16), resourceFileIcon(res, 16));
    EXPECT_FALSE(resourceFileIcon(res, 16).isEmpty());
    EXPECT_LT(resourceFile.bytesRead, 64 * 1024);
}
