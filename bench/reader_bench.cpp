// Delphi project reader speed: writes 2,000 real-sized projects (.dproj of 40 to 150 KB with
// property groups per configuration and platform, 200 unit references, an excluded-packages block;
// a .dpr whose uses clause names 200 units) into a temporary folder, each in its own folder as
// projects lie on disk, and times the project recognition (RecognizeProject, which hands a .dproj
// to ExtractDelphiProjectInfos) over all of them against `grep -m1 ProjectVersion` over the same
// .dproj files, run as a child process.
// Goal: at least 2,000 projects/s on one core and within 3x of grep.
#include "bench/GeneratedProjects.h"
#include "projects/ProjectRecognition.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace generated_projects;

namespace
{

constexpr int ProjectCount = 2000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    qint64 totalBytes = 0;
    const QStringList dprojFiles = writeProjects(dir.path(), ProjectCount, &totalBytes);
    if (dprojFiles.isEmpty()) {
        std::fprintf(stderr, "cannot write the projects\n");
        return 1;
    }

    // One warm-up pass fills the file cache for both sides; then the best of three.
    int checked = 0;
    double readerBest = 1e9;
    for (int round = 0; round <= Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        int units = 0;
        for (const QString &file : dprojFiles) {
            const ProjectRecognition found = RecognizeProject(file, QString());
            units += found.project.PasFiles;
            checked += found.DVersion.startsWith(QLatin1String("Delphi 11")) ? 1 : 0;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (units != ProjectCount * UnitCount) {
            std::fprintf(stderr, "the reader counted %d units, expected %d\n", units, ProjectCount * UnitCount);
            return 1;
        }
        if (round > 0)
            readerBest = std::min(readerBest, seconds);
    }
    if (checked != (Rounds + 1) * ProjectCount) {
        std::fprintf(stderr, "the reader named the IDE of only %d of %d projects\n", checked,
                     (Rounds + 1) * ProjectCount);
        return 1;
    }

    // grep -m1 stops at the version line near the top; grep -c reads every file to its end, as the
    // reader must (its rules look at the whole file), and is printed for comparison.
    const double grepBest = bestGrepSeconds({QStringLiteral("-m1"), QStringLiteral("ProjectVersion")}, dprojFiles);
    const double grepAllBest = bestGrepSeconds({QStringLiteral("-c"), QStringLiteral("TMSWebProject")}, dprojFiles);
    if (grepBest <= 0 || grepAllBest <= 0)
        return 1;

    std::printf("projects: %d (.dproj %.1f MB in all, 40 to 150 KB each; .dpr with %d units each)\n", ProjectCount,
                totalBytes / 1e6, UnitCount);
    std::printf("RecognizeProject (Delphi reader): %.1f ms, %.0f projects/s (goal >= 2000)\n", readerBest * 1e3,
                ProjectCount / readerBest);
    std::printf("grep -m1 ProjectVersion: %.1f ms, %.0f files/s\n", grepBest * 1e3, ProjectCount / grepBest);
    std::printf("grep -c TMSWebProject (every file read to its end): %.1f ms\n", grepAllBest * 1e3);
    std::printf("ratio reader / grep -m1: %.2f (goal <= 3); reader / grep -c: %.2f\n", readerBest / grepBest,
                readerBest / grepAllBest);
    return 0;
}
