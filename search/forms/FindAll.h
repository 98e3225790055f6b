#pragma once

#include "ide/ProjectLaunch.h"
#include "search/ProjectSearch.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class CatalogueNode;
class ProjectLists;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the search dialog is shown over: the catalogue's project lists, the first list's caption,
// and the list that was active with its selected node.
struct FindAllSource {
    ProjectLists *lists = nullptr;
    QString firstListCaption;
    bool activeIsProjectList = false;               // an active list whose name holds "Proj"
    const CatalogueNode *activeSelection = nullptr; // its selected node
};

// "Suchen in allen Projektdateien...": finds a text in the files of the catalogued projects and
// lists every matching line in a result tree, from which a hit opens in the editor at its line. The
// search runs in the window on the user-interface thread; the window stays usable and can cancel.
class TF_FindAll final : public QDialog
{
    Q_OBJECT
public:
    explicit TF_FindAll(const FindAllSource &source, QWidget *parent = nullptr);
    ~TF_FindAll() override;
    TF_FindAll(const TF_FindAll &) = delete;
    TF_FindAll &operator=(const TF_FindAll &) = delete;

    // How the editor and the program chooser are started: the program's own environment unless a
    // test gives another.
    void setLaunchEnvironment(std::function<LaunchEnvironment()> make) { environment = std::move(make); }

    void SelectProjects();
    bool isSearching() const { return searching; }

    QTabWidget *pages;
    QWidget *tsSearchIn;
    QWidget *tsResult;
    QComboBox *cbFind;
    QToolButton *bnLastFindClear;
    QCheckBox *cbCheckUpperSize;
    QCheckBox *cbWholeWords;
    QComboBox *cbFindType;
    QCheckBox *cbSearchInProjectFiles;
    QCheckBox *cbSearchInAdditionalFiles;
    QPlainTextEdit *mMoreFiles;
    QCheckBox *cbExCludeNet;
    QListWidget *lbPrintRange;
    QListWidget *cbProjCols;
    QComboBox *cbProTypes;
    QLineEdit *edProjFilter;
    QListWidget *cbProj;
    QLabel *lbPCount;
    QTreeWidget *TVFind;
    QProgressBar *pb;
    QLabel *lbFound;
    QComboBox *cbSel;
    QPushButton *bnStartSearch;
    QPushButton *bnCancelImport;
    QPushButton *bnOpen;
    QPushButton *bnClose;
    QPushButton *bnHelp;
    QMenu *resultMenu;
    bool CancelSearch = false;

    void bnStartSearchClick();
    void bnCancelImportClick() { CancelSearch = true; }
    void TVFindDblClick();
    // "Öffnen mit...": the desktop's program chooser for the selected node's file.
    void openWithClick();
    void lbPrintRangeClick();

    // While a search runs, closing the window cancels it and closes afterwards.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeCriteriaPage();
    QWidget *makeResultPage();
    void makeMenus();
    void connectControls();
    void edProjFilterChange();
    void setAllChecked(QListWidget *list, bool checked);
    void setRunning(bool running);
    // Lets pending events be processed at most every few milliseconds; true when cancelled.
    bool poll();
    void afterOpen();
    QString selectedNodePath(QTreeWidgetItem **hitItem) const;

    FindAllSource source;
    std::function<LaunchEnvironment()> environment;
    QAction *filterButton;
    QElapsedTimer sinceEvents;
    bool searching = false;
    bool closeAfterRun = false;
};
