/*
 * Builds the dialog that finds a text in the files of catalogued projects. The criteria page holds
 * the search text, the options and a checklist of projects. The result page shows a tree with
 * projects at the top level, files below them and matching lines below those. A search gathers the
 * criteria and every listed project, then calls SearchProjects on the same thread and fills the
 * tree through the SearchEvents callbacks, while poll keeps events flowing. The searching,
 * CancelSearch and closeAfterRun flags connect that loop with the cancel button and with closing,
 * so a close during a search only cancels it and the window closes after SearchProjects returns.
 */
#include "search/forms/FindAll.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/ProjectLists.h"
#include "platform/Platform.h"
#include "search/SearchLists.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLists.h"
#include "shared/FileTools.h"
#include "shared/ProgramPictures.h"
#include "shared/TextTrim.h"
#include "shared/forms/WinPos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// Section names the settings group that holds the find history; WindowName is the key for the
// stored window position.
const char *const Section = "FindAll";
const char *const WindowName = "Find";
// The extra file names are stored as one text, with newlines turned into ';' on close and back
// into newlines on open.
const TextSetting AdditionalFiles{"Search", "AdditionalFiles", ""};

// Pending events are let through at most this often while a search runs.
constexpr qint64 PollMilliseconds = 15;
// A longer hit line is shown cut off; the editor shows the whole line.
constexpr qsizetype ShownLineLength = 2000;

// The order of each table is meaningful: the FindTypeTexts index goes to FindFileType, the
// FrameworkTexts index goes to ::SelectProjects, and AfterOpenTexts and RangeTexts match the enums
// below.
const char *const FindTypeTexts[] = {
    QT_TRANSLATE_NOOP("TF_FindAll", "Source-Dateien"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Form-Dateien"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Alle"),
};
const char *const FrameworkTexts[] = {
    QT_TRANSLATE_NOOP("TF_FindAll", "Alle Framework-Typen"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Nur VCL"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Nur FMX"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Nur LCL"),
};
const char *const AfterOpenTexts[] = {
    QT_TRANSLATE_NOOP("TF_FindAll", "Minimieren"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Offen halten"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Schließen"),
};
const char *const RangeTexts[] = {
    QT_TRANSLATE_NOOP("TF_FindAll", "Aktuelles Projekt"),
    QT_TRANSLATE_NOOP("TF_FindAll", "Alle Projekte"),
};

// These values equal the rows of AfterOpenTexts and RangeTexts, so currentIndex and currentRow are
// compared against them directly.
enum AfterOpen { Minimise = 0, KeepOpen = 1, CloseDialog = 2 };
enum Range { CurrentProject = 0, AllProjects = 1 };

// Reads back the pointer that addCheckItem stored as an integer. The first column item stores
// nullptr, and an item without UserRole data also yields null.
const CatalogueNode *nodeOf(const QListWidgetItem *item)
{
    return reinterpret_cast<const CatalogueNode *>(item->data(Qt::UserRole).value<quintptr>());
}

void addCheckItem(QListWidget *list, const QString &text, const CatalogueNode *node)
{
    // Each item starts checked. The node is held only as a raw address in UserRole; the list item
    // does not own it.
    auto *item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    // The buddy lets the label's mnemonic move focus to the control it names.
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Widgets are created before makeMenus and connectControls because both use them; the saved values
// are loaded after the signals are connected.
TF_FindAll::TF_FindAll(const FindAllSource &findSource, QWidget *parent)
    : QDialog(parent), source(findSource), environment(&DefaultLaunchEnvironment)
{
    setObjectName(QStringLiteral("F_FindAll"));
    setWindowTitle(tr("Suchen in allen Projektdateien..."));

    // FormCreate: the criteria page first.
    pages = new QTabWidget;
    tsSearchIn = makeCriteriaPage();
    tsResult = makeResultPage();
    pages->addTab(tsSearchIn, tr("Suchen in"));
    pages->addTab(tsResult, tr("Suchergebnis"));

    pb = new QProgressBar;
    pb->setTextVisible(false);
    pb->setValue(0);
    bnStartSearch = new QPushButton(tr("&Suche starten"));
    // Stays disabled until cbFind holds text; the editTextChanged handler enables it.
    bnStartSearch->setEnabled(false);
    bnCancelImport = new QPushButton(tr("&Abbrechen"));
    bnCancelImport->setEnabled(false);
    bnClose = new QPushButton(tr("S&chließen"));
    bnHelp = new QPushButton(tr("&Hilfe"));
    // bnOpen already exists at this point because makeResultPage ran above. Without this, Enter
    // would press a default button instead of reaching keyPressEvent.
    for (QPushButton *button : {bnStartSearch, bnCancelImport, bnClose, bnHelp, bnOpen})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnStartSearch);
    buttons->addWidget(bnCancelImport);
    buttons->addWidget(pb, 1);
    buttons->addWidget(bnClose);
    buttons->addWidget(bnHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    resize(760, 600);

    makeMenus();
    connectControls();

    mMoreFiles->setPlainText(readSetting(AdditionalFiles).replace(QLatin1Char(';'), QLatin1Char('\n')));
    // When no saved position exists, the dialog is centred over the parent's window.
    if (!LoadWinPos(this, SettingsFileName(), QLatin1String(WindowName), false))
        CentreWindow(this, parent ? parent->window() : nullptr);
    QStringList history;
    LoadListFromSettings(history, QLatin1String(Section));
    cbFind->addItems(history);
    // No history entry is selected and the field starts empty, so the start button stays disabled.
    cbFind->setCurrentIndex(-1);
    cbFind->setEditText(QString());

    // Only one column item is added. SelectProjects maps the row k of this list to project list k.
    addCheckItem(cbProjCols, source.firstListCaption, nullptr);
    lbPrintRange->setCurrentRow(AllProjects);
    const CatalogueNode *selected = source.activeSelection;
    // The "current project" row is usable only when the active list is a project list whose
    // selected node is at least of kind Entry; otherwise the range is fixed at all projects.
    if (!source.activeIsProjectList || !selected || selected->imageIndex() < NodeKind::Entry)
        lbPrintRange->setEnabled(false);
    SelectProjects();
    cbFind->setFocus();
}

// Saves the window position, the whole history as shown in the dropdown, and the extra files after
// TrimControls, with newlines joined by ';'.
TF_FindAll::~TF_FindAll()
{
    // FormDestroy.
    StoreWinPos(this, SettingsFileName(), QLatin1String(WindowName));
    QStringList history;
    for (int i = 0; i < cbFind->count(); ++i)
        history << cbFind->itemText(i);
    SaveListToSettings(history, QLatin1String(Section));
    writeSetting(AdditionalFiles, TrimControls(mMoreFiles->toPlainText()).replace(QLatin1Char('\n'), QLatin1Char(';')));
}

QWidget *TF_FindAll::makeCriteriaPage()
{
    auto *page = new QWidget;
    cbFind = new QComboBox;
    cbFind->setObjectName(QStringLiteral("cbFind"));
    cbFind->setEditable(true);
    // With NoInsert, a typed text enters the history only through AddToFindHistory in
    // bnStartSearchClick.
    cbFind->setInsertPolicy(QComboBox::NoInsert);
    cbFind->setMaxVisibleItems(MaxFindHistory);
    // The handler in connectControls empties the history but keeps the text being edited.
    bnLastFindClear = new QToolButton;
    bnLastFindClear->setText(QStringLiteral("X"));
    bnLastFindClear->setToolTip(tr("Letzten Sucheinträge löschen"));
    cbCheckUpperSize = new QCheckBox(tr("Groß- / Kleinschreibung berücksichtigen"));
    cbWholeWords = new QCheckBox(tr("Nur ganze Wörter"));
    cbFindType = new QComboBox;
    for (const char *text : FindTypeTexts)
        cbFindType->addItem(tr(text));
    cbSearchInProjectFiles = new QCheckBox(tr("In Projektdateien"));
    cbSearchInProjectFiles->setChecked(true);
    cbSearchInAdditionalFiles = new QCheckBox(tr("In zusätzlichen, mit dem Projekt verbundenen Dateien"));
    auto *lbShortInfo = new QLabel(tr("Fügen Sie hier konkrete Dateinamen, absolut oder relativ zum Projektpfad "
                                      "hinzu (siehe Beispiele in der Hilfe)."));
    lbShortInfo->setWordWrap(true);
    mMoreFiles = new QPlainTextEdit;
    mMoreFiles->setObjectName(QStringLiteral("mMoreFiles"));
    cbExCludeNet = new QCheckBox(tr("Netzwerkpfade ausschließen"));
    lbPrintRange = new QListWidget;
    for (const char *text : RangeTexts)
        lbPrintRange->addItem(tr(text));
    lbPrintRange->setMaximumHeight(48);
    cbProjCols = new QListWidget;
    cbProjCols->setMaximumHeight(48);
    cbProjCols->setContextMenuPolicy(Qt::CustomContextMenu);
    cbProTypes = new QComboBox;
    for (const char *text : FrameworkTexts)
        cbProTypes->addItem(tr(text));
    edProjFilter = new QLineEdit;
    edProjFilter->setObjectName(QStringLiteral("edProjFilter"));
    // The action's icon switches between filter and clear in edProjFilterChange; triggering it
    // clears a non-empty filter.
    filterButton = edProjFilter->addAction(programIcon(ProgramPicture::FilterSearch), QLineEdit::TrailingPosition);
    cbProj = new QListWidget;
    cbProj->setObjectName(QStringLiteral("cbProj"));
    cbProj->setUniformItemSizes(true);
    // The context menu built in makeMenus checks or unchecks all projects.
    cbProj->setContextMenuPolicy(Qt::CustomContextMenu);
    lbPCount = new QLabel;

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(cbFind, 1);
    findRow->addWidget(bnLastFindClear);
    auto *left = new QVBoxLayout;
    left->addWidget(buddyLabel(tr("Suche nach:"), cbFind));
    left->addLayout(findRow);
    left->addWidget(cbCheckUpperSize);
    left->addWidget(cbWholeWords);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(buddyLabel(tr("Suche in:"), cbFindType));
    typeRow->addWidget(cbFindType, 1);
    left->addLayout(typeRow);
    left->addWidget(cbSearchInProjectFiles);
    left->addWidget(cbSearchInAdditionalFiles);
    left->addWidget(lbShortInfo);
    left->addWidget(mMoreFiles, 1);
    left->addWidget(cbExCludeNet);

    auto *right = new QVBoxLayout;
    right->addWidget(buddyLabel(tr("Suchumfang:"), lbPrintRange));
    right->addWidget(lbPrintRange);
    right->addWidget(buddyLabel(tr("Projektspalten:"), cbProjCols));
    right->addWidget(cbProjCols);
    auto *frameworkRow = new QHBoxLayout;
    frameworkRow->addWidget(buddyLabel(tr("Framework:"), cbProTypes));
    frameworkRow->addWidget(cbProTypes, 1);
    right->addLayout(frameworkRow);
    auto *projectsRow = new QHBoxLayout;
    projectsRow->addWidget(buddyLabel(tr("Projekte:"), cbProj));
    projectsRow->addWidget(edProjFilter, 1);
    right->addLayout(projectsRow);
    right->addWidget(cbProj, 1);
    right->addWidget(lbPCount);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

// The tree is read-only and its rows have uniform height so long hit lists scroll quickly. Columns
// size to their contents, so long lines scroll sideways rather than being cut.
QWidget *TF_FindAll::makeResultPage()
{
    auto *page = new QWidget;
    TVFind = new QTreeWidget;
    TVFind->setObjectName(QStringLiteral("TVFind"));
    TVFind->setHeaderHidden(true);
    TVFind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVFind->setContextMenuPolicy(Qt::CustomContextMenu);
    TVFind->setUniformRowHeights(true);
    TVFind->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TVFind->header()->setStretchLastSection(false);
    // The filter handles the + and - keys in eventFilter.
    TVFind->installEventFilter(this);
    lbFound = new QLabel;
    bnOpen = new QPushButton(tr("Öffnen im Quarn &Editor"));
    cbSel = new QComboBox;
    for (const char *text : AfterOpenTexts)
        cbSel->addItem(tr(text));
    // By default the dialog stays open after a file is opened.
    cbSel->setCurrentIndex(KeepOpen);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(bnOpen);
    bottom->addWidget(buddyLabel(tr("Nach Öffnen, diesen Dialog:"), cbSel));
    bottom->addWidget(cbSel);
    bottom->addStretch(1);
    bottom->addWidget(lbFound);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buddyLabel(tr("Ergebnis:"), TVFind));
    layout->addWidget(TVFind, 1);
    layout->addLayout(bottom);
    return page;
}

void TF_FindAll::makeMenus()
{
    resultMenu = new QMenu(this);
    // Clears only the tree; lbFound keeps the last total.
    connect(resultMenu->addAction(tr("Suchergebnis entfernen")), &QAction::triggered, TVFind, &QTreeWidget::clear);
    connect(resultMenu->addAction(tr("Öffnen in Quarn Editor")), &QAction::triggered, this,
            &TF_FindAll::TVFindDblClick);
    connect(resultMenu->addAction(tr("Öffnen mit...")), &QAction::triggered, this, &TF_FindAll::openWithClick);
    resultMenu->addSeparator();
    connect(resultMenu->addAction(tr("Alles zusammenklappen")), &QAction::triggered, TVFind, &QTreeWidget::collapseAll);
    connect(resultMenu->addAction(tr("Alles aufklappen")), &QAction::triggered, TVFind, &QTreeWidget::expandAll);
    connect(TVFind, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { resultMenu->popup(TVFind->viewport()->mapToGlobal(at)); });

    // The column and project lists share "Alle anwählen" and "Alle abwählen".
    for (QListWidget *list : {cbProjCols, cbProj}) {
        auto *menu = new QMenu(list);
        connect(menu->addAction(tr("Alle anwählen")), &QAction::triggered, this, [this, list] {
            // setAllChecked blocks itemChanged, so the project list is rebuilt once here and not
            // once per column; cbProj needs no rebuild.
            setAllChecked(list, true);
            if (list == cbProjCols)
                SelectProjects();
        });
        connect(menu->addAction(tr("Alle abwählen")), &QAction::triggered, this, [this, list] {
            setAllChecked(list, false);
            if (list == cbProjCols)
                SelectProjects();
        });
        connect(list, &QWidget::customContextMenuRequested, menu,
                [menu, list](const QPoint &at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    }
}

void TF_FindAll::connectControls()
{
    // The start button is enabled only while text is present and no search runs.
    connect(cbFind, &QComboBox::editTextChanged, this,
            [this](const QString &text) { bnStartSearch->setEnabled(!text.isEmpty() && !searching); });
    connect(bnLastFindClear, &QToolButton::clicked, this, [this] {
        const QString text = cbFind->currentText();
        cbFind->clear();
        cbFind->setEditText(text);
    });
    // Any change to the column checks or the framework rebuilds cbProj, which rechecks every
    // project the user had unchecked.
    connect(cbProjCols, &QListWidget::itemChanged, this, [this] { SelectProjects(); });
    connect(cbProTypes, &QComboBox::currentIndexChanged, this, [this] { SelectProjects(); });
    connect(edProjFilter, &QLineEdit::textChanged, this, &TF_FindAll::edProjFilterChange);
    // Clearing the text fires textChanged, which runs edProjFilterChange.
    connect(filterButton, &QAction::triggered, edProjFilter, [this] {
        if (!edProjFilter->text().isEmpty())
            edProjFilter->clear();
    });
    connect(lbPrintRange, &QListWidget::itemClicked, this, &TF_FindAll::lbPrintRangeClick);
    connect(TVFind, &QTreeWidget::itemDoubleClicked, this, &TF_FindAll::TVFindDblClick);
    connect(bnOpen, &QPushButton::clicked, this, &TF_FindAll::TVFindDblClick);
    connect(bnStartSearch, &QPushButton::clicked, this, &TF_FindAll::bnStartSearchClick);
    connect(bnCancelImport, &QPushButton::clicked, this, &TF_FindAll::bnCancelImportClick);
    connect(bnClose, &QPushButton::clicked, this, &TF_FindAll::reject);
    connect(bnHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("SearchInAllProjects.htm")); });
}

// Collects the checked columns, stopping at ProjectLists::Count or when source.lists is null. The
// free ::SelectProjects filters them by framework index and filter text. Updates are paused while
// cbProj is refilled so it repaints once. For example, three matches give the label "3 Projekte".
void TF_FindAll::SelectProjects()
{
    QList<const CatalogueTree *> lists;
    for (int k = 0; source.lists && k < cbProjCols->count() && k < ProjectLists::Count; ++k)
        if (cbProjCols->item(k)->checkState() == Qt::Checked)
            lists << &source.lists->list(k);
    const QList<ProjectChoice> choices = ::SelectProjects(lists, cbProTypes->currentIndex(), edProjFilter->text());
    cbProj->setUpdatesEnabled(false);
    cbProj->clear();
    for (const ProjectChoice &choice : choices)
        addCheckItem(cbProj, choice.text, choice.node);
    cbProj->setUpdatesEnabled(true);
    lbPCount->setText(QString::number(choices.size()) + tr(" Projekte"));
}

// "All projects" rebuilds the full list. "Current project" leaves only the active selection as the
// one entry, or an empty list when there is none.
void TF_FindAll::lbPrintRangeClick()
{
    if (lbPrintRange->currentRow() == AllProjects) {
        SelectProjects();
        return;
    }
    cbProj->clear();
    if (source.activeSelection)
        addCheckItem(cbProj, source.activeSelection->text(), source.activeSelection);
}

void TF_FindAll::edProjFilterChange()
{
    filterButton->setIcon(
        programIcon(edProjFilter->text().isEmpty() ? ProgramPicture::FilterSearch : ProgramPicture::FilterClear));
    SelectProjects();
}

void TF_FindAll::setAllChecked(QListWidget *list, bool checked)
{
    // Blocks signals so checking each item does not trigger SelectProjects through itemChanged.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The whole criteria page and bnOpen are disabled during a run, so criteria cannot change
// mid-search. Only cancelling stays possible.
void TF_FindAll::setRunning(bool running)
{
    searching = running;
    bnStartSearch->setEnabled(!running && !cbFind->currentText().isEmpty());
    bnCancelImport->setEnabled(running);
    tsSearchIn->setEnabled(!running);
    bnOpen->setEnabled(!running);
}

// The timer restarts after processEvents, so time spent handling events does not count. A cancel
// click handled there sets CancelSearch, which is returned to the search loop.
bool TF_FindAll::poll()
{
    if (sinceEvents.elapsed() >= PollMilliseconds) {
        QCoreApplication::processEvents();
        sinceEvents.restart();
    }
    return CancelSearch;
}

void TF_FindAll::bnStartSearchClick()
{
    const QString text = cbFind->currentText();
    // Needed because poll processes events, so Enter or a click could reach this method again
    // during a search.
    if (text.isEmpty() || searching)
        return;
    QStringList history;
    for (int i = 0; i < cbFind->count(); ++i)
        history << cbFind->itemText(i);
    // The dropdown is refilled with signals blocked, so editTextChanged does not fire for the
    // temporary empty text.
    AddToFindHistory(history, text);
    {
        const QSignalBlocker quiet(cbFind);
        cbFind->clear();
        cbFind->addItems(history);
        cbFind->setCurrentIndex(-1);
        cbFind->setEditText(text);
    }

    pages->setCurrentWidget(tsResult);
    TVFind->clear();
    lbFound->clear();
    // The range has one step more than the project count. projectStarting shows index + 1 and the
    // end sets the maximum; for 4 projects the range is 0..5, the last project shows 4 and the end
    // shows 5.
    pb->setRange(0, cbProj->count() + 1);
    pb->setValue(0);

    SearchCriteria criteria;
    criteria.query = {text, cbCheckUpperSize->isChecked(), cbWholeWords->isChecked()};
    criteria.fileType = FindFileType(cbFindType->currentIndex());
    criteria.inProjectFiles = cbSearchInProjectFiles->isChecked();
    criteria.inAdditionalFiles = cbSearchInAdditionalFiles->isChecked();
    criteria.additionalFiles = mMoreFiles->toPlainText().split(QLatin1Char('\n'));
    criteria.excludeNetwork = cbExCludeNet->isChecked();
    QList<SearchTarget> targets;
    // Unchecked projects are passed too, with their flag, so target indices match cbProj rows and
    // targets.at(project). A missing node or node data gives an empty project file.
    for (int i = 0; i < cbProj->count(); ++i) {
        const CatalogueNode *node = nodeOf(cbProj->item(i));
        targets.append(
            {node && node->data() ? node->data()->ProjFile : QString(), cbProj->item(i)->checkState() == Qt::Checked});
    }

    QFont bold = TVFind->font();
    bold.setBold(true);
    QTreeWidgetItem *projectNode = nullptr;
    QTreeWidgetItem *fileNode = nullptr;
    QString currentFile;
    QStringList unreadable;
    SearchEvents events;
    events.cancelled = [this] { return poll(); };
    // Resets the project node so it is created at the project's first hit; a project without hits
    // adds nothing to the tree.
    events.projectStarting = [&](int index) {
        pb->setValue(index + 1);
        projectNode = nullptr;
    };
    events.hit = [&](int project, const QString &file, qint64 fileHits, qint64 line, const QString &lineText) {
        if (!projectNode) {
            projectNode = new QTreeWidgetItem(TVFind, {targets.at(project).projectFile});
            projectNode->setFont(0, bold);
            projectNode->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
            fileNode = nullptr;
        }
        // A file node is created when a project starts or the reported file changes. This relies
        // on the hits of one file arriving together.
        if (!fileNode || currentFile != file) {
            fileNode = new QTreeWidgetItem(projectNode);
            fileNode->setFont(0, bold);
            currentFile = file;
        }
        // The file caption is rewritten on each hit with the running count fileHits.
        fileNode->setText(0, FileResultText(file, fileHits));
        const QString shown =
            lineText.size() > ShownLineLength ? lineText.left(ShownLineLength) + QChar(0x2026) : lineText;
        auto *hitNode = new QTreeWidgetItem(fileNode, {HitResultText(file, line, shown)});
        // Stores the line as zero-based; TVFindDblClick adds 1 back before passing it to the
        // editor.
        hitNode->setData(0, Qt::UserRole, line - 1);
        // A new file shows its hits at once.
        if (fileHits == 1) {
            projectNode->setExpanded(true);
            fileNode->setExpanded(true);
        }
    };
    events.projectDone = [&](int project, qint64 hits) {
        // A project without a node had no hits, so it gets no caption.
        if (projectNode)
            projectNode->setText(0, ProjectResultText(targets.at(project).projectFile, hits));
    };
    // The reason is dropped; only the file name is reported afterwards.
    events.unreadable = [&](const QString &file, const QString &) { unreadable << file; };

    // closeAfterRun is only set by reject during this run, which defers the close to the end of
    // this method.
    CancelSearch = false;
    setRunning(true);
    sinceEvents.start();
    // Runs synchronously and returns after the last project or after poll reports a cancel.
    const SearchOutcome outcome = SearchProjects(targets, criteria, events);
    setRunning(false);
    pb->setValue(pb->maximum());
    lbFound->setText(QStringLiteral("Gefunden: ") + QString::number(outcome.total));

    // Files that could not be read are told once each, in one message after the search.
    if (!unreadable.isEmpty()) {
        constexpr int ShownFiles = 20;
        QStringList lines;
        // For example, 25 unreadable files give 20 named lines plus "... und 5 weitere Dateien".
        for (const QString &file : unreadable.first(qMin<qsizetype>(ShownFiles, unreadable.size())))
            lines << tr("Fehler beim Laden der Datei ") + file;
        if (unreadable.size() > ShownFiles)
            lines << tr("... und %1 weitere Dateien").arg(unreadable.size() - ShownFiles);
        Platform::current().dialogs().showMessage(lines.join(QLatin1Char('\n')));
    }
    if (closeAfterRun)
        QDialog::reject();
}

// The depth of the current item decides its role: top level is a project, a child is a file, a
// grandchild is a hit. A hit yields its parent file's path and reports itself through hitItem;
// other levels parse their own caption with ResultNodePath.
QString TF_FindAll::selectedNodePath(QTreeWidgetItem **hitItem) const
{
    QTreeWidgetItem *item = TVFind->currentItem();
    if (!item)
        return {};
    const bool hit = item->parent() && item->parent()->parent();
    if (hitItem)
        *hitItem = hit ? item : nullptr;
    return ResultNodePath((hit ? item->parent() : item)->text(0));
}

void TF_FindAll::TVFindDblClick()
{
    QTreeWidgetItem *hit = nullptr;
    const QString path = selectedNodePath(&hit);
    if (path.isEmpty())
        return;
    // The editor gets a one-based line number for a hit and an empty line for a file or project
    // node.
    const QString line = hit ? QString::number(hit->data(0, Qt::UserRole).toLongLong() + 1) : QString();
    // environment is called for each open, so a launch environment set by setLaunchEnvironment
    // takes effect at the next open.
    ProjectLauncher launcher(environment());
    const LaunchOutcome outcome = launcher.openFileInEditor(path, line);
    // A failed editor start is not reported; a fallback's remark is.
    if (outcome.started && !outcome.message.isEmpty())
        Platform::current().dialogs().showMessage(outcome.message);
    afterOpen();
}

void TF_FindAll::openWithClick()
{
    const QString path = selectedNodePath(nullptr);
    if (path.isEmpty())
        return;
    if (!Platform::current().shell().openWith(path))
        Platform::current().dialogs().showMessage(
            tr("Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!"));
    afterOpen();
}

// Runs after both kinds of open, whether or not the open succeeded.
void TF_FindAll::afterOpen()
{
    switch (cbSel->currentIndex()) {
    case Minimise:
        showMinimized();
        break;
    case CloseDialog:
        reject();
        break;
    default:
        break;
    }
}

// During a search this only asks the loop to stop; bnStartSearchClick closes the dialog once
// SearchProjects returns.
void TF_FindAll::reject()
{
    if (searching) {
        CancelSearch = true;
        closeAfterRun = true;
        return;
    }
    QDialog::reject();
}

void TF_FindAll::closeEvent(QCloseEvent *event)
{
    if (searching) {
        // The close is refused while a search runs and turned into the deferred reject.
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}

void TF_FindAll::keyPressEvent(QKeyEvent *event)
{
    // FormKeyPress: Enter opens the selected hit on the result page and starts the search on the
    // criteria page; Escape closes.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // On the criteria page an empty search text makes Enter do nothing.
        if (pages->currentWidget() == tsResult)
            TVFindDblClick();
        else if (!cbFind->currentText().isEmpty())
            bnStartSearchClick();
        return;
    case Qt::Key_Escape:
        event->accept();
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TF_FindAll::eventFilter(QObject *watched, QEvent *event)
{
    // TVFindKeyPress: "+" expands the selected node, "-" collapses it; with Shift all below it too.
    if (watched == TVFind && event->type() == QEvent::KeyPress) {
        // Returning true consumes the key so the tree's own handling does not act as well.
        const auto *key = static_cast<QKeyEvent *>(event);
        QTreeWidgetItem *item = TVFind->currentItem();
        const bool all = key->modifiers() & Qt::ShiftModifier;
        if (item && key->text() == QLatin1String("+")) {
            if (all)
                TVFind->expandRecursively(TVFind->indexFromItem(item));
            else
                item->setExpanded(true);
            return true;
        }
        if (item && key->text() == QLatin1String("-")) {
            item->setExpanded(false);
            if (all) {
                // Shift with - collapses the item and every descendant by walking a stack of
                // pending nodes.
                QList<QTreeWidgetItem *> pending{item};
                while (!pending.isEmpty()) {
                    QTreeWidgetItem *node = pending.takeLast();
                    node->setExpanded(false);
                    for (int i = 0; i < node->childCount(); ++i)
                        pending << node->child(i);
                }
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
