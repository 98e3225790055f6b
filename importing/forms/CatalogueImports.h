#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

class CatalogueDocument;
class CatalogueNode;
class IdeMenus;
class ProjectTreeView;
class TChild_Manager;

// The imports of the catalogue view: files dropped from a file manager on a project list, the
// projects of a file list on the clipboard ("Zwischenablage", "Eintrag aus Zwischenablage
// hinzufügen", Ctrl+V in a list) and the favourites groups of the wuppdi plug-in. Each stores what
// it adds as one change, which one undo takes back.
class CatalogueImports final : public QObject
{
    Q_OBJECT
public:
    // Takes over the view's drops, Ctrl+V and clipboard command; all must outlive this object.
    CatalogueImports(CatalogueDocument &document, TChild_Manager &view, const IdeMenus &ides,
                     QObject *parent = nullptr);

    // The clipboard import into the selected heading of the active list, through the import dialog.
    void importFromClipboard();
    // "Projekte von wuppdi importieren...": asks for the plug-in's INI file and adds its groups.
    void importFromWuppdi();
    // Files dropped on `target` (null: no node under the pointer) of `tree`, in the order given.
    void filesDropped(ProjectTreeView *tree, const QStringList &files, CatalogueNode *target);

private:
    int listOf(const ProjectTreeView *tree) const;
    void show(ProjectTreeView *tree, CatalogueNode *node);

    CatalogueDocument &document;
    TChild_Manager &view;
    const IdeMenus &ides;
};
