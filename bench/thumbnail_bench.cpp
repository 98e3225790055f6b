// Thumbnail store speed: makes a folder of 40 JPEG photos of 12 MP, 40 JPEG of 2 MP and 20 PNG of
// 2 MP (gradients, shapes and grain, so neither codec meets flat colour), then times, after a
// warm-up, the first thumbnail pass into an empty store (one thread, as the file list runs it)
// against vipsthumbnail over the same files, one process per file and one process for all files,
// and the second pass over the unchanged folder against the first. Each pass runs in a child
// process of its own, which reports its time and its peak memory (getrusage).
// Goals: at least 1.5x the pictures per second of the faster vips form; the second pass at least
// 20x faster than the first; a peak below 150 MB.
#include "shared/FileBoxTools.h"
#include "shared/PictureCodecs.h"
#include "shared/PictureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace
{

// A picture with smooth light, a few shapes and grain; `seed` varies it.
QImage photo(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    const double fx = 2 + random.bounded(6.0), fy = 2 + random.bounded(6.0), phase = random.bounded(6.28);
    struct Disc {
        double x, y, r;
        quint32 colour;
    } discs[12];
    for (Disc &d : discs)
        d = {random.bounded(double(w)), random.bounded(double(h)), 20 + random.bounded(w / 6.0), random.generate()};
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        const double v = double(y) / h;
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            int r = int(128 + 100 * std::sin(fx * u * 3.14 + phase));
            int g = int(128 + 100 * std::sin(fy * v * 3.14 + u));
            int b = int(255 * u * v);
            const quint32 grain = (quint32(x) * 2654435761u ^ quint32(y) * 40503u ^ seed) >> 27;
            r += int(grain), g += int(grain), b += int(grain);
            row[x] = 0xFF000000u | quint32(qBound(0, r, 255)) << 16 | quint32(qBound(0, g, 255)) << 8 |
                     quint32(qBound(0, b, 255));
        }
    }
    for (const Disc &d : discs)
        for (int y = qMax(0, int(d.y - d.r)); y < qMin(h, int(d.y + d.r)); ++y) {
            auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = qMax(0, int(d.x - d.r)); x < qMin(w, int(d.x + d.r)); ++x)
                if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r)
                    row[x] = (d.colour | 0xFF000000u) ^ (quint32(x ^ y) & 0x0F0F0F);
        }
    return image;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct PassResult {
    double seconds = -1;
    long peakKb = 0;
    int thumbnails = 0;
};

// Runs this program as "--pass FOLDER STORE" and reads its report.
PassResult runPass(const QString &folder, const QString &store)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pass"), folder, store});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    PassResult result;
    const QStringList words = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    result.seconds = words.value(0).toDouble();
    result.peakKb = words.value(1).toLong();
    result.thumbnails = words.value(2).toInt();
    return result;
}

struct Records final : MinipicList {
    FileRecords records;
    int count() const override { return int(records.size()); }
    TFR_FileInfo *item(int i) override { return records[size_t(i)].get(); }
    void repaintItem(int) override {}
};

// The child: one pass of the store over the folder, as the file list's picture view runs it.
int pass(const QString &folder, const QString &store)
{
    QElapsedTimer timer;
    timer.start();
    Records list;
    list.records = frFindAllFiles(folder + QStringLiteral("/*.*"), {});
    TPicDBObj db(store, 128);
    db.Load_sldbBild();
    db.LoadMinipics(list, 100000000);
    const double seconds = timer.nsecsElapsed() / 1e9;
    int made = 0;
    for (const auto &record : list.records)
        made += record->minipic.isNull() ? 0 : 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %ld %d", seconds, usage.ru_maxrss, made);
    return 0;
}

double runVips(const QString &vips, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(vips, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--pass"))
        return pass(args[2], args[3]);

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty()) {
        std::fprintf(stderr, "vipsthumbnail is not installed (scripts/setup-deps installs libvips-tools)\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString pictures = dir.path() + QStringLiteral("/pictures");
    const QString out = dir.path() + QStringLiteral("/vips");
    QDir().mkpath(pictures);
    QDir().mkpath(out);

    QStringList files;
    qint64 bytes = 0;
    for (int i = 0; i < 100; ++i) {
        const bool big = i < 40, png = i >= 80;
        const QImage image = photo(big ? 4000 : 1632, big ? 3000 : 1224, quint32(i + 1));
        const QString path = pictures + QStringLiteral("/%1%2.%3")
                                            .arg(big ? "large" : "small")
                                            .arg(i, 3, 10, QLatin1Char('0'))
                                            .arg(png ? "png" : "jpg");
        const QByteArray data = png ? QByteArray() : EncodeJpeg(image, 90);
        if (png ? !image.save(path, "PNG") : !writeFile(path, data)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        files << path;
        bytes += QFileInfo(path).size();
    }

    // Warm-up: every file read once by both sides.
    runPass(pictures, dir.path() + QStringLiteral("/warm/PictureCache"));
    runVips(vips, QStringList{QStringLiteral("--size"), QStringLiteral("128"), QStringLiteral("-o"),
                              out + QStringLiteral("/%s.jpg[Q=90]")} +
                      files);

    const QString store = dir.path() + QStringLiteral("/store/PictureCache");
    QDir().mkpath(dir.path() + QStringLiteral("/store"));
    const PassResult first = runPass(pictures, store);
    const PassResult second = runPass(pictures, store);
    if (first.seconds <= 0 || second.seconds <= 0 || first.thumbnails != 100 || second.thumbnails != 100) {
        std::fprintf(stderr, "the passes failed (%d and %d thumbnails)\n", first.thumbnails, second.thumbnails);
        return 1;
    }

    double perFile = 0;
    for (const QString &file : files) {
        const double s = runVips(vips, {file, QStringLiteral("--size"), QStringLiteral("128"), QStringLiteral("-o"),
                                        out + QStringLiteral("/%s.jpg[Q=90]")});
        if (s < 0) {
            std::fprintf(stderr, "vipsthumbnail failed on %s\n", qPrintable(file));
            return 1;
        }
        perFile += s;
    }
    const double allAtOnce = runVips(vips, QStringList{QStringLiteral("--size"), QStringLiteral("128"),
                                                       QStringLiteral("-o"), out + QStringLiteral("/%s.jpg[Q=90]")} +
                                               files);
    if (allAtOnce < 0)
        return 1;

    const double ours = 100 / first.seconds;
    const double fasterVips = 100 / std::min(perFile, allAtOnce);
    std::printf("pictures: 40 JPEG 4000 x 3000, 40 JPEG 1632 x 1224, 20 PNG 1632 x 1224 (%.1f MB)\n", bytes / 1e6);
    std::printf("first pass into an empty store:  %7.1f ms, %6.1f pictures/s, peak %.1f MB\n", first.seconds * 1e3,
                ours, first.peakKb / 1024.0);
    std::printf("second pass, folder unchanged:   %7.1f ms, %6.1f pictures/s, peak %.1f MB\n", second.seconds * 1e3,
                100 / second.seconds, second.peakKb / 1024.0);
    std::printf("vipsthumbnail, one process each: %7.1f ms, %6.1f pictures/s\n", perFile * 1e3, 100 / perFile);
    std::printf("vipsthumbnail, one process:      %7.1f ms, %6.1f pictures/s\n", allAtOnce * 1e3, 100 / allAtOnce);
    std::printf("ratio first pass / faster vips form: %.2fx (goal >= 1.5)\n", ours / fasterVips);
    std::printf("ratio second pass / first pass: %.1fx faster (goal >= 20)\n", first.seconds / second.seconds);
    std::printf("peak memory of the first pass: %.1f MB (goal < 150)\n", first.peakKb / 1024.0);
    return 0;
}
