#include "search/ProjectSearch.h"
#include "BinaryFormWriter.h"
#include "SearchFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

// What a search reported, as "project|file name|line|text" lines.
struct Recorded {
    QStringList hits;
    QStringList unreadable;
    QList<int> started;
    QList<std::pair<int, qint64>> done;
    SearchOutcome outcome;
};

Recorded search(const QList<SearchTarget> &targets, const SearchCriteria &criteria,
                std::function<bool()> cancelled = {})
{
    Recorded r;
    SearchEvents events;
    events.cancelled = std::move(cancelled);
    events.projectStarting = [&](int k) { r.started << k; };
    events.hit = [&](int project, const QString &file, qint64, qint64 line, const QString &text) {
        r.hits << QStringLiteral("%1|%2|%3|%4").arg(project).arg(QFileInfo(file).fileName()).arg(line).arg(text);
    };
    events.projectDone = [&](int project, qint64 hits) { r.done.append({project, hits}); };
    events.unreadable = [&](const QString &file, const QString &) { r.unreadable << QFileInfo(file).fileName(); };
    r.outcome = SearchProjects(targets, criteria, events);
    return r;
}

SearchCriteria criteriaFor(const char *text, FindFileType type = FindFileType::Source)
{
    SearchCriteria criteria;
    criteria.query.text = QString::fromUtf8(text);
    criteria.fileType = type;
    return criteria;
}

// Two projects sharing ..\Shared\Utils.pas; A also has a binary form, B a text form.
class TwoProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = folder.writeDpr(QStringLiteral("A/A.dpr"),
                            {QStringLiteral("MainA.pas"), QStringLiteral("..\\Shared\\Utils.pas")});
        b = folder.writeDpr(QStringLiteral("B/B.dpr"),
                            {QStringLiteral("..\\Shared\\Utils.pas"), QStringLiteral("MainB.pas")});
        folder.write(QStringLiteral("A/MainA.pas"), "unit MainA;\r\n// needle in A\r\nend.\r\n");
        folder.write(QStringLiteral("B/MainB.pas"), "unit MainB;\r\nend. // Needle in B\r\n");
        folder.write(QStringLiteral("Shared/Utils.pas"), "unit Utils;\r\n\r\n{ needle needle needle }\r\n");
        BinaryFormWriter form;
        form.begin("TMainForm", "MainForm").property("Caption").string("Needle form").end().end();
        folder.write(QStringLiteral("A/MainA.dfm"), form.resource("MAINFORM"));
        folder.write(QStringLiteral("B/MainB.dfm"), "object F: TF\r\n  Hint = 'needle'\r\nend\r\n");
    }

    SearchFolder folder;
    QString a, b;
};

TEST_F(TwoProjects, ASharedUnitIsSearchedOnceUnderTheFirstProject)
{
    const Recorded r = search({{a}, {b}}, criteriaFor("needle"));
    EXPECT_EQ(r.hits, (QStringList{QStringLiteral("0|MainA.pas|2|// needle in A"),
                                   QStringLiteral("0|Utils.pas|3|{ needle needle needle }"),
                                   QStringLiteral("1|MainB.pas|2|end. // Needle in B")}));
    EXPECT_EQ(r.outcome.total, 3);
    EXPECT_EQ(r.done, (QList<std::pair<int, qint64>>{{0, 2}, {1, 1}}));

    // In the other order the shared unit belongs to B.
    const Recorded reversed = search({{b}, {a}}, criteriaFor("needle"));
    EXPECT_TRUE(reversed.hits.contains(QStringLiteral("0|Utils.pas|3|{ needle needle needle }")));
}

TEST_F(TwoProjects, FileTypesAndForms)
{
    const Recorded forms = search({{a}, {b}}, criteriaFor("needle", FindFileType::Forms));
    EXPECT_EQ(forms.hits, (QStringList{QStringLiteral("0|MainA.dfm|2|  Caption = 'Needle form'"),
                                       QStringLiteral("1|MainB.dfm|2|  Hint = 'needle'")}));
    EXPECT_EQ(search({{a}, {b}}, criteriaFor("needle", FindFileType::All)).outcome.total, 5);
}

TEST_F(TwoProjects, UncheckedAndNetworkProjectsArePassedOver)
{
    SearchCriteria criteria = criteriaFor("needle");
    criteria.excludeNetwork = true;
    const Recorded r = search({{a, false}, {QStringLiteral("\\\\server\\share\\X.dpr")}, {b}}, criteria);
    EXPECT_EQ(r.started, (QList<int>{0, 1, 2}));
    EXPECT_EQ(r.outcome.total, 2); // B's own unit and the shared one
}

TEST_F(TwoProjects, AdditionalFilesAreRelativeToEachProject)
{
    folder.write(QStringLiteral("A/notes.inc"), "needle\r\n");
    folder.write(QStringLiteral("B/notes.inc"), "x\r\nneedle\r\n");
    SearchCriteria criteria = criteriaFor("needle");
    criteria.inProjectFiles = false;
    criteria.inAdditionalFiles = true;
    criteria.additionalFiles = {QStringLiteral("notes.inc"), QStringLiteral("  "), QStringLiteral("loop.inc")};
    QFile::link(folder.path(QStringLiteral("A/loop.inc")), folder.path(QStringLiteral("A/loop.inc"))); // a loop
    const Recorded r = search({{a}, {b}}, criteria);
    EXPECT_EQ(r.hits, (QStringList{QStringLiteral("0|notes.inc|1|needle"), QStringLiteral("1|notes.inc|2|needle")}));
    EXPECT_TRUE(r.unreadable.isEmpty());
}

TEST_F(TwoProjects, AnUnreadableFileIsToldOnceAndSkipped)
{
    // Larger than any source file can be (a sparse file: it takes no room on the disk).
    QFile utils(folder.path(QStringLiteral("Shared/Utils.pas")));
    ASSERT_TRUE(utils.resize(300LL * 1024 * 1024));
    const Recorded r = search({{a}, {b}}, criteriaFor("needle"));
    EXPECT_EQ(r.unreadable, QStringList{QStringLiteral("Utils.pas")}); // once, though both projects name it
    EXPECT_EQ(r.outcome.total, 2);
}

TEST_F(TwoProjects, CancelEndsTheSearchBetweenProjectsFilesAndHits)
{
    // The search asks before each project, before each file and after each hit; cancelling at
    // the n-th question leaves exactly the hits reported until then.
    const struct {
        int answerYesAt;
        int hits;
        int projectsStarted;
    } cases[] = {
        {1, 0, 0}, // before the first project
        {2, 0, 1}, // before A's first file
        {3, 1, 1}, // after A's first hit
        {4, 1, 1}, // before A's second file
        {5, 1, 1}, // before the shared unit
        {6, 2, 1}, // after its hit
        {7, 2, 1}, // before B
        {8, 2, 2}, // before B's first file
    };
    for (const auto &c : cases) {
        int asked = 0;
        const Recorded r = search({{a}, {b}}, criteriaFor("needle"), [&] { return ++asked >= c.answerYesAt; });
        EXPECT_TRUE(r.outcome.cancelled) << c.answerYesAt;
        EXPECT_EQ(r.hits.size(), c.hits) << c.answerYesAt;
        EXPECT_EQ(r.started.size(), c.projectsStarted) << c.answerYesAt;
        EXPECT_EQ(asked, c.answerYesAt) << "asked again after cancelling";
    }
}

} // namespace
