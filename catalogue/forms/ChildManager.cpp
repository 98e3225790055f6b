/*
 * Runs the catalogue view: the five list panels in a scroll area on the left of SplitterDetails,
 * the info tabs on the right, and one set of QActions serving the context menu, the shortcuts and
 * the toolbar. `activeTree` is the panel's tree the user last clicked, focused or typed in; every
 * command works on it through activeModel(), activeList() and selectedNode(). Changes go through
 * perform() into the catalogue's undo history, then showLastChange() selects the changed node.
 * TVProjClick() then refreshes the info page, Details and project files from the selection.
 */
#include "catalogue/forms/ChildManager.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueEditing.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/EntryInfo.h"
#include "catalogue/EntryRecognition.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectEntry.h"
#include "catalogue/forms/EntryInfoPage.h"
#include "catalogue/forms/EntryOpener.h"
#include "catalogue/forms/ProjectDialog.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "ide/forms/IdeMenus.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "projects/forms/ChildDetails.h"
#include "projects/forms/ProjectFilesPage.h"
#include "projects/ProjectRecognition.h"
#include "settings/ProgramValues.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"
#include "shared/PathTools.h"
#include "shared/ProgramPictures.h"
#include "shared/forms/KvInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// A command of the catalogue view. The view owns it, so the context menu can show and leave out its
// commands per node while the toolbar buttons that share them stay.
QAction *command(QWidget *owner, const char *name, const QString &text, ProgramPicture picture = ProgramPicture::Entry,
                 bool withPicture = false)
{
    // The action is owned by `owner`, not by the menu, so clearing PopTree never deletes it. Its
    // icon is set only when withPicture is true.
    auto *action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    if (withPicture)
        action->setIcon(programIcon(picture));
    return action;
}

// The words a toolbar button shows for a command, and its hint.
void setToolbarTexts(QAction *action, const QString &buttonText, const QString &hint)
{
    action->setIconText(buttonText);
    action->setToolTip(hint);
}

} // namespace

TChild_Manager::TChild_Manager(CatalogueDocument &document, IdeMenus &ideMenus, QWidget *parent)
    : QWidget(parent), catalogue(document), lists(document.lists()), ides(ideMenus)
{
    setObjectName(QStringLiteral("Child_Manager"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbarLayout = new QVBoxLayout;
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(toolbarLayout);

    // Since children cannot collapse, neither the lists nor the info tabs can be dragged down to
    // zero width.
    SplitterDetails = new QSplitter(Qt::Horizontal, this);
    SplitterDetails->setObjectName(QStringLiteral("SplitterDetails"));
    SplitterDetails->setChildrenCollapsible(false);
    layout->addWidget(SplitterDetails, 1);

    opener = new EntryOpener(ideMenus, this);
    buildLists();
    buildInfoPages();
    buildMenu();

    // The catalogue view shows the project card and the page "Allgemein" first.
    PageInfos->setCurrentWidget(TabGlobal);
    // The first node of the first list is selected before any click, so the pages have something
    // to show.
    if (CatalogueNode *first = lists.TVProj().first())
        tree(0)->selectNode(first);
    // Commands have a target list before the user clicks anything.
    activeTree = tree(0);

    SetDoubleClickHints();
    // The splitter has no real width yet; firstShow() applies the same width again once it has
    // one.
    setDetailsWidth(readSetting(SettingsKeys::DetailsWidth));

    if (program().SlaveMode) {
        // Only the first list, on a page of its own, filtering all lists at once.
        listsBox->hide();
        slavePages = new QTabWidget(this);
        slavePages->setObjectName(QStringLiteral("PageSlave"));
        auto *ownProjects = new QWidget;
        auto *pageLayout = new QVBoxLayout(ownProjects);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(panels[0]);
        slavePages->addTab(ownProjects, tr("Eigene Projekte"));
        SplitterDetails->insertWidget(0, slavePages);
        panels[0]->pnProjekte->hide();
        panels[0]->bnFilterAll->setChecked(true);
        PageInfos->setTabVisible(PageInfos->indexOf(TabDetails), false);
    }

    // A list read again from its file (another program's changes taken over, a backup loaded) shows
    // its first node; nothing of the nodes shown before is left.
    connect(&catalogue, &CatalogueDocument::listReloaded, this, [this](int list) {
        // For an empty reloaded list nothing is selected, and TVProjClick refreshes the pages from
        // the active tree, which may belong to another list.
        if (CatalogueNode *first = lists.list(list).first())
            tree(list)->selectNode(first);
        TVProjClick();
    });

    timerDetails = new QTimer(this);
    // Twice a second the Details tab is enabled only while a node is selected in the active tree;
    // the timer starts in firstShow().
    timerDetails->setInterval(500);
    connect(timerDetails, &QTimer::timeout, this,
            [this] { PageInfos->setTabEnabled(PageInfos->indexOf(TabDetails), selectedNode() != nullptr); });
}

TChild_Manager::~TChild_Manager() = default;

void TChild_Manager::buildLists()
{
    listsBox = new QScrollArea(SplitterDetails);
    listsBox->setObjectName(QStringLiteral("sbProjects"));
    listsBox->setWidgetResizable(true);
    // Only a horizontal scroll bar: the panels scroll sideways when they are wider than the area,
    // while each tree scrolls vertically on its own.
    listsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listsBox->setFrameShape(QFrame::NoFrame);
    listsRow = new QWidget;
    auto *row = new QHBoxLayout(listsRow);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(5);
    for (int i = 0; i < ProjectLists::Count; ++i) {
        // Panels are numbered 1 to 5, while lists and `panels` are indexed 0 to 4; number() - 1
        // converts throughout this file.
        panels[size_t(i)] = new ProjectListPanel(i + 1, catalogue.model(i), listsRow);
        row->addWidget(panels[size_t(i)]);
        connectPanel(panels[size_t(i)]);
    }
    row->addStretch(1);
    listsBox->setWidget(listsRow);
    SplitterDetails->addWidget(listsBox);
}

void TChild_Manager::buildInfoPages()
{
    PageInfos = new QTabWidget(SplitterDetails);
    PageInfos->setObjectName(QStringLiteral("PageInfos"));
    TabGlobal = new QWidget;
    TabGlobal->setObjectName(QStringLiteral("TabGlobal"));
    auto *globalLayout = new QVBoxLayout(TabGlobal);
    globalLayout->setContentsMargins(0, 0, 0, 0);
    infoPage = new EntryInfoPage(ides, TabGlobal);
    globalLayout->addWidget(infoPage);
    TabDetails = new QWidget;
    TabDetails->setObjectName(QStringLiteral("TabDetails"));
    TabProjFiles = new QWidget;
    TabProjFiles->setObjectName(QStringLiteral("TabProjFiles"));
    auto *filesLayout = new QVBoxLayout(TabProjFiles);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    projectFilesPage = new ProjectFilesPage(TabProjFiles);
    projectFilesPage->setEditorOpener([this](const QString &file) { opener->openFileInEditor(file); });
    filesLayout->addWidget(projectFilesPage);
    // CreateDetails gives TabDetails its layout and ChildDetails before the tabs are added.
    CreateDetails();
    PageInfos->addTab(TabGlobal, tr("Allgemein"));
    PageInfos->addTab(TabDetails, QStringLiteral("Details"));
    PageInfos->addTab(TabProjFiles, tr("Projektdateien"));
    SplitterDetails->addWidget(PageInfos);
    // Stretch factors 1 and 0 give the extra width of a resized window to the lists, and the info
    // tabs keep theirs.
    SplitterDetails->setStretchFactor(0, 1);
    SplitterDetails->setStretchFactor(1, 0);
    connect(SplitterDetails, &QSplitter::splitterMoved, this, &TChild_Manager::detailsSplitterMoved);
    // Switching tabs also calls showEntryPages, so the project files page loads when it is opened,
    // not on every click.
    connect(PageInfos, &QTabWidget::currentChanged, this, &TChild_Manager::showEntryPages);
    connect(infoPage, &EntryInfoPage::editRequested, this, &TChild_Manager::editSelectedNode);
    connect(infoPage, &EntryInfoPage::runProgramRequested, this, &TChild_Manager::runCompiledProgram);
}

void TChild_Manager::buildMenu()
{
    PopTree = new QMenu(this);
    PopTree->setObjectName(QStringLiteral("PopTree"));
    pmi_AddMainEntry =
        command(this, "pmi_AddMainEntry", tr("Haupteintrag hinzufügen"), ProgramPicture::MainHeading, true);
    setToolbarTexts(pmi_AddMainEntry, tr("Haupteintrag"), tr("Neuen Hauptgliederungseintrag hinzufügen"));
    pmi_AddSubEntry =
        command(this, "pmi_AddSubEntry", tr("Untergliederung einfügen"), ProgramPicture::SubHeading, true);
    setToolbarTexts(pmi_AddSubEntry, tr("Untergliederung"), tr("Neuen Untergliederungseintrag hinzufügen"));
    pmi_AddEntry = command(this, "pmi_AddEntry", tr("Eintrag hinzufügen"), ProgramPicture::Entry, true);
    setToolbarTexts(pmi_AddEntry, tr("Eintrag"), tr("Projekt oder Datei-Eintrag hinzufügen <F4>"));
    pmi_AddSubProgram =
        command(this, "pmi_AddSubProgram", tr("Unter-Programmeintrag einfügen"), ProgramPicture::SubEntry, true);
    Eintragbearbeiten1 = command(this, "Eintragbearbeiten1", tr("Eintrag bearbeiten"), ProgramPicture::EditEntry, true);
    setToolbarTexts(Eintragbearbeiten1, tr("Bearbeiten"), tr("Eintrag bearbeiten <F2>"));
    Eintragentfernen1 = command(this, "Eintragentfernen1", tr("Eintrag entfernen"), ProgramPicture::RemoveEntry, true);
    setToolbarTexts(Eintragentfernen1, tr("Entfernen"), tr("Ausgewählten Eintrag entfernen"));
    pmi_AddEntryFromClipboard = command(this, "pmi_AddEntryFromClipboard", tr("Eintrag aus Zwischenablage hinzufügen"),
                                        ProgramPicture::FromClipboard, true);
    popOpenInQuarnEditor =
        command(this, "popOpenInQuarnEditor", tr("Öffne im Quarn Editor"), ProgramPicture::OpenInEditor, true);
    setToolbarTexts(popOpenInQuarnEditor, tr("Öffne in Editor"), tr("Projekt in Editor öffnen <Strg+E>"));
    popOpenInSelDelphi =
        command(this, "popOpenInSelDelphi", tr("Öffne in Delphi-IDE"), ProgramPicture::OpenInDelphi, true);
    // Its caption names the IDE of the entry shown and is the same in both languages.
    popOpenInCurrentDelphi = command(this, "popOpenInCurrentDelphi", QStringLiteral("Öffnen in aktueller Delphi IDE"));
    pmi_ShowFolder =
        command(this, "pmi_ShowFolder", tr("Zeige Ordner im Dateimanager an"), ProgramPicture::ShowFolder, true);
    // nullptr marks a separator.
    menuCommands = {pmi_AddMainEntry,
                    pmi_AddSubEntry,
                    pmi_AddEntry,
                    pmi_AddSubProgram,
                    nullptr,
                    Eintragbearbeiten1,
                    Eintragentfernen1,
                    nullptr,
                    pmi_AddEntryFromClipboard,
                    nullptr,
                    popOpenInQuarnEditor,
                    popOpenInSelDelphi,
                    popOpenInCurrentDelphi,
                    nullptr,
                    pmi_ShowFolder};
    // Filling the menu once with every command makes inMenu answer true for each of them before
    // the first popup.
    showMenuCommands({});

    pmi_AddEntry->setShortcut(Qt::Key_F4);
    Eintragbearbeiten1->setShortcut(Qt::Key_F2);
    // Delete in a filter box deletes text there; only on the lists it removes the selected node.
    Eintragentfernen1->setShortcut(QKeySequence::Delete);
    popOpenInQuarnEditor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    popOpenInSelDelphi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The shortcuts work anywhere in the catalogue view, not only while the menu is open.
    for (QAction *item : menuCommands) {
        if (!item)
            continue;
        // Each action is also added to this widget, so its shortcut fires while the menu is
        // closed; the context limits it to focus inside this view.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(item);
    }

    connect(pmi_AddMainEntry, &QAction::triggered, this, &TChild_Manager::pmi_AddMainEntryClick);
    connect(pmi_AddSubEntry, &QAction::triggered, this, &TChild_Manager::pmi_AddSubEntryClick);
    connect(pmi_AddEntry, &QAction::triggered, this, &TChild_Manager::pmi_AddEntryClick);
    connect(pmi_AddSubProgram, &QAction::triggered, this, &TChild_Manager::pmi_AddSubProgramClick);
    connect(Eintragbearbeiten1, &QAction::triggered, this, &TChild_Manager::editSelectedNode);
    connect(Eintragentfernen1, &QAction::triggered, this, &TChild_Manager::removeSelectedNode);
    connect(pmi_ShowFolder, &QAction::triggered, this, &TChild_Manager::pmi_ShowFolderClick);
    connect(popOpenInQuarnEditor, &QAction::triggered, this, [this] { OpenProjectIn(false); });
    connect(popOpenInSelDelphi, &QAction::triggered, this, [this] { opener->openInEntryIde(selectedNode()); });
    connect(popOpenInCurrentDelphi, &QAction::triggered, this, [this] { opener->openInCurrentIde(selectedNode()); });
    // The imports (importing/forms/CatalogueImports) switch the clipboard command on when they are set up.
    pmi_AddEntryFromClipboard->setEnabled(false);
}

// Separators are always added, even when the commands around them are left out. Left-out actions
// stay on the widget, so their shortcuts keep working.
void TChild_Manager::showMenuCommands(const QList<QAction *> &left)
{
    PopTree->clear();
    for (QAction *item : menuCommands) {
        if (!item)
            PopTree->addSeparator();
        else if (!left.contains(item))
            PopTree->addAction(item);
    }
}

bool TChild_Manager::inMenu(QAction *command) const
{
    // Answers for the menu as the last showMenuCommands call built it.
    return PopTree->actions().contains(command);
}

void TChild_Manager::connectPanel(ProjectListPanel *panel)
{
    ProjectTreeView *view = panel->tree;
    // The filter sees focus moving into the tree, and eventFilter then makes it the active tree.
    view->installEventFilter(this);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every handler sets activeTree before acting, so the command works on the panel the signal
    // came from.
    connect(view, &ProjectTreeView::nodeClicked, this, [this, view] {
        activeTree = view;
        TVProjClick();
    });
    connect(view, &ProjectTreeView::nodeDoubleClicked, this, [this, view] {
        activeTree = view;
        // DoubleClickOpenProjIn 0 opens in the IDE, any other value in the editor; Enter with
        // Shift always opens the editor.
        OpenProjectIn(program().DoubleClickOpenProjIn == 0);
    });
    connect(view, &ProjectTreeView::enterPressed, this, [this, view](Qt::KeyboardModifiers modifiers) {
        activeTree = view;
        OpenProjectIn(program().DoubleClickOpenProjIn == 0 && !(modifiers & Qt::ShiftModifier));
    });
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &pos) {
        activeTree = view;
        PopTreePopup();
        PopTree->popup(view->viewport()->mapToGlobal(pos));
    });
    connect(view, &ProjectTreeView::nodeDroppedWithinList, this,
            [this, panel](CatalogueNode *dragged, CatalogueNode *newParent, CatalogueNode *before) {
                // A drop within one list is a single move change. A drop from another list goes to
                // foreignNodeDropped, which builds a new entry instead.
                perform(tr("Verschieben"),
                        {CatalogueChange::move(panel->number() - 1, panel->model->tree(), dragged, newParent, before)});
            });
    connect(view, &ProjectTreeView::foreignNodeDropped, this,
            [this, view](ProjectTreeView *source, CatalogueNode *dragged, CatalogueNode *target) {
                foreignNodeDropped(source, dragged, view, target);
            });
    connect(panel->bnRename, &QToolButton::clicked, this, [this, panel] { renameListTitle(panel->number() - 1); });
    connect(panel, &ProjectListPanel::filterTyped, this,
            [this, panel](const QString &text) { filterTyped(panel, text); });
    connect(panel, &ProjectListPanel::filterFocused, this, [this] { activeTree = tree(0); });
    connect(panel, &ProjectListPanel::filterKeyReleasedEmpty, this, [this, panel] { activeTree = panel->tree; });
    connect(panel, &ProjectListPanel::filterStepped, this, [this, panel](int step) { filterStepped(panel, step); });
    connect(panel, &ProjectListPanel::resultClicked, this, [this, panel] {
        if (CatalogueNode *node = panel->currentResultNode())
            selectAndShow(panel->tree, node);
    });
    connect(panel, &ProjectListPanel::resultDoubleClicked, this, [this, panel] { openResult(panel, false); });
    connect(panel, &ProjectListPanel::resultEnterPressed, this,
            [this, panel](bool shift) { openResult(panel, shift); });
    connect(panel, &ProjectListPanel::filterEnterPressed, this, [this, panel](bool shift) {
        activeTree = panel->tree;
        OpenProjectIn(program().DoubleClickOpenProjIn == 0 && !shift);
    });
    // Not every panel has a filter-all button. Pushing it with text already in the box spreads
    // that text at once.
    if (panel->bnFilterAll)
        connect(panel->bnFilterAll, &QToolButton::toggled, this, [this, panel](bool down) {
            if (down && !panel->filterText().isEmpty())
                filterTyped(panel, panel->filterText());
        });
}

bool TChild_Manager::eventFilter(QObject *watched, QEvent *event)
{
    // The event is never swallowed; the base class decides the result.
    if (event->type() == QEvent::FocusIn)
        if (auto *view = qobject_cast<ProjectTreeView *>(watched))
            activeTree = view;
    return QWidget::eventFilter(watched, event);
}

ProjectTreeView *TChild_Manager::tree(int index) const
{
    return panels[size_t(index)]->tree;
}

CatalogueModel *TChild_Manager::model(int index) const
{
    return panels[size_t(index)]->model;
}

void TChild_Manager::setActiveTree(ProjectTreeView *view)
{
    activeTree = view;
}

ProjectListPanel *TChild_Manager::panelOf(const ProjectTreeView *view) const
{
    for (ProjectListPanel *panel : panels)
        if (panel->tree == view)
            return panel;
    return nullptr;
}

CatalogueModel *TChild_Manager::activeModel() const
{
    ProjectListPanel *panel = panelOf(activeTree);
    return panel ? panel->model : nullptr;
}

CatalogueNode *TChild_Manager::selectedNode() const
{
    return activeTree ? activeTree->selectedNode() : nullptr;
}

int TChild_Manager::detailsWidth() const
{
    return PageInfos->width();
}

void TChild_Manager::setDetailsWidth(int width)
{
    wantedDetailsWidth = width;
    // The total is at least width + 200, so the lists keep at least 200 pixels. A 900-wide
    // splitter and width 300 give sizes 600 and 300; a splitter not yet laid out, with width 0,
    // gives 200 and 300.
    const int total = qMax(SplitterDetails->width(), width + 200);
    SplitterDetails->setSizes({total - width, width});
}

int TChild_Manager::listsAreaWidth() const
{
    return width();
}

void TChild_Manager::setColumnLayout(int columnWidth, int visibleLists)
{
    for (ProjectListPanel *panel : panels) {
        // Widths under 60 are raised to 60. visibleLists 3 shows panels 1 to 3, while slave mode
        // shows only panel 1 whatever visibleLists is.
        panel->setFixedWidth(qMax(columnWidth, 60));
        panel->setVisible(program().SlaveMode ? panel->number() == 1 : panel->number() <= visibleLists);
    }
}

void TChild_Manager::SetDoubleClickHints()
{
    // The hint follows the same rule as the double-click handlers: 0 means the IDE, any other
    // value the editor.
    const QString hint = program().DoubleClickOpenProjIn != 0 ? tr("Per Doppelklick in QUARN EDITOR öffnen")
                                                              : tr("Per Doppelklick in IDE öffnen");
    for (ProjectListPanel *panel : panels)
        panel->tree->setToolTip(hint);
}

void TChild_Manager::firstShow()
{
    // The work below needs real widget sizes, so it runs only on the first showing.
    if (shownOnce)
        return;
    shownOnce = true;
    // Qt measures in device-independent pixels, so the scale factor is already applied.
    const int rowHeight = program().SlaveMode ? 26 : 22;
    for (ProjectListPanel *panel : panels) {
        panel->tree->setRowHeight(rowHeight);
        if (CatalogueNode *first = panel->model->tree().first())
            panel->tree->selectNode(first);
    }
    // The splitter knows its real width only now.
    setDetailsWidth(wantedDetailsWidth);
    timerDetails->start();
}

bool TChild_Manager::restoreLastProject()
{
    // Both values are written by TVProjClick on every selection.
    const QString treeName = program().LastSelectedTV;
    const QString path = program().LastSelectedProjNodeText;
    if (treeName.isEmpty() || path.isEmpty())
        return false;
    for (ProjectListPanel *panel : panels) {
        // Trees are matched by objectName, the name TVProjClick stored.
        if (panel->tree->objectName() != treeName)
            continue;
        CatalogueNode *node = FindNodeByPath(panel->model->tree(), path);
        // A matching tree whose stored path no longer exists ends the search with false.
        if (!node)
            return false;
        selectAndShow(panel->tree, node);
        return true;
    }
    return false;
}

bool TChild_Manager::selectProjectFile(const QString &projectFile)
{
    // Only the first list is searched, comparing paths exactly and with case; the first match
    // wins.
    for (CatalogueNode *node : lists.TVProj().nodes()) {
        if (node->data() && node->data()->ProjFile == projectFile) {
            selectAndShow(tree(0), node);
            return true;
        }
    }
    return false;
}

void TChild_Manager::selectAndShow(ProjectTreeView *view, CatalogueNode *node)
{
    // activeTree is set after selecting, so that TVProjClick reads this node.
    view->selectNode(node);
    activeTree = view;
    TVProjClick();
}

void TChild_Manager::TVProjClick()
{
    CatalogueNode *node = selectedNode();
    const QString treeName = activeTree ? activeTree->objectName() : QString();
    // The info page is told even about no node so it can clear itself; everything after this needs
    // a node.
    const EntryInfo info = infoPage->showNode(node, treeName);
    if (!node)
        return;
    // Stored for restoreLastProject.
    program().LastSelectedProjNodeText = NodePath(node);
    program().LastSelectedTV = treeName;
    // Headings clear the Details page and stop here, so the warning, IDE command and Lazarus
    // signals are sent only for entries.
    if (!info.isEntry) {
        ChildDetails->clearProject();
        return;
    }
    emit warningChanged(info.warningPicture);
    setOpenInIdeCommand(info.openInIdeCaption, info.openInIdeImage);
    emit lazarusEntryShown(info.lazarus);
    showEntryPages();
}

void TChild_Manager::CreateDetails()
{
    // Returns when ChildDetails already exists, so TabDetails never gets a second layout or page.
    if (ChildDetails)
        return;
    auto *layout = new QVBoxLayout(TabDetails);
    layout->setContentsMargins(0, 0, 0, 0);
    ChildDetails = new TF_ChildDetails(TabDetails);
    ChildDetails->setEditorOpener([this](const QString &file) { opener->openFileInEditor(file); });
    layout->addWidget(ChildDetails);
}

void TChild_Manager::showEntryPages()
{
    const CatalogueNode *node = selectedNode();
    // Kinds below Entry are headings, and an entry without a record has nothing to check either.
    if (!node || node->imageIndex() < NodeKind::Entry || !node->data()) {
        ChildDetails->clearProject();
        return;
    }
    const TDataInfo &record = *node->data();
    CheckProj(record.ProjFile, record.DevVersion);
    // The project files page is loaded only while it is the current tab, and only for a file other
    // than the one it shows, so clicking through the lists does not read the same project again.
    if (PageInfos->currentWidget() == TabProjFiles &&
        projectFilesPage->LastTreeFile != localPathFromProjectFile(record.ProjFile))
        ShowProjectFiles(record.ProjFile);
}

void TChild_Manager::CheckProj(const QString &projectFile, const QString &devVersion)
{
    const ProjectCheck check = ChildDetails->CheckProj(localPathFromProjectFile(projectFile), devVersion);
    // Every entry starts in the theme's colour, so no mark of the entry shown before stays.
    QLabel *date = infoPage->lbDate;
    // DateMarkColour gives an invalid colour when there is no mark; the theme's text colour is
    // then used.
    QPalette palette = date->palette();
    const QColor normal = QApplication::palette(date).color(QPalette::WindowText);
    const QColor marked = DateMarkColour(check.dateMark, QApplication::palette(date));
    palette.setColor(QPalette::WindowText, marked.isValid() ? marked : normal);
    date->setPalette(palette);
    // For a project that does not exist, the date text is left as it was.
    if (check.exists)
        date->setText(check.dateText);
}

void TChild_Manager::ShowProjectFiles(const QString &projectFile)
{
    // The project analysed before is passed in, and the page's result is taken back together with
    // its file list.
    projectFilesPage->ShowProjectFiles(localPathFromProjectFile(projectFile), CurrentProject);
    CurrentProject = projectFilesPage->files().project;
    ProjFilesList = projectFilesPage->files().files;
}

void TChild_Manager::setOpenInIdeCommand(const QString &caption, int menuImage)
{
    popOpenInSelDelphi->setText(caption);
    // Menu image 11 takes the Lazarus icon, and any other value the Delphi icon.
    popOpenInSelDelphi->setIcon(
        programIcon(menuImage == 11 ? ProgramPicture::OpenInLazarus : ProgramPicture::OpenInDelphi));
}

void TChild_Manager::PopTreePopup()
{
    // PrepareTreeMenu is called even without a selection; the menu then stays as it was last
    // built.
    const TreeMenuState state = PrepareTreeMenu(selectedNode(), program().CurrentIDE);
    if (!selectedNode())
        return;
    QList<QAction *> left;
    // Only these five commands can be left out; all others always stay in the menu.
    const std::pair<QAction *, bool> shown[] = {{pmi_AddMainEntry, state.addMainHeadingVisible},
                                                {pmi_ShowFolder, state.showFolderVisible},
                                                {popOpenInQuarnEditor, state.openInEditorVisible},
                                                {popOpenInSelDelphi, state.openInIdeVisible},
                                                {popOpenInCurrentDelphi, state.openInCurrentIdeVisible}};
    for (const auto &[item, visible] : shown)
        if (!visible)
            left << item;
    showMenuCommands(left);
    // Captions change only when the state asks for it; otherwise those of the last entry shown
    // stay.
    if (state.changeCaptions) {
        setOpenInIdeCommand(state.openInIdeCaption, state.openInIdeImage);
        popOpenInCurrentDelphi->setText(state.openInCurrentIdeCaption);
    }
}

void TChild_Manager::filterTyped(ProjectListPanel *panel, const QString &text)
{
    // Typing is mirrored only while the first panel's filter-all button is down, and the panel
    // typed in is left alone.
    if (!panels[0]->bnFilterAll->isChecked())
        return;
    for (ProjectListPanel *other : panels)
        if (other != panel)
            other->setFilterText(text);
}

void TChild_Manager::filterStepped(ProjectListPanel *panel, int step)
{
    // With filter text the step moves through the panel's results; without it, the step moves
    // through the tree in node order.
    if (!panel->filterText().isEmpty()) {
        if (CatalogueNode *node = panel->stepResult(step))
            selectAndShow(panel->tree, node);
        return;
    }
    CatalogueNode *current = panel->tree->selectedNode();
    // With no selection it starts at the first node. Past either end nothing is selected, and only
    // this panel becomes the active one.
    CatalogueNode *next = current ? (step > 0 ? current->next() : current->previous()) : panel->model->tree().first();
    if (next)
        selectAndShow(panel->tree, next);
    else
        activeTree = panel->tree;
}

void TChild_Manager::openResult(ProjectListPanel *panel, bool shift)
{
    // The open below runs even when no result is current, on whatever the active tree has
    // selected.
    if (CatalogueNode *node = panel->currentResultNode())
        selectAndShow(panel->tree, node);
    OpenProjectIn(program().DoubleClickOpenProjIn == 0 && !shift);
    // The first list's filter starts over after an entry was opened from a result list.
    panels[0]->setFilterText(QString());
}

void TChild_Manager::OpenProjectIn(bool ideWanted)
{
    // A node is passed only when activeTree belongs to one of the panels.
    opener->openProjectIn(activeModel() ? selectedNode() : nullptr, ideWanted);
}

void TChild_Manager::runCompiledProgram()
{
    opener->runCompiledProgram(selectedNode(), infoPage->bnRunProg);
}

// ---- Commands --------------------------------------------------------------------------------

void TChild_Manager::pmi_AddMainEntryClick()
{
    // A new main heading always goes last at the top level: its row path is just the current
    // top-level count.
    CatalogueModel *target = activeModel();
    if (!target)
        return;
    QString name;
    const bool ok = InputDialog(tr("Haupteintrag (Liste Projekte) hinzufügen"),
                                tr("Bitte eine kurze Bezeichnung für den neuen Haupteintrag eingeben:"), name, false);
    if (ok && !name.isEmpty())
        perform(pmi_AddMainEntry->text(), {CatalogueChange::insertion(activeList(), {target->tree().topLevelCount()},
                                                                      singleNode(name, NodeKind::MainHeading),
                                                                      CatalogueChange::Placement::AtEnd)});
    // A non-null target means activeTree is a panel's tree, so it is set here.
    activeTree->setFocus();
}

void TChild_Manager::pmi_AddSubEntryClick()
{
    // The path is the selected node's row path plus its child count, so the sub-heading becomes
    // its last child; a node at rows {1, 0} with 3 children gives {1, 0, 3}.
    CatalogueModel *target = activeModel();
    CatalogueNode *selected = selectedNode();
    if (!target || !selected)
        return;
    QString name;
    // These texts are German in both languages.
    if (InputDialogInfo(QStringLiteral("Gliederung einfügen (Liste: Projekte)"),
                        QStringLiteral("Bitte eine kurze Bezeichnung für den neuen Untergliederungspunkt eingeben."),
                        QStringLiteral("Wird ein Unterpunkt von: ") + selected->text(), false, name) &&
        !name.isEmpty())
        perform(
            pmi_AddSubEntry->text(),
            {CatalogueChange::insertion(activeList(), RowsOf(selected) << selected->childCount(),
                                        singleNode(name, NodeKind::SubHeading), CatalogueChange::Placement::AtEnd)});
    activeTree->setFocus();
}

void TChild_Manager::pmi_AddEntryClick()
{
    addEntry(false);
}

void TChild_Manager::pmi_AddSubProgramClick()
{
    addEntry(true);
}

void TChild_Manager::addEntry(bool subEntry)
{
    CatalogueModel *target = activeModel();
    if (!target)
        return;
    CatalogueNode *selected = selectedNode();
    // An empty list takes its first entry at the top level; otherwise an entry needs a selection.
    if (!selected && !target->tree().isEmpty())
        return;

    TF_ProjDlg dialog(ides, this);
    dialog.setWindowTitle(AddEntryDialogTitle(selected, subEntry));
    // The IDE versions are copied from the IDE menus' combo box, and the last one is preset.
    dialog.cbDevVersion->clear();
    for (int i = 0; i < ides.cbDVersions()->count(); ++i)
        dialog.cbDevVersion->addItem(ides.cbDVersions()->itemText(i));
    dialog.cbDevVersion->setCurrentIndex(dialog.cbDevVersion->count() - 1);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The recognition is remembered even when the dialog was cancelled.
    rememberAnalysis(dialog.recognition());
    if (!accepted)
        return;

    // NewEntryParent picks the parent for the new entry from the selection. Without a selection
    // the list is empty, and the entry goes to its top level.
    CatalogueNode *parentNode = selected ? NewEntryParent(selected, subEntry) : nullptr;
    NodeBranch entry;
    entry.nodes.push_back(NewEntryNode(dialog.values()));
    entry.levels.push_back(0);
    // The entry is appended as the last child of that parent, or as the last top-level node.
    const int row = parentNode ? parentNode->childCount() : target->tree().topLevelCount();
    perform(subEntry ? pmi_AddSubProgram->text() : pmi_AddEntry->text(),
            {CatalogueChange::insertion(activeList(), RowsOf(parentNode) << row, std::move(entry),
                                        CatalogueChange::Placement::AtEnd)});
    // perform has selected the new node, and this shows it in the pages.
    TVProjClick();
    activeTree->setFocus();
}

void TChild_Manager::editSelectedNode()
{
    CatalogueNode *node = selectedNode();
    if (!activeModel() || !node)
        return;
    // Main and sub-headings have only a name to edit; every other kind opens the entry dialog.
    if (node->imageIndex() <= NodeKind::SubHeading)
        editHeading(node);
    else
        editEntry(node);
}

void TChild_Manager::editHeading(CatalogueNode *node)
{
    QString name = node->text();
    const bool ok =
        InputDialog(tr("Gliederungs-Name ändern"), tr("Bitte eine kurze Bezeichnung eingeben:"), name, false);
    // A cancelled dialog or an empty name leaves the heading unchanged.
    if (ok && !name.isEmpty()) {
        NodeValues renamed = NodeValues::of(node);
        renamed.text = name;
        perform(tr("Umbenennen"), {CatalogueChange::edit(activeList(), node, std::move(renamed))});
    }
}

void TChild_Manager::editEntry(CatalogueNode *node)
{
    TF_ProjDlg dialog(ides, this);
    // preset is kept so the picture it held can be compared with the dialog's picture afterwards.
    const ProjectEntryValues preset = EntryValuesOf(node);
    dialog.setValues(preset);
    // A node without a record gives an empty file name in the title.
    const QString fileName = node->data() ? ExtractFileName(node->data()->ProjFile) : QString();
    dialog.setWindowTitle(tr("Bearbeite Projekt ") + fileName);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    rememberAnalysis(dialog.recognition());
    if (!accepted)
        return;
    const ProjectEntryValues values = dialog.values();
    // The same image object (or none on both sides) means the user left the picture alone; the stored
    // one is then kept, also when this program cannot show it.
    const bool unchangedPicture = values.picture.cacheKey() == preset.picture.cacheKey();
    perform(Eintragbearbeiten1->text(),
            {CatalogueChange::edit(activeList(), node, EditedEntryNode(node, values, unchangedPicture))});
    afterEdit();
}

void TChild_Manager::afterEdit()
{
    ProjectListPanel *first = panels[0];
    ProjectListPanel *edited = panelOf(activeTree);
    // After an edit, focus and selection go here: back to the active tree when the first panel has
    // no filter, or to the current result when its result list is shown. Panels 2 to 4 likewise
    // use their own results; in every other case they go back to the tree.
    if (first->filterText().isEmpty()) {
        activeTree->setFocus();
        TVProjClick();
    } else if (first->resultsShown()) {
        first->lbProj->setFocus();
        if (CatalogueNode *node = first->currentResultNode())
            selectAndShow(first->tree, node);
    } else if (edited && edited->number() >= 2 && edited->number() <= 4 && edited->resultsShown()) {
        edited->lbProj->setFocus();
        if (CatalogueNode *node = edited->currentResultNode())
            selectAndShow(edited->tree, node);
    } else {
        activeTree->setFocus();
        TVProjClick();
    }
}

void TChild_Manager::removeSelectedNode()
{
    CatalogueModel *target = activeModel();
    CatalogueNode *node = selectedNode();
    if (!target || !node)
        return;
    // panelOf finds a panel here, as activeModel found the same one.
    const QString listTitle = panelOf(activeTree)->title();
    // The question names the list and says whether children go too. Answering No changes nothing,
    // but the pages are refreshed either way.
    if (Platform::current().dialogs().askYesNo(RemoveEntryCaption(),
                                               RemoveEntryQuestion(node->text(), listTitle, node->hasChildren())))
        // The row that took the removed node's place is shown, so no facts of a removed entry stay.
        perform(Eintragentfernen1->text(), {CatalogueChange::removal(activeList(), node)});
    activeTree->setFocus();
    TVProjClick();
}

void TChild_Manager::renameListTitle(int index)
{
    // The new title does not go through perform, so it is not in the undo history; an empty title
    // is accepted.
    ProjectListPanel *panel = panels[size_t(index)];
    QString title = panel->title();
    const bool ok =
        InputDialog(tr("Überschrift umbenennen"), tr("Bitte geben Sie einen anderen Namen an:"), title, false);
    if (ok)
        panel->setTitle(title);
}

void TChild_Manager::pmi_ShowFolderClick()
{
    CatalogueNode *node = selectedNode();
    // Headings and entries without a record have no folder to show.
    if (!node || node->imageIndex() < NodeKind::Entry || !node->data())
        return;
    const ShowFolderResult result = ShowFolderCommand(*node->data(), program().FileMan);
    // Only a missing folder is reported; the other outcomes need no message.
    if (result.outcome == ShowFolderResult::Outcome::FolderMissing)
        Platform::current().dialogs().showMessage(result.message);
}

void TChild_Manager::foreignNodeDropped(ProjectTreeView *source, CatalogueNode *dragged, ProjectTreeView *target,
                                        CatalogueNode *targetNode)
{
    // Nodes with children are refused with this message and nothing moves.
    if (dragged->hasChildren()) {
        Platform::current().dialogs().showMessage(
            QStringLiteral("It is not possible to move nodes, that have subnodes. Move the subnodes first."));
        return;
    }
    // A heading carries no project to recognise.
    if (!dragged->data())
        return;
    ProjectListPanel *sourcePanel = panelOf(source);
    ProjectListPanel *targetPanel = panelOf(target);
    if (!sourcePanel || !targetPanel)
        return;
    // The entry's own values come first; what the recognition finds in the project file replaces
    // them. A project file that is missing (or unknown to the recognition) keeps the entry as it was.
    const TDataInfo &record = *dragged->data();
    const ProjectEntryValues preset = EntryValuesOf(dragged);
    ProjectEntryValues values = preset;
    // EntryRecognitionReads decides whether the file is recognised at all; otherwise the entry's
    // own values are copied unchanged.
    if (EntryRecognitionReads(preset.projectFile)) {
        // As a fresh entry dialog would, with no IDE name found before.
        const ProjectRecognition found = RecognizeProject(preset.projectFile, QString());
        rememberAnalysis(found);
        values = WithRecognisedValues(preset, found);
    }

    NodeBranch entry;
    entry.nodes.push_back(NewEntryNode(values));
    entry.levels.push_back(0);
    // A new picture from the recognition wins. Without one (null, or the same image as preset),
    // the stored TI is copied as it is, together with the dragged node's kind, so a picture this
    // program cannot show survives the move.
    if (record.TI && (values.picture.isNull() || values.picture.cacheKey() == preset.picture.cacheKey())) {
        // The project offered no picture of its own: the entry keeps its picture as stored.
        entry.nodes.front().record->TI = record.TI;
        entry.nodes.front().kind = dragged->imageIndex();
    }
    CatalogueNode *parentNode = CrossListDropParent(targetNode);
    const int row = parentNode ? parentNode->childCount() : targetPanel->model->tree().topLevelCount();
    const int targetList = targetPanel->number() - 1;
    // Insertion and removal go into one perform, so one undo returns the entry to its old list.
    // The insertion is in another list, so its row path stays valid after the removal.
    const CatalogueChanges changes{CatalogueChange::insertion(targetList, RowsOf(parentNode) << row, std::move(entry),
                                                              CatalogueChange::Placement::AtEnd),
                                   CatalogueChange::removal(sourcePanel->number() - 1, dragged)};
    // The new node is looked up at the row path it was inserted at.
    if (catalogue.perform(tr("Verschieben"), changes))
        selectAndShow(target, catalogue.lastChangedNode()
                                  ? NodeAtRows(lists.list(targetList), RowsOf(parentNode) << row)
                                  : nullptr);
}

bool TChild_Manager::perform(const QString &commandName, const CatalogueChanges &changes)
{
    // A refused change leaves the selection as it was.
    if (!catalogue.perform(commandName, changes))
        return false;
    showLastChange();
    return true;
}

void TChild_Manager::showLastChange()
{
    const int list = catalogue.lastChangedList();
    // A negative list means the last change left nothing to show.
    if (list < 0)
        return;
    activeTree = tree(list);
    if (CatalogueNode *node = catalogue.lastChangedNode())
        activeTree->selectNode(node);
}

void TChild_Manager::undo()
{
    // After undo or redo the changed node is selected and the pages are refreshed.
    catalogue.undo();
    showLastChange();
    TVProjClick();
}

void TChild_Manager::redo()
{
    catalogue.redo();
    showLastChange();
    TVProjClick();
}

int TChild_Manager::activeList() const
{
    const ProjectListPanel *panel = panelOf(activeTree);
    // Falls back to list 0 when the active tree belongs to none of the panels.
    return panel ? panel->number() - 1 : 0;
}

NodeBranch TChild_Manager::singleNode(const QString &text, qint32 kind)
{
    // A one-node branch at level 0 with no record, which is how headings are stored.
    NodeBranch branch;
    NodeValues node;
    node.text = text;
    node.kind = kind;
    branch.nodes.push_back(std::move(node));
    branch.levels.push_back(0);
    return branch;
}

void TChild_Manager::rememberAnalysis(const std::optional<ProjectRecognition> &found)
{
    // A group names projects but analyses none; the Delphi reader leaves the file list alone.
    if (!found || found->kind == ProjectKind::Group)
        return;
    // An empty optional means nothing was recognised. Only a Lazarus recognition replaces the file
    // list as well.
    CurrentProject = found->project;
    if (found->kind == ProjectKind::Lazarus)
        ProjFilesList = found->files;
}
