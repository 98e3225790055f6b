#pragma once

#include "catalogue/ProjectEntry.h"
#include "projects/Project.h"

#include <QDialog>
#include <QImage>

#include <optional>

class IdeMenus;
class IdeVersionDelegate;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The entry dialog: one catalogue entry's project file, name, short information, framework, IDE
// and icon, most of which "Automatische Erkennung" fills from the project file itself.
class TF_ProjDlg final : public QDialog
{
    Q_OBJECT
public:
    // `ideLists` gives the IDE names to offer and their pictures; it must outlive the dialog.
    explicit TF_ProjDlg(const IdeMenus &ideLists, QWidget *parent = nullptr);
    ~TF_ProjDlg() override;

    bool CancelAll = false; // set by "Alles abbrechen"
    QString DVersion;       // the IDE the automatic recognition found
    QString FrameWork;      // the framework it found

    // The entry the dialog describes now.
    ProjectEntryValues values() const;
    // Fills the dialog from an existing entry (for editing).
    void setValues(const ProjectEntryValues &values);
    // The picture shown in Image1; null when none.
    QImage picture() const { return shownPicture; }
    // What the last "Automatische Erkennung" found; empty until it read a project.
    const std::optional<ProjectRecognition> &recognition() const { return lastRecognition; }

    QLineEdit *edProjFile;
    QLineEdit *edProjName;
    QPlainTextEdit *mInfo;
    QComboBox *cbFramework;
    QComboBox *cbDevVersion;
    QLabel *Image1;
    QPushButton *bnOpenPr;
    QPushButton *bnSelectIcon;
    QPushButton *bnAuto;
    QPushButton *bnOK;
    QPushButton *bnCancel;
    QPushButton *bnHelp;
    QPushButton *bnCancelAll;

    void bnAutoClick();
    void bnOpenPrClick();
    void bnSelectIconClick();
    void cbFrameworkCloseUp();
    void bnCancelAllClick();
    void bnHelpClick();

private:
    // "Datei nicht gefunden" beside a project file that is not there; OK only with a file or a name.
    void showFileState();
    void showPicture(const QImage &picture);
    // Shows what the automatic recognition found: the icon, the framework and the IDE.
    void showRecognised(const ProjectIcon &icon);
    void useDelegateFor(const QString &framework);

    const IdeMenus &ideLists;
    IdeVersionDelegate *delphiDelegate;
    IdeVersionDelegate *lazarusDelegate;
    QImage shownPicture;
    std::optional<ProjectRecognition> lastRecognition;
    QLabel *lbProjFile;
    QLabel *lbFileMissing;
    QLabel *lbProjName;
    QLabel *lbInfo;
    QLabel *lbFramework;
    QLabel *lbDevVersion;
    QLabel *lbIcon;
};
