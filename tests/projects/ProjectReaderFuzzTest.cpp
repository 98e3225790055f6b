// Seeded random mutations of real-shaped project files: the readers must never crash, hang or read
// past the end, and must keep their counts within what the files can hold.
#include "ProjectFolder.h"

#include "projects/ProjectRecognition.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUARN_FIXTURES "/projects/generations/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that matter to the line scans: line ends, quotes, tag brackets, BOM starts.
const char interesting[] = {'\r', '\n', '"', '\'', '<', '>', '/', '=', '}', '\0', '\xFF', '\xFE', '\xEF', ' '};

QByteArray mutate(QByteArray data, std::mt19937 &random)
{
    auto pick = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint32(n)); };
    const int steps = 1 + int(random() % 4);
    for (int s = 0; s < steps; ++s) {
        switch (random() % 6) {
        case 0: // change a byte to anything
            if (!data.isEmpty())
                data[pick(data.size())] = char(random());
            break;
        case 1: // change a byte to one the scans look for
            if (!data.isEmpty())
                data[pick(data.size())] = interesting[random() % sizeof interesting];
            break;
        case 2: // truncate
            data.truncate(pick(data.size() + 1));
            break;
        case 3: { // delete a range
            const qsizetype at = pick(data.size());
            data.remove(at, pick(data.size() - at + 1));
            break;
        }
        case 4: { // repeat a range (long lines, repeated tags)
            const qsizetype at = pick(data.size());
            data.insert(at, data.mid(at, pick(4000)));
            break;
        }
        default: // start with a byte-order mark
            data.prepend(random() % 2 ? QByteArray("\xFF\xFE", 2) : QByteArray("\xEF\xBB\xBF", 3));
            break;
        }
    }
    return data;
}

} // namespace

TEST(ProjectReaderFuzz, MutatedProjectFilesReadSafely)
{
    const QByteArray dproj = fixture("xe2/Orders.dproj");
    const QByteArray dpr = fixture("xe2/Orders.dpr");
    const QByteArray lpi = fixture("lazarus2/photos.lpi");
    const QByteArray group = fixture("group/Suite.groupproj");
    ASSERT_FALSE(dproj.isEmpty());
    ASSERT_FALSE(dpr.isEmpty());
    ASSERT_FALSE(lpi.isEmpty());
    ASSERT_FALSE(group.isEmpty());

    ProjectFolder folder;
    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        const QByteArray mutatedDpr = mutate(dpr, random);
        folder.write("P.dproj", mutate(dproj, random));
        folder.write("P.dpr", mutatedDpr);
        folder.write("P.lpi", mutate(lpi, random));
        folder.write("P.lpr", "program P;\r\n");
        const QString groupFile = folder.write("P.groupproj", mutate(group, random));

        const ProjectRecognition delphi = RecognizeProject(folder.path("P.dproj"), QString());
        // Every counted unit stands on a line of its own.
        EXPECT_LE(delphi.project.PasFiles, mutatedDpr.count('\n') + mutatedDpr.count('\r') + 1);
        EXPECT_LE(delphi.project.FRMFiles, delphi.project.PasFiles);
        RecognizeProject(folder.path("P.dpr"), QString());

        const ProjectRecognition lazarus = RecognizeProject(folder.path("P.lpr"), QString());
        EXPECT_LE(lazarus.files.size(), 2 * lazarus.project.PasFiles);
        EXPECT_EQ(lazarus.project.FrameWork, "LCL");
        RecognizeProject(groupFile, QString());
    }
}
