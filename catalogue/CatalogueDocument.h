#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/FileStamp.h"
#include "catalogue/ProjectLists.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class CatalogueModel;
class QUndoStack;

// The catalogue as one document: the five project lists with their models, the files they are
// stored in, what changed since they were read, the undo history of the changes, and when and how
// they are stored. The catalogue view shows it and hands it every change; the main window asks it
// to save when it closes and settles the questions it cannot settle itself.
//
// Each list has its own file in the data folder: the first the catalogue file, lists 2 to 5 the
// same name with ".list2.dat" ... ".list5.dat" for its extension, all in the same format.
class CatalogueDocument final : public QObject
{
    Q_OBJECT
public:
    // SlaveMode stores every change at once, because nothing is stored when it closes; otherwise
    // the lists are stored once, when the program closes.
    enum class SavePolicy { AtClosing, AfterEveryChange };

    // A list's file was changed by another program since this one read it, and this one has
    // changes of its own to store there.
    struct Conflict {
        int list = 0;
        QString filePath;
        QString backupPath; // where their file is kept when mine overwrites it
    };
    enum class ConflictChoice { TakeTheirs, KeepMine, SaveMineElsewhere, Undecided };
    struct ConflictAnswer {
        ConflictChoice choice = ConflictChoice::Undecided;
        QString otherFile; // SaveMineElsewhere: where mine goes
    };
    using ConflictResolver = std::function<ConflictAnswer(const Conflict &)>;

    // A list whose file was damaged or could not be read at start.
    struct LoadProblem {
        int list = 0;
        QString filePath;
        CatalogueLoadResult result;
        QString damagedCopy;    // the copy of the file as it was; empty when the file was not read
        int backupRecords = -1; // records of a whole backup; -1 when there is none
    };

    enum class SaveOutcome { Saved, Failed, Undecided };

    // The catalogue file is `catalogueFileName` in the data folder `dataPath`.
    CatalogueDocument(const QString &dataPath, const QString &catalogueFileName, SavePolicy policy,
                      QObject *parent = nullptr);
    ~CatalogueDocument() override;

    ProjectLists &lists() { return projectLists; }
    CatalogueModel &model(int list) const { return *models[size_t(list)]; }
    // The catalogue file (the first list's): the data folder with a trailing separator, then the name.
    QString filePath() const { return listFilePath(0); }
    QString listFilePath(int list) const;

    // Reads every list whose file exists (the first list's "LCL" nodes removed first; for it the
    // older "WPProjekte.dat" when the catalogue file is missing) and expands the first node. A
    // damaged file is read as far as it goes and copied aside before anything is written; the
    // problems found are returned for the user.
    QList<LoadProblem> load();
    // The file a list was read from at load (the older file for the first list when only that
    // exists); empty when none was read.
    QString loadedFile(int list) const { return states[size_t(list)].readFrom; }
    // Reads the list from its backup instead (after a damaged file); false when that fails.
    bool loadBackup(int list);

    // Editing. Runs the changes of one command and puts them on the undo stack; they are stored as
    // the save policy says. Returns false, with nothing changed, when they do not apply.
    bool perform(const QString &commandName, const CatalogueChanges &changes);
    QUndoStack *undoStack() const { return history; }
    void undo();
    void redo();
    // The list and node the last change, undo or redo left to be selected (-1 / null: none).
    int lastChangedList() const { return selectList; }
    CatalogueNode *lastChangedNode() const { return selectNode; }

    // Whether a list changed since it was read or last stored.
    bool isChanged() const;
    bool isChanged(int list) const { return states[size_t(list)].changed; }
    // A list changed in place (not through perform, so it cannot be undone); stored by the policy.
    void markChanged(int list = 0);

    // Stores every list that needs it: under AtClosing the first list always and the others when
    // they changed or have a file; under AfterEveryChange the lists with changes not yet stored.
    SaveOutcome save();
    // Writes the lists that save() would store under `filePath` instead (lists 2 to 5 beside it
    // with their own extensions); the document's own files stay as they are.
    bool saveAs(const QString &filePath);
    // Writes the lists into another data folder and keeps them there from now on (the data folder
    // moved). False, with the document still in its old folder, when a list cannot be written.
    bool moveToFolder(const QString &folder);
    QString folder() const { return dataPath; }
    // The program closes: save() once; true when nothing more is to be done.
    SaveOutcome closing();
    // Why the last save failed, and the file it failed on.
    QString lastSaveError() const { return saveError; }
    QString lastSaveFile() const { return saveErrorFile; }

    void setConflictResolver(ConflictResolver resolver) { resolveConflict = std::move(resolver); }

signals:
    void saveFailed(const QString &filePath, const QString &reason);
    // A list was read again from its file (another program's changes taken over).
    void listReloaded(int list);

private:
    struct ListState {
        FileStamp stamp;  // the file as last read or written
        QString readFrom; // the file read at load
        bool changed = false;
        bool damagedAtLoad = false; // keep the backup: it may be the last whole copy
        bool unreadable = false;    // the file exists but could not be read: never overwritten
        bool untracked = false;     // changed in a way the pending changes do not tell
        CatalogueChanges pending;   // changes not yet stored, to replay on another program's file
    };
    friend class CatalogueCommand;

    bool applyChanges(const CatalogueChanges &changes);
    void changesApplied(const CatalogueChanges &changes);
    bool needsSaving(int list) const;
    SaveOutcome saveList(int list);
    bool writeList(int list, const QString &path, CatalogueBackup backup);
    // Reads the list's file into the list (through its model) and forgets the undo history.
    CatalogueLoadResult reloadList(int list);
    bool replayOnTheirs(int list);

    ProjectLists projectLists;
    std::array<CatalogueModel *, ProjectLists::Count> models{};
    std::array<ListState, ProjectLists::Count> states;
    QString dataPath;
    QString catalogueFileName;
    SavePolicy policy;
    QUndoStack *history;
    ConflictResolver resolveConflict;
    QString saveError;
    QString saveErrorFile;
    int selectList = -1;
    CatalogueNode *selectNode = nullptr;
    bool closed = false;
};
