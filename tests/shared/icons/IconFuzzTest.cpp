// Seeded random mutations of valid programs, resource files and icon files: no reader may crash,
// and whatever they give must be a well-formed icon file made of the input's own bytes.
#include "IconReaderCheck.h"
#include "IconTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace icon_test;

namespace
{

// Values that stress sizes, counts, offsets and the high bit of resource directory entries.
const quint32 interesting[] = {0,  1,  0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFF, 0x10000, 16,
                               22, 32, 40,         0x1000,     0x2000,     0x5000, 0x200,   0x80000010};

QByteArray Mutate(QByteArray data, std::mt19937 &random)
{
    auto pick = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint32(n)); };
    const int steps = 1 + int(random() % 3);
    for (int s = 0; s < steps; ++s) {
        switch (random() % 8) {
        case 0:
        case 1: // change a byte
            if (!data.isEmpty())
                data[pick(data.size())] = char(random());
            break;
        case 2:
        case 3:
        case 4: // overwrite an aligned word or half-word with an interesting value
            if (data.size() >= 4) {
                const qsizetype at = pick(data.size() / 2) * 2;
                putLe(data, std::min(at, data.size() - 4), interesting[random() % std::size(interesting)],
                      random() % 2 ? 4 : 2);
            }
            break;
        case 5: // truncate
            data.truncate(pick(data.size() + 1));
            break;
        case 6: // delete a range
            data.remove(pick(data.size()), pick(64));
            break;
        default: // duplicate a range
            data.insert(pick(data.size()), data.mid(pick(data.size()), pick(128)));
        }
    }
    return data;
}

} // namespace

TEST(IconReadersFuzz, RandomMutationsOfValidFiles)
{
    const struct {
        const char *file;
        int minimumWithIcon; // of the mutations: shows they reach past the headers
    } seeds[] = {
        {"program32.exe", 300}, {"program64.dll", 300}, {"icons.res", 300}, {"several.ico", 300}, {"depth8.ico", 250},
    };
    std::mt19937 random(20240611);
    for (const auto &seed : seeds) {
        const QByteArray valid = readFixture(QString::fromLatin1(seed.file));
        ASSERT_TRUE(icon_check::CheckIconReaders(valid).empty());
        int withIcon = 0;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray data = Mutate(valid, random);
            const std::string problem = icon_check::CheckIconReaders(data);
            ASSERT_TRUE(problem.empty()) << seed.file << " mutation " << i << ": " << problem
                                         << "\ninput: " << data.toHex().constData();
            withIcon += !programIcon(data, 32).isEmpty() || !resourceFileIcon(data, 32).isEmpty() ||
                        !ImageFromIconFile(data).isNull();
        }
        EXPECT_GT(withIcon, seed.minimumWithIcon) << seed.file;
    }
}

TEST(IconReadersFuzz, RandomBytesAfterEachKindOfHeader)
{
    std::mt19937 random(11);
    const QByteArray heads[] = {QByteArray("MZ"), readFixture(QStringLiteral("program32.exe")).left(0x200),
                                readFixture(QStringLiteral("icons.res")).left(32), QByteArray::fromHex("000001000100")};
    for (const QByteArray &head : heads) {
        for (int i = 0; i < 300; ++i) {
            QByteArray data = head;
            for (int n = int(random() % 600); n > 0; --n)
                data.append(char(random() % 3 == 0 ? random() : random() % 4));
            const std::string problem = icon_check::CheckIconReaders(data);
            ASSERT_TRUE(problem.empty()) << problem << "\ninput: " << data.toHex().constData();
        }
    }
}
