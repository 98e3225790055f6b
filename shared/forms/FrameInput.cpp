/*
 * Builds the rename dialog: a coloured head with an icon and the prompt, a labelled line edit, and
 * OK and Cancel buttons wired to accept and reject. The line edit is a subclass that undoes the
 * select-all Qt applies when the field is entered, so the cursor stays where it was. The
 * constructor fixes only the width. showEvent later fixes the height from the layout at that width
 * and centres the window, so the caller's prompt text must be set before the dialog is shown for
 * the height to fit it.
 */
#include "shared/forms/FrameInput.h"

#include "shared/ThemeColours.h"
#include "shared/forms/HeadPanel.h"
#include "shared/forms/WinPos.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Fixed dialog width in pixels; showEvent derives the height from it.
constexpr int DesignWidth = 420;

// Qt selects the whole text when a line edit is entered with the keyboard; here the text stays
// as it is, so a rename can start at the cursor.
class NoSelectLineEdit final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        // The state is read before the base handler runs, because that handler is what may select
        // the text; only a selection it newly made is undone, so a selection that already existed
        // is kept.
        const bool hadSelection = hasSelectedText();
        const int cursor = cursorPosition();
        QLineEdit::focusInEvent(event);
        if (!hadSelection && hasSelectedText()) {
            deselect();
            setCursorPosition(cursor);
        }
    }
};

} // namespace

TFrameInput::TFrameInput(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrameInput"));
    setWindowTitle(tr("Bearbeiten..."));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Icon side scaled from 24 px at 96 dpi; at 144 dpi it is 24 * 144 / 96 = 36.
    const int side = qRound(24 * logicalDpiY() / 96.0);
    Image1->setFixedSize(side, side);
    Image1->setPixmap(HeadPanelPicture(QStringLiteral("edit-rename"), side, devicePixelRatioF()));
    lbPrompt = new QLabel(this);
    lbPrompt->setObjectName(QStringLiteral("lbPrompt"));
    // The head is at least 73 px high and grows when the wrapped prompt needs more.
    QFrame *headPanel = MakeHeadPanel(this, 73, ThemeColour::NoteBannerBack, Image1, lbPrompt);

    lbInput = new QLabel(tr("&Eingabe:"), this);
    lbInput->setObjectName(QStringLiteral("lbInput"));
    edInput = new NoSelectLineEdit(this);
    edInput->setObjectName(QStringLiteral("edInput"));
    // With the buddy, the label's Alt+E mnemonic moves focus into the edit.
    lbInput->setBuddy(edInput);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    bnCancel = new QPushButton(tr("&Abbrechen"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    // Not auto-default, so Enter still triggers OK while Cancel has focus.
    bnCancel->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 8);
    body->setSpacing(6);
    body->addWidget(lbInput);
    body->addWidget(edInput);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 10);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(bnCancel);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(headPanel);
    column->addLayout(body);
    // The stretch takes any spare height, keeping the buttons at the bottom.
    column->addStretch(1);
    column->addLayout(buttons);

    setFixedWidth(DesignWidth);
}

void TFrameInput::showEvent(QShowEvent *event)
{
    // Activating first makes the size queries reflect the prompt set after construction; with the
    // wrapping prompt, the height for the fixed width is used when the layout offers one.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                 : layout()->totalSizeHint().height());
    CentreWindow(this);
    QDialog::showEvent(event);
}
