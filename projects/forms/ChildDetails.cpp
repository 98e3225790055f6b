/*
 * Builds and drives the Details page: a vertical splitter holds the keyword list and the platform
 * list above the value grid, the build-type and count labels, and an info panel. CheckProj stores
 * the project's lines and path, then calls lbActionInfoClick, which refills the platform list for
 * the current keyword and hands over to lbPlattformsClick, which fills the grid and ends in
 * sgValClick. Changes the code makes itself run under QSignalBlocker, so a handler is not
 * re-entered. The grid's context menu works out the file and folder of the current value before it
 * opens. The splitter's upper height is read on the first show and written back when the page is
 * destroyed.
 */
#include "projects/forms/ChildDetails.h"

#include "platform/Platform.h"
#include "projects/ProjectDetails.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/PathTools.h"
#include "shared/ThemeColours.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

// DateMark::None leaves the switch and returns an invalid QColor, so the caller keeps the theme's
// own text colour.
QColor DateMarkColour(DateMark mark, const QPalette &palette)
{
    switch (mark) {
    case DateMark::Today:
        return themeColour(ThemeColour::AlertText, palette);
    case DateMark::Yesterday:
        return themeColour(ThemeColour::BlueText, palette);
    case DateMark::DayBefore:
        return themeColour(ThemeColour::FuchsiaText, palette);
    case DateMark::None:
        break;
    }
    return {};
}

namespace
{

// Sets the object name as well as the text, so the widget can be found by that name like the other
// controls.
QLabel *label(const QString &text, const char *name, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

} // namespace

TF_ChildDetails::TF_ChildDetails(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_ChildDetails"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    Panel1 = new QSplitter(Qt::Vertical, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Neither part can be dragged down to zero height, so neither the lists nor the grid can
    // disappear.
    Panel1->setChildrenCollapsible(false);
    layout->addWidget(Panel1, 1);

    auto *lists = new QWidget(Panel1);
    auto *listsLayout = new QHBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    auto *keywordColumn = new QVBoxLayout;
    lbKeyWord = label(QStringLiteral("Key-Word"), "lbKeyWord", lists);
    lbActionInfo = new QListWidget(lists);
    lbActionInfo->setObjectName(QStringLiteral("lbActionInfo"));
    lbActionInfo->addItems(DetailKeywords());
    keywordColumn->addWidget(lbKeyWord);
    keywordColumn->addWidget(lbActionInfo);
    auto *platformColumn = new QVBoxLayout;
    lbPlattform = label(tr("Plattform / Bedingung"), "lbPlattform", lists);
    lbPlattforms = new QListWidget(lists);
    lbPlattforms->setObjectName(QStringLiteral("lbPlattforms"));
    platformColumn->addWidget(lbPlattform);
    platformColumn->addWidget(lbPlattforms);
    listsLayout->addLayout(keywordColumn, 1);
    listsLayout->addLayout(platformColumn, 1);

    auto *values = new QWidget(Panel1);
    auto *valuesLayout = new QVBoxLayout(values);
    valuesLayout->setContentsMargins(0, 0, 0, 0);
    auto *infoRow = new QHBoxLayout;
    lbBuildtype = label(QStringLiteral("-"), "lbBuildtype", values);
    lbValCount = label(QStringLiteral("-"), "lbValCount", values);
    bnValidate = new QPushButton(tr("&Validieren"), values);
    bnValidate->setObjectName(QStringLiteral("bnValidate"));
    bnExportSettings = new QPushButton(QStringLiteral("E&xport"), values);
    bnExportSettings->setObjectName(QStringLiteral("bnExportSettings"));
    // Stays disabled until CheckProj receives a non-empty project file; clearProject disables it
    // again.
    bnExportSettings->setEnabled(false);
    infoRow->addWidget(lbBuildtype, 1);
    infoRow->addWidget(lbValCount);
    infoRow->addWidget(bnValidate);
    infoRow->addWidget(bnExportSettings);
    valuesLayout->addLayout(infoRow);
    // Column 0 holds the result of bnValidateClick, column 1 the value; the other methods read
    // values from column 1 only.
    sgVal = new QTableWidget(0, 2, values);
    sgVal->setObjectName(QStringLiteral("sgVal"));
    sgVal->setHorizontalHeaderLabels({QStringLiteral("OK ?"), tr("Pfad")});
    sgVal->verticalHeader()->hide();
    sgVal->horizontalHeader()->setStretchLastSection(true); // the value column takes the rest
    sgVal->setColumnWidth(0, 48);
    sgVal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgVal->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgVal->setSelectionMode(QAbstractItemView::SingleSelection);
    // Right clicks raise customContextMenuRequested, handled below, instead of a built-in menu.
    sgVal->setContextMenuPolicy(Qt::CustomContextMenu);
    valuesLayout->addWidget(sgVal, 1);
    pnDelphiInfos = label(QString(), "pnDelphiInfos", values);
    pnDelphiInfos->setFrameShape(QFrame::StyledPanel);
    valuesLayout->addWidget(pnDelphiInfos);
    Panel1->addWidget(lists);
    Panel1->addWidget(values);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mnuCopyValueToClipboard = PopupMenu1->addAction(tr("Kopiere Wert in Zwischenablage"));
    KopierealleWerteinZwischenablage1 = PopupMenu1->addAction(tr("Kopiere alle Werte in Zwischenablage"));
    mnuShowInFileManager = PopupMenu1->addAction(tr("Ordner im Dateimanager anzeigen"));
    mnuOpenInQuarnEditor = PopupMenu1->addAction(tr("Datei im Quarn-Editor öffnen"));

    connect(lbActionInfo, &QListWidget::currentRowChanged, this, [this] { lbActionInfoClick(); });
    // itemClicked also fires when the row clicked is already current, which currentRowChanged does
    // not; in both cases the choice counts as the user's and updates LastPF.
    connect(lbPlattforms, &QListWidget::itemClicked, this, [this] { lbPlattformsClick(true); });
    // Only a change made while the list has focus counts as a user choice, such as arrow keys.
    // Changes made by lbActionInfoClick run with signals blocked and do not arrive here.
    connect(lbPlattforms, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && lbPlattforms->hasFocus())
            lbPlattformsClick(true);
    });
    connect(sgVal, &QTableWidget::currentCellChanged, this, [this] { sgValClick(); });
    connect(bnValidate, &QPushButton::clicked, this, &TF_ChildDetails::bnValidateClick);
    connect(bnExportSettings, &QPushButton::clicked, this, &TF_ChildDetails::bnExportSettingsClick);
    connect(sgVal, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Runs first so the menu's actions are shown or hidden for the current row. The position
        // arrives in viewport coordinates, so it is mapped from the viewport.
        PopupMenu1Popup();
        PopupMenu1->popup(sgVal->viewport()->mapToGlobal(at));
    });
    connect(mnuCopyValueToClipboard, &QAction::triggered, this, &TF_ChildDetails::mnuCopyValueToClipboardClick);
    connect(KopierealleWerteinZwischenablage1, &QAction::triggered, this,
            &TF_ChildDetails::KopierealleWerteinZwischenablage1Click);
    connect(mnuShowInFileManager, &QAction::triggered, this, &TF_ChildDetails::mnuShowInFileManagerClick);
    connect(mnuOpenInQuarnEditor, &QAction::triggered, this, &TF_ChildDetails::mnuOpenInQuarnEditorClick);

    // Emits currentRowChanged, so lbActionInfoClick runs once with the still-empty slProjXML and
    // sets up the lists and the Validate button.
    lbActionInfo->setCurrentRow(0);
}

TF_ChildDetails::~TF_ChildDetails()
{
    // A page never shown has no height of its own to keep.
    const QList<int> sizes = Panel1->sizes();
    // Nothing is written if the splitter's upper part has no positive height.
    if (shownOnce && !sizes.isEmpty() && sizes.first() > 0)
        writeSetting(SettingsKeys::DetailsHeight, sizes.first());
}

void TF_ChildDetails::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    // The stored height once the page has its own size, so the rest goes to the grid.
    shownOnce = true;
    const int height = readSetting(SettingsKeys::DetailsHeight);
    // Example: stored 200, splitter 600 high, handle 5 gives {200, 395}. qMax keeps the grid's
    // part at least 1 when the stored height fills the whole splitter.
    Panel1->setSizes({height, qMax(1, Panel1->height() - Panel1->handleWidth() - height)});
}

ProjectCheck TF_ChildDetails::CheckProj(const QString &projectFile, const QString &devVersion)
{
    // The free function of the same name does the loading; today's date is passed to it.
    const ProjectCheck check = ::CheckProj(projectFile, devVersion, QDate::currentDate());
    exportProjectFile = projectFile;
    bnExportSettings->setEnabled(!projectFile.isEmpty());
    slProjXML = check.lines;
    slProjPath = check.projPath;
    // When check.delphi is false, lbBuildtype keeps its previous text unless lbPlattformsClick
    // replaces it below.
    if (check.delphi)
        lbBuildtype->setText(check.buildType);
    pnDelphiInfos->setText(check.delphiInfos); // nothing of the project shown before stays
    // Rebuilds the platform list and the grid from the new lines and keeps the current keyword.
    lbActionInfoClick();
    return check;
}

// Resets only the export; the lists and grid keep what they last showed.
void TF_ChildDetails::clearProject()
{
    exportProjectFile.clear();
    bnExportSettings->setEnabled(false);
}

QString TF_ChildDetails::keyword() const
{
    const QListWidgetItem *item = lbActionInfo->currentItem();
    return item ? item->text() : QString();
}

QString TF_ChildDetails::platformItem() const
{
    const QListWidgetItem *item = lbPlattforms->currentItem();
    // Returns the full item stored under Qt::UserRole, not the shortened text from
    // PlatformItemShown, so lookups and LastPF use the full form.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QStringList TF_ChildDetails::values() const
{
    QStringList result;
    for (int row = 0; row < sgVal->rowCount(); ++row)
        result << (sgVal->item(row, 1) ? sgVal->item(row, 1)->text() : QString());
    return result;
}

QString TF_ChildDetails::currentValue() const
{
    // With no current row, currentRow() is -1, item() returns null and the result is empty.
    const QTableWidgetItem *item = sgVal->item(sgVal->currentRow(), 1);
    return item ? item->text() : QString();
}

void TF_ChildDetails::lbActionInfoClick()
{
    if (lbActionInfo->currentRow() < 0) {
        // Blocked so that picking row 0 does not emit currentRowChanged and start this method
        // again.
        const QSignalBlocker quiet(lbActionInfo);
        lbActionInfo->setCurrentRow(0);
    }
    const QString k = keyword();
    // The platform is saved before the list is cleared. With no current item, LastPF keeps its
    // older value.
    if (lbPlattforms->currentItem())
        LastPF = platformItem();
    {
        const QSignalBlocker quiet(lbPlattforms);
        lbPlattforms->clear();
        // Each entry shows a short text, keeps the full item as data and shows it as a tooltip.
        for (const QString &item : PlatformItems(slProjXML, k)) {
            auto *entry = new QListWidgetItem(PlatformItemShown(item), lbPlattforms);
            entry->setData(Qt::UserRole, item);
            entry->setToolTip(item);
        }
    }
    bnValidate->setEnabled(CanValidate(k));
    // A keyword with no platform empties the grid and count, and does not call lbPlattformsClick.
    if (lbPlattforms->count() == 0) {
        sgVal->setRowCount(0);
        lbValCount->clear();
        return;
    }
    // Selects the row whose full item equals LastPF, else row 0. Example: the user picked Win64,
    // switches to a keyword without it (row 0 is shown), then switches back and Win64 is selected
    // again.
    int row = 0;
    for (int i = 0; i < lbPlattforms->count(); ++i)
        if (lbPlattforms->item(i)->data(Qt::UserRole).toString() == LastPF) {
            row = i;
            break;
        }
    {
        const QSignalBlocker quiet(lbPlattforms);
        lbPlattforms->setCurrentRow(row);
    }
    // Passed false so this automatic choice does not overwrite LastPF.
    lbPlattformsClick(false);
}

void TF_ChildDetails::lbPlattformsClick(bool byUser)
{
    // Only a user's choice is kept in LastPF; automatic selections leave it alone.
    if (byUser)
        LastPF = platformItem();
    // Grid changes made here raise no currentCellChanged; sgValClick is called once at the end.
    const QSignalBlocker quiet(sgVal);
    sgVal->setRowCount(0);
    lbValCount->clear();
    if (lbPlattforms->count() == 0)
        return;
    // If nothing is selected, row 0 is picked quietly, so platformItem() below is not empty.
    if (!lbPlattforms->currentItem()) {
        const QSignalBlocker quietList(lbPlattforms);
        lbPlattforms->setCurrentRow(0);
    }
    const QStringList rows = DetailValues(slProjXML, keyword(), platformItem());
    sgVal->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Column 0 starts empty for every row until Validate fills it.
        sgVal->setItem(r, 0, new QTableWidgetItem(QString()));
        sgVal->setItem(r, 1, new QTableWidgetItem(rows.at(r)));
    }
    lbBuildtype->setText(BuildTypeOf(slProjXML, keyword(), platformItem()));
    if (!rows.isEmpty())
        sgVal->setCurrentCell(0, 1);
    // Example: after 5 rows are loaded and row 0 is current, the label reads "1 von 5"; with no
    // rows it is cleared.
    sgValClick();
}

void TF_ChildDetails::sgValClick()
{
    if (sgVal->rowCount() == 0) {
        lbValCount->clear();
        return;
    }
    lbValCount->setText(QString::number(sgVal->currentRow() + 1) + tr(" von ") + QString::number(sgVal->rowCount()));
}

void TF_ChildDetails::bnValidateClick()
{
    const QString k = keyword();
    for (int row = 0; row < sgVal->rowCount(); ++row) {
        const QString value = sgVal->item(row, 1) ? sgVal->item(row, 1)->text() : QString();
        // Each row's column 0 item is replaced by ValidateValue's result for the current keyword,
        // the value and the project path.
        sgVal->setItem(row, 0, new QTableWidgetItem(ValidateValue(k, value, slProjPath)));
    }
}

void TF_ChildDetails::PopupMenu1Popup()
{
    const QString value = currentValue();
    // Both are kept for the menu handlers. An action is hidden when its value gives no file or
    // folder.
    editorFile = ValueFile(value, slProjPath);
    folderFound = ValueFolder(value, slProjPath);
    mnuOpenInQuarnEditor->setVisible(!editorFile.isEmpty());
    mnuOpenInQuarnEditor->setToolTip(editorFile);
    mnuShowInFileManager->setVisible(!folderFound.isEmpty());
}

void TF_ChildDetails::mnuCopyValueToClipboardClick()
{
    // Requires rows, but with no current row an empty text is copied.
    if (sgVal->rowCount() > 0)
        Platform::current().clipboard().setText(currentValue());
}

void TF_ChildDetails::KopierealleWerteinZwischenablage1Click()
{
    if (sgVal->rowCount() > 0)
        Platform::current().clipboard().setText(JoinValues(values()));
}

void TF_ChildDetails::mnuShowInFileManagerClick()
{
    if (!folderFound.isEmpty())
        ShowInFileManager(folderFound, readSetting(SettingsKeys::FileMan));
}

void TF_ChildDetails::mnuOpenInQuarnEditorClick()
{
    // Does nothing if setEditorOpener was never called.
    if (openInEditor && !editorFile.isEmpty())
        openInEditor(editorFile);
}

void TF_ChildDetails::bnExportSettingsClick()
{
    if (exportProjectFile.isEmpty())
        return;
    // The unit's path is the settings base name plus .pas. Its file-name part is passed to
    // ExportSettingsText, presumably as the unit's name.
    const QString base = SettingsUnitBaseName(exportProjectFile);
    const QString path = base + QStringLiteral(".pas");
    const QString text = ExportSettingsText(slProjXML, ExtractFileName(base));
    Platform &platform = Platform::current();
    QString error;
    const bool saved = WriteSettingsUnit(path, text, &error);
    // The text goes to the clipboard before the write is checked, so it can be copied even when
    // saving fails.
    platform.clipboard().setText(text);
    if (!saved) {
        platform.dialogs().showMessage(tr("Die Datei %1 konnte nicht gespeichert werden: %2").arg(path, error));
        return;
    }
    // The same German text in both languages.
    const QString question = QStringLiteral("Daten wurden in Zwischenablage kopiert und in Datei \r\n\r\n") + path +
                             QStringLiteral(" gespeichert.\r\n\r\nDatei jetzt öffnen?");
    // The file opens only on a yes answer and only if an editor opener is set.
    if (platform.dialogs().askYesNo(question) && openInEditor)
        openInEditor(path);
}
