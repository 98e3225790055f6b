/*
 * Builds the two-column property dialog. Callers append rows with addRow, which widens the name
 * column so no name is cut. On the first show, showEvent widens the window to fit the longest
 * value, up to nine tenths of the screen, and centres it. Right-clicking a row makes that row
 * current and opens a menu whose single action opens the row's folder through the platform shell.
 * FormCreate scales the row height and the name column when the DPI scale is above 1.
 */
#include "shared/forms/MoreInfo.h"

#include "platform/Platform.h"
#include "shared/AppColors.h"
#include "shared/PathTools.h"
#include "shared/forms/ColorModule.h"
#include "shared/forms/WinPos.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Design sizes at scale 1; FormCreate scales the row height and the name column.
constexpr int KeyColumnWidth = 167;
constexpr int ValueColumnWidth = 549;
constexpr int RowHeight = 20;

constexpr int CellPadding = 8; // a little air after the longest name

// The width the column's texts need (public in the item view, protected in the table view).
int columnHint(const QAbstractItemView *view, int column)
{
    return view->sizeHintForColumn(column);
}

} // namespace

Tf_MoreInfo::Tf_MoreInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_MoreInfo"));
    setWindowTitle(tr("Eigenschaften (erweiterte Informationen)..."));

    ve = new QTableWidget(0, 2, this);
    ve->setObjectName(QStringLiteral("ve"));
    ve->setHorizontalHeaderLabels({tr("Eigenschaft"), tr("Inhalt")});
    ve->verticalHeader()->hide();
    // The minimum is lowered so rows can take the 20 px default height.
    ve->verticalHeader()->setMinimumSectionSize(1);
    ve->verticalHeader()->setDefaultSectionSize(RowHeight);
    ve->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ve->horizontalHeader()->setStretchLastSection(true);
    ve->setColumnWidth(0, KeyColumnWidth);
    ve->setColumnWidth(1, ValueColumnWidth);
    ve->setShowGrid(true);
    ve->setSelectionBehavior(QAbstractItemView::SelectRows);
    ve->setSelectionMode(QAbstractItemView::SingleSelection);
    // Values can be edited by double click or typing; addRow makes the names read-only.
    ve->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
    ve->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ve, &QWidget::customContextMenuRequested, this, &Tf_MoreInfo::veContextMenu);

    popDir = new QMenu(this);
    popDir->setObjectName(QStringLiteral("popDir"));
    Verzeichnisanzeigen1 = popDir->addAction(tr("Verzeichnis anzeigen"));
    Verzeichnisanzeigen1->setObjectName(QStringLiteral("Verzeichnisanzeigen1"));
    connect(Verzeichnisanzeigen1, &QAction::triggered, this, &Tf_MoreInfo::Verzeichnisanzeigen1Click);

    lbHint = new QLabel(
        QStringLiteral(
            "Klicken Sie rechts auf einen Eintrag mit der rechten Maustaste, um das Verzeichnis anzuzeigen."),
        this);
    lbHint->setObjectName(QStringLiteral("lbHint"));
    lbHint->setWordWrap(true);

    bnOK = new QPushButton(QStringLiteral("&OK"), this);
    bnOK->setObjectName(QStringLiteral("bnOK"));
    bnOK->setDefault(true);
    connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(bnOK);
    bottom->addSpacing(12);
    bottom->addWidget(lbHint, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ve, 1);
    layout->addLayout(bottom);

    // Initial width is both columns plus 40 px for frame, margins and scroll bar: 167 + 549 + 40 =
    // 756.
    resize(KeyColumnWidth + ValueColumnWidth + 40, 300);
    FormCreate();
}

void Tf_MoreInfo::FormCreate()
{
    const double scale = appColors().DPIScale;
    // At scale 1 or below nothing changes; at 1.5 the row height becomes 30 and the name column
    // RoundHalfEven(250.5) = 250.
    if (scale <= 1)
        return;
    ve->verticalHeader()->setDefaultSectionSize(RoundHalfEven(RowHeight * scale));
    ve->setColumnWidth(0, RoundHalfEven(KeyColumnWidth * scale));
    ScaleFormForDPI(this);
}

void Tf_MoreInfo::addRow(const QString &key, const QString &value)
{
    const int row = ve->rowCount();
    ve->insertRow(row);
    // the full texts as tips, for cells narrower than their text
    auto *keyItem = new QTableWidgetItem(key);
    keyItem->setFlags(keyItem->flags() & ~Qt::ItemIsEditable);
    keyItem->setToolTip(key);
    ve->setItem(row, 0, keyItem);
    auto *valueItem = new QTableWidgetItem(value);
    valueItem->setToolTip(value);
    ve->setItem(row, 1, valueItem);
    // The first row added becomes current, in the value column, so the menu action has a row to
    // act on before any click.
    if (ve->currentRow() < 0)
        ve->setCurrentCell(row, 1);
    // the property names are never cut: the column is at least as wide as the longest
    ve->setColumnWidth(0, qMax(ve->columnWidth(0), columnHint(ve, 0) + CellPadding));
}

QString Tf_MoreInfo::rowValue(int row) const
{
    const QTableWidgetItem *item = ve->item(row, 1);
    // A row out of range, or one without an item, yields an empty string.
    return item ? item->text() : QString();
}

void Tf_MoreInfo::Verzeichnisanzeigen1Click()
{
    const int row = ve->currentRow();
    if (row < 0)
        return;
    QString folder = rowValue(row);
    // A value that is not an existing folder, such as a file path, falls back to its folder part.
    if (!QFileInfo(folder).isDir())
        folder = ExtractFilePath(folder);
    // When no folder part remains, nothing is opened.
    if (folder.isEmpty())
        return;
    Platform::current().shell().open(folder);
}

void Tf_MoreInfo::veContextMenu(const QPoint &at)
{
    // the clicked row becomes the current one, so the menu acts on what was clicked
    const QModelIndex index = ve->indexAt(at);
    // A click outside any row leaves the current row as it was, and the menu still acts on that
    // row.
    if (index.isValid())
        ve->setCurrentCell(index.row(), index.column());
    popDir->popup(ve->viewport()->mapToGlobal(at));
}

void Tf_MoreInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!centred) {
        centred = true;
        // wide enough for the longest value, as far as the screen allows
        const int wanted = ve->columnWidth(0) + qMax(ValueColumnWidth, columnHint(ve, 1) + CellPadding) +
                           ve->verticalScrollBar()->sizeHint().width() + ve->frameWidth() * 2 +
                           layout()->contentsMargins().left() + layout()->contentsMargins().right();
        const QScreen *where = screen();
        // The cap is nine tenths of the available screen width, 1728 on a 1920 px wide screen;
        // without a screen there is no cap.
        const int most = where ? where->availableGeometry().width() * 9 / 10 : wanted;
        // The window only grows here, never narrows.
        if (width() < wanted)
            resize(qMin(wanted, most), height());
        CentreWindow(this, parentWidget());
    }
}
