#include "shared/forms/About.h"

#include "shared/ProgramPictures.h"
#include "shared/forms/HeadPanel.h"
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

constexpr int BottomPanelColor = 16051942;
constexpr int PictureSize = 32;

QFont arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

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

void setColours(QWidget *widget, const QColor &back, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

Tf_About::Tf_About(const QString &currentIDE, const QString &compiledWith, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_About"));
    setWindowTitle(tr("Info über..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(arial(12));
    // a white box with dark texts, whatever the program's palette
    setColours(this, Qt::white, Qt::black);

    Image1 = namedLabel(QStringLiteral("Image1"), this);
    Image1->setFixedSize(PictureSize, PictureSize);
    Image1->setPixmap(programIcon(ProgramPicture::ProgramIcon).pixmap(PictureSize, PictureSize));

    ProductName = namedLabel(QStringLiteral("ProductName"), this);
    ProductName->setFont(arial(16, true));
    QPalette blue = ProductName->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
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

    auto *bottomPanel = new QFrame(this);
    bottomPanel->setObjectName(QStringLiteral("pnBottom"));
    setColours(bottomPanel, ColorFromTColor(BottomPanelColor), Qt::black);
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(16, 10, 16, 10);
    bottom->addStretch(1);
    bottom->addWidget(OKButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body);
    layout->addWidget(bottomPanel);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate(currentIDE, compiledWith);
}

void Tf_About::FormCreate(const QString &currentIDE, const QString &compiledWith)
{
    lbCurrentDelphi->setText(tr("Ausgeführt in: ") + currentIDE);
    ProductName->setText(QStringLiteral("Quarn Manager - Welcome page plugin 5.1"));
    lbBuild->setText(QStringLiteral("(Build: 11.11.2023)"));
    lbCompiledWith->setText(compiledWith);
}

void Tf_About::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!centred) {
        centred = true;
        CentreWindow(this, parentWidget() ? parentWidget() : QApplication::activeWindow());
    }
}
