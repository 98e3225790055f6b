#pragma once

#include "catalogue/ProjectLists.h"

#include <QMainWindow>

class CatalogueNode;
class IdeMenus;
class QTreeWidget;
class QTreeWidgetItem;

// The main window. Its object name is the window class that other programs look for.
// For now it shows the first project list and lets the user add entries to it through the entry
// dialog; every change is saved at once. The IDE menus are built at creation for the commands that
// open projects.
class TMainForm final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    IdeMenus &ideMenus() const { return *ides; }
    QTreeWidget *projectTree() const { return TVProj; }

    // Asks for a new entry below the selected heading (or the selected entry's heading) and adds it.
    void pmi_AddEntryClick();

private:
    void showFirstProjectList();
    void showStatus();
    CatalogueNode *selectedNode() const;
    void selectNode(const CatalogueNode *node);

    ProjectLists projectLists;
    QString loadedFrom;
    IdeMenus *ides = nullptr;
    QTreeWidget *TVProj = nullptr;
};
