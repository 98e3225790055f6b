#pragma once

#include "ide/IdeDetails.h"
#include "ide/IdeTools.h"
#include "ide/ProjectLaunch.h"

#include <QWidget>

#include <functional>
#include <memory>

class FolderCount;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TFrame_FileBoxExt1;

// The IDE manager's tools pages. Each page is told the selected IDE's folders (setIde) and starts
// its programs through the launcher with the environment the manager gives it.
using LaunchEnvironmentSource = std::function<LaunchEnvironment()>;

// "Styles": the style files of the IDE (FMX or VCL, documents or installation folder) or of the
// user's KSDEV folder, opened in the IDE's style viewers or its bitmap style designer.
class TIDEStylesPage final : public QWidget
{
    Q_OBJECT
public:
    explicit TIDEStylesPage(LaunchEnvironmentSource environment, QWidget *parent = nullptr);

    // Step 12 to 14 of the IDE selection: the style folders, the tools, and a reload of the list
    // when the page shows.
    void setIde(const IdeFolders &folders, bool pageShown);
    // Opening the page: an empty list shows the FMX styles.
    void pageOpened();

    void bnShowFMXFilesClick();
    void bnShowVCLFilesClick();
    void bnShowKSDEVFilesClick();
    void bnSelectFMXFolderClick();
    void bnSelectKSDEVFolderClick();
    void bnSelectPFClick();
    void bnViewerClick();
    void bnDesignerClick();

    QLabel *lbKSDEV;
    QLineEdit *edKSDEV;
    QToolButton *bnSelectKSDEVFolder;
    QPushButton *bnShowKSDEVFiles;
    QComboBox *lbFMXInstall;
    QLineEdit *edFMXStyles;
    QToolButton *bnSelectFMXFolder;
    QToolButton *bnSelectPF;
    QMenu *popPF;
    QPushButton *bnShowFMXDir;
    QPushButton *bnShowFMXFiles;
    QComboBox *lbVCLInstall;
    QLineEdit *edVCLStyles;
    QPushButton *bnShowVCLDir;
    QPushButton *bnShowVCLFiles;
    QLabel *lbFiles;
    TFrame_FileBoxExt1 *flbStyles;
    QPushButton *bnViewer;
    QPushButton *bnDesigner;

    QString FMXStyleViewer, VCLStyleViewer, BitmapStyleDesigner;

signals:
    // The user chose another FMX or VCL folder kind: the manager reruns the IDE selection, then
    // the page shows that kind's files.
    void folderChoiceChanged(StyleKind kind);

private:
    void showFiles(const QString &mask, const QString &folder, const QString &label, bool designer);
    QString selectedStyleFile() const;
    void showFolder(const QString &fieldText);
    void tell(const LaunchOutcome &outcome);

    LaunchEnvironmentSource environment;
    IdeFolders folders;
};

// "PAServer": the IDE's PAServer installers, copied to a folder of the user's choice.
class TIDEServerPage final : public QWidget
{
    Q_OBJECT
public:
    explicit TIDEServerPage(QWidget *parent = nullptr);

    void setIde(const IdeFolders &folders);
    void pageOpened();
    void bnSelectPAServerDirClick();
    void bnCopyPAServerToClick();

    QLabel *lbSource;
    TFrame_FileBoxExt1 *flbServer;
    QLabel *lbDestination;
    QLineEdit *edCopyPAServer;
    QToolButton *bnSelectPAServerDir;
    QPushButton *bnCopyPAServerTo;
};

// "Delphi-Targets": a backup of the Delphi 2007 build-target files of the IDE's prefix, and its
// restore.
class TIDETargetsPage final : public QWidget
{
    Q_OBJECT
public:
    explicit TIDETargetsPage(LaunchEnvironmentSource environment, QWidget *parent = nullptr);

    void bnSelectTargetsDirClick();
    void bnSaveTargetsToDirClick();
    void bnRestoreTargetsToWinClick();

    QLabel *lbInfo;
    QLabel *lbBackup;
    QLineEdit *edSaveTargets;
    QToolButton *bnSelectTargetsDir;
    QPushButton *bnSaveTargetsToDir;
    QLabel *lbRestore;
    QPushButton *bnRestoreTargetsToWin;

private:
    bool backupFolderValid();
    LaunchEnvironmentSource environment;
};

// The general page's tools: counting the default project folder's files, the IDE's language and
// migration tools with their help.
class TIDEGeneralTools final : public QWidget
{
    Q_OBJECT
public:
    explicit TIDEGeneralTools(LaunchEnvironmentSource environment, QWidget *parent = nullptr);
    ~TIDEGeneralTools() override;

    // A new IDE: the count label goes back to "-" and a running count stops.
    void setIde(const IdeFolders &folders);
    bool counting() const;

    void bnCountFilesClick();
    void bnSetLanguageClick();
    void bnMigrationClick();

    QPushButton *bnCountFiles;
    QLabel *lbCountFiles;
    QPushButton *bnSetLanguage;
    QLabel *lbLanguageHint;
    QToolButton *bnLanguageHelp;
    QPushButton *bnMigration;
    QLabel *lbMigrationHint;
    QToolButton *bnMigrationHelp;

signals:
    void countFinished();

private:
    void countSlice();
    void stopCounting();
    void tell(const LaunchOutcome &outcome);

    LaunchEnvironmentSource environment;
    IdeFolders folders;
    std::unique_ptr<FolderCount> count;
    QTimer *countTimer;
};

// A small "?" button that opens a help topic.
QToolButton *helpButton(QWidget *parent, const char *name, const QString &topic);
