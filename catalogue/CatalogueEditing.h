#pragma once

#include "catalogue/CatalogueTree.h"

#include <QString>

#include <vector>

// Rules of editing the project lists, apart from any window.

// The nearest heading at or before `node` in pre-order: steps back while the node's kind is
// greater than 1. Null when there is none (or `node` is null).
CatalogueNode *HeadingAtOrBefore(CatalogueNode *node);

// The parent a new entry gets (null: the top level). A heading selected: the heading. Otherwise, for
// a sub entry, the selected entry; else the heading at or before the selection.
CatalogueNode *NewEntryParent(CatalogueNode *selected, bool subEntry);

// The entry dialog's title when adding: "Projekt zur Liste hinzufügen" (with the prefix) when there is
// no target heading, else "Projekt hinzufügen zu: [ <NodePath> ]"; English "Add project to: [ ... ]".
// For a sub entry the target is the selected node and the prefix "Sub-" ("Add sub-project to: ...").
QString AddEntryDialogTitle(CatalogueNode *selected, bool subEntry);

// The question before removing a node, and its caption.
QString RemoveEntryCaption();
QString RemoveEntryQuestion(const QString &nodeText, const QString &listTitle, bool hasChildren);

// Drag and drop within one list.
enum class DropPlace { None, Before, LastChild };
// Whether `dragged` may be dropped on `target` (null: nothing under the pointer): a main heading
// only over another main heading, every other node over any node, but never over itself or a node
// below it (a node cannot move into its own branch).
bool AcceptsDrop(const CatalogueNode *dragged, const CatalogueNode *target);
// Where a node of `draggedKind` goes when dropped on a node of `targetKind` in the same list.
DropPlace DropWithinList(qint32 draggedKind, qint32 targetKind, bool shiftHeld);
// The parent of an entry dropped from another list on `target`: a heading target itself, an entry
// target the node before it in pre-order (null: the top level).
CatalogueNode *CrossListDropParent(CatalogueNode *target);

// Every node in pre-order whose kind is neither 0 nor 1 and whose text contains `filter`, both in
// lower case. Call only for filters of two or more characters.
std::vector<CatalogueNode *> FilterEntries(const CatalogueTree &tree, const QString &filter);

// What the context menu of the lists shows for the selected node.
struct TreeMenuState {
    bool addMainHeadingVisible = false;
    bool showFolderVisible = false;
    bool openInEditorVisible = false;
    bool openInIdeVisible = false;
    bool openInCurrentIdeVisible = false;
    QString openInIdeCaption;        // for an entry: "Öffne in Delphi-IDE ( <DevVersion> )" ...
    int openInIdeImage = 10;         // 10 Delphi, 11 Lazarus
    QString openInCurrentIdeCaption; // "Öffnen in aktueller Delphi IDE ( <CurrentIDE> )"
    bool changeCaptions = false;     // false for headings: the captions stay as they were
    bool applies = false;            // false when no node is selected: the menu stays as it was
};
// The command that opens an entry in its own IDE: "Öffne in Lazarus-IDE ( <DevVersion> )" with menu
// image 11 when the framework contains "LCL", else "Öffne in Delphi-IDE ( <DevVersion> )" with image 10.
QString OpenInEntryIdeCaption(const QString &frameWork, const QString &devVersion, int *image);

TreeMenuState PrepareTreeMenu(const CatalogueNode *node, const QString &currentIDE);
