#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/ProjectLists.h"
#include "projects/Project.h"

#include <QWidget>

#include <array>
#include <optional>

class CatalogueDocument;
class CatalogueModel;
class CatalogueNode;
class EntryInfoPage;
class EntryOpener;
class IdeMenus;
class ProjectFilesPage;
class ProjectListPanel;
class TF_ChildDetails;
class ProjectTreeView;
class QAction;
class QMenu;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimer;
class QVBoxLayout;

// The catalogue view: the five project lists side by side (only the first in SlaveMode), their
// context menu and editing commands, and the information pages of the selected entry.
class TChild_Manager final : public QWidget
{
    Q_OBJECT
public:
    // Shows `document` (loaded already; it must outlive the view) and tells it of every change.
    TChild_Manager(CatalogueDocument &document, IdeMenus &ideMenus, QWidget *parent = nullptr);
    ~TChild_Manager() override;

    ProjectLists &projectLists() { return lists; }
    ProjectListPanel *panel(int index) const { return panels[size_t(index)]; }
    ProjectTreeView *tree(int index) const;
    CatalogueModel *model(int index) const;
    ProjectTreeView *TVProj() const { return tree(0); }
    // The project list that commands act on.
    ProjectTreeView *ActivTV() const { return activeTree; }
    void setActiveTree(ProjectTreeView *tree);
    CatalogueNode *selectedNode() const;

    // Where the main window's edit toolbar goes.
    QVBoxLayout *toolbarHost() const { return toolbarLayout; }
    int detailsWidth() const;
    void setDetailsWidth(int width);
    // The lists' panels get this width; lists after `visibleLists` are hidden.
    void setColumnLayout(int columnWidth, int visibleLists);
    int listsAreaWidth() const;

    void SetDoubleClickHints();
    // Runs when the view is shown the first time: row heights, first nodes, the timer.
    void firstShow();
    // Selects the remembered entry (LastSelectedTV / LastSelectedProjNodeText) and shows it.
    bool restoreLastProject();
    // Selects the first entry of the first list whose project file is `projectFile` and shows it.
    bool selectProjectFile(const QString &projectFile);

    // Commands.
    void pmi_AddMainEntryClick();
    void pmi_AddSubEntryClick();
    void pmi_AddEntryClick();
    void pmi_AddSubProgramClick();
    // Edits the selected heading or entry; removes the selected node after asking.
    void editSelectedNode();
    void removeSelectedNode();
    void pmi_ShowFolderClick();
    // Hands the selected entry of the active list to its IDE (`ideWanted`) or to the editor.
    void OpenProjectIn(bool ideWanted);
    // "Starte EXE": the selected entry's compiled program.
    void runCompiledProgram();
    EntryOpener &entryOpener() const { return *opener; }
    void renameListTitle(int index);
    // Takes back the last change of the catalogue, or does it again, and shows the node it touched.
    void undo();
    void redo();
    // Shows the selected node of the active list in the information view.
    void TVProjClick();

    // The view's commands; the context menu of the lists shows them, the main window's toolbar
    // buttons share them (text, hint, shortcut and enabled state are set here, once).
    QMenu *PopTree;
    QAction *pmi_AddMainEntry;
    QAction *pmi_AddSubEntry;
    QAction *pmi_AddEntry;
    QAction *pmi_AddSubProgram;
    QAction *Eintragbearbeiten1;
    QAction *Eintragentfernen1;
    QAction *pmi_AddEntryFromClipboard;
    QAction *popOpenInQuarnEditor;
    QAction *popOpenInSelDelphi;
    QAction *popOpenInCurrentDelphi;
    QAction *pmi_ShowFolder;
    // Prepares the context menu for the selected node of the active list.
    void PopTreePopup();
    // Whether the context menu, as last prepared, offers `command`.
    bool inMenu(QAction *command) const;

    QTabWidget *PageInfos;
    QWidget *TabGlobal;
    QWidget *TabDetails;
    QWidget *TabProjFiles;
    EntryInfoPage *infoPage;
    QTimer *timerDetails;
    // The page "Projektdateien" and the details page "Details" (ChildDetails, made by CreateDetails).
    ProjectFilesPage *projectFilesPage;
    TF_ChildDetails *ChildDetails = nullptr;
    void CreateDetails();
    // Loads the entry's .dproj into the details page and shows its date (`projectFile` as stored).
    void CheckProj(const QString &projectFile, const QString &devVersion);
    // Builds the files tree of `projectFile` (as stored) on the page "Projektdateien".
    void ShowProjectFiles(const QString &projectFile);

    // The project analysed last (by the entry dialog or a drop from another list), empty until
    // then, and its unit and form files as its project file names them.
    std::optional<TProject> CurrentProject;
    QStringList ProjFilesList;

signals:
    // The version warning of the shown entry: 0 none, 16 newer, 17 older.
    void warningChanged(int picture);
    // The shown entry is a Lazarus project (the "open in IDE" glyph follows it).
    void lazarusEntryShown(bool lazarus);
    void detailsSplitterMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLists();
    void buildMenu();
    void buildInfoPages();
    void connectPanel(ProjectListPanel *panel);
    void filterTyped(ProjectListPanel *panel, const QString &text);
    void filterStepped(ProjectListPanel *panel, int step);
    void openResult(ProjectListPanel *panel, bool shift);
    void addEntry(bool subEntry);
    void editHeading(CatalogueNode *node);
    void editEntry(CatalogueNode *node);
    void afterEdit();
    void foreignNodeDropped(ProjectTreeView *source, CatalogueNode *dragged, ProjectTreeView *target,
                            CatalogueNode *targetNode);
    void selectAndShow(ProjectTreeView *tree, CatalogueNode *node);
    // Hands one command's changes to the document (which keeps them for undo and stores them) and
    // selects the node they leave to be shown.
    bool perform(const QString &commandName, const CatalogueChanges &changes);
    void showLastChange();
    // The index (0 to 4) of the active list.
    int activeList() const;
    static NodeBranch singleNode(const QString &text, qint32 kind);
    void rememberAnalysis(const std::optional<ProjectRecognition> &found);
    // The selected entry's pages "Details" and "Projektdateien" follow the selection.
    void showEntryPages();
    // The context-menu command that opens the entry in its own IDE (image 10 Delphi, 11 Lazarus).
    void setOpenInIdeCommand(const QString &caption, int menuImage);
    // Fills the context menu with the view's commands, leaving out `left`.
    void showMenuCommands(const QList<QAction *> &left);
    ProjectListPanel *panelOf(const ProjectTreeView *tree) const;
    CatalogueModel *activeModel() const;

    EntryOpener *opener = nullptr;
    CatalogueDocument &catalogue;
    ProjectLists &lists;
    IdeMenus &ides;
    std::array<ProjectListPanel *, ProjectLists::Count> panels{};
    ProjectTreeView *activeTree = nullptr;
    QVBoxLayout *toolbarLayout;
    QScrollArea *listsBox;
    QWidget *listsRow;
    QSplitter *SplitterDetails;
    QTabWidget *slavePages = nullptr;
    QList<QAction *> menuCommands; // in menu order, nullptr for a separator
    bool shownOnce = false;
    int wantedDetailsWidth = 0;
};
