#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

// Program-wide values of the input dialogs.
struct InputUnitValues {
    QString InputInitialDir; // where the file picker opens, when it exists
};

InputUnitValues &inputUnit();

// The general one-line input dialog: a prompt in a coloured head, an editable combo box, an optional
// red note, an optional "..." button that picks a file or a folder into the field, OK, Cancel and
// an optional help button. Shown through InputDialog, InputDialogInfo and InputDialogEx.
class TkvInput final : public QDialog
{
    Q_OBJECT
public:
    explicit TkvInput(QWidget *parent = nullptr);
    TkvInput(const TkvInput &) = delete;
    TkvInput &operator=(const TkvInput &) = delete;

    // The help page bnHelp opens; bnHelp is shown only when there is one.
    void setHelpTopic(const QString &topic) { helpTopic = topic; }
    // "file": bnDir picks a file; anything else: a folder.
    void setPickerMode(const QString &mode) { pickerMode = mode; }
    // Without the button the dialog is narrower by the button's width + 10, the field keeps its width.
    void setDirButtonShown(bool shown);

    // The folder the file picker opens in: InputInitialDir when it names an existing folder, else
    // empty (the picker's own default).
    QString fileDialogFolder() const;

    QLabel *Image1 = nullptr;
    QLabel *lbPrompt = nullptr;
    QLabel *lbInput = nullptr;
    QComboBox *edInput = nullptr;
    QPushButton *bnDir = nullptr;
    QLabel *lbMoreInfo = nullptr;
    QPushButton *bnOK = nullptr;
    QPushButton *bnESC = nullptr;
    QPushButton *bnHelp = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Einfgen1 = nullptr;
    QAction *AlleListeneintrgelschen1 = nullptr;
    QAction *AktuellenListeneintraglschen1 = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void bnDirClick();
    void bnHelpClick();
    void lbInputClick();
    void Einfgen1Click();
    void AlleListeneintrgelschen1Click();
    void AktuellenListeneintraglschen1Click();

    QString helpTopic;
    QString pickerMode;
    bool dirButtonShown = true;
};

// Each routine shows a TkvInput with `text` in its field and copies the field back into `text`
// when the user confirms with OK (true); Cancel, Escape or the help button leave `text` as it was
// (false). The caller gives caption, prompt and note in the user's language.
bool InputDialog(const QString &caption, const QString &prompt, QString &text, bool withDirButton);
bool InputDialogInfo(const QString &caption, const QString &prompt, const QString &moreInfo, bool withDirButton,
                     QString &text);
bool InputDialogEx(const QString &caption, const QString &prompt, const QString &moreInfo, const QString &mode,
                   const QString &helpTopic, bool withDirButton, QString &text);
