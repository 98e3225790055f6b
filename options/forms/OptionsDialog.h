#pragma once

#include "options/DataFolder.h"
#include "options/OptionsSettings.h"

#include <QDialog>

class CatalogueDocument;
class IdeMenus;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The options dialog: a page list on the left, the pages on the right. OK writes every option in
// one go; the data-folder buttons act at once. Created for one showing.
class Tfrm_Options final : public QDialog
{
    Q_OBJECT
public:
    Tfrm_Options(IdeMenus &ides, CatalogueDocument &catalogue, QWidget *parent = nullptr);
    ~Tfrm_Options() override;
    Tfrm_Options(const Tfrm_Options &) = delete;
    Tfrm_Options &operator=(const Tfrm_Options &) = delete;

    // The user moved the data folder with button 2: the program is to end now (the catalogue of
    // this run is already stored in the old folder).
    bool programEndRequested() const { return endRequested; }

    // The German names of the pages, in the page list's order when all are offered.
    static QStringList pageNames();
    // The German name of the page shown.
    QString currentPageName() const;

    void bnOKClick();
    void bnEditClick();
    void bnAddLazClick();
    void bnEditLazClick();
    void bnDelLazClick();
    void bnSelectDirClick();
    // Button 1 (`withData`) and button 2 of the data folder page.
    void moveDataFolder(bool withData);

    QListWidget *lbTree;
    QStackedWidget *nb1;
    QListWidget *lbDVers;
    QPushButton *bnEdit;
    QListWidget *lbLVers;
    QPushButton *bnAddLaz;
    QPushButton *bnEditLaz;
    QPushButton *bnDelLaz;
    QRadioButton *rbDataStandard;
    QRadioButton *rbDataDocuments;
    QRadioButton *rbDataFree;
    QLineEdit *edDataStandard;
    QLineEdit *edDataDocuments;
    QLineEdit *edDataFree;
    QPushButton *bnSelectDir;
    QPushButton *bnDataWithCopy;
    QPushButton *bnDataOnly;
    QCheckBox *cbDarkDesign;
    QComboBox *cbSchriftgrad;
    QLineEdit *edFileMan;
    QPushButton *bnFileMan;
    QLineEdit *edPDFProg;
    QPushButton *bnPDFProg;
    QLineEdit *edEditorCommand;
    QComboBox *cbColumns;
    QCheckBox *cbStopAfterExec;
    QComboBox *cbDoubleClick;
    QComboBox *cbLanguage;
    QCheckBox *cbEnglishIde;
    QPushButton *bnOK;
    QPushButton *bnCancel;
    QPushButton *bnHelp;

protected:
    void done(int result) override;

private:
    QWidget *addPage(const QString &name);
    void buildDelphiPage();
    void buildLazarusPage();
    void buildDataFolderPage();
    void buildDesignPage();
    void buildUtilitiesPage();
    void buildColumnsPage();
    void buildBehaviourPage();
    void buildLanguagePage();
    void fillPageList();
    void fill();
    void showPage(const QString &name);
    void chooseProgram(QLineEdit *field);
    QString chosenDataFolder() const;
    static QStringList lines(const QListWidget *list);

    IdeMenus &ides;
    CatalogueDocument &catalogue;
    DataFolderChoices dataChoices;
    bool endRequested = false;
};

// The page list's text of a page: its German name, or the English one in English.
QString OptionsPageCaption(const QString &germanName);
