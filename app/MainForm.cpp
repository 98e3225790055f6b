/*
 * Builds and runs the main window: menus, the short SlaveMode bar, the card toolbar, the editing
 * and section panels, and two stacked cards, one for the catalogue view and one for the IDE
 * manager, which is built only when first needed. The constructor's order matters: IDE information
 * comes first, then the widgets, then the catalogue document and its view, and only then are
 * buttons bound to the view's actions and signals connected. In SlaveMode the window loses its
 * menus and frame, saves after every change and sends projects to the add-in that started it.
 * Files from other instances are queued and opened once no dialog is up, and closing goes through
 * CatalogueQuestions so that a failed save can keep the window open.
 */
#include "app/MainForm.h"

#include "app/CatalogueQuestions.h"
#include "app/Directories.h"
#include "app/OpenFiles.h"
#include "app/StartUp.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/ProjectFileSearch.h"
#include "catalogue/ProjectLists.h"
#include "catalogue/VersionWarning.h"
#include "catalogue/forms/CatalogueCheckDialog.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/EntryOpener.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "ide/CallerIde.h"
#include "ide/IdeVersions.h"
#include "ide/forms/FindWin.h"
#include "ide/forms/IdeForm.h"
#include "ide/forms/IdeMenus.h"
#include "importing/ImportCandidates.h"
#include "importing/forms/CatalogueImports.h"
#include "options/forms/OptionsDialog.h"
#include "platform/Platform.h"
#include "search/forms/FindAll.h"
#include "settings/ProgramValues.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "shared/AppColors.h"
#include "shared/FileTools.h"
#include "shared/ProgramPictures.h"
#include "shared/ThemeColours.h"
#include "shared/ToolsUnit.h"
#include "shared/forms/About.h"
#include "shared/forms/InfoMsg.h"
#include "shared/forms/KvInput.h"
#include "shared/forms/MoreInfo.h"
#include "shared/forms/WinPos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace
{

// Key under which the window's position is read from and stored in the settings file.
const QString WindowName = QStringLiteral("MainForm");

// Every tool button shares this look: a 24 by 24 picture, text beside it, and a flat face until
// hovered. Buttons made here with empty text get their text later from a bound action.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, ProgramPicture picture,
                        const QString &hint = QString())
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(programIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

// Gives the action the same object name as the member that holds it.
QAction *menuAction(QMenu *menu, const char *name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    const bool slave = program().SlaveMode;
    // The version appears in the title only in normal mode; the SlaveMode title is replaced below,
    // with the current IDE appended, once the widgets exist.
    setWindowTitle(slave ? QStringLiteral("QuarnPlugIn Slave") : QStringLiteral("Quarn Manager  ") + ProgramVersion);
    setWindowIcon(programWindowIcon());
    resize(1094, 640);
    setMinimumSize(800, 600);

    // The installed IDEs are known before anything else is built.
    ides = new IdeMenus(this);
    // settleCurrentIde is given whatever newestDelphi returns after InitDelphiInfos has run.
    ides->InitDelphiInfos();
    settleCurrentIde(ides->newestDelphi());

    buildMenus();
    buildToolbars();
    buildCards();

    // SlaveMode strips the window down to the short bar. The card toolbar, the edit and section
    // panels, the menu bar and the frame all go, and the minimum size is removed.
    if (slave) {
        setWindowTitle(QStringLiteral("QuarnPlugIn Slave ") + program().CurrentIDE);
        CardToolbar->hide();
        pnEdit->hide();
        pnSection->hide();
        menuBar()->hide();
        setMenuBar(nullptr);
        setWindowFlag(Qt::FramelessWindowHint);
        program().DarkAppTheme = IsDarkAppTheme();
        setMinimumSize(0, 0);
        pnShort->show();
    }

    // The IDE menus decide whether Open in IDE can be used and whether it starts with the Lazarus
    // picture; Enabled keeps the Delphi picture set in buildToolbars.
    switch (ides->openInIdeButtonState()) {
    case IdeMenus::OpenInIdeButton::Disabled:
        bnOpenInIDE->setEnabled(false);
        break;
    case IdeMenus::OpenInIdeButton::LazarusGlyph:
        bnOpenInIDE->setIcon(programIcon(ProgramPicture::OpenInLazarus));
        break;
    case IdeMenus::OpenInIdeButton::Enabled:
        break;
    }
    // The lock count must be zero before createCatalogueView takes the first lock below.
    fLockClientWindowUpdateCount = 0;

    // SlaveMode starts far off screen instead of at a stored position; in normal mode a position
    // that cannot be loaded falls back to centring the window.
    if (slave)
        move(-10000, 0);
    else if (!LoadWinPos(this, SettingsFileName(), WindowName, true))
        CentreWindow(this);

    // These four depend on each other in this order: the view needs the catalogue, the buttons
    // need the view's actions, and the imports need both.
    createCatalogueView();
    bindCommandButtons();
    connectCommands();
    connectImports();
}

TMainForm::~TMainForm()
{
    // The window is gone from the screen: a failed write is only noted on stderr.
    if (!program().SlaveMode && !StoreWinPos(this, SettingsFileName(), WindowName))
        reportSettingsNotWritten();
    // The last selection is written in both modes; the details width is written only when the
    // catalogue view was created.
    writeSetting(SettingsKeys::LastSelectedProjNodeText, program().LastSelectedProjNodeText);
    writeSetting(SettingsKeys::LastSelectedTV, program().LastSelectedTV);
    if (Child_Manager)
        writeSetting(SettingsKeys::DetailsWidth, Child_Manager->detailsWidth());
}

// The actions made here are used later as well: Find1 drives the toolbar's search button, and the
// Quit, Undo and Redo shortcuts are also added to the window itself.
void TMainForm::buildMenus()
{
    Datei1 = menuBar()->addMenu(tr("&Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    openProjectAndSelectIDE1 = menuAction(Datei1, "openProjectAndSelectIDE1", tr("Öffne Projekt (mit Auswahl IDE)"));
    openCurrentDelphiProject =
        menuAction(Datei1, "openCurrentDelphiProject", tr("Öffne In Delphi geladenes Projekt in Editor"));
    Datei1->addSeparator();
    Beenden1 = menuAction(Datei1, "Beenden1", tr("Beenden"));
    Beenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Ansicht1 = menuBar()->addMenu(tr("&Ansicht"));
    Ansicht1->setObjectName(QStringLiteral("Ansicht1"));
    Projekte1 = menuAction(Ansicht1, "Projekte1", tr("&Projekte"));
    IDEManager1 = menuAction(Ansicht1, "IDEManager1", QStringLiteral("IDE-Manager"));

    Aktionen1 = menuBar()->addMenu(tr("A&ktionen"));
    Aktionen1->setObjectName(QStringLiteral("Aktionen1"));
    Find1 = menuAction(Aktionen1, "Find1", tr("Suchen in Projekten..."));
    Find1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // The toolbar's "Suchen" shows this command; the menu keeps its own look without the picture.
    Find1->setIcon(programIcon(ProgramPicture::Search));
    Find1->setIconVisibleInMenu(false);
    Find1->setIconText(tr("Suchen"));
    Find1->setToolTip(tr("In Projekten suchen <Strg+F>"));
    StarteProgramm1 = menuAction(Aktionen1, "StarteProgramm1", tr("Starte Programm"));
    Aktionen1->addSeparator();
    Rueckgaengig1 = menuAction(Aktionen1, "Rueckgaengig1", tr("Rückgängig"));
    Rueckgaengig1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Wiederholen1 = menuAction(Aktionen1, "Wiederholen1", tr("Wiederholen"));
    Wiederholen1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    Extras1 = menuBar()->addMenu(QStringLiteral("E&xtras"));
    Extras1->setObjectName(QStringLiteral("Extras1"));
    Optionen1 = menuAction(Extras1, "Optionen1", tr("Optionen"));
    KatalogPruefen1 = menuAction(Extras1, "KatalogPruefen1", tr("Katalog prüfen…"));

    HelpMenu = menuBar()->addMenu(tr("&Hilfe"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    // The help pages' overview, with the key every desktop program answers with its help.
    HelpContentsItem = menuAction(HelpMenu, "HelpContentsItem", tr("&Hilfethemen"));
    HelpContentsItem->setShortcut(QKeySequence::HelpContents);
    HelpAboutItem = menuAction(HelpMenu, "HelpAboutItem", tr("I&nfo..."));
    InfoUeberVerzeichnispfade1 =
        menuAction(HelpMenu, "InfoUeberVerzeichnispfade1", tr("Info über Verzeichnispfade..."));

    // PopWP is the menu that opens below the short bar's settings button; it is not part of the
    // menu bar.
    PopWP = new QMenu(this);
    PopWP->setObjectName(QStringLiteral("PopWP"));
    Optionen2 = menuAction(PopWP, "Optionen2", tr("Optionen"));
    Projektevonwuppdiimportieren1 =
        menuAction(PopWP, "Projektevonwuppdiimportieren1", tr("Projekte von wuppdi importieren..."));
    About1 = menuAction(PopWP, "About1", QStringLiteral("About..."));
    InformationberVerzeichnisse1 =
        menuAction(PopWP, "InformationberVerzeichnisse1", tr("Information über Verzeichnisse..."));
}

void TMainForm::buildToolbars()
{
    // The short bar of SlaveMode.
    pnShort = new QWidget(this);
    // The short bar holds the two section buttons, the hidden warning button and the menu button;
    // it stays hidden until SlaveMode shows it.
    pnShort->setObjectName(QStringLiteral("pnShort"));
    auto *shortRow = new QHBoxLayout(pnShort);
    shortRow->setContentsMargins(4, 2, 4, 6);
    bnOwnFav = toolButton(pnShort, "bnOwnFav", tr("Eigene Projekte"), ProgramPicture::MainHeading);
    bnHistory = toolButton(pnShort, "bnHistory", tr("Demos && mehr"), ProgramPicture::SubHeading);
    bnWarning = toolButton(pnShort, "bnWarning", QString(), ProgramPicture::WarningOrange);
    bnWarning->hide();
    bnMenu =
        toolButton(pnShort, "bnMenu", QString(), ProgramPicture::SettingsMenu, QStringLiteral("Einstelungen, Info"));
    shortRow->addWidget(bnOwnFav);
    shortRow->addWidget(bnHistory);
    shortRow->addStretch(1);
    shortRow->addWidget(bnWarning);
    shortRow->addWidget(bnMenu);
    // sIndicator is a 3-pixel coloured strip that moveIndicatorUnder places under whichever
    // section button is current.
    sIndicator = new QFrame(pnShort);
    sIndicator->setObjectName(QStringLiteral("sIndicator"));
    sIndicator->setAutoFillBackground(true);
    QPalette indicatorPalette = sIndicator->palette();
    indicatorPalette.setColor(QPalette::Window, themeColour(ThemeColour::StatusIndicator, indicatorPalette));
    sIndicator->setPalette(indicatorPalette);
    sIndicator->setFixedHeight(3);
    pnShort->hide();

    // The card toolbar switches together with the cards: page 0 holds the project commands, and
    // page 1 receives the IDE manager's panel when that panel is created.
    CardToolbar = new QStackedWidget(this);
    CardToolbar->setObjectName(QStringLiteral("CardToolbar"));
    CardToolbarProj = new QWidget;
    CardToolbarProj->setObjectName(QStringLiteral("CardToolbarProj"));
    auto *projRow = new QHBoxLayout(CardToolbarProj);
    projRow->setContentsMargins(4, 2, 4, 2);
    bnOpenInIDE = toolButton(CardToolbarProj, "bnOpenInIDE", tr("Öffne in IDE"), ProgramPicture::OpenInDelphi,
                             tr("Projekt in IDE öffnen"));
    // These show commands of the menu and of the catalogue view (see bindCommandButtons).
    bnOpenInEditor = toolButton(CardToolbarProj, "bnOpenInEditor", QString(), ProgramPicture::OpenInEditor);
    bnSearchInProjects = toolButton(CardToolbarProj, "bnSearchInProjects", QString(), ProgramPicture::Search);
    // The command panel stays centred in the toolbar.
    projRow->addStretch(1);
    projRow->addWidget(bnOpenInIDE);
    projRow->addWidget(bnOpenInEditor);
    projRow->addWidget(bnSearchInProjects);
    projRow->addStretch(1);
    CardToolbarIDE = new QWidget;
    CardToolbarIDE->setObjectName(QStringLiteral("CardToolbarIDE"));
    CardToolbar->addWidget(CardToolbarProj);
    CardToolbar->addWidget(CardToolbarIDE);
    // A fixed vertical size keeps the toolbar to its buttons' height within the column.
    CardToolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // pnEdit is built here but placed later, in the catalogue view's toolbar host.
    pnEdit = new QWidget(this);
    pnEdit->setObjectName(QStringLiteral("pnEdit"));
    auto *editRow = new QHBoxLayout(pnEdit);
    editRow->setContentsMargins(4, 2, 4, 2);
    // The editing buttons show the catalogue view's commands (see bindCommandButtons).
    bnEditMain = toolButton(pnEdit, "bnEditMain", QString(), ProgramPicture::MainHeading);
    bnEditSub = toolButton(pnEdit, "bnEditSub", QString(), ProgramPicture::SubHeading);
    bnAddEntry = toolButton(pnEdit, "bnAddEntry", QString(), ProgramPicture::Entry);
    bnFromClipboard = toolButton(pnEdit, "bnFromClipboard", tr("Zwischenablage"), ProgramPicture::FromClipboard,
                                 tr("Projekte aus Zwischenablage (Dateiliste) hinzufügen <F4>"));
    bnAddSubEntry = toolButton(pnEdit, "bnAddSubEntry", tr("Untereintrag"), ProgramPicture::SubEntry,
                               tr("Neuen Unter-Programm-Eintrag hinzufügen"));
    bnEditEntry = toolButton(pnEdit, "bnEditEntry", QString(), ProgramPicture::EditEntry);
    bnDeleteEntry = toolButton(pnEdit, "bnDeleteEntry", QString(), ProgramPicture::RemoveEntry);
    for (QToolButton *button :
         {bnEditMain, bnEditSub, bnAddEntry, bnFromClipboard, bnAddSubEntry, bnEditEntry, bnDeleteEntry})
        editRow->addWidget(button);
    editRow->addStretch(1);

    // The section column on the left switches between the catalogue and the IDE manager; only the
    // projects button is checkable.
    pnSection = new QWidget(this);
    pnSection->setObjectName(QStringLiteral("pnSection"));
    auto *sectionColumn = new QVBoxLayout(pnSection);
    sectionColumn->setContentsMargins(2, 2, 2, 2);
    bnShowProjects = toolButton(pnSection, "bnShowProjects", tr("Projekte"), ProgramPicture::MainHeading);
    bnShowProjects->setCheckable(true);
    bnShowProjects->setChecked(true);
    bnShowProjects->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Button1 = toolButton(pnSection, "Button1", QStringLiteral("IDE"), ProgramPicture::OpenInDelphi);
    Button1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (QToolButton *button : {bnShowProjects, Button1})
        button->setMinimumWidth(64);
    sectionColumn->addWidget(bnShowProjects);
    sectionColumn->addWidget(Button1);
    sectionColumn->addStretch(1);
}

void TMainForm::buildCards()
{
    // Card 0 hosts the catalogue view and card 1 the IDE manager; both start empty and are filled
    // by createCatalogueView and createIdeManager.
    CardPanel1 = new QStackedWidget(this);
    CardPanel1->setObjectName(QStringLiteral("CardPanel1"));
    cardmanager = new QWidget;
    cardmanager->setObjectName(QStringLiteral("cardmanager"));
    CardIDE = new QWidget;
    CardIDE->setObjectName(QStringLiteral("CardIDE"));
    CardPanel1->addWidget(cardmanager);
    CardPanel1->addWidget(CardIDE);

    // The layout runs from the top: short bar, card toolbar, then the section column beside the
    // cards, which take all extra space.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnShort);
    column->addWidget(CardToolbar);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(pnSection);
    row->addWidget(CardPanel1, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);
}

void TMainForm::createCatalogueView()
{
    // In SlaveMode nothing is saved at closing, so every change is stored at once.
    catalogue = new CatalogueDocument(program().DataPath, program().CatalogueFileName,
                                      program().SlaveMode ? CatalogueDocument::SavePolicy::AfterEveryChange
                                                          : CatalogueDocument::SavePolicy::AtClosing,
                                      this);
    // The load problems are kept until the window is first shown, so their messages appear with
    // the window on screen.
    loadProblems = catalogue->load();
    // From here on the document calls askConflict whenever another program has changed a list's
    // file.
    catalogue->setConflictResolver(&CatalogueQuestions::askConflict);
    // Save failures arrive at catalogueNotSaved, which stays quiet while the window is closing.
    connect(catalogue, &CatalogueDocument::saveFailed, this, &TMainForm::catalogueNotSaved);

    // Repaints of the central widget are held off while the view is built and inserted.
    LockClientWindowUpdate();
    Child_Manager = new TChild_Manager(*catalogue, *ides, cardmanager);
    auto *layout = new QVBoxLayout(cardmanager);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Child_Manager);
    // The editing panel moves into the view's own toolbar area.
    Child_Manager->toolbarHost()->addWidget(pnEdit);
    UnlockClientWindowUpdate();
    Child_Manager->show();

    connect(Child_Manager, &TChild_Manager::warningChanged, this, &TMainForm::showWarning);
    // The Open in IDE picture follows the entry being shown, Lazarus or Delphi.
    connect(Child_Manager, &TChild_Manager::lazarusEntryShown, this, [this](bool lazarus) {
        bnOpenInIDE->setIcon(programIcon(lazarus ? ProgramPicture::OpenInLazarus : ProgramPicture::OpenInDelphi));
    });
    // A moved details splitter changes the room left for the lists, so the columns are laid out
    // again.
    connect(Child_Manager, &TChild_Manager::detailsSplitterMoved, this, &TMainForm::layoutLists);
}

// Each button takes over its action's text, picture, tip and enabled state and triggers that
// action, which is why these buttons were built without text.
void TMainForm::bindCommandButtons()
{
    bnEditMain->setDefaultAction(Child_Manager->pmi_AddMainEntry);
    bnEditSub->setDefaultAction(Child_Manager->pmi_AddSubEntry);
    bnAddEntry->setDefaultAction(Child_Manager->pmi_AddEntry);
    bnEditEntry->setDefaultAction(Child_Manager->Eintragbearbeiten1);
    bnDeleteEntry->setDefaultAction(Child_Manager->Eintragentfernen1);
    bnOpenInEditor->setDefaultAction(Child_Manager->popOpenInQuarnEditor);
    // The search button shows Find1 with the icon text and tip set in buildMenus.
    bnSearchInProjects->setDefaultAction(Find1);
}

void TMainForm::connectCommands()
{
    // Three controls lead to the catalogue and three to the IDE manager; only the section column's
    // IDE button leaves the short bar's indicator where it is.
    connect(bnShowProjects, &QToolButton::clicked, this, &TMainForm::showCatalogueView);
    connect(bnOwnFav, &QToolButton::clicked, this, &TMainForm::showCatalogueView);
    connect(Projekte1, &QAction::triggered, this, &TMainForm::showCatalogueView);
    connect(bnHistory, &QToolButton::clicked, this, [this] { showIdeManager(true); });
    connect(IDEManager1, &QAction::triggered, this, [this] { showIdeManager(true); });
    connect(Button1, &QToolButton::clicked, this, [this] { showIdeManager(false); });

    // "Untereintrag", like "Eintrag", adds a plain entry.
    connect(bnAddSubEntry, &QToolButton::clicked, Child_Manager, &TChild_Manager::pmi_AddEntryClick);

    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::showAbout);
    connect(HelpContentsItem, &QAction::triggered, this, [] { OpenHelpTopic(QStringLiteral("Index.htm")); });
    connect(About1, &QAction::triggered, this, &TMainForm::showAbout);
    connect(InfoUeberVerzeichnispfade1, &QAction::triggered, this, &TMainForm::showDirectories);
    connect(InformationberVerzeichnisse1, &QAction::triggered, this, &TMainForm::showDirectories);
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(Rueckgaengig1, &QAction::triggered, Child_Manager, &TChild_Manager::undo);
    connect(Wiederholen1, &QAction::triggered, Child_Manager, &TChild_Manager::redo);
    // Undo and Redo start disabled and then follow the undo stack's own signals.
    Rueckgaengig1->setEnabled(false);
    Wiederholen1->setEnabled(false);
    connect(catalogue->undoStack(), &QUndoStack::canUndoChanged, Rueckgaengig1, &QAction::setEnabled);
    connect(catalogue->undoStack(), &QUndoStack::canRedoChanged, Wiederholen1, &QAction::setEnabled);
    // The menu bar is gone in SlaveMode; the window keeps the shortcuts.
    addActions({Beenden1, Rueckgaengig1, Wiederholen1});
    // The pop-up opens just below the menu button's lower-left corner.
    connect(bnMenu, &QToolButton::clicked, this,
            [this] { PopWP->popup(bnMenu->mapToGlobal(QPoint(0, bnMenu->height()))); });

    EntryOpener &opener = Child_Manager->entryOpener();
    // In SlaveMode projects go to the add-in that started the program, naming this window.
    opener.setCallerLink([this](const QString &path) {
        // CallerWindow is cast to a 32-bit window handle, and this window's id is sent along with
        // the path.
        return SendToCallerIDE(Platform::current().windowSystem(), WindowHandle(quint32(program().CallerWindow)),
                               winId(), path);
    });
    // The IDE choice is offered for the selected node, anchored at the button.
    connect(bnOpenInIDE, &QToolButton::clicked, this,
            [this, &opener] { opener.chooseIdeFor(Child_Manager->selectedNode(), bnOpenInIDE); });
    connect(StarteProgramm1, &QAction::triggered, Child_Manager, &TChild_Manager::runCompiledProgram);
    connect(openProjectAndSelectIDE1, &QAction::triggered, &opener, &EntryOpener::openProjectChoosingIde);
    connect(openCurrentDelphiProject, &QAction::triggered, this, &TMainForm::openProjectLoadedInDelphi);
    connect(bnWarning, &QToolButton::clicked, this, &TMainForm::showVersionWarning);
    // StopAfterExec: the program ends once a project was handed on.
    connect(&opener, &EntryOpener::closeRequested, this, &QWidget::close, Qt::QueuedConnection);

    connect(Optionen1, &QAction::triggered, this, &TMainForm::showOptions);
    connect(Optionen2, &QAction::triggered, this, &TMainForm::showOptions);
    connect(KatalogPruefen1, &QAction::triggered, this, &TMainForm::showCatalogueCheck);

    // Find1 is triggered both by its shortcut and by the toolbar button bound to it.
    connect(Find1, &QAction::triggered, this, &TMainForm::bnSearchInProjectsClick);
}

// Gathers what the search dialog needs from the view: all lists, the first panel's title and the
// active list's selection. A list counts as a project list when its object name contains Proj, and
// with no active list nothing is selected.
void TMainForm::bnSearchInProjectsClick()
{
    FindAllSource source;
    source.lists = &Child_Manager->projectLists();
    source.firstListCaption = Child_Manager->panel(0)->title();
    const ProjectTreeView *active = Child_Manager->ActivTV();
    source.activeIsProjectList = active && active->objectName().contains(QLatin1String("Proj"));
    source.activeSelection = active ? Child_Manager->selectedNode() : nullptr;
    TF_FindAll dialog(source, this);
    dialog.exec();
}

void TMainForm::connectImports()
{
    // Drops from a file manager, the clipboard and the wuppdi plug-in's favourites.
    imports = new CatalogueImports(*catalogue, *Child_Manager, *ides, this);
    // Both import commands are enabled only here, once their handler exists.
    bnFromClipboard->setEnabled(true);
    connect(bnFromClipboard, &QToolButton::clicked, imports, &CatalogueImports::importFromClipboard);
    Projektevonwuppdiimportieren1->setEnabled(true);
    connect(Projektevonwuppdiimportieren1, &QAction::triggered, imports, &CatalogueImports::importFromWuppdi);
}

void TMainForm::showOptions()
{
    // After the options dialog closes, the double-click hints and the column layout are applied
    // again, whatever the dialog changed.
    Tfrm_Options dialog(*ides, *catalogue, this);
    dialog.exec();
    Child_Manager->SetDoubleClickHints();
    layoutLists();
    // The data folder was moved without its data: the catalogue is stored, the program ends and
    // reads the new folder at the next start.
    if (dialog.programEndRequested())
        close();
}

void TMainForm::showCatalogueCheck()
{
    QStringList executables;
    // Only version names with a non-empty executable path are passed on.
    for (const QString &name : delphiVersionNameList())
        if (const QString executable = ides->delphiExecutable(name); !executable.isEmpty())
            executables << executable;
    TCatalogueCheck dialog(*catalogue, executables, this);
    dialog.exec();
}

// True only for Saved; Failed and Undecided both count as not saved.
bool TMainForm::SaveTreeData()
{
    return catalogue->save() == CatalogueDocument::SaveOutcome::Saved;
}

void TMainForm::catalogueNotSaved(const QString &file, const QString &reason)
{
    // At closing the user is asked what to do instead; before, a catalogue that could not be stored
    // is worth telling at once: the changes stay and are tried again at closing.
    if (closing)
        return;
    // The message names the file in native form and puts the reason on its own line.
    Platform::current().dialogs().showMessage(tr("Der Katalog konnte nicht gespeichert werden: ") +
                                              QDir::toNativeSeparators(file) + QStringLiteral("\n") + reason);
}

// Files are only queued here; a zero-delay single-shot timer, created on first use, opens them
// from the event loop. Calls in quick succession merge into one pass, since each call restarts the
// same timer.
void TMainForm::openFiles(const QStringList &files)
{
    pendingFiles += files;
    if (!pendingFilesTimer) {
        pendingFilesTimer = new QTimer(this);
        pendingFilesTimer->setSingleShot(true);
        connect(pendingFilesTimer, &QTimer::timeout, this, &TMainForm::openPendingFiles);
    }
    pendingFilesTimer->start(0);
}

void TMainForm::openPendingFiles()
{
    // With nothing queued, or while the window is closing, the queue is left as it is.
    if (pendingFiles.isEmpty() || closing)
        return;
    // A dialog is open (perhaps the entry dialog of files before): look again shortly.
    if (openingFiles || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        // openingFiles also catches a nested timer shot while filesDropped below runs its own
        // dialogs; such a shot only schedules another look in 250 ms.
        pendingFilesTimer->start(250);
        return;
    }
    openingFiles = true;
    QStringList files;
    // Duplicates are dropped and the first occurrence keeps its place, so a, b, a becomes a, b.
    for (const QString &file : std::as_const(pendingFiles))
        if (!files.contains(file))
            files << file;
    pendingFiles.clear();

    // The window is restored, raised and switched to the catalogue before any file is handled.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    showCatalogueView();
    QStringList taken;
    QStringList refused;
    for (const QString &file : std::as_const(files)) {
        // A file is taken only when it is a project source, group or document file and exists as a
        // regular file; all other files are listed together in one message.
        const bool known = IsProjectSourceFile(file) || IsGroupFile(file) || IsDocumentFile(file);
        (known && QFileInfo(file).isFile() ? taken : refused) << file;
    }
    if (!refused.isEmpty()) {
        QStringList shown;
        for (const QString &file : std::as_const(refused))
            shown << QDir::toNativeSeparators(file);
        Platform::current().dialogs().showMessage(
            tr("Diese Dateien können nicht in den Katalog aufgenommen werden (nicht gefunden oder keine "
               "Projektdatei):") +
            QStringLiteral("\n") + shown.join(QLatin1Char('\n')));
    }
    // Taken files go to the active list in the same way as a drop.
    if (!taken.isEmpty())
        imports->filesDropped(Child_Manager->ActivTV(), taken, nullptr);
    // Files that arrived in the meantime are handled on the next pass of the event loop.
    openingFiles = false;
    if (!pendingFiles.isEmpty())
        pendingFilesTimer->start(0);
}

void TMainForm::showEvent(QShowEvent *event)
{
    // Everything below runs only at the first show; later shows only call the base class.
    QMainWindow::showEvent(event);
    if (firstShown)
        return;
    firstShown = true;
    // Files handed over by another instance; taken before the class makes the window findable.
    const QPointer<TMainForm> self(this);
    Platform::current().windowSystem().receiveData(winId(), [self](quint64 kind, const QByteArray &data, WindowHandle) {
        if (self && kind == OpenFilesKind)
            self->openFiles(DecodeFileList(data));
    });
    // Other instances and the IDE add-in find this window by its class.
    Platform::current().windowSystem().setWindowClass(winId(), QLatin1String(ProgramWindowInstance), objectName());
    // hideFromTaskbar is called again on every activation in event.
    if (program().SlaveMode)
        Platform::current().windowSystem().hideFromTaskbar(winId());
    Child_Manager->firstShow();
    layoutLists();
    // The entry selected last is selected again (SlaveMode selects the project used last below).
    if (!program().SlaveMode)
        Child_Manager->restoreLastProject();
    // The first list's filter field gets the focus.
    Child_Manager->panel(0)->edFileFilter->setFocus();
    // Told once, with the window on screen: files that cannot be written, files found damaged.
    CatalogueQuestions::tellUnwritableFiles(catalogue->filePath(), SettingsFileName());
    // loadProblems is cleared afterwards, so these questions are asked only once.
    CatalogueQuestions::tellLoadProblems(*catalogue, loadProblems);
    loadProblems.clear();
    // In SlaveMode the last used project stored in the settings is selected, if one is stored.
    if (program().SlaveMode) {
        showCatalogueView();
        const QString lastUsed = readSetting(SettingsKeys::LastUsedProject);
        if (!lastUsed.isEmpty())
            Child_Manager->selectProjectFile(lastUsed);
    }
    // Shift held at start: a second later the project loaded in Delphi opens in the editor.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        // Fires once after 1000 ms; the window is raised and activated first, then the finder for
        // the project loaded in Delphi opens.
        TimerOpenSpecial = new QTimer(this);
        TimerOpenSpecial->setObjectName(QStringLiteral("TimerOpenSpecial"));
        TimerOpenSpecial->setSingleShot(true);
        connect(TimerOpenSpecial, &QTimer::timeout, this, [this] {
            raise();
            activateWindow();
            openProjectLoadedInDelphi();
        });
        TimerOpenSpecial->start(1000);
    }
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layoutLists();
}

bool TMainForm::event(QEvent *event)
{
    // The add-in embeds this window; it never gets a taskbar button of its own.
    if (event->type() == QEvent::WindowActivate && program().SlaveMode)
        Platform::current().windowSystem().hideFromTaskbar(winId());
    // While the short bar is visible, each layout pass moves the indicator under the button whose
    // tag is 1, as set by showCatalogueView or showIdeManager.
    if (event->type() == QEvent::LayoutRequest && pnShort->isVisible())
        moveIndicatorUnder(bnOwnFav->property("tag").toInt() == 1 ? bnOwnFav : bnHistory);
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // In normal mode the catalogue is saved once, when the window closes; in SlaveMode only what
    // could not be stored at once is left. When that fails the user decides, and may stay.
    closing = true;
    // closing is set around the question so that catalogueNotSaved and openPendingFiles stay quiet
    // while the user decides.
    const bool mayClose = CatalogueQuestions::settleAtClosing(*catalogue);
    closing = false;
    // Ignoring the event keeps the window open because the user chose to stay or cancelled.
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
}

// Width of each list column: with n columns at most three share the space. With a width of 1000,
// details 300 and n = 2, each gets (1000 - 300 - 2 - 4) / 2 - 5 = 342; with n = 5 it is (1000 -
// 300 - 5 - 4) / 3 - 5 = 225. A setting below 1 counts as 1, and nothing happens in SlaveMode or
// before the view exists.
void TMainForm::layoutLists()
{
    if (program().SlaveMode || !Child_Manager)
        return;
    const int n = qMax(1, program().UsedProjectColumns);
    const int d = n <= 3 ? n : 3;
    const int w = (Child_Manager->width() - Child_Manager->detailsWidth() - n - 4) / d - 5;
    Child_Manager->setColumnLayout(w, n);
}

void TMainForm::moveIndicatorUnder(QToolButton *button)
{
    // Coordinates are relative to pnShort, the parent of both. A button at x 100 that is 80 wide
    // gets a strip from x 108, 68 wide, 2 pixels below its bottom edge; the width never goes below
    // 0.
    sIndicator->setGeometry(button->x() + 8, button->geometry().bottom() + 2, qMax(0, button->width() - 12), 3);
    sIndicator->raise();
    sIndicator->show();
}

void TMainForm::showCatalogueView()
{
    // The tag property marks the current section button for the layout handling in event.
    bnOwnFav->setProperty("tag", 1);
    bnHistory->setProperty("tag", 0);
    moveIndicatorUnder(bnOwnFav);
    bnShowProjects->setChecked(true);
    CardPanel1->setCurrentWidget(cardmanager);
    CardToolbar->setCurrentWidget(CardToolbarProj);
    // The details tab is shown only outside SlaveMode, while the project files tab is always
    // shown.
    if (!program().SlaveMode)
        Child_Manager->PageInfos->setTabVisible(Child_Manager->PageInfos->indexOf(Child_Manager->TabDetails), true);
    Child_Manager->PageInfos->setTabVisible(Child_Manager->PageInfos->indexOf(Child_Manager->TabProjFiles), true);
    layoutLists();
    // Each switch back to the catalogue selects the last project again.
    Child_Manager->restoreLastProject();
}

void TMainForm::showIdeManager(bool moveIndicator)
{
    // Only the short bar's history button and the menu entry pass true; the section column's IDE
    // button passes false and leaves the indicator in place.
    if (moveIndicator) {
        bnHistory->setProperty("tag", 1);
        bnOwnFav->setProperty("tag", 0);
        moveIndicatorUnder(bnHistory);
    }
    bnShowProjects->setChecked(false);
    createIdeManager();
    CardPanel1->setCurrentWidget(CardIDE);
    CardToolbar->setCurrentWidget(CardToolbarIDE);
}

void TMainForm::createIdeManager()
{
    // Built once, on first request; later calls only switch cards.
    if (IDEForm)
        return;
    IDEForm = new TIDEForm(*ides, CardIDE);
    auto *card = new QVBoxLayout(CardIDE);
    card->setContentsMargins(0, 0, 0, 0);
    card->addWidget(IDEForm);
    auto *toolbar = new QHBoxLayout(CardToolbarIDE);
    toolbar->setContentsMargins(0, 0, 0, 0);
    // The IDE manager's own panel becomes the card toolbar's IDE page.
    toolbar->addWidget(IDEForm->pnManager);
    // The IDE manager looks paths up in the catalogue through this lambda and gets back whether
    // each was found, plus its framework and picture.
    IDEForm->setCatalogueLookup([this](const QString &path) {
        const CatalogueProjectLook look = ProjectLookIn(Child_Manager->projectLists(), path);
        return IdeProjectLook{look.found, look.framework, look.picture};
    });
    IDEForm->setCallerLink([this](const QString &path) {
        return SendToCallerIDE(Platform::current().windowSystem(), WindowHandle(quint32(program().CallerWindow)),
                               winId(), path);
    });
    // Selecting a project line in the IDE manager hides the warning button.
    connect(IDEForm, &TIDEForm::projectLineSelected, bnWarning, &QWidget::hide);
}

void TMainForm::openProjectLoadedInDelphi()
{
    ProjectLists &lists = Child_Manager->projectLists();
    // The finder lists the current top-level windows and matches names against the catalogue's
    // project files; a cancelled dialog opens nothing.
    TF_FindWin finder(
        Platform::current().windowSystem().topLevelWindows(),
        [&lists](const QString &name) { return ProjectFilesNamed(lists, name); }, this);
    if (finder.exec() != QDialog::Accepted)
        return;
    // The chosen project opens at the unit and line text that the finder reports.
    Child_Manager->entryOpener().openProjectAtUnit(finder.selectedProject(), finder.FindUnit, finder.lineText());
}

void TMainForm::showVersionWarning()
{
    Tf_Info info(this);
    // Windows line breaks in the warning text become plain newlines for the text field.
    info.mInfo->setPlainText(
        QString(VersionWarning::text(warningPicture)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    info.exec();
}

void TMainForm::showWarning(int picture)
{
    warningPicture = picture;
    // 0 hides the warning button; 16 shows the red picture and any other value the orange one.
    bnWarning->setVisible(picture != 0);
    if (picture != 0)
        bnWarning->setIcon(programIcon(picture == 16 ? ProgramPicture::WarningRed : ProgramPicture::WarningOrange));
}

void TMainForm::showDirectories()
{
    Tf_MoreInfo dialog(this);
    dialog.setWindowTitle(DirectoriesCaption());
    dialog.lbHint->setText(DirectoriesHint());
    dialog.Verzeichnisanzeigen1->setText(tr("Verzeichnis anzeigen"));
    // Each row shows its path, or the not-present note, with native separators.
    for (const DirectoryRow &row : DirectoryRows())
        dialog.addRow(row.name, QDir::toNativeSeparators(row.shown()));
    dialog.exec();
}

void TMainForm::showAbout()
{
    Tf_About dialog(program().CurrentIDE, this);
    dialog.exec();
}

void TMainForm::LockClientWindowUpdate()
{
    // Calls nest: only the first lock turns updates off, and only the matching last unlock turns
    // them back on and repaints. An unlock with no lock held does nothing.
    if (fLockClientWindowUpdateCount++ == 0)
        centralWidget()->setUpdatesEnabled(false);
}

void TMainForm::UnlockClientWindowUpdate()
{
    if (fLockClientWindowUpdateCount > 0 && --fLockClientWindowUpdateCount == 0) {
        centralWidget()->setUpdatesEnabled(true);
        centralWidget()->update();
    }
}
