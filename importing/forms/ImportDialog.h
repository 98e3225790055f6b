#pragma once

#include <QDialog>

class CatalogueDocument;
class CatalogueNode;
class IdeMenus;
class ImportList;
class ProjectTreeView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;

// The import dialog: a check list of project and group files, a framework filter, "without dialog",
// and the import (AddProjects) into the receiving node, which runs inside the window with a
// progress bar, one file after the other, while the window stays usable and can cancel the run.
// The whole run is stored, and taken back, as one change of the catalogue.
class TF_ImportProj final : public QDialog
{
    Q_OBJECT
public:
    // `document` holds the list of TV; `ides` gives the entry dialog its IDE names.
    TF_ImportProj(CatalogueDocument &document, const IdeMenus &ides, QWidget *parent = nullptr);
    ~TF_ImportProj() override;
    TF_ImportProj(const TF_ImportProj &) = delete;
    TF_ImportProj &operator=(const TF_ImportProj &) = delete;

    CatalogueNode *TN = nullptr;   // the node that receives the entries
    ProjectTreeView *TV = nullptr; // its list
    bool DoCancel = false;

    // The check list's items (all checked).
    void setFiles(const QStringList &files);
    ImportList &items() const { return *list; }
    bool isImporting() const { return importing; }

    QListView *lbProj;
    QLabel *lbProjects;
    QComboBox *cbProTypes;
    QCheckBox *ckNoDlg;
    QProgressBar *pb;
    QPushButton *bnImport;
    QPushButton *bnSelAll;
    QPushButton *bnUselAll;
    QPushButton *bnCancelImport;
    QPushButton *bnClose;
    QPushButton *bnHelp;

    void bnImportClick();
    void bnSelAllClick();
    void bnUselAllClick();
    void bnCancelImportClick();
    void bnHelpClick();

    // While a run goes on, closing the window cancels the run and closes it afterwards.
    void reject() override;

signals:
    // Entries were stored below TN; `last` is the node made last, to be shown.
    void entriesAdded(ProjectTreeView *tree, CatalogueNode *last);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // AddProjects: the run over the check list with the chosen filter, stored as one change.
    void AddProjects();
    void setRunning(bool running);
    int listOf(const ProjectTreeView *tree) const;

    CatalogueDocument &document;
    const IdeMenus &ides;
    ImportList *list;
    bool importing = false;
    bool closeAfterRun = false;
};
