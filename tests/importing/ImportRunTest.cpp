// The bulk run of the entry dialog over a list of files, step by step, with a scripted dialog.
#include "importing/ImportRun.h"
#include "importing/ImportList.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Folder of recognition fixtures sorted by generation; the same names are used by the entry
// preparation tests.
const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

// The entry dialog as a test scripts it: the framework each file is recognised as (by its name),
// and the user's answers in order.
class ScriptedDialogs final : public EntrySource
{
public:
    // Ok confirms the entry, Cancel skips only this file, CancelAll also reports through cancelAll
    // that the whole run should end.
    enum class Answer { Ok, Cancel, CancelAll };
    QMap<QString, QString> frameworks; // file name -> framework; others "VCL"
    QList<Answer> answers;             // empty: OK
    // Each request that reached prepare, in order, including files later dropped by the filter
    // before their dialog.
    QList<EntryRequest> prepared;
    // Names of the entries whose dialog was shown, in order.
    QStringList shown;

    // current is reset first so no value of the previous file carries over; the framework is
    // looked up by the project name, not the path.
    ProjectEntryValues prepare(const EntryRequest &request) override
    {
        prepared << request;
        current = ProjectEntryValues{};
        current.projectFile = request.file;
        current.name = ProjectNameOf(request.file);
        current.framework = frameworks.value(current.name, QStringLiteral("VCL"));
        return current;
    }
    // Answers are used from the front; once the list is empty every dialog is confirmed. A
    // confirmed entry gets the note "bestätigt" so tests can see that the confirmed values, not
    // the prepared ones, reached the branch.
    std::optional<ProjectEntryValues> confirm(bool &cancelAll) override
    {
        shown << current.name;
        const Answer answer = answers.isEmpty() ? Answer::Ok : answers.takeFirst();
        cancelAll = answer == Answer::CancelAll;
        if (answer != Answer::Ok)
            return std::nullopt;
        ProjectEntryValues confirmed = current;
        confirmed.note = QStringLiteral("bestätigt");
        return confirmed;
    }

private:
    // Written by prepare and read by confirm, so confirm always shows the file prepared last.
    ProjectEntryValues current;
};

// The branches as "Text[Child,Child]" lines.
QStringList madeShape(const ImportRun &run)
{
    QStringList shapes;
    // Every node after the first is listed flat, whatever its level, so
    // "Suite.groupproj[Kasse,Lager,Druck]" does not show nesting.
    for (const NodeBranch &branch : run.branches()) {
        QString text = branch.nodes.front().text;
        QStringList children;
        for (size_t i = 1; i < branch.nodes.size(); ++i)
            children << branch.nodes[i].text;
        if (!children.isEmpty())
            text += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
        shapes << text;
    }
    return shapes;
}

// A group file naming `projects` (relative to its folder, written with "\").
QString writeGroup(const QTemporaryDir &dir, const QString &name, const QStringList &projects)
{
    // A minimal MSBuild group file: one Projects element with an Include attribute per project,
    // with CR LF line ends.
    QByteArray text = "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
                      "    <ItemGroup>\r\n";
    for (const QString &project : projects)
        text += "        <Projects Include=\"" + project.toUtf8() +
                "\">\r\n            <Dependencies/>\r\n"
                "        </Projects>\r\n";
    text += "    </ItemGroup>\r\n</Project>\r\n";
    const QString path = dir.filePath(name);
    QFile file(path);
    // A file that cannot be written fails the test here instead of later in the run.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

ImportRun::Options withDialogs(int filter = 0)
{
    // The filter comes first; the second option is false here, while the runs made without dialogs
    // pass true.
    return {FrameworkFilter::of(filter), false, true};
}

} // namespace

TEST(ImportRun, ThreeProgramSourcesWithOnlyFmxAndNoDialogAddTheFmxOnes)
{
    ImportList items;
    // With filter 2 (only FMX), Orders, found as VCL, is dropped, and Viewer and Gallery become
    // the two branches.
    items.setFiles({Generations + QStringLiteral("fmx/Viewer.dpr"), Generations + QStringLiteral("xe2/Orders.dpr"),
                    Generations + QStringLiteral("fmxnone/Gallery.dpr")});
    // Real recognition with the known IDE lists, not the scripted dialogs.
    RecognisedEntries entries(IdeNameLists::known());
    ImportRun run(items, QStringLiteral("Aktuelle Projekte\\FMX"), entries, {FrameworkFilter::of(2), true, true});
    run.runToEnd();
    EXPECT_EQ(run.added(), 2);
    EXPECT_EQ(madeShape(run), (QStringList{QStringLiteral("Viewer"), QStringLiteral("Gallery")}));
    for (const NodeBranch &branch : run.branches()) {
        ASSERT_TRUE(branch.nodes.front().record.has_value());
        EXPECT_EQ(branch.nodes.front().record->FrameWork, QStringLiteral("FMX"));
    }
    // Gallery's branch, the second one made, holds the last node made.
    EXPECT_EQ(run.lastMade().branch, 1);
}

TEST(ImportRun, TakesCheckedProjectFilesInOrderAndAsksForEach)
{
    ImportList items;
    items.setFiles({QStringLiteral("/p/Eins.dpr"), QStringLiteral("/p/Zwei.dproj"), QStringLiteral("/p/Unit1.pas"),
                    QStringLiteral("/p/Drei.lpr"), QStringLiteral("/p/Handbuch.pdf"), QStringLiteral("/p/Vier.dpr")});
    // Zwei.dproj stays in the list but unchecked, so it takes a step without being prepared.
    items.setChecked(1, false);
    ScriptedDialogs dialogs;
    dialogs.frameworks.insert(QStringLiteral("Drei"), QStringLiteral("LCL"));
    dialogs.answers = {ScriptedDialogs::Answer::Ok, ScriptedDialogs::Answer::Cancel};
    // Filter 1 passes only VCL, so Drei, scripted as LCL, is prepared but never shown.
    ImportRun run(items, QStringLiteral("Projekte\\VCL"), dialogs, withDialogs(1));
    QStringList documents;
    // Called for document files, which get no dialog and no branch.
    run.documentFound = [&documents](const QString &file) { documents << file; };

    QList<int> positions;
    while (!run.atEnd()) {
        positions << run.position();
        run.next();
    }
    // One step per list item, whether it is unchecked, not a project or a document.
    EXPECT_EQ(positions, (QList<int>{0, 1, 2, 3, 4, 5}));
    // "Drei" is filtered out before its dialog; the dialog of "Vier" is cancelled.
    EXPECT_EQ(dialogs.shown, (QStringList{QStringLiteral("Eins"), QStringLiteral("Vier")}));
    EXPECT_EQ(madeShape(run), QStringList{QStringLiteral("Eins")});
    EXPECT_EQ(run.added(), 1);
    EXPECT_EQ(run.branches().front().nodes.front().record->Info, QStringLiteral("bestätigt"));
    EXPECT_EQ(documents, QStringList{QStringLiteral("/p/Handbuch.pdf")});
    // Eins, Drei and Vier were prepared; Zwei, Unit1.pas and Handbuch.pdf were not.
    ASSERT_EQ(dialogs.prepared.size(), 3);
    EXPECT_EQ(dialogs.prepared[0].receivingPath, QStringLiteral("Projekte\\VCL"));
    EXPECT_TRUE(dialogs.prepared[0].offerCancelAll);
    EXPECT_FALSE(run.cancelled());
}

TEST(ImportRun, CancelEndsTheRunBeforeTheNextItem)
{
    struct Case {
        const char *name;
        QList<ScriptedDialogs::Answer> answers;
        // Step before whose next() cancel() is called; 2 lets two files be taken first.
        int cancelAfterSteps; // -1: never
        QStringList made;
    };
    using A = ScriptedDialogs::Answer;
    const Case cases[] = {
        {"Alles abbrechen in the second dialog", {A::Ok, A::CancelAll}, -1, {QStringLiteral("A")}},
        {"Abbrechen of the import dialog after two steps", {}, 2, {QStringLiteral("A"), QStringLiteral("B")}},
        {"Abbrechen before the first step", {}, 0, {}},
        {"one cancelled dialog skips only its file",
         {A::Cancel},
         -1,
         {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportList items;
        items.setFiles({QStringLiteral("/p/A.dpr"), QStringLiteral("/p/B.dpr"), QStringLiteral("/p/C.dpr"),
                        QStringLiteral("/p/D.dpr")});
        ScriptedDialogs dialogs;
        dialogs.answers = c.answers;
        ImportRun run(items, QString(), dialogs, withDialogs());
        // cancel() is called before the step's next(), so that step already takes no file.
        for (int step = 0; !run.atEnd(); ++step) {
            if (step == c.cancelAfterSteps)
                run.cancel();
            run.next();
        }
        EXPECT_EQ(madeShape(run), c.made);
        // The run counts as cancelled after cancel() or after an answer of CancelAll, but not
        // after a plain Cancel.
        EXPECT_EQ(run.cancelled(), c.cancelAfterSteps >= 0 || c.answers.contains(A::CancelAll));
        // Even a cancelled run ends with its position at the end of the list.
        EXPECT_EQ(run.position(), run.count());
    }
}

TEST(ImportRun, AGroupBecomesAHeadingWithItsProjectsOneStepEach)
{
    QTemporaryDir dir;
    // Paths relative to the group's folder, written with backslashes, one of them leading out of
    // it with "..".
    const QString group = writeGroup(dir, QStringLiteral("Suite.groupproj"),
                                     {QStringLiteral("Kasse\\Kasse.dproj"), QStringLiteral("..\\Lager\\Lager.dproj"),
                                      QStringLiteral("Druck.dproj")});
    ImportList items;
    items.setFiles({QStringLiteral("/p/Vorher.dpr"), group, QStringLiteral("/p/Nachher.dpr")});
    ScriptedDialogs dialogs;
    ImportRun run(items, QStringLiteral("Projekte"), dialogs, withDialogs());
    QList<int> positions;
    while (!run.atEnd()) {
        positions << run.position();
        run.next();
    }
    // The group stays the current item while its three projects are taken.
    EXPECT_EQ(positions, (QList<int>{0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(madeShape(run),
              (QStringList{QStringLiteral("Vorher"), QStringLiteral("Suite.groupproj[Kasse,Lager,Druck]"),
                           QStringLiteral("Nachher")}));
    // Vorher, the three projects and Nachher; the heading itself is not counted.
    EXPECT_EQ(run.added(), 5);
    const NodeBranch &heading = run.branches()[1];
    // The heading sits at level 0 and each project at level 1 below it.
    EXPECT_EQ(heading.levels, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(heading.nodes.front().kind, NodeKind::SubHeading);
    EXPECT_EQ(heading.nodes.front().record->ProjFile, group);
    // The projects are the program sources the group names, asked for below the group's heading.
    ASSERT_EQ(dialogs.prepared.size(), 5);
    // The program source next to each named .dproj is asked for, with backslashes turned into
    // separators and ".." left as written.
    EXPECT_EQ(dialogs.prepared[1].file, dir.filePath(QStringLiteral("Kasse/Kasse.dpr")));
    EXPECT_EQ(dialogs.prepared[2].file, dir.filePath(QStringLiteral("../Lager/Lager.dpr")));
    // Projects of the group are asked for below the run's path joined with the heading's name; the
    // item after the group is back at the run's own path.
    EXPECT_EQ(dialogs.prepared[1].receivingPath, QStringLiteral("Projekte\\Suite.groupproj"));
    EXPECT_EQ(dialogs.prepared[4].receivingPath, QStringLiteral("Projekte"));
    // Nachher's branch, the third one, holds the last node made.
    EXPECT_EQ(run.lastMade().branch, 2);
}

TEST(ImportRun, GroupsThatNameNothingOrThemselvesOrVeryMany)
{
    QTemporaryDir dir;
    const QString empty = writeGroup(dir, QStringLiteral("Leer.groupproj"), {});
    // A group that names its own file.
    const QString self = writeGroup(dir, QStringLiteral("Selbst.groupproj"), {QStringLiteral("Selbst.groupproj")});
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("P%1\\P%1.dproj").arg(i);
    const QString big = writeGroup(dir, QStringLiteral("Gross.groupproj"), many);
    ImportList items;
    // The third group file does not exist; the run moves on without a branch for it.
    items.setFiles({empty, self, QStringLiteral("/fehlt/Weg.groupproj"), big});
    ScriptedDialogs dialogs;
    // Filter 0 passes every framework.
    ImportRun run(items, QString(), dialogs, {FrameworkFilter::of(0), true, true});
    run.runToEnd();
    // A group naming nothing adds nothing; one naming itself names its program source, once.
    ASSERT_EQ(run.branches().size(), 2u);
    EXPECT_EQ(madeShape(run).first(), QStringLiteral("Selbst.groupproj[Selbst]"));
    EXPECT_EQ(run.branches()[1].nodes.size(), 5001u);
    EXPECT_EQ(run.added(), 5001);
    // Node 0 is the heading, so the 5000th project stands at index 5000.
    EXPECT_EQ(run.lastMade().node, 5000);
}

TEST(ImportRun, AllAbortedInsideAGroupSkipsItsOtherProjects)
{
    QTemporaryDir dir;
    const QString group = writeGroup(dir, QStringLiteral("Suite.groupproj"),
                                     {QStringLiteral("A.dproj"), QStringLiteral("B.dproj"), QStringLiteral("C.dproj")});
    ImportList items;
    items.setFiles({group, QStringLiteral("/p/Danach.dpr")});
    ScriptedDialogs dialogs;
    // A is confirmed; B ends the whole run, so C is never shown and Danach is never reached.
    dialogs.answers = {ScriptedDialogs::Answer::Ok, ScriptedDialogs::Answer::CancelAll};
    ImportRun run(items, QString(), dialogs, withDialogs());
    run.runToEnd();
    EXPECT_EQ(madeShape(run), QStringList{QStringLiteral("Suite.groupproj[A]")});
    EXPECT_EQ(dialogs.shown, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Index 1 is A, right after the heading at 0.
    EXPECT_EQ(run.lastMade().node, 1);
}
