/*
 * Keeps the project lists of one data folder, each read from its own file, edited through change
 * records, and written back while watching for another program that wrote the same file. load and
 * reloadList fill the lists through their models and note, per list, a stamp of the file bytes and
 * whether the file was unreadable or damaged. perform applies a command's changes, pushes them
 * onto the undo stack and adds them to the list's pending record. saveList compares the file on
 * disk with the stamp; when they differ it replays the pending changes on the other program's file
 * or asks resolveConflict, and writeList resets a list's state after writing its own file. The
 * undo history is cleared whenever a list is read anew, since its records speak of the old nodes.
 */
#include "catalogue/CatalogueDocument.h"

#include "catalogue/CatalogueModel.h"
#include "platform/AtomicFile.h"
#include "shared/PathTools.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

namespace
{

// Only list 0 falls back to this file, and only when its own file does not exist.
const QString OlderCatalogueFileName = QStringLiteral("WPProjekte.dat");

// Lists 2 to 5 are stored beside the first list's file: "WPProjekteD12.dat" has "WPProjekteD12.list2.dat".
QString listFileBeside(const QString &firstListFile, int list)
{
    if (list == 0)
        return firstListFile;
    return ChangeFileExt(firstListFile, QStringLiteral(".list%1.dat").arg(list + 1));
}

void startList(CatalogueTree &tree, int list)
{
    tree.clear();
    AddBuiltInItems(tree);
    if (list == 0)
        RemoveLCLNodes(tree);
}

// A damaged file is copied aside as it was, before anything is written over it.
QString keepDamagedCopy(const QString &path, const QByteArray &bytes)
{
    const QString stem =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    // Copies taken within the same second get -2, -3 and so on rather than replacing one another.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = stem + QStringLiteral("-%1").arg(n);
    // An empty path tells that no copy could be written.
    return writeFileAtomically(copy, bytes) ? copy : QString();
}

// The number of records of a backup that reads whole; -1 when there is none.
int wholeBackupRecords(const QString &path)
{
    const QString backup = CatalogueBackupPath(path);
    if (!QFileInfo(backup).isFile())
        return -1;
    CatalogueTree scratch;
    const CatalogueLoadResult result = LoadTreeFromFile(scratch, backup);
    // A backup that declares no records counts as none as well.
    return result.fileRead && !result.damaged() && result.declaredCount > 0 ? result.recordsRead : -1;
}

} // namespace

// One command on the undo stack: its changes, applied and taken back through the document.
class CatalogueCommand final : public QUndoCommand
{
public:
    CatalogueCommand(CatalogueDocument &document, const QString &name, CatalogueChanges changes)
        : QUndoCommand(name), document(document), changes(std::move(changes))
    {
    }

    // The document applies a command's changes before it is pushed; the push itself does nothing.
    void redo() override
    {
        // Later calls come from the stack's redo after an undo and apply the same changes again.
        if (pushed)
            document.applyChanges(changes);
        pushed = true;
    }
    // Inverse also reverses the order, so a drop's removal is taken back before its insertion.
    void undo() override { document.applyChanges(Inverse(changes)); }

    CatalogueDocument &document;
    const CatalogueChanges changes;
    bool pushed = false;
};

CatalogueDocument::CatalogueDocument(const QString &dataPath, const QString &catalogueFileName, SavePolicy policy,
                                     QObject *parent)
    : QObject(parent), dataPath(dataPath), catalogueFileName(catalogueFileName), policy(policy),
      history(new QUndoStack(this))
{
    for (int list = 0; list < ProjectLists::Count; ++list)
        models[size_t(list)] = new CatalogueModel(projectLists.list(list), this);
}

CatalogueDocument::~CatalogueDocument() = default;

QString CatalogueDocument::listFilePath(int list) const
{
    return listFileBeside(AddBackslash(dataPath) + catalogueFileName, list);
}

QList<CatalogueDocument::LoadProblem> CatalogueDocument::load()
{
    QList<LoadProblem> problems;
    for (int list = 0; list < ProjectLists::Count; ++list) {
        ListState &state = states[size_t(list)];
        state = ListState{};
        const QString own = listFilePath(list);
        // The first candidate that exists is the one read, even when reading it fails; the older
        // file is tried only when list 0 has no file of its own.
        QStringList candidates{own};
        if (list == 0)
            candidates << AddBackslash(dataPath) + OlderCatalogueFileName;
        model(list).replaceTree([&](CatalogueTree &tree) {
            if (list == 0)
                RemoveLCLNodes(tree);
            for (const QString &path : candidates) {
                if (!QFileInfo::exists(path))
                    continue;
                QByteArray bytes;
                const CatalogueLoadResult result = LoadTreeFromFile(tree, path, &bytes);
                if (result.fileRead)
                    state.readFrom = path;
                // The stamp and flags describe only the list's own file: a list 0 read from the
                // older file keeps an empty stamp and is not marked unreadable, so its first save
                // writes its own file without a conflict.
                if (path == own) {
                    state.stamp = result.fileRead ? FileStamp::ofBytes(path, bytes) : FileStamp{};
                    // An unreadable own file makes saveList refuse to write over it.
                    state.unreadable = !result.fileRead;
                    state.damagedAtLoad = result.damaged();
                }
                if (!result.fileRead || result.damaged()) {
                    LoadProblem problem{list, path, result, QString(), -1};
                    if (result.damaged()) {
                        // The damaged bytes are copied aside before any save can replace the file;
                        // backupRecords tells how much a whole backup would give back.
                        problem.damagedCopy = keepDamagedCopy(path, bytes);
                        problem.backupRecords = wholeBackupRecords(path);
                    }
                    problems << problem;
                }
                break;
            }
        });
    }
    // The first node of list 0 is opened, and its model told, so the view shows it open.
    if (CatalogueNode *first = projectLists.TVProj().first()) {
        first->setExpanded(true);
        model(0).nodeChanged(first);
    }
    // Records from before the load name nodes that no longer exist.
    history->clear();
    return problems;
}

bool CatalogueDocument::loadBackup(int list)
{
    CatalogueLoadResult result;
    model(list).replaceTree([&](CatalogueTree &tree) {
        startList(tree, list);
        result = LoadTreeFromFile(tree, CatalogueBackupPath(listFilePath(list)));
    });
    history->clear();
    // The list now differs from its (damaged) file; the backup stays, since the save skips it.
    ListState &state = states[size_t(list)];
    // untracked: the pending record no longer leads from the file to this list, so replayOnTheirs
    // refuses it and a conflict goes to resolveConflict.
    state.changed = true;
    state.untracked = true;
    emit listReloaded(list);
    // True only when the backup read whole; the list is replaced either way.
    return result.fileRead && !result.damaged();
}

CatalogueLoadResult CatalogueDocument::reloadList(int list)
{
    ListState &state = states[size_t(list)];
    const QString path = listFilePath(list);
    CatalogueLoadResult result;
    QByteArray bytes;
    model(list).replaceTree([&](CatalogueTree &tree) {
        startList(tree, list);
        if (QFileInfo::exists(path))
            result = LoadTreeFromFile(tree, path, &bytes);
    });
    // A reload drops the pending record and the changed flag, which is why replayOnTheirs copies
    // its pending changes before calling this.
    state = ListState{};
    // With no file, or one that could not be read, the stamp is empty.
    state.stamp = result.fileRead ? FileStamp::ofBytes(path, bytes) : FileStamp{};
    if (selectList == list)
        selectNode = nullptr; // the nodes it named are gone
    if (result.damaged()) {
        // A damaged file read again is copied aside here too, and its list is later saved without
        // a backup step.
        keepDamagedCopy(path, bytes);
        state.damagedAtLoad = true;
    }
    // The undo history speaks of nodes as they stood before; it no longer fits.
    history->clear();
    emit listReloaded(list);
    return result;
}

// ---- Editing --------------------------------------------------------------------------------------

bool CatalogueDocument::applyChanges(const CatalogueChanges &changes)
{
    // The node to show is the one a change put or kept in place; a removal in the same command
    // (the other half of a drop onto another list) only chooses when nothing else did.
    bool placed = false;
    for (size_t i = 0; i < changes.size(); ++i) {
        CatalogueNode *node = nullptr;
        // Each change goes to the model of its own list, since a drop touches two. On failure the
        // loop below counts j from i - 1 down to 0, taking back in reverse order what was applied;
        // the failed change itself changed nothing.
        if (!changes[i].applyTo(model(changes[i].list()), &node)) {
            // Take back what was applied, so a command happens whole or not at all.
            for (size_t j = i; j-- > 0;)
                changes[j].inverse().applyTo(model(changes[j].list()));
            return false;
        }
        const bool removal = changes[i].kind() == CatalogueChange::Kind::Remove;
        // Example: a drop recorded as an insertion into list 2 and then a removal from list 1
        // selects the inserted node; with the removal first, its pick holds only until the
        // insertion replaces it.
        if (!placed || !removal) {
            selectList = changes[i].list();
            selectNode = node;
        }
        placed = placed || !removal;
    }
    return true;
}

bool CatalogueDocument::perform(const QString &commandName, const CatalogueChanges &changes)
{
    // The changes are applied before the push, so a command that does not apply whole leaves no
    // undo entry.
    if (changes.empty() || !applyChanges(changes))
        return false;
    history->push(new CatalogueCommand(*this, commandName, changes));
    changesApplied(changes);
    return true;
}

void CatalogueDocument::undo()
{
    if (!history->canUndo())
        return;
    // The command is read before undo moves the index: the one to undo sits just below it. It is
    // read as a CatalogueCommand, the kind perform pushes.
    const auto *command = static_cast<const CatalogueCommand *>(history->command(history->index() - 1));
    // The inverse of the undone changes is what the undo applies, and what the pending record must
    // add.
    const CatalogueChanges back = Inverse(command->changes);
    history->undo();
    changesApplied(back);
}

void CatalogueDocument::redo()
{
    if (!history->canRedo())
        return;
    // The command to redo sits at the stack's index itself.
    const auto *command = static_cast<const CatalogueCommand *>(history->command(history->index()));
    const CatalogueChanges again = command->changes;
    history->redo();
    changesApplied(again);
}

void CatalogueDocument::changesApplied(const CatalogueChanges &changes)
{
    QList<int> touched;
    for (const CatalogueChange &change : changes) {
        ListState &state = states[size_t(change.list())];
        state.changed = true;
        // Undo and redo add to the pending record too, so a replay on another program's file
        // repeats exactly what was done here, in order.
        state.pending.push_back(change);
        // A command that touches one list twice saves that list once.
        if (!touched.contains(change.list()))
            touched << change.list();
    }
    if (policy == SavePolicy::AfterEveryChange) {
        for (int list : touched)
            saveList(list);
    }
}

void CatalogueDocument::markChanged(int list)
{
    ListState &state = states[size_t(list)];
    state.changed = true;
    // A change made without a change record: the pending changes no longer describe the list, so
    // no replay is tried.
    state.untracked = true;
    if (policy == SavePolicy::AfterEveryChange)
        saveList(list);
}

bool CatalogueDocument::isChanged() const
{
    for (const ListState &state : states) {
        if (state.changed)
            return true;
    }
    return false;
}

// ---- Saving ---------------------------------------------------------------------------------------

bool CatalogueDocument::needsSaving(int list) const
{
    // Saving after each change writes only lists that changed; otherwise list 0 is always written,
    // and the others when changed or when they already have a file.
    if (policy == SavePolicy::AfterEveryChange)
        return states[size_t(list)].changed;
    return list == 0 || states[size_t(list)].changed || QFileInfo::exists(listFilePath(list));
}

bool CatalogueDocument::writeList(int list, const QString &path, CatalogueBackup backup)
{
    const QByteArray image = CatalogueFileImage(projectLists.list(list));
    QString error;
    if (!WriteCatalogueFile(image, path, backup, &error)) {
        saveError = error;
        saveErrorFile = path;
        emit saveFailed(path, error);
        return false;
    }
    // Only a write to the list's own file updates its state; saveAs to another file leaves the
    // list changed and tied to its own file.
    if (path == listFilePath(list)) {
        ListState &state = states[size_t(list)];
        // The stamp is taken from the written bytes, so the next save can tell whether another
        // program wrote since.
        state.stamp = FileStamp::ofBytes(path, image);
        state.changed = false;
        state.untracked = false;
        state.damagedAtLoad = false;
        state.pending.clear();
    }
    return true;
}

bool CatalogueDocument::replayOnTheirs(int list)
{
    const ListState &state = states[size_t(list)];
    if (state.untracked)
        return false;
    // Tried on a scratch copy of their file first, so a change that does not fit touches nothing.
    CatalogueTree scratch;
    startList(scratch, list);
    QByteArray bytes;
    // Their file is read fresh from disk here, into a tree started as reloadList starts one.
    const CatalogueLoadResult theirs = LoadTreeFromFile(scratch, listFilePath(list), &bytes);
    if (!theirs.fileRead || theirs.damaged())
        return false;
    CatalogueModel scratchModel(scratch);
    for (const CatalogueChange &change : state.pending) {
        if (!change.applyTo(scratchModel))
            return false;
    }
    // Copied first, since reloadList clears the pending record.
    const CatalogueChanges mine = state.pending;
    reloadList(list);
    for (const CatalogueChange &change : mine) {
        CatalogueNode *node = nullptr;
        // These same changes were just applied to a copy of this file.
        change.applyTo(model(list), &node);
        // A removal sets the selection only while nothing is selected.
        if (change.kind() != CatalogueChange::Kind::Remove || !selectNode) {
            selectList = list;
            selectNode = node;
        }
    }
    // reloadList reset the state, yet the list now holds changes its file lacks; saveList writes
    // it next.
    states[size_t(list)].changed = true;
    return true;
}

CatalogueDocument::SaveOutcome CatalogueDocument::saveList(int list)
{
    ListState &state = states[size_t(list)];
    const QString path = listFilePath(list);
    if (state.unreadable) {
        saveError = QStringLiteral("the file could not be read at start, so it is not overwritten");
        saveErrorFile = path;
        emit saveFailed(path, saveError);
        return SaveOutcome::Failed;
    }
    const FileStamp onDisk = FileStamp::ofFile(path);
    // A file that no longer exists is no conflict, and the list is written as usual.
    if (!onDisk.sameContentAs(state.stamp) && onDisk.exists) {
        // Another program stored this list since it was read here.
        if (!state.changed)
            return SaveOutcome::Saved; // nothing of this program's would be kept; theirs stays
        // When saving after each change, replaying this program's pending changes on the other
        // file is tried before asking.
        if (policy == SavePolicy::AfterEveryChange && replayOnTheirs(list))
            return writeList(list, path, CatalogueBackup::WhenLarger) ? SaveOutcome::Saved : SaveOutcome::Failed;
        const Conflict conflict{list, path, CatalogueBackupPath(path)};
        const ConflictAnswer answer = resolveConflict ? resolveConflict(conflict) : ConflictAnswer{};
        switch (answer.choice) {
        case ConflictChoice::TakeTheirs:
            reloadList(list);
            return SaveOutcome::Saved;
        case ConflictChoice::KeepMine:
            // Writing over the other program's version always takes a backup first.
            return writeList(list, path, CatalogueBackup::Always) ? SaveOutcome::Saved : SaveOutcome::Failed;
        case ConflictChoice::SaveMineElsewhere:
            if (answer.otherFile.isEmpty())
                return SaveOutcome::Undecided;
            // The other file gets this program's list; the list here then takes the version on
            // disk.
            if (!writeList(list, answer.otherFile, CatalogueBackup::WhenLarger))
                return SaveOutcome::Failed;
            reloadList(list);
            return SaveOutcome::Saved;
        case ConflictChoice::Undecided:
            return SaveOutcome::Undecided;
        }
    }
    // As loadBackup notes, a list whose file was damaged at load skips the backup step, so the
    // backup file stays as it is.
    const CatalogueBackup backup = state.damagedAtLoad ? CatalogueBackup::Never : CatalogueBackup::WhenLarger;
    return writeList(list, path, backup) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

CatalogueDocument::SaveOutcome CatalogueDocument::save()
{
    // Failed outranks Undecided, which outranks Saved; every list is tried even after a failure.
    SaveOutcome outcome = SaveOutcome::Saved;
    for (int list = 0; list < ProjectLists::Count; ++list) {
        if (!needsSaving(list))
            continue;
        const SaveOutcome listOutcome = saveList(list);
        if (listOutcome == SaveOutcome::Failed)
            outcome = SaveOutcome::Failed;
        else if (listOutcome == SaveOutcome::Undecided && outcome == SaveOutcome::Saved)
            outcome = SaveOutcome::Undecided;
    }
    return outcome;
}

bool CatalogueDocument::saveAs(const QString &filePath)
{
    for (int list = 0; list < ProjectLists::Count; ++list) {
        // Example: filePath "/x/P.dat" puts list 1 into "/x/P.list2.dat". The document stays on
        // its own folder, and its lists stay changed unless filePath is their own file.
        if (needsSaving(list) && !writeList(list, listFileBeside(filePath, list), CatalogueBackup::WhenLarger))
            return false;
    }
    return true;
}

bool CatalogueDocument::moveToFolder(const QString &folder)
{
    // Which lists to write is settled in the old folder: a list with a file there goes along.
    std::array<bool, ProjectLists::Count> goesAlong{};
    // Decided before dataPath changes, since listFilePath reads it.
    for (int list = 0; list < ProjectLists::Count; ++list)
        goesAlong[size_t(list)] = list == 0 || states[size_t(list)].changed || QFileInfo::exists(listFilePath(list));
    const QString oldFolder = dataPath;
    // writeList resets the state of each list it writes, so the old states are kept to put back on
    // failure; files already written in the new folder stay.
    const auto oldStates = states;
    dataPath = folder;
    for (int list = 0; list < ProjectLists::Count; ++list) {
        if (goesAlong[size_t(list)] && !writeList(list, listFilePath(list), CatalogueBackup::WhenLarger)) {
            dataPath = oldFolder;
            states = oldStates;
            return false;
        }
    }
    return true;
}

CatalogueDocument::SaveOutcome CatalogueDocument::closing()
{
    if (closed)
        return SaveOutcome::Saved;
    const SaveOutcome outcome = save();
    // Only a full save marks the document closed, so a failed or undecided close can be tried
    // again; after a full save, a second call writes nothing.
    closed = outcome == SaveOutcome::Saved;
    return outcome;
}
