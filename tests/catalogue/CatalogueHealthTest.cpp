/*
 * Tests the health check, which finds catalogue entries whose project file is gone, walks chosen
 * folders for files with the same name, ranks those files as candidates, and turns the unambiguous
 * ones into changes applied through the model. The checked helper shows the order of calls the
 * check needs: FindMissingProjects first, then a ProjectFileWalk over the roots for the wanted
 * names, stepped until it reports it is done, then RankCandidates on what the walk found. Further
 * tests bound the walk by a folder limit and derive the search folders from a prefix's drive
 * links.
 */
#include "catalogue/CatalogueHealth.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectLists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace
{

// Temporary folder for one test; file() makes any missing parent folders and an empty file, then
// returns the file's full path.
struct Tree {
    QTemporaryDir dir;
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString file(const QString &relative) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        // Opening for writing creates the file; only its name and folder matter to the walk, never
        // its contents.
        f.open(QIODevice::WriteOnly);
        return full;
    }
};

// Fills every record field, not only ProjFile, so a test can check that a relocation changes the
// project file and leaves the rest alone.
CatalogueNode *addEntry(CatalogueTree &tree, CatalogueNode *heading, const QString &caption, const QString &file)
{
    CatalogueNode *node = tree.addChild(heading, caption, NodeKind::Entry);
    auto info = std::make_unique<TDataInfo>();
    info->ProjFile = file;
    info->DevVersion = QStringLiteral("Delphi 11 Alexandria");
    info->FrameWork = QStringLiteral("VCL");
    info->setNote(QStringLiteral("kept"));
    node->setData(std::move(info));
    return node;
}

QList<MissingProject> checked(ProjectLists &lists, const QStringList &roots, int limit = 100000)
{
    QList<MissingProject> missing = FindMissingProjects(lists);
    ProjectFileWalk walk(roots, WantedFileNames(missing), limit);
    // step is called until it returns true; the small argument makes the walk finish over many
    // calls rather than one.
    while (!walk.step(7)) {
    }
    // Ranking fills each missing project's candidates in order of likelihood and sets
    // candidatesFound.
    RankCandidates(missing, walk.found());
    return missing;
}

} // namespace

TEST(CatalogueHealth, SharedFolderTail)
{
    // Each case gives how many trailing folder names the two paths share, compared without case
    // and across both separator kinds, with the file names left out: the first case shares Tools
    // and App for 2, and a bare file name shares nothing.
    const struct {
        const char *old, *candidate;
        int shared;
    } cases[] = {
        {"C:\\Work\\Tools\\App\\App.dproj", "/home/u/Tools/App/App.dproj", 2},
        {"/old/Tools/App/App.dproj", "/new/tools/APP/App.dproj", 2},
        {"/old/a/App.dproj", "/new/b/App.dproj", 0},
        {"App.dproj", "/x/App.dproj", 0},
        {"/same/App.dproj", "/same/App.dproj", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SharedFolderTail(QLatin1String(c.old), QLatin1String(c.candidate)), c.shared) << c.old;
}

// Projects moved, renamed in case, copied to several places, or gone for good, in lists 1 and 4.
TEST(CatalogueHealth, FindsMovedProjectsAndRanksTheirCandidates)
{
    Tree t;
    // Kept exists, so its entry is not reported; Billing now lies only under archive, Legacy
    // exists with its name in another case, and Scanner has three copies.
    const QString kept = t.file("work/Kept/Kept.dproj");
    const QString moved = t.file("archive/2019/Billing/Billing.dproj");
    const QString renamed = t.file("new/Legacy/LEGACY.DPR");
    const QString copyNear = t.file("disk/Tools/Scanner/Scanner.dproj");
    const QString copyFar = t.file("disk/other/Scanner.dproj");
    const QString copyFar2 = t.file("backup/Scanner.dproj");
    t.file("disk/.git/objects/Lost.dproj"); // version-control folders are left out
    t.file("disk/node_modules/pkg/Lost.dproj");
    t.file("outside/Group.groupproj"); // reachable only through a link: not followed
    // link-out reaches a folder outside the roots, and loop points disk back at itself; the
    // expected results show that Group is never found and that the walk ends.
    QFile::link(t.path("outside"), t.path("disk/link-out"));
    QFile::link(t.path("disk"), t.path("disk/loop"));

    ProjectLists lists;
    CatalogueTree &first = lists.TVProj();
    // The first list's first heading's first child, the VCL subheading named in the node paths
    // below.
    CatalogueNode *vcl = first.first()->firstChild();
    addEntry(first, vcl, "Kept", kept);
    addEntry(first, vcl, "Billing", "/gone/work/Billing/Billing.dproj");
    addEntry(first, vcl, "Legacy", "C:\\Old\\Legacy\\Legacy.dpr");
    addEntry(first, vcl, "Scanner", "/gone/Tools/Scanner/Scanner.dproj");
    addEntry(first, vcl, "Lost", "/gone/Lost.dproj");
    // A network path is not reported as missing, as its absence from the expected list shows.
    addEntry(first, vcl, "Network", "\\\\server\\share\\Net.dproj");
    CatalogueTree &fourth = lists.TVProj4();
    addEntry(fourth, fourth.first(), "Group", "/gone/Group.groupproj");
    // An entry whose record is empty has no project file, so it is not reported either.
    CatalogueNode *noFile = fourth.addChild(fourth.first(), "No file", NodeKind::Entry);
    noFile->setData(std::make_unique<TDataInfo>());

    // disk and disk/Tools overlap, yet copyNear appears only once among Scanner's candidates.
    const QList<MissingProject> missing =
        checked(lists, {t.path("archive"), t.path("new"), t.path("disk"), t.path("backup"), t.path("disk/Tools")});
    // list is the index of the project list, 0 for TVProj and 3 for TVProj4; results come list by
    // list and in pre-order within a list.
    const struct {
        int list;
        const char *nodePath;
        QStringList candidates;
    } expected[] = {
        {0, "Aktuelle Projekte\\VCL\\Billing", {moved}},
        {0, "Aktuelle Projekte\\VCL\\Legacy", {renamed}}, // the name ignoring case; the tail "Legacy" first
        {0, "Aktuelle Projekte\\VCL\\Scanner", {copyNear, copyFar, copyFar2}},
        {0, "Aktuelle Projekte\\VCL\\Lost", {}},
        {3, "Aktuelle Projekte\\Group", {}},
    };
    // Stops here on a count mismatch, so indexing expected below stays in range.
    ASSERT_EQ(missing.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < missing.size(); ++i) {
        const auto &e = expected[i];
        EXPECT_EQ(missing[i].list, e.list) << e.nodePath;
        EXPECT_EQ(missing[i].nodePath, QLatin1String(e.nodePath));
        EXPECT_EQ(missing[i].candidates, e.candidates) << e.nodePath;
        // candidatesFound equals the kept count here because no entry has more candidates than the
        // cap.
        EXPECT_EQ(missing[i].candidatesFound, e.candidates.size()) << e.nodePath;
    }

    // Only the entries with exactly one candidate are relocated; the rest of each record stays.
    const QList<Relocation> relocations = UnambiguousRelocations(missing);
    // Billing and Legacy have one candidate each, while Scanner has three and Lost none, which
    // gives two relocations.
    ASSERT_EQ(relocations.size(), 2);
    // The changes go through a model over the first list, the same way edits reach the views.
    CatalogueModel model(first);
    for (const CatalogueChange &change : RelocationChanges(relocations))
        ASSERT_TRUE(change.applyTo(model));
    const TDataInfo *billing = FindNodeByPath(first, "Aktuelle Projekte\\VCL\\Billing")->data();
    EXPECT_EQ(billing->ProjFile, moved);
    EXPECT_EQ(billing->DevVersion, "Delphi 11 Alexandria");
    EXPECT_EQ(billing->FrameWork, "VCL");
    EXPECT_EQ(billing->note(), "kept");
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\VCL\\Legacy")->data()->ProjFile, renamed);
    // Scanner has several candidates, so it keeps its old, missing path.
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\VCL\\Scanner")->data()->ProjFile,
              "/gone/Tools/Scanner/Scanner.dproj");
}

TEST(CatalogueHealth, WalkIsBounded)
{
    Tree t;
    // Thirty folders under deep hold an App.dproj each, more than the limit of ten folders allows
    // to be walked.
    for (int i = 0; i < 30; ++i)
        t.file(QStringLiteral("deep/%1/App.dproj").arg(i));
    // A chosen folder that is not there, and a chosen folder that is a link loop.
    QFile::link(t.path("loopB"), t.path("loopA"));
    QFile::link(t.path("loopA"), t.path("loopB"));
    // The wanted name is given in lower case, and found() is keyed by that name, so files match
    // regardless of case.
    ProjectFileWalk walk({t.path("deep"), t.path("absent"), t.path("loopA")}, {QStringLiteral("app.dproj")}, 10);
    while (!walk.step(3)) {
    }
    EXPECT_TRUE(walk.limitReached());
    // The count stops at the limit: the deep root plus nine of its folders, and the root itself
    // holds no file, which gives nine files at 153.
    EXPECT_EQ(walk.foldersWalked(), 10);
    // A root that does not exist and a root that only leads through a link loop are both reported
    // as missing, in the order given.
    EXPECT_EQ(walk.missingRoots(), QStringList({t.path("absent"), t.path("loopA")}));
    EXPECT_EQ(walk.found().value("app.dproj").size(), 9); // the root and nine of its folders

    if (geteuid() != 0) { // the superuser reads every folder
        t.file("locked/inner/App.dproj");
        // No permissions make inner unreadable to an ordinary user; the permissions are restored
        // afterwards so that the temporary folder can be deleted.
        QFile::setPermissions(t.path("locked/inner"), QFileDevice::Permissions());
        ProjectFileWalk locked({t.path("locked")}, {QStringLiteral("app.dproj")});
        while (!locked.step(100)) {
        }
        // The only file lies inside the unreadable folder, so the walk counts one unreadable
        // folder and finds nothing.
        EXPECT_EQ(locked.unreadableFolders(), 1);
        EXPECT_TRUE(locked.found().isEmpty());
        QFile::setPermissions(t.path("locked/inner"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// 50,000 entries of which 40,000 are missing, one name found in 500 folders: one walk serves them
// all, and each keeps only the likeliest candidates.
TEST(CatalogueHealth, LargeCatalogueAndManyFilesOfOneName)
{
    Tree t;
    // Each copy sits under c<i>/Common, so a missing path /gone/c<k>/Common/Common.dproj shares
    // two folders with exactly one of the copies.
    for (int i = 0; i < 500; ++i)
        t.file(QStringLiteral("copies/c%1/Common/Common.dproj").arg(i));
    const QString present = t.file("present/P.dproj");
    ProjectLists lists;
    CatalogueTree &tree = lists.TVProj();
    CatalogueNode *heading = tree.first();
    for (int i = 0; i < 10000; ++i)
        addEntry(tree, heading, QStringLiteral("P%1").arg(i), present);
    // Odd i points at copy c(i % 500), and even i at a unique name that has no copy anywhere.
    for (int i = 0; i < 40000; ++i)
        addEntry(tree, heading, QStringLiteral("M%1").arg(i),
                 i % 2 ? QStringLiteral("/gone/c%1/Common/Common.dproj").arg(i % 500)
                       : QStringLiteral("/gone/Only%1.dproj").arg(i));
    const QList<MissingProject> missing = checked(lists, {t.path("copies")});
    ASSERT_EQ(missing.size(), 40000);
    // The 10,000 present entries are not reported, so missing[0] is M0 with its unique name and
    // missing[1] is M1, which points at c1.
    const MissingProject &common = missing[1];
    EXPECT_EQ(common.candidatesFound, 500);
    // All 500 files are counted, but only MaxCandidates of them are kept.
    ASSERT_EQ(common.candidates.size(), MaxCandidates);
    EXPECT_EQ(common.candidates.first(), t.path("copies/c1/Common/Common.dproj")); // shares c1/Common
    EXPECT_TRUE(missing[0].candidates.isEmpty());
    // No missing entry has exactly one candidate, so nothing is relocated.
    EXPECT_TRUE(UnambiguousRelocations(missing).isEmpty());
}

TEST(CatalogueHealth, SearchFoldersTakeTheWinePrefixDrives)
{
    Tree t;
    const QString prefix = t.path("wine");
    // The first executable lies inside the prefix, which makes that prefix's drive links count.
    t.file("wine/drive_c/Program Files/Studio/bin/bds.exe");
    QDir().mkpath(t.path("wine/dosdevices"));
    QDir().mkpath(t.path("data"));
    // A relative drive link resolves inside the prefix, to drive_c.
    QFile::link("../drive_c", t.path("wine/dosdevices/c:"));
    QFile::link(t.path("data"), t.path("wine/dosdevices/d:"));
    // z: leads to the file system root, which the expected folders leave out.
    QFile::link("/", t.path("wine/dosdevices/z:"));
    // The two own folders differ only by a trailing slash and appear once; the second executable
    // adds no folder here.
    const QStringList folders = HealthSearchFolders(
        {t.path("mine"), t.path("mine/")}, {prefix + "/drive_c/Program Files/Studio/bin/bds.exe", "/usr/bin/lazarus"});
    EXPECT_EQ(folders, QStringList({t.path("mine"), prefix + "/drive_c", t.path("data")}));
}
