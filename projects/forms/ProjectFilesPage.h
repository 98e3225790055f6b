#pragma once

#include "projects/ProjectFilesTree.h"

#include <QWidget>

#include <functional>

class FileTreeModel;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTreeView;

// The page "Projektdateien": the tree of a project's files (built by projects/ProjectFilesTree), its
// filter with the result list, the selected file's path, size and date below, and a popup menu that
// copies the path, shows the folder or opens the file in the editor.
class ProjectFilesPage final : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectFilesPage(QWidget *parent = nullptr);
    ~ProjectFilesPage() override;

    // Opens a file in the editor; the catalogue view gives the program's editor start.
    void setEditorOpener(std::function<void(const QString &file)> open) { openInEditor = std::move(open); }

    // Builds and shows the tree for `fn` (a .dpr, .dproj or .lpr in this machine's form); `current` is
    // the project analysed before. Remembers `fn` in LastTreeFile.
    void ShowProjectFiles(const QString &fn, const std::optional<TProject> &current);
    const ProjectFilesTree &files() const { return shown; }
    // The project file the tree was built for last.
    QString LastTreeFile;

    // The node selected in the tree; -1 when none.
    int selectedNode() const;
    void selectNode(int node);

    QLineEdit *edFilterProjFiles;
    QTreeView *TVUnits;
    QListWidget *lbUFind;
    QLabel *pnFileInfo;
    QLabel *pnFileInfo2;
    QMenu *popUnits;
    QAction *CopyFileNameToClipboard;
    QAction *ShowFolderInExplorer;
    QAction *OpenInQuarnEditor;

    void TVUnitsClick();
    void TVUnitsDblClick();
    void edFilterProjFilesChange();
    void edFilterProjFilesRightButtonClick();
    void lbUFindClick();
    void CopyFileNameToClipboardClick();
    void ShowFolderInExplorerClick();
    void OpenInQuarnEditorClick();

private:
    QString selectedPath() const;
    void setFileInfoRed(bool red);

    ProjectFilesTree shown;
    FileTreeModel *model;
    QAction *filterButton;
    std::function<void(const QString &)> openInEditor;
};
