/*
 * Builds the import dialog in code and runs its import. The constructor restores the window place
 * and the last filter and "without dialog" choices, and the destructor writes them back.
 * AddProjects drives an ImportRun one file at a time, calling processEvents before each file, so
 * the cancel button and a close can set DoCancel; a close during the run is held in closeAfterRun
 * until the run ends. The result is stored under TN only if that node can still be found by its
 * rows.
 */
#include "importing/forms/ImportDialog.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/NodePath.h"
#include "catalogue/forms/ProjectTreeView.h"
#include "ide/forms/IdeMenus.h"
#include "importing/BranchInsertion.h"
#include "importing/ImportList.h"
#include "importing/ImportRun.h"
#include "importing/ImportSettings.h"
#include "importing/forms/EntryDialogs.h"
#include "platform/Platform.h"
#include "settings/SettingsFile.h"
#include "shared/FileTools.h"
#include "shared/forms/WinPos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The filter items are kept in German (the closing message names them so); English windows show
// them in English.
const char *const FilterItemTexts[] = {
    QT_TRANSLATE_NOOP("TF_ImportProj", "Alle Framework-Typen"),
    QT_TRANSLATE_NOOP("TF_ImportProj", "Nur VCL"),
    QT_TRANSLATE_NOOP("TF_ImportProj", "Nur FMX"),
    QT_TRANSLATE_NOOP("TF_ImportProj", "Nur LCL"),
};

} // namespace

TF_ImportProj::TF_ImportProj(CatalogueDocument &document, const IdeMenus &ides, QWidget *parent)
    : QDialog(parent), document(document), ides(ides), list(new ImportList(this))
{
    setObjectName(QStringLiteral("F_ImportProj"));
    setWindowTitle(tr("Importiere Projekte..."));

    lbProjects = new QLabel(tr("Projekte:"));
    lbProj = new QListView;
    lbProj->setObjectName(QStringLiteral("lbProj"));
    lbProj->setModel(list);
    lbProj->setUniformItemSizes(true);
    lbProjects->setBuddy(lbProj);
    cbProTypes = new QComboBox;
    cbProTypes->setObjectName(QStringLiteral("cbProTypes"));
    // Adds one item per stored filter value, shown with the translated text of the same index and
    // keeping the stored value as item data; FilterItemTexts needs as many entries as
    // FrameworkFilter::items gives.
    const QStringList stored = FrameworkFilter::items();
    for (int i = 0; i < stored.size(); ++i)
        cbProTypes->addItem(tr(FilterItemTexts[i]), stored[i]);
    ckNoDlg = new QCheckBox(tr("Projekte ohne Dialog-Abfrage importieren"));
    pb = new QProgressBar;
    pb->setTextVisible(false);
    pb->setValue(0);
    bnImport = new QPushButton(tr("&Importieren"));
    bnImport->setDefault(true);
    bnSelAll = new QPushButton(tr("Alle &wählen"));
    bnUselAll = new QPushButton(tr("Alle a&bwählen"));
    bnCancelImport = new QPushButton(tr("&Abbrechen"));
    bnClose = new QPushButton(tr("&Schließen"));
    bnHelp = new QPushButton(tr("&Hilfe"));
    // Only Importieren remains the default button, so Enter starts the import even when another
    // button has focus.
    for (QPushButton *button : {bnSelAll, bnUselAll, bnCancelImport, bnClose, bnHelp})
        button->setAutoDefault(false);

    auto *selection = new QHBoxLayout;
    selection->addWidget(bnSelAll);
    selection->addWidget(bnUselAll);
    selection->addStretch(1);
    selection->addWidget(cbProTypes);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnImport);
    buttons->addWidget(bnCancelImport);
    buttons->addStretch(1);
    buttons->addWidget(bnClose);
    buttons->addWidget(bnHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbProjects);
    layout->addWidget(lbProj, 1);
    layout->addLayout(selection);
    layout->addWidget(ckNoDlg);
    layout->addWidget(pb);
    layout->addLayout(buttons);
    resize(620, 460);

    connect(bnImport, &QPushButton::clicked, this, &TF_ImportProj::bnImportClick);
    connect(bnSelAll, &QPushButton::clicked, this, &TF_ImportProj::bnSelAllClick);
    connect(bnUselAll, &QPushButton::clicked, this, &TF_ImportProj::bnUselAllClick);
    connect(bnCancelImport, &QPushButton::clicked, this, &TF_ImportProj::bnCancelImportClick);
    // Schließen goes through reject, so during a run it cancels the run first.
    connect(bnClose, &QPushButton::clicked, this, &TF_ImportProj::reject);
    connect(bnHelp, &QPushButton::clicked, this, &TF_ImportProj::bnHelpClick);

    // FormCreate: the placement and the choices of the last import.
    if (!LoadWinPos(this, SettingsFileName(), QLatin1String(ImportSettings::WindowName), false))
        CentreWindow(this, parent ? parent->window() : nullptr);
    ckNoDlg->setChecked(readSetting(ImportSettings::NoDlg));
    cbProTypes->setCurrentIndex(FrameworkFilter::of(readSetting(ImportSettings::ProjType)).index());
}

// The filter is written as its combo index, which FrameworkFilter::of turns back into the filter
// the next time the dialog opens.
TF_ImportProj::~TF_ImportProj()
{
    // FormDestroy.
    StoreWinPos(this, SettingsFileName(), QLatin1String(ImportSettings::WindowName));
    writeSetting(ImportSettings::NoDlg, ckNoDlg->isChecked());
    writeSetting(ImportSettings::ProjType, cbProTypes->currentIndex());
}

void TF_ImportProj::setFiles(const QStringList &files)
{
    list->setFiles(files);
}

void TF_ImportProj::bnImportClick()
{
    if (!importing)
        AddProjects();
}

void TF_ImportProj::bnSelAllClick()
{
    list->setAllChecked(true);
}

void TF_ImportProj::bnUselAllClick()
{
    list->setAllChecked(false);
}

void TF_ImportProj::bnCancelImportClick()
{
    DoCancel = true;
}

void TF_ImportProj::bnHelpClick()
{
    OpenHelpTopic(QStringLiteral("ImportMoreProjects.htm"));
}

// Escape and Schließen end here. During a run the close is deferred: DoCancel stops the run before
// its next file, and closeAfterRun lets AddProjects close the dialog when the run ends.
void TF_ImportProj::reject()
{
    if (importing) {
        DoCancel = true;
        closeAfterRun = true;
        return;
    }
    QDialog::reject();
}

void TF_ImportProj::closeEvent(QCloseEvent *event)
{
    // The close box during a run is ignored and becomes the deferred close of reject.
    if (importing) {
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}

// The list is found by comparing the tree's model with each of the document's models; returns -1
// when TV is null or shows none of them.
int TF_ImportProj::listOf(const ProjectTreeView *tree) const
{
    for (int i = 0; tree && i < ProjectLists::Count; ++i)
        if (tree->catalogueModel() == &document.model(i))
            return i;
    return -1;
}

// Locks the controls that would change a run under way; the check list, the selection buttons and
// Abbrechen stay usable.
void TF_ImportProj::setRunning(bool running)
{
    importing = running;
    for (QWidget *control : std::initializer_list<QWidget *>{bnImport, cbProTypes, ckNoDlg, bnClose})
        control->setEnabled(!running);
}

void TF_ImportProj::AddProjects()
{
    // TN and TV must be set by the caller, and TV must show one of the document's lists; otherwise
    // a message is shown and no run starts.
    const int target = listOf(TV);
    if (!TN || target < 0) {
        Platform::current().dialogs().showMessage(
            tr("Selektieren Sie zunächst einen Knoten in einer der Projektlisten."));
        return;
    }
    const FrameworkFilter filter = FrameworkFilter::of(cbProTypes->currentIndex());
    const bool withoutDialog = ckNoDlg->isChecked();
    // The receiving node is found again by its place when the run is stored.
    const NodeRows receiving = RowsOf(TN);
    // With "without dialog" the entries come from RecognisedEntries; otherwise each file is asked
    // for through EntryDialogs, and both objects live as long as the run. The third option, which
    // the drop sets only for several files or a group file, is always true here.
    RecognisedEntries prepared(IdeNamesOf(ides));
    EntryDialogs dialogs(ides, this);
    ImportRun run(*list, NodePath(TN), withoutDialog ? static_cast<EntrySource &>(prepared) : dialogs,
                  {filter, withoutDialog, true});

    setRunning(true);
    // DoCancel is public and may still be set from an earlier run, so it is cleared before the
    // loop.
    DoCancel = false;
    pb->setRange(0, run.count());
    pb->setValue(0);
    while (!run.atEnd()) {
        // The window stays usable: checks can change, "Abbrechen" ends the run before the next file.
        QCoreApplication::processEvents();
        if (DoCancel)
            run.cancel();
        // The bar counts the file about to be worked on, capped at the count: with three files it
        // shows 1, 2 and 3 as position goes 0, 1 and 2.
        pb->setValue(qMin(run.position() + 1, run.count()));
        run.next();
    }
    if (run.cancelled()) {
        DoCancel = true;
        pb->setValue(pb->maximum());
    }

    // Stored only where the receiving node still is.
    if (const CatalogueNode *parent = NodeAtRows(document.model(target).tree(), receiving))
        if (CatalogueNode *last =
                StoreBranches(document, target, parent, run.branches(), run.lastMade(), tr("Projekte importieren")))
            emit entriesAdded(TV, last);
    // The controls are unlocked only after storing, and the message counts run.added() with the
    // filter's text, also after a cancel.
    setRunning(false);
    Platform::current().dialogs().showMessage(
        tr("Es wurden %1 Projekte ( %2 ) importiert!").arg(run.added()).arg(filter.text()));
    if (closeAfterRun)
        QDialog::reject();
}
