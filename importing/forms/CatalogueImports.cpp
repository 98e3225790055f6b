/*
 * Connects the catalogue view's drops, Ctrl+V and clipboard command to the imports, stores what
 * each makes through StoreBranches and lets show select the last node made. The receiving node is
 * kept as its rows and looked up again with NodeAtRows once the entries are gathered, so nothing
 * is stored where that node has gone in the meantime. The clipboard import leaves running and
 * storing to TF_ImportProj and hears back through its entriesAdded signal.
 */
#include "importing/forms/CatalogueImports.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/NodePath.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "importing/BranchInsertion.h"
#include "importing/ImportCandidates.h"
#include "importing/ImportList.h"
#include "importing/ImportRun.h"
#include "importing/ReceivingNode.h"
#include "importing/WuppdiImport.h"
#include "importing/forms/EntryDialogs.h"
#include "importing/forms/ImportDialog.h"
#include "platform/Platform.h"
#include "shared/forms/KvInput.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>

namespace
{

// Where the plug-in keeps its file on Windows, as the question names it.
const QString WuppdiPlace = QStringLiteral("\"C:\\Users\\[username]\\AppData\\Roaming\\Embarcadero\\BDS\\x.0.\"");

// True only for a non-null node whose image index is the main or sub heading; the clipboard import
// accepts no other target.
bool isHeading(const CatalogueNode *node)
{
    return node && (node->imageIndex() == NodeKind::MainHeading || node->imageIndex() == NodeKind::SubHeading);
}

} // namespace

CatalogueImports::CatalogueImports(CatalogueDocument &document, TChild_Manager &view, const IdeMenus &ides,
                                   QObject *parent)
    : QObject(parent), document(document), view(view), ides(ides)
{
    for (int i = 0; i < ProjectLists::Count; ++i) {
        ProjectTreeView *tree = view.tree(i);
        // Taken after the drag has ended: the file manager waits for the drop to be finished, so the
        // entry dialogs are not shown inside it.
        connect(tree, &ProjectTreeView::filesDropped, this,
                [this, tree, i](const QStringList &files, CatalogueNode *target) {
                    // The target travels as its rows rather than as a pointer, since the node may
                    // be gone when the deferred call runs; empty rows come back as a null target.
                    const NodeRows at = RowsOf(target);
                    QTimer::singleShot(0, this, [this, tree, i, files, at] {
                        filesDropped(tree, files,
                                     at.isEmpty() ? nullptr : NodeAtRows(this->document.model(i).tree(), at));
                    });
                });
        // Ctrl+V first makes its tree the active one, because importFromClipboard reads the active
        // tree and the view's selection.
        connect(tree, &ProjectTreeView::pasteRequested, this, [this, tree] {
            this->view.setActiveTree(tree);
            importFromClipboard();
        });
    }
    // The view shows its clipboard command disabled until someone carries it out.
    view.pmi_AddEntryFromClipboard->setEnabled(true);
    connect(view.pmi_AddEntryFromClipboard, &QAction::triggered, this, &CatalogueImports::importFromClipboard);
}

int CatalogueImports::listOf(const ProjectTreeView *tree) const
{
    for (int i = 0; tree && i < ProjectLists::Count; ++i)
        if (view.tree(i) == tree)
            return i;
    return -1;
}

void CatalogueImports::show(ProjectTreeView *tree, CatalogueNode *node)
{
    view.setActiveTree(tree);
    if (node)
        tree->selectNode(node);
    view.TVProjClick();
}

// Checked in this order: a heading selected in a project list, then anything on the clipboard as
// text or files, then at least one project file among the candidates built from both; each failure
// shows its own message and stops.
void CatalogueImports::importFromClipboard()
{
    Dialogs &dialogs = Platform::current().dialogs();
    ProjectTreeView *tree = view.ActivTV();
    CatalogueNode *heading = view.selectedNode();
    if (listOf(tree) < 0 || !isHeading(heading)) {
        dialogs.showMessage(tr("Selektieren Sie zunächst ein Ordner-Symbol in der Liste!"));
        return;
    }
    const Clipboard &clipboard = Platform::current().clipboard();
    const QString text = clipboard.text();
    const QStringList files = clipboard.files();
    if (text.isEmpty() && files.isEmpty()) {
        dialogs.showMessage(tr("Kopieren Sie zunächst eine Dateiliste mit Projekten in die Zwischenablage!"));
        return;
    }
    const QStringList projects = ClipboardProjectFiles(ClipboardCandidates(text, files));
    if (projects.isEmpty()) {
        dialogs.showMessage(tr("Kopieren Sie zunächst Projektdateien in die Zwischenablage."));
        return;
    }
    // A modal dialog that lives only for exec(); TN and TV tell it where to store, and
    // entriesAdded reaches show while the dialog is still open.
    TF_ImportProj dialog(document, ides, view.window());
    dialog.setWindowTitle(tr("Dem Ordner [ %1 ] Projekte hinzufügen...").arg(NodePath(heading)));
    dialog.setFiles(projects);
    dialog.TN = heading;
    dialog.TV = tree;
    connect(&dialog, &TF_ImportProj::entriesAdded, this, &CatalogueImports::show);
    dialog.exec();
}

void CatalogueImports::filesDropped(ProjectTreeView *tree, const QStringList &files, CatalogueNode *target)
{
    const int list = listOf(tree);
    if (list < 0)
        return;
    // A drop on a node selects it; a drop on empty space keeps the tree's current selection as the
    // target.
    if (target)
        tree->selectNode(target);
    CatalogueNode *selected = tree->selectedNode();
    if (!selected) {
        Platform::current().dialogs().showMessage(
            tr("Selektieren Sie zunächst einen Knoten in einer der Projektlisten."));
        return;
    }
    view.setActiveTree(tree);
    const CatalogueNode *receiving = ReceivingNode(selected);
    const NodeRows receivingRows = RowsOf(receiving);

    ImportList items;
    items.setFiles(files);
    // Every project is asked for; with more than one to come, "Alles abbrechen" ends them all.
    bool severalDialogs = files.size() > 1;
    // A group file counts as several, because it can bring more than one project: one project file
    // gives false, while two files or one group file give true.
    for (const QString &file : files)
        severalDialogs = severalDialogs || IsGroupFile(file);
    EntryDialogs dialogs(ides, view.window());
    // Filter 0 is the first filter item (all framework types), and false is given for "without
    // dialog", so each project goes through an entry dialog.
    ImportRun run(items, NodePath(receiving), dialogs, {FrameworkFilter::of(0), false, severalDialogs});
    // A dropped document opens the empty entry dialog of the list, as "Eintrag hinzufügen" does.
    run.documentFound = [this, tree](const QString &) {
        view.setActiveTree(tree);
        view.pmi_AddEntryClick();
    };
    run.runToEnd();

    const CatalogueTree &listTree = document.model(list).tree();
    const CatalogueNode *parent = receivingRows.isEmpty() ? nullptr : NodeAtRows(listTree, receivingRows);
    // Non-empty rows that lead to no node mean the receiving node went away during the dialogs,
    // and then nothing is stored; empty rows give a null parent.
    if (!receivingRows.isEmpty() && !parent)
        return;
    if (CatalogueNode *last =
            StoreBranches(document, list, parent, run.branches(), run.lastMade(), tr("Projekte hinzufügen")))
        show(tree, last);
}

// Returns without a message when no node of a project list is selected, unlike the clipboard
// import.
void CatalogueImports::importFromWuppdi()
{
    ProjectTreeView *tree = view.ActivTV();
    CatalogueNode *selected = view.selectedNode();
    const int list = listOf(tree);
    if (list < 0 || !selected)
        return;
    const CatalogueNode *receiving = ReceivingNode(selected);
    const NodeRows receivingRows = RowsOf(receiving);

    const Platform &platform = Platform::current();
    const QString winePrefix = platform.programs().winePrefix(platform.registry());
    // The file picker starts in the plug-in's folder only while this question is open.
    QString &startFolder = inputUnit().InputInitialDir;
    const QString before = startFolder;
    startFolder = WuppdiStartFolder(platform.registry(), winePrefix, platform.folders().profile());
    QString iniFile;
    const bool confirmed =
        InputDialogEx(tr("Projekte aus wuppdi importieren"), tr("Bitte Ini-Datei wählen ( wuppdiwp.ini ):"),
                      tr("Zu finden unter ") + WuppdiPlace, QStringLiteral("file"), QString(), true, iniFile);
    startFolder = before;

    // A cancelled question, or a path that is not an existing file, imports nothing, yet the save
    // below still runs.
    if (confirmed && QFileInfo(iniFile).isFile()) {
        const WuppdiImport import = WuppdiBranches(ReadWuppdiFile(iniFile), winePrefix, IdeNamesOf(ides));
        const CatalogueNode *parent =
            receivingRows.isEmpty() ? nullptr : NodeAtRows(document.model(list).tree(), receivingRows);
        if (receivingRows.isEmpty() || parent)
            if (CatalogueNode *last = StoreBranches(document, list, parent, import.branches, import.last,
                                                    tr("Projekte von wuppdi importieren")))
                show(tree, last);
    }
    // The wuppdi import stores the catalogue in every mode, also when nothing was imported.
    document.save();
}
