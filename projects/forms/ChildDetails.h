#pragma once

#include "projects/ProjectCheck.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTableWidget;

// The colour of the project file's date: red saved today, blue yesterday, fuchsia the day before,
// in the shades that read on `palette`. Invalid for an older date (the theme's text colour stays).
QColor DateMarkColour(DateMark mark, const QPalette &palette);

// The page "Details": for the selected Delphi project, the build settings of its .dproj per keyword
// and platform or condition, their check against the disk, copying, opening and the settings export.
// What it shows comes from projects/ProjectDetails; CheckProj loads the .dproj.
class TF_ChildDetails final : public QWidget
{
    Q_OBJECT
public:
    explicit TF_ChildDetails(QWidget *parent = nullptr);
    ~TF_ChildDetails() override; // writes the upper panel's height to DetailsHeight

    // Opens a file in the editor; the catalogue view gives the program's editor start.
    void setEditorOpener(std::function<void(const QString &file)> open) { openInEditor = std::move(open); }

    // Loads the .dproj of the entry's project file (this machine's form) and shows it; the project
    // becomes the one the export writes for. Returns what was found (the date for lbDate).
    ProjectCheck CheckProj(const QString &projectFile, const QString &devVersion);
    // No entry is selected: nothing to export.
    void clearProject();

    QStringList slProjXML;
    QString slProjPath;
    QString LastPF;
    QString exportProjectFile; // the entry's project file; empty: the export is not offered

    QSplitter *Panel1; // the upper panel with both lists above the grid
    QListWidget *lbActionInfo;
    QListWidget *lbPlattforms;
    QTableWidget *sgVal;
    QLabel *lbKeyWord;
    QLabel *lbPlattform;
    QLabel *lbBuildtype;
    QLabel *lbValCount;
    QLabel *pnDelphiInfos;
    QPushButton *bnValidate;
    QPushButton *bnExportSettings;
    QMenu *PopupMenu1;
    QAction *mnuCopyValueToClipboard;
    QAction *KopierealleWerteinZwischenablage1;
    QAction *mnuShowInFileManager;
    QAction *mnuOpenInQuarnEditor;

    void lbActionInfoClick();
    void lbPlattformsClick(bool byUser = false);
    void sgValClick();
    void bnValidateClick();
    void bnExportSettingsClick();
    void PopupMenu1Popup();
    void mnuCopyValueToClipboardClick();
    void KopierealleWerteinZwischenablage1Click();
    void mnuShowInFileManagerClick();
    void mnuOpenInQuarnEditorClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString keyword() const;
    QString platformItem() const;
    QStringList values() const;
    QString currentValue() const;

    std::function<void(const QString &)> openInEditor;
    QString editorFile; // what the popup found for the current row
    QString folderFound;
    bool shownOnce = false;
};
