#pragma once

#include "catalogue/NodeBranch.h"
#include "importing/BranchInsertion.h"
#include "importing/EntrySource.h"
#include "importing/FrameworkFilter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ImportList;

// One bulk run of the entry dialog over a list of files (AddProjects, and files dropped on a
// list). Each checked project file (".dpr", ".dproj", ".lpr" by the substring test) whose entry
// passes the framework filter, and is confirmed or taken without dialog, becomes an entry below
// the receiving node; each group file naming projects becomes a group heading with its projects as
// entries. Nothing is put into a list here: the run collects the new branches, so the caller stores
// the whole run once and it is taken back as one step.
//
// The run goes one step at a time (an item of the list, or one project of a group), so the form
// that drives it can let the window work between steps; a cancel ends it before the next step.
class ImportRun
{
public:
    struct Options {
        FrameworkFilter filter = FrameworkFilter::of(0);
        bool withoutDialog = false; // NoDlg: entries are taken as prepared
        bool offerCancelAll = true; // the dialogs show "Alles abbrechen"
    };

    // `items` and `entries` must outlive the run; the items' check marks are read as the run
    // reaches them. `receivingPath` is the NodePath of the receiving node, for the dialogs' titles.
    ImportRun(const ImportList &items, const QString &receivingPath, EntrySource &entries, Options options);

    // Called for a dropped document file (".rvf", ".pdf", ".txt", ".htm"), in its place in the
    // order; the import dialog's list never holds one.
    std::function<void(const QString &file)> documentFound;

    int count() const;
    // The item the next step works on (count() at the end).
    int position() const { return item; }
    bool atEnd() const;
    // Makes the run end before its next step ("Abbrechen", "Alles abbrechen").
    void cancel() { cancelRequested = true; }
    bool cancelled() const { return cancelRequested; }
    void next();
    // Every step, without a pause between them.
    void runToEnd();

    // The number of entries made.
    int added() const { return entries; }
    // The new branches, in order, each to become a last child of the receiving node.
    const std::vector<NodeBranch> &branches() const { return made; }
    // The node made last: an entry, or a group heading none of whose projects was made.
    BranchPlace lastMade() const { return last; }

private:
    void takeItem(const QString &file);
    void takeGroupProject();
    bool inGroup() const { return groupNext < groupProjects.size(); }
    // The entry for `file`, or none when it is filtered out or cancelled.
    std::optional<NodeValues> entryFor(const QString &file, const QString &receivingPath);

    const ImportList &items;
    QString receivingPath;
    EntrySource &source;
    Options options;
    int item = 0;
    bool cancelRequested = false;
    // The group being worked on: its projects, the next one to take, and its heading's path.
    QStringList groupProjects;
    qsizetype groupNext = 0;
    QString groupPath;
    int entries = 0;
    std::vector<NodeBranch> made;
    BranchPlace last;
};
