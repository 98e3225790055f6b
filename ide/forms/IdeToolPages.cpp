/*
 * Builds four tool areas of the IDE manager and the help buttons they share: a styles page, a
 * PAServer copy page, a page that backs up and restores Delphi target files, and a panel that
 * counts project files and starts IDE tools. Each area takes the selected IDE's folders through
 * setIde, and some folder fields are read from settings when built and saved when a folder is
 * chosen in the dialog. Actions that start programs build a ProjectLauncher from the environment
 * source at the moment of the click, and any message in the outcome is shown. The styles page
 * tells FMX from VCL by its file mask: a mask containing ".style" means FMX. The file count runs
 * in slices on a zero-interval timer, and pressing the button again ends it.
 */
#include "ide/forms/IdeToolPages.h"

#include "ide/TargetsRestore.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/FolderCount.h"
#include "shared/PathTools.h"
#include "shared/ProgramPictures.h"
#include "shared/forms/FileBoxExt1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// Entries the count looks at between two looks at the window.
constexpr int CountSlice = 2000;

// Sets the object name and hands back the same pointer, so a widget can be made and named in one
// expression.
template <typename Button> Button *named(Button *button, const char *name)
{
    button->setObjectName(QLatin1String(name));
    return button;
}

QToolButton *folderButton(QWidget *parent, const char *name, const QString &hint)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    return button;
}

// Read-only fields change only through the folder buttons and setIde; the targets backup field is
// the only editable one here.
QLineEdit *folderField(QWidget *parent, const char *name, bool readOnly)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setReadOnly(readOnly);
    return field;
}

void message(const QString &text)
{
    Platform::current().dialogs().showMessage(text);
}

// The dialog starts in the field's folder only when that folder exists; otherwise it gets an empty
// start.
QString chooseFolder(const QString &title, const QString &start)
{
    return Platform::current().dialogs().chooseFolder(title, QFileInfo(start).isDir() ? start : QString());
}

// The selected file of a file list frame: only a selected line counts.
QString selectedFile(const TFrame_FileBox *frame)
{
    // A row of -1 or a current line that is not selected both give an empty path, which the
    // callers treat as nothing to do.
    const int row = frame->Files->currentRow();
    const QListWidgetItem *item = row >= 0 ? frame->Files->item(row) : nullptr;
    return item && item->isSelected() ? frame->GetFullFileName(row) : QString();
}

} // namespace

// Outside the anonymous namespace so other pages can use it; the tool tip is translated in the
// context of the IDE form.
QToolButton *helpButton(QWidget *parent, const char *name, const QString &topic)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(QStringLiteral("?"));
    button->setToolTip(QCoreApplication::translate("TIDEForm", "Hilfe"));
    button->setAutoRaise(true);
    // The topic is captured by value, and the button is the context object, so the connection goes
    // away with the button.
    QObject::connect(button, &QToolButton::clicked, button, [topic] { OpenHelpTopic(topic); });
    return button;
}

// --- Styles ------------------------------------------------------------------------------------

TIDEStylesPage::TIDEStylesPage(LaunchEnvironmentSource environment, QWidget *parent)
    : QWidget(parent), environment(std::move(environment))
{
    setObjectName(QStringLiteral("tabStyles"));
    lbKSDEV = new QLabel(tr("KSDEV-Pfad (DelphiStyles)"), this);
    edKSDEV = folderField(this, "edKSDEV", true);
    // Only the KSDEV field comes from the settings; the FMX and VCL fields are filled by setIde.
    edKSDEV->setText(readSetting(SettingsKeys::KSDEV));
    bnSelectKSDEVFolder = folderButton(this, "bnSelectKSDEVFolder", tr("Verzeichnis wählen..."));
    bnShowKSDEVFiles = named(new QPushButton(tr("Zeige &Dateien"), this), "bnShowKSDEVFiles");

    // The chosen index (0 documents folder, 1 installation folder) is what setIde passes to
    // StyleFolder.
    lbFMXInstall = named(new QComboBox(this), "lbFMXInstall");
    lbFMXInstall->addItems({tr("FMX Dokumentenverzeichnis"), tr("FMX Installationsverzeichnis")});
    edFMXStyles = folderField(this, "edFMXStyles", true);
    bnSelectFMXFolder = folderButton(this, "bnSelectFMXFolder", tr("Verzeichnis wählen..."));
    bnSelectPF = named(new QToolButton(this), "bnSelectPF");
    bnSelectPF->setText(QStringLiteral("▾"));
    bnSelectPF->setToolTip(tr("Plattform-Verzeichnis wählen"));
    // Built empty here and refilled at each click of the button (bnSelectPFClick).
    popPF = new QMenu(bnSelectPF);
    popPF->setObjectName(QStringLiteral("popPF"));
    bnShowFMXDir =
        named(new QPushButton(programIcon(ProgramPicture::ShowFolder), tr("Zeige &Ordner"), this), "bnShowFMXDir");
    bnShowFMXFiles = named(new QPushButton(tr("Zeige &Dateien"), this), "bnShowFMXFiles");

    lbVCLInstall = named(new QComboBox(this), "lbVCLInstall");
    lbVCLInstall->addItems({tr("VCL Dokumentenverzeichnis"), tr("VCL Installationsverzeichnis")});
    edVCLStyles = folderField(this, "edVCLStyles", true);
    bnShowVCLDir =
        named(new QPushButton(programIcon(ProgramPicture::ShowFolder), tr("Zeige &Ordner"), this), "bnShowVCLDir");
    bnShowVCLFiles = named(new QPushButton(tr("Zeige &Dateien"), this), "bnShowVCLFiles");

    lbFiles = named(new QLabel(tr("Stil-Dateien:"), this), "lbFiles");
    flbStyles = named(new TFrame_FileBoxExt1(this), "flbStyles");
    flbStyles->frUserExtList = StyleExtensions;
    // An empty mask until one of the show buttons sets one; setIde relies on this to leave the
    // list alone before the first showing.
    flbStyles->SetMask(QString());
    bnViewer = named(new QPushButton(QStringLiteral("&Viewer"), this), "bnViewer");
    bnDesigner = named(new QPushButton(QStringLiteral("D&esigner"), this), "bnDesigner");

    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(lbKSDEV, row++, 0, 1, 5);
    grid->addWidget(edKSDEV, row, 0, 1, 2);
    grid->addWidget(bnSelectKSDEVFolder, row, 2);
    grid->addWidget(bnShowKSDEVFiles, row++, 4);
    grid->addWidget(lbFMXInstall, row++, 0);
    grid->addWidget(edFMXStyles, row, 0, 1, 2);
    grid->addWidget(bnSelectFMXFolder, row, 2);
    auto *fmxButtons = new QHBoxLayout;
    fmxButtons->addWidget(bnSelectPF);
    fmxButtons->addWidget(bnShowFMXDir);
    grid->addLayout(fmxButtons, row, 3);
    grid->addWidget(bnShowFMXFiles, row++, 4);
    grid->addWidget(lbVCLInstall, row++, 0);
    grid->addWidget(edVCLStyles, row, 0, 1, 3);
    grid->addWidget(bnShowVCLDir, row, 3);
    grid->addWidget(bnShowVCLFiles, row++, 4);
    grid->setColumnStretch(1, 1);
    auto *tools = new QHBoxLayout;
    tools->addWidget(lbFiles, 1);
    tools->addWidget(bnViewer);
    tools->addWidget(bnDesigner);
    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(tools);
    column->addWidget(flbStyles, 1);

    connect(bnShowFMXFiles, &QPushButton::clicked, this, &TIDEStylesPage::bnShowFMXFilesClick);
    connect(bnShowVCLFiles, &QPushButton::clicked, this, &TIDEStylesPage::bnShowVCLFilesClick);
    connect(bnShowKSDEVFiles, &QPushButton::clicked, this, &TIDEStylesPage::bnShowKSDEVFilesClick);
    connect(bnSelectFMXFolder, &QToolButton::clicked, this, &TIDEStylesPage::bnSelectFMXFolderClick);
    connect(bnSelectKSDEVFolder, &QToolButton::clicked, this, &TIDEStylesPage::bnSelectKSDEVFolderClick);
    connect(bnSelectPF, &QToolButton::clicked, this, &TIDEStylesPage::bnSelectPFClick);
    connect(bnShowFMXDir, &QPushButton::clicked, this, [this] { showFolder(edFMXStyles->text()); });
    connect(bnShowVCLDir, &QPushButton::clicked, this, [this] { showFolder(edVCLStyles->text()); });
    connect(bnViewer, &QPushButton::clicked, this, &TIDEStylesPage::bnViewerClick);
    connect(bnDesigner, &QPushButton::clicked, this, &TIDEStylesPage::bnDesignerClick);
    // activated fires only for the user's choice. The page does not change its folder field
    // itself; the new index counts when setIde is called again.
    connect(lbFMXInstall, &QComboBox::activated, this, [this] {
        if (isVisible())
            emit folderChoiceChanged(StyleKind::Fmx);
    });
    connect(lbVCLInstall, &QComboBox::activated, this, [this] {
        if (isVisible())
            emit folderChoiceChanged(StyleKind::Vcl);
    });
}

void TIDEStylesPage::setIde(const IdeFolders &ideFolders, bool pageShown)
{
    folders = ideFolders;
    edFMXStyles->setText(StyleFolder(folders, StyleKind::Fmx, lbFMXInstall->currentIndex()));
    edVCLStyles->setText(StyleFolder(folders, StyleKind::Vcl, lbVCLInstall->currentIndex()));
    const QString tools = ExtractFilePath(folders.executable);
    // The tools are looked for beside the IDE's executable, with the case of the file names
    // ignored.
    FMXStyleViewer = resolvePathIgnoringCase(tools + QStringLiteral("FMXStyleViewer.exe"));
    VCLStyleViewer = resolvePathIgnoringCase(tools + QStringLiteral("VCLStyleViewer.exe"));
    BitmapStyleDesigner = resolvePathIgnoringCase(tools + QStringLiteral("BitmapStyleDesigner.exe"));
    // The list is refreshed only when the page is shown and a mask is set. A ".style" mask takes
    // the FMX folder; any other takes the VCL folder, so a KSDEV listing switches to the VCL
    // folder here.
    if (pageShown && !flbStyles->Mask().isEmpty()) {
        flbStyles->SetDirectory(flbStyles->Mask().contains(QLatin1String(".style")) ? edFMXStyles->text()
                                                                                    : edVCLStyles->text());
        flbStyles->UpdateFiles();
    }
}

void TIDEStylesPage::pageOpened()
{
    // The first opening lists the FMX styles; later openings keep whatever list is shown.
    if (flbStyles->Files->count() == 0)
        bnShowFMXFilesClick();
}

// Mask and folder are both set before UpdateFiles reads the folder; the designer button works only
// for VCL lists.
void TIDEStylesPage::showFiles(const QString &mask, const QString &folder, const QString &label, bool designer)
{
    flbStyles->SetMask(mask);
    flbStyles->SetDirectory(folder);
    flbStyles->UpdateFiles();
    lbFiles->setText(label);
    bnDesigner->setEnabled(designer);
}

void TIDEStylesPage::bnShowFMXFilesClick()
{
    showFiles(FmxStyleMask, edFMXStyles->text(), QStringLiteral("Stil-Dateien FMX (*.style; *.fsf)"), false);
}

void TIDEStylesPage::bnShowVCLFilesClick()
{
    showFiles(VclStyleMask, edVCLStyles->text(), QStringLiteral("Stil-Dateien VCL (*.vsf)"), true);
}

void TIDEStylesPage::bnShowKSDEVFilesClick()
{
    showFiles(VclStyleMask, edKSDEV->text(), QStringLiteral("Stil-Dateien VCL (*.vsf)"), true);
}

void TIDEStylesPage::bnSelectFMXFolderClick()
{
    // A cancelled dialog gives an empty path and leaves the field and the list as they were.
    const QString chosen = chooseFolder(tr("Bitte Verzeichnis wählen"), edFMXStyles->text());
    if (chosen.isEmpty())
        return;
    edFMXStyles->setText(chosen);
    bnShowFMXFilesClick();
}

void TIDEStylesPage::bnSelectKSDEVFolderClick()
{
    const QString chosen = chooseFolder(tr("Bitte Verzeichnis wählen"), edKSDEV->text());
    if (chosen.isEmpty())
        return;
    edKSDEV->setText(chosen);
    // The KSDEV folder is saved; a chosen FMX folder is not, and setIde computes it again.
    writeSetting(SettingsKeys::KSDEV, chosen);
    bnShowKSDEVFilesClick();
}

void TIDEStylesPage::bnSelectPFClick()
{
    // Each entry's folder is copied into its lambda. A negative picture puts a separator before
    // that entry, and the menu opens just below the button.
    popPF->clear();
    for (const PlatformStyleFolder &line : PlatformStyleFolders(folders.publicDoc)) {
        if (line.picture < 0)
            popPF->addSeparator();
        QAction *item = popPF->addAction(line.name);
        item->setToolTip(line.folder);
        const QString folder = line.folder;
        connect(item, &QAction::triggered, this, [this, folder] {
            edFMXStyles->setText(folder);
            bnShowFMXFilesClick();
        });
    }
    popPF->popup(bnSelectPF->mapToGlobal(QPoint(0, bnSelectPF->height())));
}

QString TIDEStylesPage::selectedStyleFile() const
{
    return selectedFile(flbStyles);
}

void TIDEStylesPage::bnViewerClick()
{
    const QString file = selectedStyleFile();
    if (file.isEmpty())
        return;
    // The viewer follows the mask, so a KSDEV listing, which uses the VCL mask, opens in the VCL
    // viewer.
    const QString viewer = flbStyles->Mask().contains(QLatin1String(".style")) ? FMXStyleViewer : VCLStyleViewer;
    tell(ProjectLauncher(environment()).startStyleViewer(viewer, file));
}

void TIDEStylesPage::bnDesignerClick()
{
    const QString file = selectedStyleFile();
    if (file.isEmpty())
        return;
    // The designer is started in the list's folder, and the same launcher opens the file only when
    // the start worked; otherwise that outcome's message is shown.
    ProjectLauncher launcher(environment());
    const LaunchOutcome designer =
        launcher.startTool(BitmapStyleDesigner, flbStyles->Directory(), QStringLiteral("designer"));
    if (!designer.started) {
        tell(designer);
        return;
    }
    tell(launcher.openStyleInDesigner(file));
}

void TIDEStylesPage::showFolder(const QString &fieldText)
{
    // StyleFolderToShow decides what to open; an empty answer does nothing.
    const QString folder = StyleFolderToShow(fieldText);
    if (folder.isEmpty())
        return;
    tell(ProjectLauncher(environment()).openFolder(folder, program().FileMan));
}

// Outcomes without a message, such as a plain success, show nothing.
void TIDEStylesPage::tell(const LaunchOutcome &outcome)
{
    if (!outcome.message.isEmpty())
        message(outcome.message);
}

// --- PAServer ----------------------------------------------------------------------------------

TIDEServerPage::TIDEServerPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabPAServer"));
    lbSource = named(new QLabel(tr("Quelle:"), this), "lbSource");
    flbServer = named(new TFrame_FileBoxExt1(this), "flbServer");
    flbServer->SetMask(PAServerMask);
    lbDestination = named(new QLabel(tr("Ziel-Pfad:"), this), "lbDestination");
    edCopyPAServer = folderField(this, "edCopyPAServer", true);
    // The target folder comes from the settings and is saved again whenever one is chosen.
    edCopyPAServer->setText(readSetting(SettingsKeys::PAServer));
    bnSelectPAServerDir = folderButton(this, "bnSelectPAServerDir", tr("Verzeichnis wählen..."));
    bnCopyPAServerTo = named(new QPushButton(tr("&Kopiere nach Ziel"), this), "bnCopyPAServerTo");

    auto *target = new QHBoxLayout;
    target->addWidget(lbDestination);
    target->addWidget(edCopyPAServer, 1);
    target->addWidget(bnSelectPAServerDir);
    target->addWidget(bnCopyPAServerTo);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lbSource);
    column->addWidget(flbServer, 1);
    column->addLayout(target);

    connect(bnSelectPAServerDir, &QToolButton::clicked, this, &TIDEServerPage::bnSelectPAServerDirClick);
    connect(bnCopyPAServerTo, &QPushButton::clicked, this, &TIDEServerPage::bnCopyPAServerToClick);
}

void TIDEServerPage::setIde(const IdeFolders &folders)
{
    // The listing moves only when the IDE's PAServer folder exists; otherwise the previous folder
    // stays.
    const QString server = resolvePathIgnoringCase(folders.paServer);
    if (QFileInfo(server).isDir()) {
        flbServer->SetMask(PAServerMask);
        flbServer->SetDirectory(server);
    }
}

void TIDEServerPage::pageOpened()
{
    // The list is read again at each opening, so files added meanwhile show up.
    flbServer->UpdateFiles();
}

void TIDEServerPage::bnSelectPAServerDirClick()
{
    const QString chosen = chooseFolder(tr("Verzeichnis wählen..."), edCopyPAServer->text());
    if (chosen.isEmpty())
        return;
    edCopyPAServer->setText(chosen);
    writeSetting(SettingsKeys::PAServer, chosen);
}

void TIDEServerPage::bnCopyPAServerToClick()
{
    const QString source = selectedFile(flbServer);
    if (source.isEmpty())
        return;
    // Without a chosen folder the copy would land wherever the program was started from.
    const QString folder = edCopyPAServer->text();
    // The target is the chosen folder joined by AddBackslash to the source's file name.
    const QString target = AddBackslash(folder) + QFileInfo(source).fileName();
    // An empty folder, a relative one and a failed copy all end in the same message.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !CopyFileKeepAttributes(source, target)) {
        message(tr("Datei konnte nicht kopiert werden"));
        return;
    }
    message(tr("Datei wurde nach %1 kopiert.").arg(target));
}

// --- Delphi-Targets ----------------------------------------------------------------------------

TIDETargetsPage::TIDETargetsPage(LaunchEnvironmentSource environment, QWidget *parent)
    : QWidget(parent), environment(std::move(environment))
{
    setObjectName(QStringLiteral("tabTargets"));
    lbInfo = named(new QLabel(tr("Wenn Sie Delphi 2007 unter Windows 10 installiert haben, löscht Windows 10 bei jedem "
                                 "größeren Update jedesmal bestimmte von Delphi 2007 benötigte Dateien aus dem "
                                 "Windows-Verzeichnis. Hier können Sie einfach die Dateien in einem Verzeichnis Ihrer "
                                 "Wahl sichern und bei Bedarf mit einem Klick wieder in das richtige "
                                 "Windows-Verzeichnis zurück kopieren."),
                              this),
                   "lbInfo");
    lbInfo->setWordWrap(true);
    lbBackup = named(new QLabel(tr("Sicherungsverzeichnis:"), this), "lbBackup");
    edSaveTargets = folderField(this, "edSaveTargets", false);
    // Typed text is not saved; only a folder chosen in the dialog is written to the settings.
    edSaveTargets->setText(readSetting(SettingsKeys::TargetsBackupDir));
    bnSelectTargetsDir = folderButton(this, "bnSelectTargetsDir", tr("Verzeichnis wählen..."));
    bnSaveTargetsToDir = named(new QPushButton(tr("&Kopiere nach Ziel"), this), "bnSaveTargetsToDir");
    lbRestore = named(new QLabel(tr("Um die Dateien aus der Sicherung wieder in das Windows .net Verzeichnis zurück "
                                    "zu kopieren drücken Sie auf den Schalter \"Wiederherstellen\"."),
                                 this),
                      "lbRestore");
    lbRestore->setWordWrap(true);
    bnRestoreTargetsToWin = named(new QPushButton(tr("&Wiederherstellen"), this), "bnRestoreTargetsToWin");

    auto *backup = new QHBoxLayout;
    backup->addWidget(edSaveTargets, 1);
    backup->addWidget(bnSelectTargetsDir);
    backup->addWidget(bnSaveTargetsToDir);
    auto *restore = new QHBoxLayout;
    restore->addWidget(lbRestore, 1);
    restore->addWidget(bnRestoreTargetsToWin);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lbInfo);
    column->addSpacing(12);
    column->addWidget(lbBackup);
    column->addLayout(backup);
    column->addSpacing(12);
    column->addLayout(restore);
    column->addStretch(1);

    connect(bnSelectTargetsDir, &QToolButton::clicked, this, &TIDETargetsPage::bnSelectTargetsDirClick);
    connect(bnSaveTargetsToDir, &QPushButton::clicked, this, &TIDETargetsPage::bnSaveTargetsToDirClick);
    connect(bnRestoreTargetsToWin, &QPushButton::clicked, this, &TIDETargetsPage::bnRestoreTargetsToWinClick);
}

void TIDETargetsPage::bnSelectTargetsDirClick()
{
    const QString chosen = chooseFolder(tr("Verzeichnis wählen..."), edSaveTargets->text());
    if (chosen.isEmpty())
        return;
    edSaveTargets->setText(chosen);
    writeSetting(SettingsKeys::TargetsBackupDir, chosen);
}

// Accepts only a non-empty absolute path of an existing folder, and shows the message itself
// before answering false.
bool TIDETargetsPage::backupFolderValid()
{
    const QString folder = edSaveTargets->text();
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
        return true;
    message(tr("Geben Sie ein (gültiges) Verzeichnis als Sicherungsziel an!"));
    return false;
}

void TIDETargetsPage::bnSaveTargetsToDirClick()
{
    if (!backupFolderValid())
        return;
    const LaunchEnvironment launch = environment();
    // The files can be saved only when a host folder is found for the launch environment's Wine
    // prefix.
    if (DelphiTargetsHostFolder(launch.winePrefix).isEmpty()) {
        message(tr("Kein Wine-Präfix gefunden, in dem die Dateien liegen könnten."));
        return;
    }
    // Each file that failed gets its own message, then a final message gives the number copied.
    const TargetsCopy copy = SaveDelphiTargets(launch.winePrefix, edSaveTargets->text());
    for (const QString &failure : copy.failed)
        message(tr("Die Datei konnte nicht gesichert werden: %1").arg(failure));
    message(tr("Es wurden %1 Dateien kopiert.").arg(copy.copied.size()));
}

void TIDETargetsPage::bnRestoreTargetsToWinClick()
{
    if (!backupFolderValid())
        return;
    const QWidget *manager = window();
    // The restore gets a point 100 pixels right of and below the manager window's top-left corner.
    const QPoint position = manager->geometry().topLeft() + QPoint(100, 100);
    const TargetsRestore restore = RestoreTargets(edSaveTargets->text(), position, environment(), false);
    switch (restore.kind) {
    case TargetsRestore::Kind::NoFiles:
        message(tr("Es wurden keine Dateien zum kopieren gefunden!"));
        return;
    case TargetsRestore::Kind::NoPrefix:
        message(tr("Kein Wine-Präfix gefunden, in das die Dateien kopiert werden könnten."));
        return;
    // A job shows its writing problem first, otherwise the launch message; with neither, nothing
    // is shown.
    case TargetsRestore::Kind::Job:
        if (!restore.jobProblem.isEmpty())
            message(tr("Die Auftragsdatei konnte nicht geschrieben werden: %1").arg(restore.jobProblem));
        else if (!restore.launch.message.isEmpty())
            message(restore.launch.message);
        return;
    // Lists every copied name and then every failure, one per line, under the count and the target
    // folder without its trailing separator.
    case TargetsRestore::Kind::Copied:
        QString text = tr("Es wurden %1 Dateien nach %2 kopiert:")
                           .arg(restore.copy.copied.size())
                           .arg(withoutTrailingSeparator(restore.targetFolder));
        for (const QString &name : restore.copy.copied)
            text += QStringLiteral("\n") + name;
        for (const QString &failure : restore.copy.failed)
            text += QStringLiteral("\n") + tr("Nicht kopiert: %1").arg(failure);
        message(text);
        return;
    }
}

// --- General page tools ------------------------------------------------------------------------

TIDEGeneralTools::TIDEGeneralTools(LaunchEnvironmentSource environment, QWidget *parent)
    : QWidget(parent), environment(std::move(environment)), countTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("pnGeneralTools"));
    bnCountFiles = named(new QPushButton(tr("Dateien &zählen &&  Speicherplatz"), this), "bnCountFiles");
    lbCountFiles = named(new QLabel(QStringLiteral("-"), this), "lbCountFiles");
    // The count's result stands out in the link colour of the palette.
    lbCountFiles->setForegroundRole(QPalette::Link);
    bnSetLanguage = named(new QPushButton(tr("Setze IDE - &Sprache"), this), "bnSetLanguage");
    lbLanguageHint =
        named(new QLabel(tr("( Änderung der IDE- und / oder Bibliothekssprache )"), this), "lbLanguageHint");
    bnLanguageHelp = helpButton(this, "bnLanguageHelp", QStringLiteral("ChangeIDELanguage.htm"));
    bnMigration = named(new QPushButton(tr("Starte &Migration Tool"), this), "bnMigration");
    lbMigrationHint = named(new QLabel(tr("( Bei Update einer Delphi-Hauptversion )"), this), "lbMigrationHint");
    bnMigrationHelp = helpButton(this, "bnMigrationHelp", QStringLiteral("UseMigrationTool.htm"));
    for (QLabel *hint : {lbLanguageHint, lbMigrationHint})
        hint->setForegroundRole(QPalette::PlaceholderText);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(bnCountFiles, 0, 0);
    grid->addWidget(lbCountFiles, 0, 1, 1, 2);
    grid->addWidget(bnSetLanguage, 1, 0);
    grid->addWidget(lbLanguageHint, 1, 1);
    grid->addWidget(bnLanguageHelp, 1, 2);
    grid->addWidget(bnMigration, 2, 0);
    grid->addWidget(lbMigrationHint, 2, 1);
    grid->addWidget(bnMigrationHelp, 2, 2);
    grid->setColumnStretch(1, 1);

    // A zero interval makes each slice run once the window has handled its waiting events, so the
    // window keeps answering during a long count.
    countTimer->setInterval(0);
    connect(countTimer, &QTimer::timeout, this, &TIDEGeneralTools::countSlice);
    connect(bnCountFiles, &QPushButton::clicked, this, &TIDEGeneralTools::bnCountFilesClick);
    connect(bnSetLanguage, &QPushButton::clicked, this, &TIDEGeneralTools::bnSetLanguageClick);
    connect(bnMigration, &QPushButton::clicked, this, &TIDEGeneralTools::bnMigrationClick);
}

TIDEGeneralTools::~TIDEGeneralTools() = default;

void TIDEGeneralTools::setIde(const IdeFolders &ideFolders)
{
    folders = ideFolders;
    // A count of the previous IDE's folder ends here, and its result is not shown.
    stopCounting();
    lbCountFiles->setText(QStringLiteral("-"));
}

bool TIDEGeneralTools::counting() const
{
    // A count runs exactly while the count object exists; stopCounting deletes it.
    return count != nullptr;
}

void TIDEGeneralTools::bnCountFilesClick()
{
    // Pressed again while it counts: the count stops.
    if (counting()) {
        // The number is read before stopCounting deletes the count.
        const qint64 files = count->result().files;
        stopCounting();
        lbCountFiles->setText(tr("Zählen abgebrochen nach %1 Dateien.").arg(files));
        emit countFinished();
        return;
    }
    // Counts the projects folder the IDE had when the button was pressed.
    count = std::make_unique<FolderCount>(folders.projects);
    bnCountFiles->setText(tr("Zählen &abbrechen"));
    lbCountFiles->setText(tr("Zähle Dateien ..."));
    countTimer->start();
}

void TIDEGeneralTools::countSlice()
{
    // A timeout that arrives after the count was stopped finds no count and does nothing.
    if (!count)
        return;
    // step gives false while entries remain, and each slice looks at up to 2000 entries; meanwhile
    // the label shows the running number of files.
    if (!count->step(CountSlice)) {
        lbCountFiles->setText(tr("Zähle Dateien ... %1").arg(count->result().files));
        return;
    }
    // The result is copied before stopCounting deletes the count it comes from.
    const FolderCountResult result = count->result();
    stopCounting();
    if (result.rootMissing) {
        lbCountFiles->setText(tr("Der Ordner %1 wurde nicht gefunden.").arg(folders.projects));
    } else {
        QString text = tr("Projekt Ordner enthält %1 Dateien; Benötigter Platz: %2.")
                           .arg(result.files)
                           .arg(FormatFileSize(result.bytes));
        // Folders that could not be read are named only when there are any, after the size.
        if (result.unreadableFolders > 0)
            text += QLatin1Char(' ') + tr("(%1 Ordner nicht lesbar)").arg(result.unreadableFolders);
        lbCountFiles->setText(text);
    }
    emit countFinished();
}

void TIDEGeneralTools::stopCounting()
{
    countTimer->stop();
    count.reset();
    // Restores the first caption after the cancel caption set in bnCountFilesClick.
    bnCountFiles->setText(tr("Dateien &zählen &&  Speicherplatz"));
}

void TIDEGeneralTools::bnSetLanguageClick()
{
    // An empty answer means this IDE has no language tool, and nothing is started.
    const QString tool = IdeToolFile(folders.executable, QStringLiteral("BDSSetLang.exe"));
    if (tool.isEmpty()) {
        message(tr("Diese Delphi-Version kann die Sprache nicht mit dem Language-Tool (BDSSetLang.exe) ändern!"));
        return;
    }
    // No start folder is given for the language tool, unlike the migration tool below.
    tell(ProjectLauncher(environment()).startTool(tool, {}, QStringLiteral("tool")));
}

void TIDEGeneralTools::bnMigrationClick()
{
    const QString tool = IdeToolFile(folders.executable, QStringLiteral("migrationtool.exe"));
    if (tool.isEmpty()) {
        message(tr("Diese Delphi kann mit dem Migrationtool nicht verwendet werden!"));
        return;
    }
    // The tool starts in the IDE's folder, as it expects.
    tell(ProjectLauncher(environment()).startTool(tool, ExtractFilePath(tool), QStringLiteral("tool")));
}

void TIDEGeneralTools::tell(const LaunchOutcome &outcome)
{
    if (!outcome.message.isEmpty())
        message(outcome.message);
}
