/*
 * Tests CatalogueDocument, which loads a program's lists from a data folder and stores them there.
 * It falls back to an older file name when the catalogue file is missing. It stores either after
 * every change or once at closing, depending on its SavePolicy. The tests cover that fallback,
 * when stores happen, failed stores, conflicts when two documents share one folder, separate files
 * for lists two to five, damaged files and their backups, a catalogue path that is a folder, and
 * moving to another folder. Program wraps a document with a scripted conflict resolver.
 * storedShape reads a file into a fresh tree, so what was written can be compared with what a
 * document shows.
 */
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/NodePath.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

namespace
{

using Policy = CatalogueDocument::SavePolicy;
using Outcome = CatalogueDocument::SaveOutcome;
const QString CatalogueName = QStringLiteral("WPProjekteD12.dat");
const QString OlderName = QStringLiteral("WPProjekte.dat");

// Returns "(none)" when the file could not be read, so a missing file compares as its own text
// rather than as an empty tree.
QString storedShape(const QString &file)
{
    CatalogueTree tree;
    return LoadTreeFromFile(tree, file).fileRead ? shape(tree) : QStringLiteral("(none)");
}

} // namespace

TEST(CatalogueDocument, LoadsTheCatalogueOrTheOlderFileAndSavesUnderTheCatalogueName)
{
    QTemporaryDir dir;

    // Neither file: the built-in items stay, the first node is expanded.
    {
        // An empty folder, so load finds neither file and reports no problem.
        CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
        EXPECT_TRUE(document.load().isEmpty());
        // The built-in list is two main headings with two sub-headings each, which is six nodes in
        // all.
        EXPECT_EQ(document.lists().TVProj().count(), 6);
        EXPECT_TRUE(document.lists().TVProj().first()->isExpanded());
    }

    // Only the older file.
    CatalogueTree older;
    older.addChild(older.addTopLevel(QStringLiteral("Old")), QStringLiteral("Kept"), NodeKind::SubHeading);
    ASSERT_TRUE(SaveTreeToFile(older, dir.filePath(OlderName)));
    // The folder is given with a trailing slash. loadedFile still has to equal
    // dir.filePath(OlderName), so the document must not produce a doubled separator.
    CatalogueDocument document(dir.path() + QLatin1Char('/'), CatalogueName, Policy::AtClosing);
    EXPECT_TRUE(document.load().isEmpty());
    EXPECT_EQ(document.loadedFile(0), dir.filePath(OlderName));
    const CatalogueTree &list = document.lists().TVProj();
    EXPECT_EQ(shape(list), QStringLiteral("Old[Kept]"));
    // After load only the first top-level node is expanded, and its child stays collapsed.
    EXPECT_TRUE(list.first()->isExpanded());
    EXPECT_FALSE(list.first()->firstChild()->isExpanded());

    // Saving goes to the catalogue name; the older file is left alone and wins no more.
    document.lists().TVProj().addTopLevel(QStringLiteral("New"));
    // The list was read from the older file, but save writes it under the catalogue name.
    ASSERT_EQ(document.save(), Outcome::Saved);
    EXPECT_EQ(document.filePath(), dir.filePath(CatalogueName));
    CatalogueDocument again(dir.path(), CatalogueName, Policy::AtClosing);
    again.load();
    EXPECT_EQ(again.loadedFile(0), dir.filePath(CatalogueName));
    EXPECT_EQ(shape(again.lists().TVProj()), QStringLiteral("Old[Kept]New"));
    // The older file still holds only what was written to it before. The catalogue file now
    // exists, so it is what gets loaded.
    EXPECT_EQ(storedShape(dir.filePath(OlderName)), QStringLiteral("Old[Kept]"));
}

TEST(CatalogueDocument, StoresEveryChangeOrOnceAtClosingAsItsPolicySays)
{
    // AfterEveryChange stores on markChanged and clears the changed flag. AtClosing stores only
    // when closing() is called.
    const struct {
        const char *what;
        Policy policy;
        bool storedAtChange, storedAtClosing;
    } cases[] = {
        {"SlaveMode", Policy::AfterEveryChange, true, false},
        {"normal mode", Policy::AtClosing, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CatalogueDocument document(dir.path(), CatalogueName, c.policy);
        document.load();
        EXPECT_FALSE(document.isChanged());
        const QString file = document.filePath();

        document.lists().TVProj().addTopLevel(QStringLiteral("Changed"));
        // Adding a node alone does not store anything. markChanged is what triggers the store
        // under AfterEveryChange.
        document.markChanged();
        EXPECT_EQ(QFile::exists(file), c.storedAtChange);
        EXPECT_EQ(document.isChanged(), !c.storedAtChange);

        // The file is deleted first, so its existence after closing() shows whether closing()
        // wrote it. Under AfterEveryChange nothing is pending, so nothing is written.
        QFile::remove(file);
        document.closing();
        EXPECT_EQ(QFile::exists(file), c.storedAtClosing);
        if (c.storedAtClosing) {
            EXPECT_EQ(storedShape(file), QStringLiteral("Aktuelle Projekte[VCLFMX]Archiv[VCLFMX]Changed"));
        }
        EXPECT_FALSE(document.isChanged());

        // Closing twice stores once.
        QFile::remove(file);
        // Nothing has changed since the last closing(), so this one writes no file.
        document.closing();
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST(CatalogueDocument, ClosingStoresAListReadFromTheOlderFileUnderTheCatalogueName)
{
    QTemporaryDir dir;
    CatalogueTree older;
    older.addTopLevel(QStringLiteral("Old"));
    ASSERT_TRUE(SaveTreeToFile(older, dir.filePath(OlderName)));

    CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
    document.load();
    // Unlike the second closing above, this one stores even with no change, because the list came
    // from the older file and the catalogue file does not exist yet.
    document.closing(); // nothing changed
    EXPECT_EQ(storedShape(dir.filePath(CatalogueName)), QStringLiteral("Old"));
    EXPECT_EQ(storedShape(dir.filePath(OlderName)), QStringLiteral("Old"));
}

TEST(CatalogueDocument, AFailedSaveIsReportedAndTheChangeStaysPending)
{
    QTemporaryDir dir;
    // The folder "gone" was never created, so every store fails.
    CatalogueDocument document(dir.filePath(QStringLiteral("gone")), CatalogueName, Policy::AfterEveryChange);
    document.load();
    QSignalSpy failed(&document, &CatalogueDocument::saveFailed);
    // Under AfterEveryChange, markChanged tries to store at once. The failure emits saveFailed
    // with the target path, and the change stays pending.
    document.markChanged();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), document.filePath());
    EXPECT_TRUE(document.isChanged());
    // An explicit save fails again and emits a second signal.
    EXPECT_EQ(document.save(), Outcome::Failed);
    EXPECT_EQ(failed.count(), 2);
}

namespace
{

// One program's catalogue on a shared data folder.
struct Program {
    CatalogueDocument document;
    // Every conflict the document raises is recorded here, and the resolver returns whatever
    // `answer` holds at that moment.
    QList<CatalogueDocument::Conflict> asked;
    CatalogueDocument::ConflictAnswer answer;

    // The resolver lambda captures `this`, so a Program must stay where it was built. A copy would
    // leave its resolver pointing at the original.
    Program(const QString &folder, Policy policy) : document(folder, CatalogueName, policy)
    {
        document.load();
        document.setConflictResolver([this](const CatalogueDocument::Conflict &conflict) {
            asked << conflict;
            return answer;
        });
    }
    // Inserts at index topLevelCount(), which is past the last top-level node, with
    // Placement::AtEnd. When the change is replayed on a file holding more nodes, it still lands
    // last. For example, A and B are both recorded at index 2, and B replayed after A gives "AB".
    bool add(const QString &heading, int list = 0)
    {
        NodeBranch branch;
        NodeValues node;
        node.text = heading;
        branch.nodes.push_back(node);
        branch.levels.push_back(0);
        return document.perform(QStringLiteral("add"),
                                {CatalogueChange::insertion(list, {document.lists().list(list).topLevelCount()},
                                                            std::move(branch), CatalogueChange::Placement::AtEnd)});
    }
    // Returns false without performing anything when the path finds no node.
    bool remove(const QString &path, int list = 0)
    {
        CatalogueNode *node = FindNodeByPath(document.lists().list(list), path);
        return node && document.perform(QStringLiteral("remove"), {CatalogueChange::removal(list, node)});
    }
    // Renames only in the first list, which is list 0.
    bool rename(const QString &path, const QString &text)
    {
        CatalogueNode *node = FindNodeByPath(document.lists().TVProj(), path);
        NodeValues values = NodeValues::of(node);
        values.text = text;
        return document.perform(QStringLiteral("rename"), {CatalogueChange::edit(0, node, values)});
    }
    // The const_cast lets this const helper call lists() on the document.
    QString shown() const { return shape(const_cast<CatalogueDocument &>(document).lists().TVProj()); }
};

// The shape of list 0 as load creates it in an empty folder. The tests append their own headings
// to it.
const QString Builtin = QStringLiteral("Aktuelle Projekte[VCLFMX]Archiv[VCLFMX]");

} // namespace

TEST(CatalogueDocument, TwoProgramsInNormalModeNeverLoseAChangeSilently)
{
    using Choice = CatalogueDocument::ConflictChoice;
    // Both programs load an empty folder. The first closes first and stores A. The second then
    // finds that the file changed under it and asks once. TakeTheirs keeps A in the file and shows
    // it. KeepMine stores B and moves A to the backup. SaveMineElsewhere writes B to mine.dat and
    // leaves the file alone. Undecided writes nothing and returns Undecided.
    const struct {
        const char *what;
        Choice choice;
        const char *stored;    // what the catalogue file holds afterwards
        const char *backup;    // what its backup holds; nullptr: no backup
        const char *elsewhere; // what the other file holds; nullptr: not written
        Outcome outcome;
    } cases[] = {
        {"take theirs", Choice::TakeTheirs, "A", nullptr, nullptr, Outcome::Saved},
        {"keep mine", Choice::KeepMine, "B", "A", nullptr, Outcome::Saved},
        {"mine elsewhere", Choice::SaveMineElsewhere, "A", nullptr, "B", Outcome::Saved},
        {"undecided", Choice::Undecided, "A", nullptr, nullptr, Outcome::Undecided},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Program first(dir.path(), Policy::AtClosing);
        Program second(dir.path(), Policy::AtClosing);
        first.add(QStringLiteral("A"));
        second.add(QStringLiteral("B"));
        // The file is still as the first program found it, which is absent, so it stores without
        // asking.
        EXPECT_EQ(first.document.closing(), Outcome::Saved);
        EXPECT_TRUE(first.asked.isEmpty());

        const QString elsewhere = dir.filePath(QStringLiteral("mine.dat"));
        // The second field carries a path only for SaveMineElsewhere.
        second.answer = {c.choice, c.choice == Choice::SaveMineElsewhere ? elsewhere : QString()};
        EXPECT_EQ(second.document.closing(), c.outcome);
        ASSERT_EQ(second.asked.size(), 1);
        EXPECT_EQ(second.asked.first().filePath, second.document.filePath());
        // The backup has the catalogue's name with the .bak extension, in the same folder.
        EXPECT_EQ(second.asked.first().backupPath, dir.filePath(QStringLiteral("WPProjekteD12.bak")));

        const QString file = second.document.filePath();
        EXPECT_EQ(storedShape(file), Builtin + c.stored);
        EXPECT_EQ(storedShape(CatalogueBackupPath(file)), c.backup ? Builtin + c.backup : QStringLiteral("(none)"));
        EXPECT_EQ(storedShape(elsewhere), c.elsewhere ? Builtin + c.elsewhere : QStringLiteral("(none)"));
        if (c.choice == Choice::TakeTheirs) {
            EXPECT_EQ(second.shown(), Builtin + "A");
        }
    }
}

TEST(CatalogueDocument, AProgramWithoutChangesLeavesTheOthersFileAlone)
{
    QTemporaryDir dir;
    Program first(dir.path(), Policy::AtClosing);
    Program second(dir.path(), Policy::AtClosing);
    first.add(QStringLiteral("A"));
    first.document.closing();
    // The second program changed nothing. Closing returns Saved without asking, and the file keeps
    // A.
    EXPECT_EQ(second.document.closing(), Outcome::Saved);
    EXPECT_TRUE(second.asked.isEmpty());
    EXPECT_EQ(storedShape(first.document.filePath()), Builtin + "A");
}

TEST(CatalogueDocument, InSlaveModeAChangeIsReplayedOnTheOthersFileOrAsked)
{
    QTemporaryDir dir;
    Program first(dir.path(), Policy::AfterEveryChange);
    Program second(dir.path(), Policy::AfterEveryChange);
    const QString file = first.document.filePath();

    // Each change lands on the file as the other program left it.
    ASSERT_TRUE(first.add(QStringLiteral("A")));
    // Under AfterEveryChange each change is replayed on the file as it stands. B lands after the
    // first program's A, and the second program's list is read again from that file.
    ASSERT_TRUE(second.add(QStringLiteral("B")));
    EXPECT_EQ(storedShape(file), Builtin + "AB");
    EXPECT_EQ(second.shown(), Builtin + "AB");
    EXPECT_TRUE(second.asked.isEmpty());
    EXPECT_FALSE(second.document.undoStack()->canUndo()) << "the history of the list read again is gone";
    // The first program's own list is stale, but its removal of A still replays on the stored
    // "AB".
    ASSERT_TRUE(first.remove(QStringLiteral("A")));
    EXPECT_EQ(storedShape(file), Builtin + "B");
    EXPECT_TRUE(first.asked.isEmpty());

    // A change to a node the other program changed too cannot be replayed: the user is asked.
    ASSERT_TRUE(second.rename(QStringLiteral("B"), QStringLiteral("B2")));
    // KeepMine stores the first program's list, which no longer has B. The file it replaced,
    // holding B2, goes to the backup.
    first.answer = {CatalogueDocument::ConflictChoice::KeepMine, QString()};
    ASSERT_TRUE(first.remove(QStringLiteral("B")));
    ASSERT_EQ(first.asked.size(), 1);
    EXPECT_EQ(storedShape(file), Builtin);
    EXPECT_EQ(storedShape(CatalogueBackupPath(file)), Builtin + "B2");
}

TEST(CatalogueDocument, ListsTwoToFiveAreStoredInFilesOfTheirOwn)
{
    QTemporaryDir dir;
    {
        Program program(dir.path(), Policy::AtClosing);
        // A heading is added to list index 2, which is the third list.
        program.add(QStringLiteral("Third"), 2);
        EXPECT_EQ(program.document.closing(), Outcome::Saved);
    }
    // List index 2 is stored as list3.dat. Only that list changed, so the files for the other
    // added lists are not written.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("WPProjekteD12.list3.dat"))));
    for (const char *untouched : {"WPProjekteD12.list2.dat", "WPProjekteD12.list4.dat", "WPProjekteD12.list5.dat"})
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(untouched)))) << untouched;
    // The first list's file is the catalogue file as it always was.
    Program again(dir.path(), Policy::AtClosing);
    // The third list's built-in headings each have three sub-headings. The added heading comes
    // after them.
    EXPECT_EQ(shape(again.document.lists().list(2)),
              QStringLiteral("Aktuelle Projekte[VCLFMXLCL]Archiv[VCLFMXLCL]Third"));
    EXPECT_EQ(again.shown(), Builtin);
    QFile catalogue(again.document.filePath());
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    // List 0 is still stored as a plain catalogue image in the catalogue file.
    EXPECT_EQ(catalogue.readAll(), CatalogueFileImage(again.document.lists().TVProj()));
}

TEST(CatalogueDocument, ADamagedFileIsKeptAsideAndItsWholeBackupOffered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(CatalogueName);
    // A catalogue large enough to be backed up, saved twice: file and backup are whole.
    CatalogueTree tree;
    // Sixty headings make the file large enough to be backed up, as the comment above says.
    for (int i = 0; i < 60; ++i)
        tree.addTopLevel(QStringLiteral("Heading %1").arg(i));
    ASSERT_TRUE(SaveTreeToFile(tree, file));
    // The second save backs up the first whole file, so both the file and its backup are whole.
    ASSERT_TRUE(SaveTreeToFile(tree, file));
    const QByteArray whole = CatalogueFileImage(tree);
    // Half the bytes are kept. The count in the header still says 60, but fewer records can be
    // read.
    const QByteArray cut = whole.left(whole.size() / 2);
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(cut);
    }

    CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
    const QList<CatalogueDocument::LoadProblem> problems = document.load();
    ASSERT_EQ(problems.size(), 1);
    const CatalogueDocument::LoadProblem &problem = problems.first();
    EXPECT_EQ(problem.list, 0);
    // The load reports list 0 as damaged: 60 records declared, fewer read, and 60 found in the
    // backup.
    EXPECT_TRUE(problem.result.damaged());
    EXPECT_EQ(problem.result.declaredCount, 60);
    EXPECT_LT(problem.result.recordsRead, 60);
    EXPECT_EQ(problem.backupRecords, 60);
    // The damaged bytes are copied aside under the catalogue name plus ".damaged-" and a suffix.
    EXPECT_TRUE(QFileInfo(problem.damagedCopy).fileName().startsWith(CatalogueName + ".damaged-"));
    QFile copy(problem.damagedCopy);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), cut);

    // Saving what was read keeps the whole backup instead of backing up the damaged file over it.
    EXPECT_EQ(document.closing(), Outcome::Saved);
    // Closing stored the records that could be read, but the backup still holds the whole file.
    QFile backup(CatalogueBackupPath(file));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), whole);

    // The backup loaded instead gives every heading back.
    CatalogueDocument other(dir.path(), CatalogueName, Policy::AtClosing);
    // The catalogue file now holds only the records read from the damaged file. loadBackup(0)
    // replaces list 0 with the 60 headings from the backup.
    other.load();
    ASSERT_TRUE(other.loadBackup(0));
    EXPECT_EQ(other.lists().TVProj().count(), 60);
    // The list loaded from the backup is marked changed, so it is stored at closing.
    EXPECT_TRUE(other.isChanged(0));
}

TEST(CatalogueDocument, AFileThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    // A folder stands at the catalogue file's path, so the load cannot read it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(CatalogueName)); // a folder where the catalogue should be
    CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
    const QList<CatalogueDocument::LoadProblem> problems = document.load();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().result.readError, QStringLiteral("is a folder"));
    // Nothing could be read, so no damaged copy is made.
    EXPECT_TRUE(problems.first().damagedCopy.isEmpty());
    // Closing refuses to write over the unreadable path, returns Failed, and leaves an error text.
    EXPECT_EQ(document.closing(), Outcome::Failed);
    EXPECT_TRUE(QFileInfo(document.filePath()).isDir());
    EXPECT_FALSE(document.lastSaveError().isEmpty());
}

TEST(CatalogueDocument, MovingToAnotherFolderTakesEveryListAlongOrNothing)
{
    const struct {
        const char *what;
        bool blocked; // a file stands where the third list's file would go
    } cases[] = {{"a free folder", false}, {"a list that cannot be written", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString oldFolder = dir.filePath(QStringLiteral("old"));
        const QString newFolder = dir.filePath(QStringLiteral("new"));
        QDir().mkpath(oldFolder);
        QDir().mkpath(newFolder);
        if (c.blocked)
            QDir().mkpath(newFolder + QStringLiteral("/WPProjekteD12.list3.dat"));
        Program program(oldFolder, Policy::AtClosing);
        program.add(QStringLiteral("Third"), 2);
        // The list is changed directly, and markChanged records it as a pending change.
        program.document.lists().TVProj().addTopLevel(QStringLiteral("Moved"));
        program.document.markChanged();

        // moveToFolder writes every list into the new folder and returns true only if all were
        // written. If not, the document stays in the old folder.
        EXPECT_EQ(program.document.moveToFolder(newFolder), !c.blocked);
        const QString now = c.blocked ? oldFolder : newFolder;
        EXPECT_EQ(program.document.folder(), now);
        EXPECT_EQ(program.document.filePath(), now + QStringLiteral("/") + CatalogueName);
        // A move that succeeds has stored every list, so nothing is pending. A blocked move keeps
        // the change pending.
        EXPECT_EQ(program.document.isChanged(), c.blocked);
        if (!c.blocked) {
            EXPECT_EQ(storedShape(newFolder + QStringLiteral("/") + CatalogueName),
                      shape(program.document.lists().TVProj()));
            EXPECT_EQ(storedShape(newFolder + QStringLiteral("/WPProjekteD12.list3.dat")),
                      shape(program.document.lists().list(2)));
        }
        EXPECT_FALSE(QFile::exists(oldFolder + QStringLiteral("/") + CatalogueName)); // nothing stored there yet
        // What is stored next goes to the folder the document is in now.
        EXPECT_EQ(program.document.closing(), Outcome::Saved);
        // In the blocked case this stores in the old folder, which is where the document still is.
        EXPECT_EQ(storedShape(now + QStringLiteral("/") + CatalogueName), shape(program.document.lists().TVProj()));
    }
}
