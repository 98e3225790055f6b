/*
 * Builds the IDE manager view and keeps its fields in step with the chosen Delphi IDE. Both IDE
 * lists are filled from the entries of IdeMenus' open-in menus. Choosing a Delphi line runs
 * lbDelphiClick, which reads the sources afresh, computes the IDE's folders and hands them to
 * every page. The Paths and Projects pages are refreshed there only while visible, and otherwise
 * by pageChanged when their tab opens. The path overview is built once per platform and reused
 * until cbPlatform changes, with overviewBuilt recording that; programs and folders start through
 * ProjectLauncher, and any message it returns is shown.
 */
#include "ide/forms/IdeForm.h"

#include "ide/IdeVersions.h"
#include "ide/TargetsRestore.h"
#include "ide/forms/IdeMenus.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "shared/FileTools.h"
#include "shared/ProgramPictures.h"
#include "shared/TextFields.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Data roles on the IDE list lines: the executable comes from the menu entry's status tip and the
// picture index from the entry's data; only Delphi lines carry ImageIndexRole.
constexpr int ExecutableRole = Qt::UserRole + 1;
constexpr int ImageIndexRole = Qt::UserRole + 2;
// Row height, in pixels, given to every line of both IDE lists.
constexpr int IdeLineHeight = 22;

QLabel *headerLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMargin(4);
    return label;
}

// The folder fields only show text: lbDelphiClick and lbLazarusClick set it.
QLineEdit *readOnlyField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

QPushButton *showDirButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(TIDEForm::tr("Zeige &Ordner"), parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(programIcon(ProgramPicture::ShowFolder));
    return button;
}

// A label with its grey explanation after it: "Allgemeine Dateien:  (Shared, Images, ...)".
QLabel *fieldLabel(QWidget *parent, const QString &text, const QString &note)
{
    // Only the note is escaped, so characters such as '<' in it stay literal in the rich-text
    // label, while the text before it goes in as it is.
    return new QLabel(text + QStringLiteral("  <span style=\"color:gray\">") + note.toHtmlEscaped() +
                          QStringLiteral("</span>"),
                      parent);
}

// The view repaints before a program starts, which may take a moment.
void letPendingWorkRun()
{
    // User input is held back, so a click cannot start a second action while the pending paint
    // events run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// sources and environment start with the program's own providers; setSources and
// setLaunchEnvironment replace them later.
TIDEForm::TIDEForm(IdeMenus &ideMenus, QWidget *parent)
    : QWidget(parent), ides(ideMenus), sources(&hostIdeManagerSources), environment(&DefaultLaunchEnvironment)
{
    setObjectName(QStringLiteral("TIDEForm"));
    setWindowTitle(QStringLiteral("IDE-Manager"));

    // The toolbar panel; the main window moves it into its toolbar card. "Optionen" and "Hilfe" of
    // the tools join "Starte IDE" here.
    pnManager = new QWidget(this);
    pnManager->setObjectName(QStringLiteral("pnManager"));
    auto *toolbar = new QHBoxLayout(pnManager);
    toolbar->setContentsMargins(4, 2, 4, 2);
    bnStartIDE = new QToolButton(pnManager);
    bnStartIDE->setObjectName(QStringLiteral("bnStartIDE"));
    bnStartIDE->setText(tr("Starte IDE"));
    bnStartIDE->setIcon(programIcon(ProgramPicture::OpenInDelphi));
    bnStartIDE->setIconSize(QSize(24, 24));
    bnStartIDE->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bnStartIDE->setAutoRaise(true);
    bnSettings = new QToolButton(pnManager);
    bnSettings->setObjectName(QStringLiteral("bnSettings"));
    bnSettings->setText(tr("&Optionen"));
    bnSettings->setIcon(programIcon(ProgramPicture::SettingsMenu));
    bnHelp = new QToolButton(pnManager);
    bnHelp->setObjectName(QStringLiteral("bnHelp"));
    bnHelp->setText(tr("&Hilfe"));
    bnHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Settings and help get the same look that bnStartIDE was given above.
    for (QToolButton *button : {bnSettings, bnHelp}) {
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
    }
    // The button group stays centred in the toolbar.
    toolbar->addStretch(1);
    toolbar->addWidget(bnStartIDE);
    toolbar->addWidget(bnSettings);
    toolbar->addWidget(bnHelp);
    toolbar->addStretch(1);

    pnLeft = new QWidget(this);
    pnLeft->setObjectName(QStringLiteral("pnLeft"));
    pnLeft->setFixedWidth(230);
    auto *left = new QVBoxLayout(pnLeft);
    left->setContentsMargins(0, 0, 0, 0);
    lbDelphiHeader = headerLabel(pnLeft, "lbDelphiHeader", tr("Installierte Delphi -IDE's"));
    lbDelphi = new QListWidget(pnLeft);
    lbDelphi->setObjectName(QStringLiteral("lbDelphi"));
    lbDelphi->setToolTip(QStringLiteral("RegistryKey"));
    lbDelphi->setIconSize(QSize(16, 16));
    lbLazarusHeader = headerLabel(pnLeft, "lbLazarusHeader", tr("Installierte Lazarus-IDE's"));
    lbLazarus = new QListWidget(pnLeft);
    lbLazarus->setObjectName(QStringLiteral("lbLazarus"));
    lbLazarus->setIconSize(QSize(16, 16));
    // Capped, so the Delphi list, added with stretch 1, takes the rest of the column.
    lbLazarus->setMaximumHeight(120);
    left->addWidget(lbDelphiHeader);
    left->addWidget(lbDelphi, 1);
    left->addWidget(lbLazarusHeader);
    left->addWidget(lbLazarus);

    lbVersionHeader = headerLabel(this, "lbVersionHeader", QStringLiteral("  Delphi-Version"));
    pnIde = new QWidget(this);
    pnIde->setObjectName(QStringLiteral("pnIde"));
    auto *ideRow = new QHBoxLayout(pnIde);
    imgIde = new QLabel(pnIde);
    imgIde->setObjectName(QStringLiteral("imgIde"));
    imgIde->setFixedSize(32, 32);
    lbIDEName = new QLabel(pnIde);
    lbIDEName->setObjectName(QStringLiteral("lbIDEName"));
    QFont big = lbIDEName->font();
    // 1.4 times the current size: a 9 pt font becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lbIDEName->setFont(big);
    ideRow->addWidget(imgIde);
    ideRow->addWidget(lbIDEName, 1);

    // The pages in their order; "Styles" and "PAServer" come between "Allgemein" and "Pfade", and
    // "Delphi-Targets" after "Projekte", with the tools.
    pgDelphi = new QTabWidget(this);
    pgDelphi->setObjectName(QStringLiteral("pgDelphi"));
    // The pages call this on each use, so they see an environment set later through
    // setLaunchEnvironment rather than the one in place now.
    const LaunchEnvironmentSource launching = [this] { return environment(); };
    tabGeneral = buildGeneralPage();
    tabStyles = new TIDEStylesPage(launching, pgDelphi);
    tabPAServer = new TIDEServerPage(pgDelphi);
    tabPaths = buildPathsPage();
    tabProjects = new TIDEProjectsPage(pgDelphi);
    tabTargets = new TIDETargetsPage(launching, pgDelphi);
    pgDelphi->addTab(tabGeneral, tr("Allgemein"));
    pgDelphi->addTab(tabStyles, QStringLiteral("Styles"));
    pgDelphi->addTab(tabPAServer, QStringLiteral("PAServer"));
    pgDelphi->addTab(tabPaths, tr("Pfade"));
    pgDelphi->addTab(tabProjects, tr("Projekte"));
    pgDelphi->addTab(tabTargets, QStringLiteral("Delphi-Targets"));

    auto *right = new QVBoxLayout;
    right->addWidget(lbVersionHeader);
    right->addWidget(pnIde);
    right->addWidget(pgDelphi, 1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pnLeft);
    row->addLayout(right, 1);

    // Filled before the connections below are made, so no lbDelphiClick runs during construction;
    // the first choice is made in showEvent.
    fillIdeLists();

    // Row -1 comes when the list is cleared or has no current line; the fields then keep their
    // values.
    connect(lbDelphi, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lbDelphiClick();
    });
    // itemClicked fires on every click, so clicking the same Lazarus line again sets its folders
    // again.
    connect(lbLazarus, &QListWidget::itemClicked, this, &TIDEForm::lbLazarusClick);
    connect(pgDelphi, &QTabWidget::currentChanged, this, &TIDEForm::pageChanged);
    connect(bnStartIDE, &QToolButton::clicked, this, &TIDEForm::startIde);
    connect(bnSettings, &QToolButton::clicked, this, &TIDEForm::startSettingsTool);
    connect(bnHelp, &QToolButton::clicked, this, [] { OpenHelpTopic(QStringLiteral("IDEManager.htm")); });
    connect(tabStyles, &TIDEStylesPage::folderChoiceChanged, this, &TIDEForm::styleFolderChoiceChanged);
    connect(bnShowExeDir, &QPushButton::clicked, this, [this] { showFolder(folders.installRoot); });
    connect(bnShowCommonDir, &QPushButton::clicked, this, [this] { showFolder(edCommon->text()); });
    connect(bnShowProjDir, &QPushButton::clicked, this, [this] { showFolder(edProj->text()); });
    connect(tabProjects, &TIDEProjectsPage::openRequested, this, &TIDEForm::OpenProjectIn);
    connect(tabProjects, &TIDEProjectsPage::lineSelected, this, &TIDEForm::projectLineSelected);

    // With the tab bar hidden, the Projects page is the only page that can be reached.
    if (program().SlaveMode) {
        // Only the projects of the IDE the add-in runs in.
        pnManager->hide();
        pnLeft->hide();
        lbVersionHeader->hide();
        pnIde->hide();
        pgDelphi->tabBar()->hide();
        pgDelphi->setCurrentWidget(tabProjects);
    }
}

// Built without a parent; addTab in the constructor gives the page its parent.
QWidget *TIDEForm::buildGeneralPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabGeneral"));
    edIDEExe = readOnlyField(page, "edIDEExe");
    edCommon = readOnlyField(page, "edCommon");
    edProj = readOnlyField(page, "edProj");
    bnShowExeDir = showDirButton(page, "bnShowExeDir");
    bnShowCommonDir = showDirButton(page, "bnShowCommonDir");
    bnShowProjDir = showDirButton(page, "bnShowProjDir");
    cbComp = new QComboBox(page);
    cbComp->setObjectName(QStringLiteral("cbComp"));
    cbComp->setEditable(true);
    cbComp->addItems(CompilerVersionLines());
    // The box stays empty until lbDelphiClick finds a compiler line for the chosen IDE.
    cbComp->setCurrentIndex(-1);

    auto *grid = new QGridLayout(page);
    int row = 0;
    // Each call uses two grid rows, the label across both columns and then field and button: the
    // three folders take rows 0 to 5, the tools row 6, the compiler label row 7, cbComp row 8, and
    // row 9 takes the stretch.
    const auto addField = [&](QLabel *label, QLineEdit *field, QPushButton *button) {
        grid->addWidget(label, row++, 0, 1, 2);
        grid->addWidget(field, row, 0);
        grid->addWidget(button, row++, 1);
    };
    addField(fieldLabel(page, tr("Installations-Verzeichnis:"), QStringLiteral("(Exe, Source)")), edIDEExe,
             bnShowExeDir);
    addField(fieldLabel(page, tr("Allgemeine Dateien:"), QStringLiteral("(Shared, Images, BDE, Help, data)")), edCommon,
             bnShowCommonDir);
    addField(fieldLabel(page, tr("Standard Projekt Ordner"), QStringLiteral("(.dpr, dproj files)")), edProj,
             bnShowProjDir);
    // Like the pages, the tools call environment() on each use.
    pnGeneralTools = new TIDEGeneralTools([this] { return environment(); }, page);
    grid->addWidget(pnGeneralTools, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Compiler-Version"), page), row++, 0, 1, 2);
    bnCompilerHelp = helpButton(page, "bnCompilerHelp", QStringLiteral("CompilerSettings.htm"));
    grid->addWidget(cbComp, row, 0);
    grid->addWidget(bnCompilerHelp, row++, 1, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget *TIDEForm::buildPathsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabPaths"));
    cbPlatform = new QComboBox(page);
    cbPlatform->setObjectName(QStringLiteral("cbPlatform"));
    cbPlatform->addItems(LibraryPlatforms());
    cbPlatform->setCurrentText(DefaultLibraryPlatform);
    pnRegKey = new QLabel(page);
    pnRegKey->setObjectName(QStringLiteral("pnRegKey"));
    pnRegKey->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bnCopyRegKey = new QToolButton(page);
    bnCopyRegKey->setObjectName(QStringLiteral("bnCopyRegKey"));
    bnCopyRegKey->setIcon(programIcon(ProgramPicture::FromClipboard));
    bnCopyRegKey->setToolTip(QStringLiteral("Copy Registry Path"));
    bnCopyRegKey->setAutoRaise(true);

    // Column 0 holds the path kind's name and the hidden column 1 its value, which sgPathKindClick
    // splits into lbPathContent.
    sgPathKind = new QTableWidget(0, 2, page);
    sgPathKind->setObjectName(QStringLiteral("sgPathKind"));
    sgPathKind->horizontalHeader()->hide();
    sgPathKind->verticalHeader()->hide();
    sgPathKind->horizontalHeader()->setStretchLastSection(false);
    sgPathKind->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sgPathKind->setColumnHidden(1, true);
    sgPathKind->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPathKind->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPathKind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPathKind->setMaximumWidth(260);

    lbPathContent = new QListWidget(page);
    lbPathContent->setObjectName(QStringLiteral("lbPathContent"));
    lbPathContent->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbPathContent->setUniformItemSizes(true);
    edPathFilter = new QLineEdit(page);
    edPathFilter->setObjectName(QStringLiteral("edPathFilter"));
    edPathFilter->setMaximumWidth(220);
    // The action at the field's end changes its picture with the filter length; triggering it
    // clears the field.
    pathFilterButton = edPathFilter->addAction(programIcon(ProgramPicture::FilterSearch), QLineEdit::TrailingPosition);
    bnPaste = new QToolButton(page);
    bnPaste->setObjectName(QStringLiteral("bnPaste"));
    bnPaste->setIcon(programIcon(ProgramPicture::FromClipboard));
    bnPaste->setToolTip(tr("Ausgewählte Einträge in Zwischenablage kopieren"));
    bnPaste->setAutoRaise(true);

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(cbPlatform);
    keyRow->addWidget(pnRegKey, 1);
    keyRow->addWidget(bnCopyRegKey);
    auto *kinds = new QVBoxLayout;
    kinds->addWidget(new QLabel(tr("Pfad-Art (Plattform):"), page));
    kinds->addWidget(sgPathKind, 1);
    auto *contentHead = new QHBoxLayout;
    contentHead->addWidget(new QLabel(tr("Pfad-Inhalt:"), page), 1);
    contentHead->addWidget(edPathFilter);
    contentHead->addWidget(bnPaste);
    auto *content = new QVBoxLayout;
    content->addLayout(contentHead);
    content->addWidget(lbPathContent, 1);
    auto *lists = new QHBoxLayout;
    lists->addLayout(kinds);
    lists->addLayout(content, 1);
    auto *column = new QVBoxLayout(page);
    column->addLayout(keyRow);
    column->addLayout(lists, 1);

    // activated fires only on a user's choice, including picking the same platform again, and not
    // for the setCurrentText above.
    connect(cbPlatform, &QComboBox::activated, this, &TIDEForm::cbPlatformClick);
    connect(sgPathKind, &QTableWidget::itemSelectionChanged, this, &TIDEForm::sgPathKindClick);
    connect(edPathFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        // With the text "a" the search picture stays; from "ab" on it becomes the clear picture.
        // Every change refills the list for the current kind.
        pathFilterButton->setIcon(
            programIcon(text.size() < 2 ? ProgramPicture::FilterSearch : ProgramPicture::FilterClear));
        sgPathKindClick();
    });
    // Clearing emits textChanged, which restores the search picture and refills the list with the
    // empty filter.
    connect(pathFilterButton, &QAction::triggered, edPathFilter, &QLineEdit::clear);
    connect(bnPaste, &QToolButton::clicked, this, &TIDEForm::copySelectedPaths);
    connect(bnCopyRegKey, &QToolButton::clicked, this, &TIDEForm::copyRegistryPath);
    return page;
}

void TIDEForm::setSources(std::function<IdeManagerSources()> make)
{
    // Copied here before the move below, so the form and the Projects page use the same provider.
    sources = make;
    tabProjects->setSources(std::move(make));
}

void TIDEForm::fillIdeLists()
{
    lbDelphi->clear();
    lbLazarus->clear();
    // The lines follow the menus' entries, so the lists show the IDEs that IdeMenus::build found,
    // in its order.
    for (QAction *item : ides.PopOpenInDelphi()->actions()) {
        const QString executable = menuItemHint(item);
        // Entries without an executable, such as each menu's title and separator, get no line.
        if (executable.isEmpty())
            continue;
        // The entry's index picks this icon here and, in lbDelphiClick, the picture from
        // ilDelphi32.
        const int image = menuItemImageIndex(item);
        auto *line = new QListWidgetItem(QIcon(QPixmap::fromImage(ides.ilDelphi().picture(image))), item->text());
        line->setData(ExecutableRole, executable);
        line->setData(ImageIndexRole, image);
        line->setSizeHint(QSize(0, IdeLineHeight));
        lbDelphi->addItem(line);
    }
    for (QAction *item : ides.PopOpenInLazarus()->actions()) {
        const QString executable = menuItemHint(item);
        if (executable.isEmpty())
            continue;
        // Lazarus lines take their picture by name and store no picture index.
        const QImage picture = ides.ilLaz().picture(lazarusPictureIndex(item->text()));
        auto *line = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), item->text());
        line->setData(ExecutableRole, executable);
        line->setSizeHint(QSize(0, IdeLineHeight));
        lbLazarus->addItem(line);
    }
    // Lazarus has no folders, paths or project lists here; its list shows only when there is one.
    lbLazarusHeader->setVisible(lbLazarus->count() > 0);
    lbLazarus->setVisible(lbLazarus->count() > 0);
}

void TIDEForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show picks an IDE; later shows keep the user's choice.
    if (firstShown)
        return;
    firstShown = true;
    // The newest IDE first.
    const int newest = lbDelphi->count() - 1;
    // setCurrentRow on the row already current emits no currentRowChanged, so lbDelphiClick is
    // called directly then. With four IDEs, row 3 is chosen.
    if (newest >= 0 && lbDelphi->currentRow() == newest)
        lbDelphiClick();
    else if (newest >= 0)
        lbDelphi->setCurrentRow(newest);
}

QString TIDEForm::selectedIde() const
{
    const QListWidgetItem *item = lbDelphi->currentItem();
    return item ? item->text() : QString();
}

void TIDEForm::lbDelphiClick()
{
    const QListWidgetItem *item = lbDelphi->currentItem();
    if (!item)
        return;
    lbLazarus->clearSelection();
    const QString name = item->text();
    const QString executable = item->data(ExecutableRole).toString();
    const int image = item->data(ImageIndexRole).toInt();

    const IdeManagerSources read = sources();
    // The Delphi choice replaces all of folders, including what a Lazarus click left in the
    // executable and install root.
    folders = ideFolders(name, executable, read);
    edIDEExe->setText(folders.executable);
    edCommon->setText(folders.common);
    edProj->setText(folders.projects);
    const int compiler = cbComp->findText(CompilerVersionLine(name));
    // An IDE without a compiler line, or with a line missing from cbComp, leaves the box as it
    // was.
    if (compiler >= 0 && !CompilerVersionLine(name).isEmpty())
        cbComp->setCurrentIndex(compiler);
    const QImage picture = ides.ilDelphi32().picture(image);
    imgIde->setPixmap(QPixmap::fromImage(picture));
    lbIDEName->setText(IdeNameCaption(name, executable));

    pnGeneralTools->setIde(folders);
    // The second argument is true only while the Styles page is the current one.
    tabStyles->setIde(folders, pgDelphi->currentWidget() == tabStyles);
    tabPAServer->setIde(folders);
    tabProjects->setIde(name, picture);
    // Pages that are not shown are refreshed by pageChanged when their tab opens.
    if (pgDelphi->currentWidget() == tabProjects)
        tabProjects->reload();
    if (pgDelphi->currentWidget() == tabPaths)
        showPathsOfSelectedIde();
}

void TIDEForm::lbLazarusClick()
{
    const QListWidgetItem *item = lbLazarus->currentItem();
    if (!item)
        return;
    // A Lazarus of the distribution is started through a link: its real folders are shown.
    const QString executable = item->data(ExecutableRole).toString();
    // canonicalFilePath resolves links and is empty for a missing file; the menu's path is shown
    // then.
    const QString real = QFileInfo(executable).canonicalFilePath();
    edIDEExe->setText(real.isEmpty() ? executable : real);
    // Only the executable and install root change, so Starte IDE and the first folder button use
    // the Lazarus, while edCommon and edProj keep the Delphi values.
    folders.executable = edIDEExe->text();
    folders.installRoot = QFileInfo(edIDEExe->text()).absolutePath();
}

void TIDEForm::pageChanged()
{
    // Before any overview exists, lbDelphiClick runs; since the Paths page is current it ends in
    // showPathsOfSelectedIde, which builds the overview.
    if (pgDelphi->currentWidget() == tabPaths && !overviewBuilt)
        lbDelphiClick();
    else if (pgDelphi->currentWidget() == tabPaths)
        showPathsOfSelectedIde();
    else if (pgDelphi->currentWidget() == tabProjects)
        tabProjects->reload();
    else if (pgDelphi->currentWidget() == tabStyles)
        tabStyles->pageOpened();
    else if (pgDelphi->currentWidget() == tabPAServer)
        tabPAServer->pageOpened();
}

void TIDEForm::styleFolderChoiceChanged(StyleKind kind)
{
    // The selected IDE is read again first, so the Styles page lists the files for its changed
    // folder choice.
    lbDelphiClick();
    if (kind == StyleKind::Fmx)
        tabStyles->bnShowFMXFilesClick();
    else
        tabStyles->bnShowVCLFilesClick();
}

void TIDEForm::startSettingsTool()
{
    // Inside a Wine prefix there is no administrator to ask: the tool starts as it is.
    const LaunchOutcome outcome =
        ProjectLauncher(environment()).startCompanion(SettingsTool, QStringLiteral("Delphi-Settings"));
    if (!outcome.message.isEmpty())
        tell(outcome.message);
}

void TIDEForm::UpdatePathes()
{
    const IdeManagerSources read = sources();
    // Without a registry the overview is empty, yet counts as built, so it is not read again until
    // the platform changes.
    paths = read.registry ? ::UpdatePathes(*read.registry, cbPlatform->currentText()) : LibraryOverview();
    overviewBuilt = true;
}

void TIDEForm::showPathsOfSelectedIde()
{
    pnRegKey->clear();
    if (!overviewBuilt)
        UpdatePathes();
    // Taken before fillPathKinds clears the selection, so the same kind can be chosen again for
    // the newly shown IDE.
    const QString remembered = currentPathKind();
    const LibraryKey *key = paths.keyOf(selectedIde());
    // An IDE without library key shows no paths rather than those of the IDE shown before.
    fillPathKinds(key ? key->kinds : QList<PathKindValue>());
    lbPathContent->clear();
    if (!key)
        return;
    // sgPathKindClick does nothing with fewer than two rows, so row 0 is chosen and shown only
    // from two rows on.
    if (sgPathKind->rowCount() > 1) {
        sgPathKind->selectRow(0);
        sgPathKindClick();
    }
    pnRegKey->setText(RegistryKeyLabel(key->key));
    // A remembered kind that this IDE lacks leaves row 0 chosen.
    if (!remembered.isEmpty())
        selectPathKind(remembered);
}

void TIDEForm::fillPathKinds(const QList<PathKindValue> &kinds)
{
    // Blocks itemSelectionChanged, so the refill does not run sgPathKindClick over half-filled
    // rows.
    const QSignalBlocker quiet(sgPathKind);
    sgPathKind->clearSelection();
    // Rows beyond the new count are dropped; no kinds leaves the table empty.
    sgPathKind->setRowCount(int(kinds.size()));
    for (int row = 0; row < kinds.size(); ++row) {
        sgPathKind->setItem(row, 0, new QTableWidgetItem(kinds.at(row).first));
        sgPathKind->setItem(row, 1, new QTableWidgetItem(kinds.at(row).second));
    }
}

QString TIDEForm::currentPathKind() const
{
    const int row = sgPathKind->currentRow();
    const QTableWidgetItem *item = row >= 0 ? sgPathKind->item(row, 0) : nullptr;
    // Empty when no row is current.
    return item ? item->text() : QString();
}

void TIDEForm::selectPathKind(const QString &kind)
{
    // The first row with this name is chosen and shown; without a match the selection stays as it
    // is.
    for (int row = 0; row < sgPathKind->rowCount(); ++row) {
        if (sgPathKind->item(row, 0)->text() == kind) {
            sgPathKind->selectRow(row);
            sgPathKindClick();
            return;
        }
    }
}

void TIDEForm::sgPathKindClick()
{
    // With fewer than two rows the content list is left as it is.
    if (sgPathKind->rowCount() < 2)
        return;
    lbPathContent->clear();
    const int row = sgPathKind->currentRow();
    const QTableWidgetItem *value = row >= 0 ? sgPathKind->item(row, 1) : nullptr;
    if (value)
        lbPathContent->addItems(PathPieces(value->text(), edPathFilter->text()));
}

void TIDEForm::cbPlatformClick()
{
    // The overview is rebuilt for the new platform before lbDelphiClick, which shows paths only
    // while the Paths page is current; the kind in use before is then chosen again.
    const QString remembered = currentPathKind();
    overviewBuilt = false;
    paths = {};
    UpdatePathes();
    lbDelphiClick();
    selectPathKind(remembered);
}

void TIDEForm::copySelectedPaths()
{
    QStringList selected;
    // Selected lines in list order: "A", "B" and "C" become "A;B;C" and the message counts 3. With
    // none selected the clipboard gets empty text.
    for (int row = 0; row < lbPathContent->count(); ++row)
        if (lbPathContent->item(row)->isSelected())
            selected.append(lbPathContent->item(row)->text());
    Platform::current().clipboard().setText(selected.join(QLatin1Char(';')));
    tell(tr("Es wurden %1 Einträge in die Zwischenablage kopiert (Pfade durch \"%2\" getrennt).")
             .arg(selected.size())
             .arg(QStringLiteral(";")));
}

void TIDEForm::copyRegistryPath()
{
    // pnRegKey holds the text made by RegistryKeyLabel; RegistryPathForClipboard turns it into the
    // copied text.
    Platform::current().clipboard().setText(RegistryPathForClipboard(pnRegKey->text()));
}

void TIDEForm::showFolder(const QString &folder)
{
    // An empty folder, as before any IDE is chosen, opens nothing.
    if (folder.isEmpty())
        return;
    const LaunchOutcome outcome = ProjectLauncher(environment()).openFolder(folder, program().FileMan);
    if (!outcome.message.isEmpty())
        tell(outcome.message);
}

void TIDEForm::startIde()
{
    // Starts whatever edIDEExe holds, from the last Delphi or Lazarus line chosen.
    const QString executable = edIDEExe->text();
    if (executable.isEmpty())
        return;
    const LaunchOutcome outcome = ProjectLauncher(environment()).runProgram(executable);
    if (!outcome.message.isEmpty())
        tell(outcome.message);
}

void TIDEForm::OpenProjectIn(const QString &path, QAction *sender)
{
    // The path is mapped to the host with the sources' places; an empty result or a path that is
    // not a file stops here with a message.
    const QString project = ideHostPath(path, sources().places);
    if (project.isEmpty() || !QFileInfo(project).isFile()) {
        tell(noEntryOrFileMessage());
        return;
    }
    QString ideName;
    QString executable;
    if (sender) {
        // The IDE name is field 2 of the sender's text split at '-'; without a matching executable
        // in the Delphi menu nothing starts.
        ideName = GetField(QLatin1Char('-'), sender->text(), 2);
        executable = ides.delphiExecutable(ideName);
        if (executable.isEmpty()) {
            tell(noFittingIdeMessage());
            return;
        }
    }
    // The add-in opens the path as its IDE names it.
    if (program().SlaveMode) {
        // The mapping and the IDE lookup above still run first, so a missing file or IDE stops
        // before the path is handed over.
        handToCaller(path);
        return;
    }
    letPendingWorkRun();
    ProjectLauncher launcher(environment());
    const LaunchOutcome outcome =
        sender ? launcher.launchInIde(ideName, executable, project) : launcher.openProjectInEditor(project);
    if (!outcome.message.isEmpty())
        tell(outcome.message);
}

bool TIDEForm::handToCaller(const QString &path)
{
    // False, with a message, when no link is set or the link reports failure.
    if (sendToCaller && sendToCaller(path))
        return true;
    tell(tr("Die IDE, die das Programm gestartet hat, antwortet nicht."));
    return false;
}

void TIDEForm::tell(const QString &message)
{
    Platform::current().dialogs().showMessage(message);
}
