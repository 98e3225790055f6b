// Search speed: a 100 MB corpus of 5,000 units in 250 projects, listed in a generated catalogue
// (CR LF lines, Windows-1252 umlauts in comments, one unit in ten in UTF-8, one in twenty with a
// binary form), searched by the search logic from the catalogue on (load, project selection,
// project files, every unit and form), against `rg -i -F -j1 --no-ignore` and `grep -r -F -i` over
// the same files, run as child processes in the same run after a warm-up.
// Goal: the case-insensitive plain search at least as fast as rg -j1 (ratio >= 1.0); the
// whole-word search within 1.3x of the plain one.
#include "bench/GeneratedProjects.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueTree.h"
#include "search/ProjectSearch.h"
#include "search/SearchLists.h"
#include "tests/search/BinaryFormWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

using namespace generated_projects;

namespace
{

constexpr int Projects = 250;
constexpr int UnitsPerProject = 20;
constexpr qsizetype UnitBytes = 19500;
const QByteArray Needle = "invoice";

// A unit of about UnitBytes: declarations, code and comments; a few lines name the needle, in
// changing case, some as a whole word and some inside longer words.
QByteArray makeUnit(int project, int unit, QRandomGenerator &random, bool utf8)
{
    const QByteArray name = "U" + QByteArray::number(project) + "_" + QByteArray::number(unit);
    QByteArray text = "unit " + name + ";\r\n\r\ninterface\r\n\r\nuses\r\n  SysUtils, Classes, Forms;\r\n\r\n";
    const QByteArray umlautComment = utf8 ? QString::fromUtf8("  // Größe der Übersicht ändern\r\n").toUtf8()
                                          : QByteArray("  // Gr\xF6\xDF"
                                                       "e der \xDC"
                                                       "bersicht \xE4ndern\r\n");
    static const char *const lines[] = {
        "  Result := Result + Items[I].Amount * Factor;\r\n",
        "  if Assigned(FOnChange) then FOnChange(Self);\r\n",
        "procedure TDataModule1.CustomerAfterScroll(DataSet: TDataSet);\r\n",
        "  for I := 0 to Pred(List.Count) do\r\n",
        "    Memo1.Lines.Add(Format('%d: %s', [I, List[I]]));\r\n",
        "begin\r\n",
        "end;\r\n",
        "  FreeAndNil(FList);\r\n",
    };
    int line = 0;
    while (text.size() < UnitBytes) {
        ++line;
        if (line % 9 == 0)
            text += umlautComment;
        else if (random.bounded(120) == 0)
            text += random.bounded(2) ? "  Invoice.Post; // the invoice\r\n" : "  TotalINVOICEAmount := 0;\r\n";
        else
            text += lines[random.bounded(8)];
    }
    return text + "end.\r\n";
}

QByteArray makeBinaryForm(const QByteArray &name)
{
    BinaryFormWriter form;
    form.begin("T" + name, name).property("Caption").string("Invoice " + name).property("ClientHeight").int16(480);
    form.property("Font.Name").string("Segoe UI").end();
    for (int i = 0; i < 60; ++i) {
        const QByteArray control = "Edit" + QByteArray::number(i);
        form.begin("TEdit", control)
            .property("Left")
            .int16(qint16(8 + i))
            .property("Text")
            .string("Gr\xF6\xDF"
                    "e");
        form.property("Anchors").set({"akLeft", "akTop"}).end().end();
    }
    form.end();
    return form.resource(name.toUpper());
}

struct Corpus {
    QString catalogue;
    QStringList files; // every unit and form the projects name
    qint64 bytes = 0;
};

bool writeCorpus(const QString &root, Corpus &corpus)
{
    QRandomGenerator random(14);
    CatalogueTree tree;
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Aktuelle Projekte"));
    for (int p = 0; p < Projects; ++p) {
        const QString folder = root + QStringLiteral("/P%1").arg(p);
        QDir().mkpath(folder);
        QByteArray dpr = "program P" + QByteArray::number(p) + ";\r\n\r\nuses\r\n  Forms,\r\n";
        for (int u = 0; u < UnitsPerProject; ++u) {
            const QByteArray name = "U" + QByteArray::number(p) + "_" + QByteArray::number(u);
            const bool withForm = u == 0;
            dpr += "  " + name + " in '" + name + ".pas'" + (withForm ? " {" + name + "}" : QByteArray()) + ",\r\n";
            const QByteArray unit = makeUnit(p, u, random, u % 10 == 1);
            const QString unitFile = folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".pas");
            if (!writeFile(unitFile, unit))
                return false;
            corpus.files << unitFile;
            corpus.bytes += unit.size();
            if (withForm) {
                const QByteArray form = makeBinaryForm(name);
                const QString formFile = folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".dfm");
                if (!writeFile(formFile, form))
                    return false;
                corpus.files << formFile;
                corpus.bytes += form.size();
            }
        }
        dpr += "  Last;\r\n\r\nbegin\r\n  Application.Run;\r\nend.\r\n";
        const QString dprFile = folder + QStringLiteral("/P%1.dpr").arg(p);
        if (!writeFile(dprFile, dpr))
            return false;
        CatalogueNode *node = tree.addChild(heading, QStringLiteral("Project %1").arg(p), NodeKind::Entry);
        auto info = std::make_unique<TDataInfo>();
        info->ProjFile = dprFile;
        info->FrameWork = QStringLiteral("VCL");
        node->setData(std::move(info));
    }
    corpus.catalogue = root + QStringLiteral("/WPProjekte.dat");
    return WriteCatalogueFile(CatalogueFileImage(tree), corpus.catalogue, CatalogueBackup::Never);
}

// The search as the dialog runs it, from the catalogue file on; the hit count, or -1.
qint64 searchCatalogue(const QString &catalogue, bool wholeWords, double &seconds)
{
    QElapsedTimer timer;
    timer.start();
    CatalogueTree tree;
    if (!LoadTreeFromFile(tree, catalogue).fileRead)
        return -1;
    QList<SearchTarget> targets;
    for (const ProjectChoice &choice : SelectProjects({&tree}, 0, QString()))
        targets.append({choice.node->data()->ProjFile, true});
    SearchCriteria criteria;
    criteria.query = {QString::fromLatin1(Needle), false, wholeWords};
    criteria.fileType = FindFileType::All;
    qint64 hits = 0;
    SearchEvents events;
    events.hit = [&](int, const QString &, qint64, qint64, const QString &) { ++hits; };
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    events.cancelled = [&] {
        // As the dialog: pending events at most every 15 ms.
        if (sinceEvents.elapsed() >= 15) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        return false;
    };
    SearchProjects(targets, criteria, events);
    seconds = timer.nsecsElapsed() / 1e9;
    return hits;
}

// A peer tool over the files; the lines it printed, or -1 when it cannot run.
qint64 runTool(const QString &program, const QStringList &args, double &seconds)
{
    QProcess tool;
    QElapsedTimer timer;
    timer.start();
    tool.start(program, args);
    if (!tool.waitForStarted())
        return -1;
    qint64 lines = 0;
    while (tool.state() != QProcess::NotRunning) {
        tool.waitForReadyRead(1000);
        lines += tool.readAllStandardOutput().count('\n');
    }
    lines += tool.readAllStandardOutput().count('\n');
    seconds = timer.nsecsElapsed() / 1e9;
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Corpus corpus;
    if (!dir.isValid() || !writeCorpus(dir.path(), corpus)) {
        std::fprintf(stderr, "cannot write the corpus\n");
        return 1;
    }
    const QStringList rgArgs = QStringList{QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-j1"),
                                           QStringLiteral("--no-ignore"), QString::fromLatin1(Needle)} +
                               corpus.files;
    const QStringList grepArgs =
        QStringList{QStringLiteral("-r"), QStringLiteral("-F"), QStringLiteral("-i"), QString::fromLatin1(Needle)} +
        corpus.files;

    double plainBest = 1e9, wholeBest = 1e9, rgBest = 1e9, grepBest = 1e9;
    qint64 plainHits = 0, wholeHits = 0, rgLines = 0, grepLines = 0;
    // The side measured first in a round runs slower on this machine (after the child processes of
    // the round before), so each round starts with another side. Round 0 warms the file cache for
    // every side; then the best of the others.
    const std::function<void()> sides[] = {
        [&] {
            double seconds = 0;
            plainHits = searchCatalogue(corpus.catalogue, false, seconds);
            plainBest = std::min(plainBest, seconds);
        },
        [&] {
            double seconds = 0;
            wholeHits = searchCatalogue(corpus.catalogue, true, seconds);
            wholeBest = std::min(wholeBest, seconds);
        },
        [&] {
            double seconds = 0;
            rgLines = runTool(QStringLiteral("rg"), rgArgs, seconds);
            rgBest = std::min(rgBest, seconds);
        },
        [&] {
            double seconds = 0;
            grepLines = runTool(QStringLiteral("grep"), grepArgs, seconds);
            grepBest = std::min(grepBest, seconds);
        },
    };
    constexpr int SideCount = int(std::size(sides));
    for (int round = 0; round <= 2 * SideCount; ++round) {
        for (int k = 0; k < SideCount; ++k)
            sides[(round + k) % SideCount]();
        if (plainHits <= 0 || wholeHits <= 0 || rgLines < 0 || grepLines < 0) {
            std::fprintf(stderr,
                         "a side failed (search %lld, whole words %lld, rg %lld, grep %lld; is ripgrep installed?)\n",
                         qlonglong(plainHits), qlonglong(wholeHits), qlonglong(rgLines), qlonglong(grepLines));
            return 1;
        }
        if (round == 0)
            plainBest = wholeBest = rgBest = grepBest = 1e9;
    }
    const double mb = corpus.bytes / 1e6;
    std::printf("corpus: %d projects, %lld files, %.1f MB (units and binary forms)\n", Projects,
                qlonglong(corpus.files.size()), mb);
    std::printf("search, plain, ignoring case: %.1f ms, %.0f MB/s, %lld lines\n", plainBest * 1e3, mb / plainBest,
                qlonglong(plainHits));
    std::printf("search, whole words:          %.1f ms, %.0f MB/s, %lld lines\n", wholeBest * 1e3, mb / wholeBest,
                qlonglong(wholeHits));
    std::printf("rg -i -F -j1 --no-ignore:     %.1f ms, %.0f MB/s, %lld lines (binary forms not read as text)\n",
                rgBest * 1e3, mb / rgBest, qlonglong(rgLines));
    std::printf("grep -r -F -i:                %.1f ms, %.0f MB/s, %lld lines\n", grepBest * 1e3, mb / grepBest,
                qlonglong(grepLines));
    std::printf("ratio rg / search: %.2f (goal >= 1.0); grep / search: %.2f; whole words / plain: %.2f (goal <= 1.3)\n",
                rgBest / plainBest, grepBest / plainBest, wholeBest / plainBest);
    return 0;
}
