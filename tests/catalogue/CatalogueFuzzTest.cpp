// Seeded random mutations of a valid catalogue file: the reader must never crash, never report more
// records than the data can hold, and what it reads must save and load to the same file image.
#include "catalogue/CatalogueFile.h"
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/catalogue/CatalogueReaderCheck.h"

#include <gtest/gtest.h>

#include <random>

using namespace catalogue_bytes;

namespace
{

QByteArray seedFile()
{
    const QByteArray png = readFile(QStringLiteral(QUARN_FIXTURES "/catalogue/entry32.png"));
    return write({
        {0, 0, 1, 0, {}, QStringLiteral("Aktuelle Projekte")},
        {1, 1, 1, 0, {}, QStringLiteral("VCL")},
        {2, 3, 0, 0x1234,
         recordText({"C:\\A.dproj", "Delphi 12", "VCL", "n\x02m", windowsPictureText("TPngImage", png)}),
         QStringLiteral("A")},
        {3, 2, 0, 1, recordText({"C:\\B.dpr", "Delphi 7", "VCL", ""}), QStringLiteral("B")},
        {0, 0, 0, 0, {}, QStringLiteral("Archiv")},
        {1, 2, 0, 9, recordText({"x.lpi", "Lazarus", "LCL", "note"}), QStringLiteral("C")},
    });
}

// Values that stress lengths, levels and counts.
const qint32 interesting[] = {0, 1, -1, 2, 3, 5, 0x7FFFFFFF, qint32(0x80000000), 0x10000, -2, 1024, 40};

QByteArray mutate(QByteArray data, std::mt19937 &random)
{
    auto pick = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint32(n)); };
    const int steps = 1 + int(random() % 3);
    for (int s = 0; s < steps; ++s) {
        switch (random() % 10) {
        case 0:
        case 1:
        case 2: // change a byte
            if (!data.isEmpty())
                data[pick(data.size())] = char(random());
            break;
        case 3:
        case 4:
        case 5: { // overwrite an aligned word with an interesting value
            if (data.size() < 4)
                break;
            const qsizetype at = pick(data.size() / 4) * 4;
            const qint32 v = interesting[random() % std::size(interesting)];
            for (int i = 0; i < 4; ++i)
                data[at + i] = char(quint32(v) >> (8 * i));
            break;
        }
        case 6: // truncate
            data.truncate(pick(data.size() + 1));
            break;
        case 7: { // delete a range
            const qsizetype at = pick(data.size());
            data.remove(at, pick(64));
            break;
        }
        case 8: { // duplicate a range
            const qsizetype at = pick(data.size());
            data.insert(pick(data.size()), data.mid(at, pick(128)));
            break;
        }
        default: // random bytes
            data.insert(pick(data.size()), QByteArray(int(pick(16)), char(random())));
        }
    }
    return data;
}

} // namespace

TEST(CatalogueReaderFuzz, RandomMutationsOfAValidFile)
{
    const QByteArray seed = seedFile();
    ASSERT_TRUE(CheckCatalogueReader(seed).empty());
    std::mt19937 random(20240607);
    int withRecords = 0, truncated = 0, withPicture = 0;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray data = mutate(seed, random);
        const std::string problem = CheckCatalogueReader(data);
        ASSERT_TRUE(problem.empty()) << "mutation " << i << ": " << problem << "\ninput: " << data.toHex().constData();

        CatalogueTree tree;
        const CatalogueLoadResult result = LoadTreeFromData(tree, data);
        withRecords += result.recordsRead > 0;
        truncated += result.truncated;
        for (const CatalogueNode *node : tree.nodes())
            withPicture += node->data() && node->data()->hasPicture();
    }
    // The mutations reach deep into the files, not only their first bytes.
    EXPECT_GT(withRecords, 2500);
    EXPECT_GT(truncated, 1000);
    EXPECT_GT(withPicture, 200);
}

TEST(CatalogueReaderFuzz, RandomBytes)
{
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i) {
        QByteArray data(int(random() % 200), Qt::Uninitialized);
        for (char &c : data)
            c = char(random() % 4 == 0 ? random() : random() % 3); // small numbers are the likely levels
        const std::string problem = CheckCatalogueReader(data);
        ASSERT_TRUE(problem.empty()) << problem << "\ninput: " << data.toHex().constData();
    }
}
