/*
 * Builds the fixed-size note dialog: a read-only, wrapping text area inside a sunken frame,
 * coloured like a note, and an OK button that accepts. The caller fills the text; showEvent
 * centres the window once, on its parent or else on the active window.
 */
#include "shared/forms/InfoMsg.h"

#include "shared/ThemeColours.h"

#include "shared/forms/WinPos.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace
{

// Space in pixels between the text and the edge of the text area.
constexpr int MemoMargin = 8;

} // namespace

Tf_Info::Tf_Info(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_Info"));
    setWindowTitle(QStringLiteral("Hinweis"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);

    mInfo = new QPlainTextEdit(bevel);
    mInfo->setObjectName(QStringLiteral("mInfo"));
    mInfo->setReadOnly(true);
    mInfo->setFrameShape(QFrame::NoFrame);
    // An always-shown vertical bar keeps the wrap width constant, and with wrapping at the widget
    // width no horizontal bar is ever needed.
    mInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mInfo->document()->setDocumentMargin(MemoMargin);
    // navy on the button face, as a note rather than an edit field
    QPalette palette = mInfo->palette();
    // The text area's background takes the button colour instead of the usual edit background.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, themeColour(ThemeColour::NoteText, palette));
    mInfo->setPalette(palette);
    mInfo->setAutoFillBackground(true);

    auto *bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(2, 2, 2, 2);
    bevelLayout->addWidget(mInfo);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(bevel, 1);
    layout->addLayout(buttons);

    // Fixed size whatever the text length; longer text scrolls.
    setFixedSize(520, 340);
}

void Tf_Info::showEvent(QShowEvent *event)
{
    // Centring happens only on the first show, so a later show keeps the window's current
    // position.
    QDialog::showEvent(event);
    if (!centred) {
        centred = true;
        CentreWindow(this, parentWidget() ? parentWidget() : QApplication::activeWindow());
    }
}
