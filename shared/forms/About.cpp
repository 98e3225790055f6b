/*
 * Builds the About dialog in code: a heading with the program picture, name and build date, a
 * block with the build tools and the IDE it runs in, and a coloured bottom panel holding the OK
 * button. The constructor creates and lays out the labels, then FormCreate fills in their texts.
 * showEvent centres the dialog over its parent, or else the active window, the first time it is
 * shown. The fixed-size layout constraint gives the dialog exactly the size its contents need.
 */
#include "shared/forms/About.h"

#include "shared/BuildInfo.h"
#include "shared/ProgramPictures.h"
#include "shared/ThemeColours.h"
#include "shared/forms/WinPos.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int PictureSize = 32;
// For example, a 9-point application font gives a 12.15-point bold heading.
constexpr double TitleScale = 1.35; // the program's name as a heading of the application font

QLabel *namedLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QFrame *separatorLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Sets both background and text colour and turns on auto-fill, without which a plain widget does
// not paint its Window colour.
void setColours(QWidget *widget, const QColor &back, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

Tf_About::Tf_About(const QString &currentIDE, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_About"));
    setWindowTitle(tr("Info über..."));
    // CustomizeWindowHint with only the title, system-menu and close hints leaves out the minimise
    // and maximise buttons; the fixed-size hint keeps Windows from offering a resize frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // white with dark texts in the light look, the palette's field colours in the dark one
    setColours(this, themeColour(ThemeColour::AboutBack, palette()), themeColour(ThemeColour::AboutText, palette()));

    Image1 = namedLabel(QStringLiteral("Image1"), this);
    Image1->setFixedSize(PictureSize, PictureSize);
    Image1->setPixmap(programIcon(ProgramPicture::ProgramIcon).pixmap(PictureSize, PictureSize));

    ProductName = namedLabel(QStringLiteral("ProductName"), this);
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * TitleScale);
    title.setBold(true);
    ProductName->setFont(title);
    // The palette is copied from the label, so only the heading's text colour changes and it keeps
    // the dialog's background.
    QPalette blue = ProductName->palette();
    blue.setColor(QPalette::WindowText, themeColour(ThemeColour::AboutTitle, blue));
    ProductName->setPalette(blue);

    lbBuild = namedLabel(QStringLiteral("lbBuild"), this);
    lbCompiled = namedLabel(QStringLiteral("lbCompiled"), this);
    lbCompiled->setText(tr("Kompiliert mit: "));
    lbCompiledWith = namedLabel(QStringLiteral("lbCompiledWith"), this);
    lbCurrentDelphi = namedLabel(QStringLiteral("lbCurrentDelphi"), this);

    OKButton = new QPushButton(QStringLiteral("&Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *head = new QHBoxLayout;
    head->setSpacing(14);
    head->addWidget(Image1, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->addWidget(ProductName);
    names->addWidget(lbBuild);
    head->addLayout(names, 1);

    auto *compiled = new QHBoxLayout;
    compiled->setSpacing(4);
    compiled->addWidget(lbCompiled);
    compiled->addWidget(lbCompiledWith, 1);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 14);
    body->setSpacing(8);
    body->addLayout(head);
    body->addWidget(separatorLine(this));
    body->addLayout(compiled);
    body->addWidget(lbCurrentDelphi);
    body->addWidget(separatorLine(this));

    // The bottom panel's colours come from the application palette rather than the dialog's, so
    // the About background set above does not carry over to it.
    auto *bottomPanel = new QFrame(this);
    bottomPanel->setObjectName(QStringLiteral("pnBottom"));
    setColours(bottomPanel, themeColour(ThemeColour::BannerBack, QApplication::palette()),
               themeColour(ThemeColour::BannerText, QApplication::palette()));
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(16, 10, 16, 10);
    bottom->addStretch(1);
    bottom->addWidget(OKButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body);
    layout->addWidget(bottomPanel);
    // SetFixedSize makes the dialog unresizable and always sized to its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after every label exists, because FormCreate writes into all of them.
    FormCreate(currentIDE);
}

void Tf_About::FormCreate(const QString &currentIDE)
{
    lbCurrentDelphi->setText(tr("Ausgeführt in: ") + currentIDE);
    ProductName->setText(QStringLiteral("Quarn Manager - Welcome page plugin ") + BuildVersion());
    // The date is written day.month.year, with two-digit day and month and a four-digit year.
    lbBuild->setText(QStringLiteral("(Build: ") + BuildDate().toString(QStringLiteral("dd.MM.yyyy")) +
                     QLatin1Char(')'));
    // what this program was really built with: the compiler and the Qt it runs on
    lbCompiledWith->setText(BuildTools());
}

void Tf_About::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag limits centring to the first show, so a dialog that is moved and then shown again
    // stays where it was.
    if (!centred) {
        centred = true;
        CentreWindow(this, parentWidget() ? parentWidget() : QApplication::activeWindow());
    }
}
