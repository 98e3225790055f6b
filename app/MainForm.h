#pragma once

#include "catalogue/CatalogueDocument.h"

#include <QMainWindow>

class CatalogueImports;
class IdeMenus;
class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class TChild_Manager;
class TIDEForm;

// The program's only top-level window: menus, toolbars, the catalogue view and the IDE manager in a
// card panel. Its object name is the window class other programs look for.
class TMainForm final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    IdeMenus &ideMenus() const { return *ides; }
    TChild_Manager *childManager() const { return Child_Manager; }

    // Saves the first project list to the catalogue file (a failure is shown to the user).
    bool SaveTreeData();
    // The resize rule: centres the toolbars and gives the project lists their widths.
    void layoutLists();
    void showCatalogueView();
    void showIdeManager(bool moveIndicator);
    void showDirectories();
    void showAbout();
    // "Optionen": the options dialog, then what it changed at once (double-click hints, columns).
    void showOptions();
    // "Katalog prüfen…": the entries whose project file is missing, and where it may be now.
    void showCatalogueCheck();
    // Find1 and the toolbar's "Suchen": the search in all projects.
    void bnSearchInProjectsClick();
    void LockClientWindowUpdate();
    void UnlockClientWindowUpdate();
    // Project files opened from the desktop or handed over by another instance: each goes through
    // the entry dialog below the selected heading, as dropped files do. Taken from the event loop
    // once no dialog is open, so files that arrive meanwhile wait their turn.
    void openFiles(const QStringList &files);

    // Main menu.
    QMenu *Datei1;
    QAction *openProjectAndSelectIDE1;
    QAction *openCurrentDelphiProject;
    QAction *Beenden1;
    QMenu *Ansicht1;
    QAction *Projekte1;
    QAction *IDEManager1;
    QMenu *Aktionen1;
    QAction *Find1;
    QAction *StarteProgramm1;
    QAction *Rueckgaengig1;
    QAction *Wiederholen1;
    QMenu *Extras1;
    QAction *Optionen1;
    QAction *KatalogPruefen1; // "Katalog prüfen…"
    QMenu *HelpMenu;
    QAction *HelpContentsItem; // "Hilfethemen" (F1): the help pages' overview
    QAction *HelpAboutItem;
    QAction *InfoUeberVerzeichnispfade1;
    // Settings menu of the short bar.
    QMenu *PopWP;
    QAction *Optionen2;
    QAction *Projektevonwuppdiimportieren1;
    QAction *About1;
    QAction *InformationberVerzeichnisse1;

    QWidget *pnShort;
    QToolButton *bnOwnFav;
    QToolButton *bnHistory;
    QFrame *sIndicator;
    QToolButton *bnMenu;
    QToolButton *bnWarning;
    QStackedWidget *CardToolbar;
    QWidget *CardToolbarProj;
    QWidget *CardToolbarIDE;
    QToolButton *bnOpenInIDE;
    QToolButton *bnOpenInEditor;
    QToolButton *bnSearchInProjects;
    QWidget *pnEdit;
    QToolButton *bnEditMain;
    QToolButton *bnEditSub;
    QToolButton *bnAddEntry;
    QToolButton *bnFromClipboard;
    QToolButton *bnAddSubEntry;
    QToolButton *bnEditEntry;
    QToolButton *bnDeleteEntry;
    QWidget *pnSection;
    QToolButton *bnShowProjects;
    QToolButton *Button1;
    QStackedWidget *CardPanel1;
    QWidget *cardmanager;
    QWidget *CardIDE;
    TIDEForm *IDEForm = nullptr; // made when the IDE card is first shown

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildCards();
    // The toolbar buttons that show a command of the catalogue view or a menu command.
    void bindCommandButtons();
    void connectCommands();
    void connectImports();
    void createCatalogueView();
    void moveIndicatorUnder(QToolButton *button);
    void showWarning(int picture);
    void showVersionWarning();
    // "Öffne In Delphi geladenes Projekt in Editor": the window finder, then the editor.
    void openProjectLoadedInDelphi();
    void createIdeManager();
    void catalogueNotSaved(const QString &file, const QString &reason);
    void openPendingFiles();

    IdeMenus *ides = nullptr;
    CatalogueDocument *catalogue = nullptr;
    TChild_Manager *Child_Manager = nullptr;
    CatalogueImports *imports = nullptr;
    int fLockClientWindowUpdateCount = 0;
    bool firstShown = false;
    int warningPicture = 0;
    QTimer *TimerOpenSpecial = nullptr;
    bool closing = false;
    QStringList pendingFiles;
    QTimer *pendingFilesTimer = nullptr;
    bool openingFiles = false;
    QList<CatalogueDocument::LoadProblem> loadProblems; // told once the window is on screen
};
