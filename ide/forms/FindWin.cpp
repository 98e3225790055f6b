/*
 * A dialog that lists the IDE windows found among the top-level windows and lets the user choose
 * one. When the current row changes, the chosen window's title is split into project, IDE and
 * unit, and the project list is filled from the projectsNamed callback. After acceptance the
 * caller reads selectedWindow, selectedProject and lineText. Grid rows match ideWindows by index,
 * and that list is fixed at construction.
 */
#include "ide/forms/FindWin.h"

#include "ide/forms/IdeWindowDelegate.h"
#include "shared/forms/ColorModule.h"
#include "shared/forms/WinPos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// The grid's columns; only the title is shown, handle and class ride along hidden.
constexpr int HandleColumn = 0;
constexpr int TitleColumn = 1;
constexpr int ClassColumn = 2;

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Cells cannot be edited, so the title text that sgInfoClick parses stays as the window gave
    // it.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TF_FindWin::TF_FindWin(const QList<TopLevelWindow> &windows, ProjectSearch projectsNamed, QWidget *parent)
    : QDialog(parent), ideWindows(FindIdeWindows(windows)), projectsNamed(std::move(projectsNamed))
{
    setObjectName(QStringLiteral("F_FindWin"));
    setWindowTitle(tr("Aktuell in Delphi bearbeitetes Projekt in Quarn-Editor öffnen... "));

    Label1 = new QLabel(tr("Bitte Delphi-IDE wählen:"), this);
    sgInfo = new QTableWidget(0, 3, this);
    sgInfo->setObjectName(QStringLiteral("sgInfo"));
    sgInfo->setHorizontalHeaderLabels({QStringLiteral("Handle"), QStringLiteral("Titel"), QStringLiteral("Klasse")});
    sgInfo->verticalHeader()->hide();
    sgInfo->setColumnHidden(HandleColumn, true);
    sgInfo->setColumnHidden(ClassColumn, true);
    sgInfo->horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    sgInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    sgInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate reads the ProgramFileRole data that fillGrid stores on each title item.
    sgInfo->setItemDelegateForColumn(TitleColumn, new IdeWindowDelegate(sgInfo));
    Label1->setBuddy(sgInfo);

    Label3 = new QLabel(tr("Bitte Projekt wählen:"), this);
    lbProj = new QListWidget(this);
    lbProj->setObjectName(QStringLiteral("lbProj"));
    Label3->setBuddy(lbProj);

    Label2 = new QLabel(tr("In aktuell geöffneter Unit, gehe zur Zeile:"), this);
    edLine = new QLineEdit(QStringLiteral("1"), this);
    edLine->setObjectName(QStringLiteral("edLine"));
    Label2->setBuddy(edLine);

    bnOK = new QPushButton(QStringLiteral("&Ok"), this);
    bnOK->setObjectName(QStringLiteral("bnOK"));
    bnOK->setDefault(true);
    bnCancel = new QPushButton(tr("&Abbrechen"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnHelp = new QPushButton(tr("&Hilfe"), this);
    bnHelp->setObjectName(QStringLiteral("bnHelp"));
    bnHelp->hide(); // there is no help page for the finder

    auto *lineRow = new QHBoxLayout;
    lineRow->addWidget(Label2);
    lineRow->addWidget(edLine, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bnOK);
    buttons->addWidget(bnCancel);
    buttons->addWidget(bnHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(sgInfo, 1);
    layout->addWidget(Label3);
    layout->addWidget(lbProj, 1);
    layout->addLayout(lineRow);
    layout->addLayout(buttons);
    resize(560, 420);
    ScaleFormForDPI(this);

    // The grid is filled before the signal is connected, so filling it does not trigger
    // sgInfoClick.
    fillGrid();
    connect(sgInfo, &QTableWidget::currentCellChanged, this, &TF_FindWin::sgInfoClick);
    connect(bnOK, &QPushButton::clicked, this, &TF_FindWin::bnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_FindWin::fillGrid()
{
    // Without an IDE window the grid still shows one empty row under its header.
    sgInfo->setRowCount(qMax(1, int(ideWindows.size())));
    // Rows beyond ideWindows, such as the lone empty row, get no items; selectedWindow and
    // sgInfoClick treat them as no choice.
    for (int row = 0; row < ideWindows.size(); ++row) {
        const IdeWindow &window = ideWindows.at(row);
        sgInfo->setItem(row, HandleColumn, readOnlyItem(QString::number(window.handle)));
        QTableWidgetItem *title = readOnlyItem(window.title);
        title->setData(IdeWindowDelegate::ProgramFileRole, window.processFile);
        sgInfo->setItem(row, TitleColumn, title);
        sgInfo->setItem(row, ClassColumn, readOnlyItem(window.className));
    }
}

QString TF_FindWin::selectedProject() const
{
    const QListWidgetItem *item = lbProj->currentItem();
    // A current item that is not selected counts as no project.
    return item && item->isSelected() ? item->text() : QString();
}

WindowHandle TF_FindWin::selectedWindow() const
{
    const int row = sgInfo->currentRow();
    // Returns 0 when there is no current row, or when the current row is the empty placeholder.
    return row >= 0 && row < ideWindows.size() ? ideWindows.at(row).handle : 0;
}

QString TF_FindWin::lineText() const
{
    return edLine->text();
}

void TF_FindWin::sgInfoClick()
{
    const int row = sgInfo->currentRow();
    lbProj->clear();
    // A row that is not an IDE window clears the three parsed parts, so no stale project is left
    // behind.
    if (row < 0 || row >= ideWindows.size()) {
        FindProj.clear();
        FindIDE.clear();
        FindUnit.clear();
        return;
    }
    const IdeTitle title = SplitIdeTitle(sgInfo->item(row, TitleColumn)->text());
    FindProj = title.project;
    FindIDE = title.ide;
    FindUnit = title.unit;
    // Without a callback the project list stays empty.
    if (projectsNamed)
        lbProj->addItems(projectsNamed(FindProj));
    if (lbProj->count() > 0)
        lbProj->setCurrentRow(0);
}

void TF_FindWin::bnOKClick()
{
    // When projects are listed but none is selected, the first one is taken, so selectedProject is
    // not empty after accepting.
    if (lbProj->count() > 0 && selectedProject().isEmpty())
        lbProj->setCurrentRow(0);
    accept();
}

void TF_FindWin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred only on its first show, so a position the user changed survives later
    // shows.
    if (!centred) {
        centred = true;
        CentreWindow(this, parentWidget());
    }
    if (!ideWindows.isEmpty()) {
        // The first IDE chosen, and what it names looked up at once.
        const QSignalBlocker quiet(sgInfo);
        sgInfo->setCurrentCell(0, TitleColumn);
        sgInfoClick();
    }
    // The line field gets the focus, so a line number can be typed right away.
    edLine->setFocus();
}
