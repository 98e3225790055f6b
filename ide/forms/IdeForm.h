#pragma once

#include "ide/IdeDetails.h"
#include "ide/LibraryPaths.h"
#include "ide/ProjectLaunch.h"
#include "ide/forms/IdeProjectsPage.h"

#include <QWidget>

#include <functional>

class IdeMenus;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The IDE manager ("IDE-Manager"): the installed Delphi IDEs with their folders, compiler version,
// library paths per platform and project lists. The main window shows it in its IDE card and its
// toolbar panel pnManager in the toolbar card. In SlaveMode only the projects are shown.
class TIDEForm final : public QWidget
{
    Q_OBJECT
public:
    TIDEForm(IdeMenus &ideMenus, QWidget *parent = nullptr);

    // What is read and how programs start: the program's own unless a test gives others.
    void setSources(std::function<IdeManagerSources()> make);
    void setLaunchEnvironment(std::function<LaunchEnvironment()> make) { environment = std::move(make); }
    // Hands a path to the add-in that started the program (SlaveMode); false when it did not answer.
    void setCallerLink(std::function<bool(const QString &path)> send) { sendToCaller = std::move(send); }
    // What the catalogue knows of a listed project (its framework and picture).
    void setCatalogueLookup(std::function<IdeProjectLook(const QString &path)> lookup)
    {
        tabProjects->setCatalogueLookup(std::move(lookup));
    }

    // Rebuilds the path overview for the platform in cbPlatform.
    void UpdatePathes();
    // lbDelphiClick: fills every field that depends on the selected IDE.
    void lbDelphiClick();
    // A path of a project list, in IDE `sender`'s caption names (see the Projects page) or, without
    // sender, in the editor.
    void OpenProjectIn(const QString &path, QAction *sender);
    // The selected Delphi IDE's name; empty when none.
    QString selectedIde() const;
    const LibraryOverview &overview() const { return paths; }

    QWidget *pnManager;
    QToolButton *bnStartIDE;
    QToolButton *bnHelp;         // the manager's help page
    QPushButton *bnCompilerHelp; // beside the compiler box
    QWidget *pnLeft;
    QLabel *lbDelphiHeader;
    QListWidget *lbDelphi;
    QLabel *lbLazarusHeader;
    QListWidget *lbLazarus;
    QLabel *lbVersionHeader;
    QWidget *pnIde;
    QLabel *imgIde;
    QLabel *lbIDEName;
    QTabWidget *pgDelphi;
    QWidget *tabGeneral;
    QWidget *tabPaths;
    TIDEProjectsPage *tabProjects;
    // General page.
    QLineEdit *edIDEExe;
    QLineEdit *edCommon;
    QLineEdit *edProj;
    QPushButton *bnShowExeDir;
    QPushButton *bnShowCommonDir;
    QPushButton *bnShowProjDir;
    QComboBox *cbComp;
    // Paths page.
    QComboBox *cbPlatform;
    QLabel *pnRegKey;
    QToolButton *bnCopyRegKey;
    QTableWidget *sgPathKind;
    QListWidget *lbPathContent;
    QLineEdit *edPathFilter;
    QToolButton *bnPaste;

signals:
    // A line of the projects page was clicked: the main window hides its warning button.
    void projectLineSelected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildGeneralPage();
    QWidget *buildPathsPage();
    void fillIdeLists();
    void lbLazarusClick();
    void pageChanged();
    void showPathsOfSelectedIde();
    void fillPathKinds(const QList<PathKindValue> &kinds);
    void sgPathKindClick();
    void cbPlatformClick();
    void copySelectedPaths();
    void copyRegistryPath();
    void showFolder(const QString &folder);
    void startIde();
    QString currentPathKind() const;
    void selectPathKind(const QString &kind);
    bool handToCaller(const QString &path);
    void tell(const QString &message);

    IdeMenus &ides;
    std::function<IdeManagerSources()> sources;
    std::function<LaunchEnvironment()> environment;
    std::function<bool(const QString &)> sendToCaller;
    IdeFolders folders;
    LibraryOverview paths;
    bool overviewBuilt = false;
    bool firstShown = false;
    QAction *pathFilterButton;
};
