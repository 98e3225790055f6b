// Bulk import speed: 2,000 real-sized Delphi projects (written as reader_bench writes them) taken
// by the import run without dialogs (NoDlg), stepped as the import dialog steps it (the event loop
// runs between two files), and stored in the catalogue as one change that is saved at once (as in
// SlaveMode). Against the recognition alone over the same files (the bound: the readers) and
// `grep -c` over the same .dproj files, run as a child process.
// Goal: the 2,000 files well under 10 s; the run within 1.5x of the recognition alone.
#include "bench/GeneratedProjects.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/NodePath.h"
#include "importing/BranchInsertion.h"
#include "importing/ImportList.h"
#include "importing/ImportRun.h"
#include "projects/ProjectRecognition.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace generated_projects;

namespace
{

constexpr int ProjectCount = 2000;

// One import of every file into a fresh catalogue; the seconds it took, or -1 when it went wrong.
double importSeconds(const ImportList &items)
{
    QTemporaryDir data;
    CatalogueDocument document(data.path(), QStringLiteral("WPProjekteD12.dat"),
                               CatalogueDocument::SavePolicy::AfterEveryChange);
    document.load();
    const CatalogueNode *vcl = FindNodeByPath(document.lists().TVProj(), QStringLiteral("Aktuelle Projekte\\VCL"));

    QElapsedTimer timer;
    timer.start();
    RecognisedEntries entries(IdeNameLists::known());
    ImportRun run(items, NodePath(vcl), entries, {FrameworkFilter::of(0), true, false});
    while (!run.atEnd()) {
        QCoreApplication::processEvents();
        run.next();
    }
    const CatalogueNode *last =
        StoreBranches(document, 0, vcl, run.branches(), run.lastMade(), QStringLiteral("Projekte importieren"));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (run.added() != ProjectCount || !last || vcl->childCount() != ProjectCount || document.isChanged()) {
        std::fprintf(stderr, "the import made %d entries, expected %d, and did not store them\n", run.added(),
                     ProjectCount);
        return -1;
    }
    return seconds;
}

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
    ImportList items;
    items.setFiles(dprojFiles);

    // One warm-up pass fills the file cache for every side; then the best of three.
    double importBest = 1e9;
    double readerBest = 1e9;
    for (int round = 0; round <= Rounds; ++round) {
        const double seconds = importSeconds(items);
        if (seconds < 0)
            return 1;
        QElapsedTimer timer;
        timer.start();
        int named = 0;
        for (const QString &file : dprojFiles)
            named += RecognizeProject(file, QString()).DVersion.isEmpty() ? 0 : 1;
        const double readerSeconds = timer.nsecsElapsed() / 1e9;
        if (named != ProjectCount) {
            std::fprintf(stderr, "the reader named the IDE of only %d of %d projects\n", named, ProjectCount);
            return 1;
        }
        if (round > 0) {
            importBest = std::min(importBest, seconds);
            readerBest = std::min(readerBest, readerSeconds);
        }
    }
    const double grepBest = bestGrepSeconds({QStringLiteral("-c"), QStringLiteral("TMSWebProject")}, dprojFiles);
    if (grepBest <= 0)
        return 1;

    std::printf("projects: %d (.dproj %.1f MB in all, 40 to 150 KB each)\n", ProjectCount, totalBytes / 1e6);
    std::printf("import run without dialogs, stored and saved: %.1f ms, %.0f files/s (goal: well under 10 s)\n",
                importBest * 1e3, ProjectCount / importBest);
    std::printf("recognition alone (RecognizeProject): %.1f ms\n", readerBest * 1e3);
    std::printf("grep -c over the .dproj files: %.1f ms\n", grepBest * 1e3);
    std::printf("ratio import / recognition: %.2f (goal <= 1.5); import / grep -c: %.2f\n", importBest / readerBest,
                importBest / grepBest);
    return 0;
}
