// Catalogue file speed: builds a catalogue of 100,000 nodes (a quarter of them entries with
// pictures), saves it and loads it several times, and compares the load with just reading the
// file's bytes in the same process. Goal: load >= 1,000,000 nodes/s and within 5x of the bare read.
#include "catalogue/CatalogueFile.h"
#include "catalogue/PngWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// buildCatalogue adds entries until tree.count() reaches this, so the 20 headings and 100
// sub-headings count toward it.
constexpr int TotalNodes = 100000;
// An odd round count gives median() a true middle value: of 7 sorted times it returns the one at
// index 3.
constexpr int Rounds = 7;

// A 32 x 32 icon-like picture: a gradient with a framed square that moves with `seed`.
QImage makeIcon(int seed)
{
    // Format_RGB888 stores three bytes per pixel, so pixel x of a scan line starts at byte 3 * x.
    // For example, seed 20 puts the square at x 4..15 and y 7..18, with black along its left
    // column and top row. The uchar casts wrap larger values: seed 63 gives a blue of 441, stored
    // as 185.
    QImage image(32, 32, QImage::Format_RGB888);
    for (int y = 0; y < 32; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < 32; ++x) {
            const bool square = x >= seed % 16 && x < seed % 16 + 12 && y >= seed % 13 && y < seed % 13 + 12;
            const bool frame = square && (x == seed % 16 || y == seed % 13);
            line[3 * x] = uchar(frame ? 0 : square ? 40 + seed * 3 : 255 - x * 4);
            line[3 * x + 1] = uchar(frame ? 0 : square ? 200 - seed : 255 - y * 3);
            line[3 * x + 2] = uchar(frame ? 0 : square ? seed * 7 : 230);
        }
    }
    return image;
}

// 20 main headings with 5 sub-headings each; the entries are spread over the sub-headings, every
// fourth node an entry with picture, some entries with sub entries.
void buildCatalogue(CatalogueTree &tree)
{
    // Only 64 pictures are encoded, once, before the entry loop, and entries reuse them in turn,
    // so PNG encoding time stays out of building the tree.
    std::vector<QByteArray> pngs;
    for (int i = 0; i < 64; ++i)
        pngs.push_back(EncodePng24(makeIcon(i)));

    std::vector<CatalogueNode *> subHeadings;
    for (int h = 0; h < 20; ++h) {
        CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Heading %1").arg(h));
        heading->setExpanded(h % 2 == 0);
        for (int s = 0; s < 5; ++s)
            subHeadings.push_back(tree.addChild(heading, QStringLiteral("Sub %1").arg(s), NodeKind::SubHeading));
    }
    // Only an entry placed directly under a sub-heading becomes lastEntry, so sub entries never
    // get children of their own and nesting stays one level below entries.
    CatalogueNode *lastEntry = nullptr;
    for (int i = 0; tree.count() < TotalNodes; ++i) {
        // The test uses the count before the node is added. The 120 headings make the count 120, a
        // multiple of 4, so the first entry has a picture.
        const bool withPicture = tree.count() % 4 == 0;
        // Every tenth step goes under the last direct entry. For example, i = 9 lands below the
        // entry made at i = 8, because that entry's parent is a sub-heading. Other steps go round
        // the 100 sub-headings in turn.
        CatalogueNode *parent = (i % 10 == 9 && lastEntry) ? lastEntry : subHeadings[size_t(i) % subHeadings.size()];
        CatalogueNode *node = tree.addChild(parent, QStringLiteral("Project %1").arg(i),
                                            withPicture ? NodeKind::EntryWithPicture : NodeKind::Entry);
        auto info = std::make_unique<TDataInfo>();
        info->ProjFile = QStringLiteral("C:\\Users\\Developer\\Documents\\Embarcadero\\Studio\\Projects\\"
                                        "Project%1\\Project%1.dproj")
                             .arg(i);
        info->DevVersion = QStringLiteral("Delphi 12 Athens");
        info->FrameWork = i % 3 ? QStringLiteral("VCL") : QStringLiteral("FMX");
        if (i % 5 == 0)
            info->setNote(QStringLiteral("First line of a note\r\nsecond line"));
        if (withPicture)
            info->TI = EntryPicture::fromGraphic(QStringLiteral("TPngImage"), pngs[size_t(i) % pngs.size()]);
        node->setData(std::move(info));
        if (parent->imageIndex() == NodeKind::SubHeading)
            lastEntry = node;
    }
}

// Takes the vector by value, so sorting leaves the caller's timings in their recorded order.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("WPProjekteD12.dat"));

    CatalogueTree tree;
    buildCatalogue(tree);
    const int nodes = tree.count();

    std::vector<double> saveTimes, loadTimes, readTimes;
    // Each round overwrites the same file, so the size read afterwards is the size from the last
    // save.
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!SaveTreeToFile(tree, path)) {
            std::fprintf(stderr, "saving failed\n");
            return 1;
        }
        saveTimes.push_back(timer.nsecsElapsed() / 1e9);
    }
    const qint64 fileSize = QFileInfo(path).size();

    // The exit code depends on checksum being positive, so the bytes read and the images built are
    // used and not thrown away.
    qint64 checksum = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Bare read and load side by side, each into fresh memory, so both see the same machine state.
        QElapsedTimer timer;
        timer.start();
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = file.readAll();
            readTimes.push_back(timer.nsecsElapsed() / 1e9);
            checksum += bytes.size();
        }

        // A fresh tree each round, so every load starts empty rather than adding to the nodes of
        // an earlier round.
        CatalogueTree loaded;
        timer.restart();
        const CatalogueLoadResult result = LoadTreeFromFile(loaded, path);
        loadTimes.push_back(timer.nsecsElapsed() / 1e9);
        // Both the records the reader counted and the nodes in the tree must equal the saved
        // count; otherwise the timings would describe an incomplete load.
        if (result.recordsRead != nodes || loaded.count() != nodes) {
            std::fprintf(stderr, "loaded %d of %d nodes\n", loaded.count(), nodes);
            return 1;
        }
    }

    std::vector<double> imageTimes;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Builds the file's bytes without writing them; comparing this with the save time shows
        // what the write itself adds.
        checksum += CatalogueFileImage(tree).size();
        imageTimes.push_back(timer.nsecsElapsed() / 1e9);
    }

    const double save = median(saveTimes), load = median(loadTimes), read = median(readTimes);
    std::printf("catalogue: %d nodes (%d with pictures), file %.1f MB\n", nodes, nodes / 4, fileSize / 1e6);
    std::printf("save: %.1f ms, %.0f nodes/s (file image in memory alone: %.1f ms)\n", save * 1e3, nodes / save,
                median(imageTimes) * 1e3);
    std::printf("load: %.1f ms, %.0f nodes/s (goal >= 1000000)\n", load * 1e3, nodes / load);
    std::printf("bare read (QFile::readAll): %.1f ms\n", read * 1e3);
    // For example, a 50 ms load against a 10 ms bare read prints 5.00, right at the goal.
    std::printf("ratio load / bare read: %.2f (goal <= 5)\n", load / read);
    return checksum > 0 ? 0 : 1;
}
