// Counting speed of the IDE manager's "Dateien zählen": makes a tree of 200,000 small files in
// 2,000 folders (20 levels deep in places, a few links back up the tree), then, after a warm-up,
// times the count in the slices the window runs it in against `du -sb` and `find -type f | wc -l`
// over the same tree, each run three times, the best run counted.
// Goals: the count at least 0.8x as fast as du over the same walk; no slice longer than 50 ms, so the
// window stays responsive.
#include "shared/FolderCount.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int Folders = 2000;
constexpr int FilesPerFolder = 100;
constexpr int SliceEntries = 2000; // what the window looks at per timer tick

void makeTree(const QString &root)
{
    const QByteArray content(300, 'x');
    for (int f = 0; f < Folders; ++f) {
        // Every tenth folder nests below the one before it, so the tree has depth as well as width.
        const QString folder = root + QStringLiteral("/d%1").arg(f / 10) + QStringLiteral("/s").repeated(f % 10) +
                               QStringLiteral("/f%1").arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < FilesPerFolder; ++i) {
            QFile file(folder + QStringLiteral("/unit%1.pas").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(content.left(1 + (f * 7 + i) % 300));
        }
        if (f % 100 == 0)
            QFile::link(root, folder + QStringLiteral("/up"));
    }
}

double best(const std::function<void()> &run)
{
    double fastest = 1e9;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

QByteArray shell(const QString &command)
{
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    process.waitForFinished(-1);
    return process.readAllStandardOutput().trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/tree");
    std::printf("making %d files in %d folders...\n", Folders * FilesPerFolder, Folders);
    makeTree(root);

    FolderCountResult counted;
    double longestSlice = 0;
    const auto count = [&] {
        FolderCount walk(root);
        for (;;) {
            QElapsedTimer slice;
            slice.start();
            const bool done = walk.step(SliceEntries);
            longestSlice = std::max(longestSlice, slice.nsecsElapsed() / 1e6);
            if (done)
                break;
        }
        counted = walk.result();
    };
    count(); // warm-up: the tree's metadata in the page cache
    const QString quotedRoot = QLatin1Char('\'') + root + QLatin1Char('\'');
    const double ours = best(count);
    QByteArray duOut, findOut;
    const double du = best([&] { duOut = shell(QStringLiteral("du -sb ") + quotedRoot); });
    const double find =
        best([&] { findOut = shell(QStringLiteral("find ") + quotedRoot + QStringLiteral(" -type f | wc -l")); });

    std::printf("count: %lld files, %lld bytes in %.3f s; longest slice of %d entries %.1f ms\n",
                static_cast<long long>(counted.files), static_cast<long long>(counted.bytes), ours, SliceEntries,
                longestSlice);
    std::printf("du -sb: %s in %.3f s; find | wc -l: %s files in %.3f s\n", duOut.constData(), du, findOut.constData(),
                find);
    std::printf("ratio du/count: %.2f (goal >= 0.80); ratio find/count: %.2f\n", du / ours, find / ours);
    return 0;
}
