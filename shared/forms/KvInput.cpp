/*
 * Builds and runs the general one-line input dialog. The InputDialog functions create a TkvInput
 * on the stack, set title, prompt, note, picker mode, help topic and the "..." button, run it
 * modally and copy the field back only on accept. The constructor lays out the widgets and fixes
 * the width; showEvent calls FormShow, which hides the empty parts, fixes the height for the
 * wrapped texts at that width, centres the dialog and selects the field's text. Both the field's
 * context menu and a left click on its label open the same menu for pasting and removing list
 * entries, and inputUnit holds the file picker's start folder shared by every dialog.
 */
#include "shared/forms/KvInput.h"

#include "platform/Platform.h"
#include "shared/FileTools.h"
#include "shared/ThemeColours.h"
#include "shared/forms/ControlTools.h"
#include "shared/forms/HeadPanel.h"
#include "shared/forms/WinPos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int DesignWidth = 470;
// Width of the "..." button; setDirButtonShown adds or removes it together with the gap.
constexpr int DirButtonWidth = 32;
constexpr int DirButtonGap = 10; // also the gap between field and button, so the field keeps its width

// The program's main window, which the dialog is centred on.
QWidget *mainWindow()
{
    // Returns the first visible QMainWindow among the top-level widgets, or nullptr when none is
    // shown, in which case FormShow falls back to the parent.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

QFrame *separatorLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

InputUnitValues &inputUnit()
{
    // Constructed on the first call and shared by every caller afterwards.
    static InputUnitValues values;
    return values;
}

TkvInput::TkvInput(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kvInput"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    lbPrompt = new QLabel(this);
    lbPrompt->setObjectName(QStringLiteral("lbPrompt"));
    // Head at least 70 px high, in the banner colour.
    QFrame *headPanel = MakeHeadPanel(this, 70, ThemeColour::BannerBack, Image1, lbPrompt);

    lbInput = new QLabel(QStringLiteral("Text:"), this);
    lbInput->setObjectName(QStringLiteral("lbInput"));
    // The hand cursor marks the label as clickable; its mouse releases reach eventFilter, which
    // opens PopupMenu1.
    lbInput->setCursor(Qt::PointingHandCursor);
    lbInput->installEventFilter(this);

    edInput = new QComboBox(this);
    edInput->setObjectName(QStringLiteral("edInput"));
    edInput->setEditable(true);
    edInput->setInsertPolicy(QComboBox::NoInsert); // Enter confirms the dialog, it adds nothing to the list
    // Expanding, so the field takes whatever row width the "..." button leaves.
    edInput->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lbInput->setBuddy(edInput);

    bnDir = new QPushButton(QStringLiteral("..."), this);
    bnDir->setObjectName(QStringLiteral("bnDir"));
    bnDir->setFixedWidth(DirButtonWidth);
    // Not auto-default, so Enter still confirms with OK while the "..." button has focus.
    bnDir->setAutoDefault(false);

    lbMoreInfo = new QLabel(this);
    lbMoreInfo->setObjectName(QStringLiteral("lbMoreInfo"));
    lbMoreInfo->setWordWrap(true);
    QPalette notePalette = lbMoreInfo->palette();
    // The note's text takes the theme's alert colour; FormShow hides the note when it is empty.
    notePalette.setColor(QPalette::WindowText, themeColour(ThemeColour::AlertText, notePalette));
    lbMoreInfo->setPalette(notePalette);

    bnOK = new QPushButton(QStringLiteral("&OK"), this);
    bnOK->setObjectName(QStringLiteral("bnOK"));
    bnOK->setDefault(true);
    bnESC = new QPushButton(tr("&Abbrechen"), this);
    bnESC->setObjectName(QStringLiteral("bnESC"));
    bnESC->setAutoDefault(false);
    bnHelp = new QPushButton(tr("?  &Hilfe"), this);
    bnHelp->setObjectName(QStringLiteral("bnHelp"));
    bnHelp->setAutoDefault(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Einfgen1 = PopupMenu1->addAction(QStringLiteral("Einfügen"));
    Einfgen1->setObjectName(QStringLiteral("Einfgen1"));
    PopupMenu1->addSeparator();
    AlleListeneintrgelschen1 = PopupMenu1->addAction(QStringLiteral("Alle Listeneinträge löschen"));
    AlleListeneintrgelschen1->setObjectName(QStringLiteral("AlleListeneintrgelschen1"));
    AktuellenListeneintraglschen1 = PopupMenu1->addAction(QStringLiteral("Aktuellen Listeneintrag löschen"));
    AktuellenListeneintraglschen1->setObjectName(QStringLiteral("AktuellenListeneintraglschen1"));
    // Replaces the line edit's standard context menu with PopupMenu1, opened at the clicked point
    // mapped to screen coordinates.
    edInput->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edInput->lineEdit(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(edInput->lineEdit()->mapToGlobal(at)); });

    auto *fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(DirButtonGap);
    fieldRow->addWidget(edInput);
    fieldRow->addWidget(bnDir);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 8);
    body->setSpacing(6);
    body->addWidget(lbInput);
    body->addLayout(fieldRow);
    body->addWidget(lbMoreInfo);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 10);
    buttons->addWidget(bnHelp);
    buttons->addStretch(1);
    buttons->addWidget(bnOK);
    buttons->addWidget(bnESC);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(headPanel);
    column->addLayout(body);
    column->addStretch(1);
    column->addWidget(separatorLine(this));
    column->addLayout(buttons);

    connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnESC, &QPushButton::clicked, this, &QDialog::reject);
    connect(bnHelp, &QPushButton::clicked, this, &TkvInput::bnHelpClick);
    connect(bnDir, &QPushButton::clicked, this, &TkvInput::bnDirClick);
    connect(Einfgen1, &QAction::triggered, this, &TkvInput::Einfgen1Click);
    connect(AlleListeneintrgelschen1, &QAction::triggered, this, &TkvInput::AlleListeneintrgelschen1Click);
    connect(AktuellenListeneintraglschen1, &QAction::triggered, this, &TkvInput::AktuellenListeneintraglschen1Click);

    setFixedWidth(DesignWidth);
    // FormCreate needs Image1 created; it sizes and fills the head icon.
    FormCreate();
}

void TkvInput::setDirButtonShown(bool shown)
{
    // Returning early keeps repeated calls from changing the width more than once.
    if (shown == dirButtonShown)
        return;
    dirButtonShown = shown;
    bnDir->setVisible(shown);
    // With the 32 px button and the 10 px gap the change is 42: hiding turns 470 into 428, showing
    // again restores 470, so the field keeps its width either way.
    const int change = bnDir->width() + DirButtonGap;
    setFixedWidth(shown ? width() + change : width() - change);
}

QString TkvInput::fileDialogFolder() const
{
    const QString folder = inputUnit().InputInitialDir;
    // An unset value, or one that no longer names an existing folder, gives an empty string.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

bool TkvInput::event(QEvent *event)
{
    // Runs on every activation, not just the first one.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

bool TkvInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbInput && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lbInputClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TkvInput::showEvent(QShowEvent *event)
{
    // FormShow runs before the base show, so height and position are set before the window
    // appears.
    FormShow();
    QDialog::showEvent(event);
}

void TkvInput::FormCreate()
{
    const int side = qRound(24 * logicalDpiY() / 96.0);
    Image1->setFixedSize(side, side);
    Image1->setPixmap(HeadPanelPicture(QStringLiteral("dialog-question"), side, devicePixelRatioF()));
}

void TkvInput::FormShow()
{
    // Visibility is decided at show time, from values set after construction; hidden widgets take
    // no layout space, so the height computed next leaves them out.
    bnHelp->setVisible(!helpTopic.isEmpty());
    lbMoreInfo->setVisible(!lbMoreInfo->text().isEmpty());
    // The width is fixed; the height follows the wrapped prompt and note.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                 : layout()->totalSizeHint().height());
    QWidget *over = mainWindow();
    // The main window is preferred as the centre; the parent is used only when no main window is
    // visible.
    CentreWindow(this, over ? over : parentWidget());
    edInput->setFocus();
    // All text is selected, so typing replaces the preset value.
    edInput->lineEdit()->selectAll();
}

void TkvInput::FormActivate()
{
    // A window whose top edge is at or above y 50 moves down 100 px; y 20 becomes 120.
    if (pos().y() <= 50)
        move(pos() + QPoint(0, 100));
}

void TkvInput::bnDirClick()
{
    Dialogs &dialogs = Platform::current().dialogs();
    // Only the exact, case-sensitive mode "file" opens the file picker; any other mode, including
    // an empty one, opens the folder picker.
    const QString chosen = pickerMode == QLatin1String("file")
                               ? dialogs.chooseFile(QString(), fileDialogFolder(), QString())
                               : dialogs.chooseFolder(QStringLiteral("Homepage-Ordner"), QString());
    // An empty result, such as from a cancelled picker, leaves the field unchanged.
    if (!chosen.isEmpty())
        edInput->setEditText(chosen);
}

void TkvInput::bnHelpClick()
{
    OpenHelpTopic(helpTopic);
    // Closing with reject makes InputDialogEx return false and leaves the caller's text unchanged.
    reject();
}

void TkvInput::lbInputClick()
{
    // Opens the same menu the field's context menu shows, placed relative to the label.
    PopupMenuAtControl(lbInput, PopupMenu1, false);
}

void TkvInput::Einfgen1Click()
{
    const QString text = Platform::current().clipboard().text();
    // An empty clipboard leaves the field as it is instead of clearing it.
    if (!text.isEmpty())
        edInput->setEditText(text);
}

void TkvInput::AlleListeneintrgelschen1Click()
{
    // Only the list goes; what the user typed stays in the field.
    const QString typed = edInput->currentText();
    // clear() on an editable combo box also empties the edit text, hence saving and restoring it.
    edInput->clear();
    edInput->setEditText(typed);
}

void TkvInput::AktuellenListeneintraglschen1Click()
{
    // An entry is chosen only while the field shows it; typed text chooses none.
    const int index = edInput->currentIndex();
    // With the items "a" and "b" and "b" shown at index 1, "b" is removed; after typing "bx" the
    // texts differ and nothing is removed.
    if (index >= 0 && edInput->itemText(index) == edInput->currentText())
        edInput->removeItem(index);
}

bool InputDialogEx(const QString &caption, const QString &prompt, const QString &moreInfo, const QString &mode,
                   const QString &helpTopic, bool withDirButton, QString &text)
{
    // Parented to the active window; the dialog lives on the stack and is destroyed when the call
    // returns.
    TkvInput dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.lbPrompt->setText(prompt);
    dialog.lbMoreInfo->setText(moreInfo);
    // All settings come before exec because FormShow reads them when the dialog is shown.
    dialog.setPickerMode(mode);
    dialog.setHelpTopic(helpTopic);
    dialog.setDirButtonShown(withDirButton);
    dialog.edInput->setEditText(text);
    // Any result but accept, whether Cancel, Escape or the help button's reject, returns false and
    // leaves `text` untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // currentText returns the edit text, whether typed or chosen from the list.
    text = dialog.edInput->currentText();
    return true;
}

bool InputDialogInfo(const QString &caption, const QString &prompt, const QString &moreInfo, bool withDirButton,
                     QString &text)
{
    // An empty mode selects the folder picker, and an empty help topic hides the help button.
    return InputDialogEx(caption, prompt, moreInfo, QString(), QString(), withDirButton, text);
}

bool InputDialog(const QString &caption, const QString &prompt, QString &text, bool withDirButton)
{
    // Like InputDialogInfo, with an empty note, so the note label stays hidden.
    return InputDialogEx(caption, prompt, QString(), QString(), QString(), withDirButton, text);
}
