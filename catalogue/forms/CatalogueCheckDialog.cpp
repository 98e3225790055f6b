/*
 * Lets the user give new paths to catalogue entries whose project file no longer exists. check()
 * asks FindMissingProjects for them, and fill() shows them in lvMissing, each as a top-level item
 * with its candidate paths as checkable children. searchIn() walks folders for files of the wanted
 * names, and RankCandidates adds those to `missing`. applyChoices() turns the ticked candidates
 * into Relocations applied through the document as one change, then checks again. Top-level items
 * hold their index into `missing`, so `missing` must not change without a fill().
 */
#include "catalogue/forms/CatalogueCheckDialog.h"

#include "catalogue/CatalogueDocument.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// Both roles have the same value and are told apart by item level: top-level items carry an int
// index, candidate children a path string, and the note child about further files carries neither.
constexpr int EntryRole = Qt::UserRole;     // top-level item: index into `missing`
constexpr int CandidateRole = Qt::UserRole; // candidate item: the path offered

} // namespace

TCatalogueCheck::TCatalogueCheck(CatalogueDocument &document, const QStringList &ideExecutables, QWidget *parent)
    : QDialog(parent), document(document), ideExecutables(ideExecutables)
{
    setObjectName(QStringLiteral("TCatalogueCheck"));
    setWindowTitle(tr("Katalog prüfen"));
    resize(900, 520);

    lbSummary = new QLabel(this);
    lbSummary->setObjectName(QStringLiteral("lbSummary"));
    lbSummary->setWordWrap(true);

    lvMissing = new QTreeWidget(this);
    lvMissing->setObjectName(QStringLiteral("lvMissing"));
    lvMissing->setColumnCount(2);
    lvMissing->setHeaderLabels({tr("Eintrag"), tr("Projektdatei")});
    lvMissing->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    lvMissing->setColumnWidth(0, 300);
    lvMissing->setUniformRowHeights(true);
    connect(lvMissing, &QTreeWidget::itemChanged, this, &TCatalogueCheck::candidateChanged);

    lbProgress = new QLabel(this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    pbSearch = new QProgressBar(this);
    pbSearch->setObjectName(QStringLiteral("pbSearch"));
    // A range of 0..0 makes the bar a busy indicator, since the walk gives no total.
    pbSearch->setRange(0, 0);
    bnCancel = new QPushButton(tr("&Abbrechen"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    connect(bnCancel, &QPushButton::clicked, this, &TCatalogueCheck::cancelSearch);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(lbProgress, 1);
    progressRow->addWidget(pbSearch, 1);
    progressRow->addWidget(bnCancel);

    bnSearchIn = new QPushButton(tr("&Suchen in…"), this);
    bnSearchIn->setObjectName(QStringLiteral("bnSearchIn"));
    connect(bnSearchIn, &QPushButton::clicked, this, [this] {
        const QString folder =
            Platform::current().dialogs().chooseFolder(tr("Projektdateien suchen in"), QDir::homePath());
        // An empty folder means the folder chooser was cancelled.
        if (!folder.isEmpty())
            searchIn(folder);
    });
    bnUnambiguous = new QPushButton(tr("&Eindeutige auswählen"), this);
    bnUnambiguous->setObjectName(QStringLiteral("bnUnambiguous"));
    connect(bnUnambiguous, &QPushButton::clicked, this, &TCatalogueCheck::selectUnambiguous);
    bnApply = new QPushButton(tr("Ü&bernehmen"), this);
    bnApply->setObjectName(QStringLiteral("bnApply"));
    connect(bnApply, &QPushButton::clicked, this, &TCatalogueCheck::applyChoices);
    bnClose = new QPushButton(tr("S&chließen"), this);
    bnClose->setObjectName(QStringLiteral("bnClose"));
    connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnSearchIn);
    buttons->addWidget(bnUnambiguous);
    buttons->addStretch(1);
    buttons->addWidget(bnApply);
    buttons->addWidget(bnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbSummary);
    layout->addWidget(lvMissing, 1);
    layout->addLayout(progressRow);
    layout->addLayout(buttons);

    // setSearching reads `missing`, which is still empty here, so this call only hides the
    // progress row; check() calls it again once `missing` is filled.
    setSearching(false);
    check();
}

void TCatalogueCheck::setSearching(bool on)
{
    searching = on;
    lbProgress->setVisible(on);
    pbSearch->setVisible(on);
    bnCancel->setVisible(on);
    // Searching, ticking and applying need at least one missing entry. While a search runs, every
    // button but Cancel is off, so `missing` and the items stay unchanged under the search loop.
    bnSearchIn->setEnabled(!on && !missing.isEmpty());
    bnUnambiguous->setEnabled(!on && !missing.isEmpty());
    bnApply->setEnabled(!on && !missing.isEmpty());
    bnClose->setEnabled(!on);
}

void TCatalogueCheck::check()
{
    missing = FindMissingProjects(document.lists());
    fill();
    setSearching(false);
}

void TCatalogueCheck::fill()
{
    // `filling` stops candidateChanged from reacting to the check states set while the items are
    // built.
    filling = true;
    lvMissing->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(missing.size());
    int withCandidates = 0;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        const MissingProject &entry = missing[i];
        auto *item = new QTreeWidgetItem({entry.nodePath, entry.projFile});
        item->setData(0, EntryRole, int(i));
        item->setToolTip(1, entry.projFile);
        for (const QString &candidate : entry.candidates) {
            auto *child = new QTreeWidgetItem(item, {QString(), candidate});
            child->setData(0, CandidateRole, candidate);
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Unchecked);
            child->setToolTip(1, candidate);
        }
        // candidatesFound counts every file found, while candidates holds only those kept. For
        // example, 8 found and 3 kept adds a note child saying 5 more.
        if (entry.candidatesFound > entry.candidates.size())
            new QTreeWidgetItem(
                item, {QString(),
                       tr("(%1 weitere Dateien dieses Namens)").arg(entry.candidatesFound - entry.candidates.size())});
        withCandidates += entry.candidatesFound > 0 ? 1 : 0;
        items << item;
    }
    lvMissing->addTopLevelItems(items);
    // Few candidates are shown at once; many are opened by the user.
    for (QTreeWidgetItem *item : items)
        if (item->childCount() > 0 && item->childCount() <= 5)
            item->setExpanded(true);
    filling = false;

    if (missing.isEmpty())
        lbSummary->setText(tr("Alle Projektdateien des Katalogs sind vorhanden."));
    else
        lbSummary->setText(tr("%1 Einträge mit fehlender Projektdatei, %2 mit gefundenen Dateien gleichen Namens. "
                              "Wählen Sie je Eintrag eine Datei als neuen Pfad.")
                               .arg(missing.size())
                               .arg(withCandidates));
}

void TCatalogueCheck::candidateChanged(QTreeWidgetItem *item, int column)
{
    // Only a candidate child becoming checked in column 0 matters; unticking does nothing, and the
    // note child has no check box.
    if (filling || column != 0 || !item->parent() || item->checkState(0) != Qt::Checked)
        return;
    // One new path per entry: ticking a candidate clears the others of its entry.
    filling = true;
    // `filling` is raised again because unchecking the siblings emits itemChanged, which would
    // re-enter here.
    QTreeWidgetItem *entry = item->parent();
    for (int i = 0; i < entry->childCount(); ++i)
        if (QTreeWidgetItem *other = entry->child(i); other != item && other->data(0, CandidateRole).isValid())
            other->setCheckState(0, Qt::Unchecked);
    filling = false;
}

void TCatalogueCheck::searchIn(const QString &folder)
{
    // The chosen folder is widened with the Wine drives of the IDE executables before the walk.
    // WantedFileNames gives the names of all missing projects, so one walk serves them all.
    const QStringList folders = HealthSearchFolders({folder}, ideExecutables);
    ProjectFileWalk walk(folders, WantedFileNames(missing));
    cancelled = false;
    setSearching(true);
    // Each step does one piece of the walk, and a step returning true ends the loop as finished.
    // Between steps the label is updated, and processEvents lets the Cancel button set
    // `cancelled`.
    while (!walk.step(2000) && !cancelled) {
        lbProgress->setText(tr("%1 Ordner durchsucht: %2").arg(walk.foldersWalked()).arg(walk.currentFolder()));
        QCoreApplication::processEvents();
    }
    // A cancelled search leaves `missing` and the list as they were; nothing found so far is kept.
    if (cancelled) {
        setSearching(false);
        return;
    }
    // fill() rewrites lbSummary, so the notes below are appended after it.
    RankCandidates(missing, walk.found());
    fill();
    setSearching(false);
    QStringList notes;
    if (walk.limitReached())
        notes << tr("Die Suche endete nach %1 Ordnern; wählen Sie einen kleineren Ordner für den Rest.")
                     .arg(walk.foldersWalked());
    if (walk.unreadableFolders() > 0)
        notes << tr("%1 Ordner konnten nicht gelesen werden.").arg(walk.unreadableFolders());
    if (!notes.isEmpty())
        lbSummary->setText(lbSummary->text() + QLatin1Char(' ') + notes.join(QLatin1Char(' ')));
}

void TCatalogueCheck::selectUnambiguous()
{
    for (int i = 0; i < lvMissing->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lvMissing->topLevelItem(i);
        // The index stored in the item, not its row, picks the entry.
        const MissingProject &entry = missing[item->data(0, EntryRole).toInt()];
        // Exactly one file found means child 0 is that candidate. Entries with several files or
        // none are left for the user.
        if (entry.candidatesFound == 1)
            item->child(0)->setCheckState(0, Qt::Checked);
    }
}

int TCatalogueCheck::applyChoices()
{
    QList<Relocation> relocations;
    for (int i = 0; i < lvMissing->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lvMissing->topLevelItem(i);
        const MissingProject &entry = missing[item->data(0, EntryRole).toInt()];
        // candidateChanged allows one tick per entry, so each entry yields at most one relocation.
        for (int c = 0; c < item->childCount(); ++c)
            if (item->child(c)->checkState(0) == Qt::Checked)
                relocations << Relocation{entry.list, entry.node, item->child(c)->data(0, CandidateRole).toString()};
    }
    // Nothing ticked, or the document refusing the change, returns 0 and leaves the dialog as it
    // was.
    if (relocations.isEmpty())
        return 0;
    if (!document.perform(tr("Katalog prüfen"), RelocationChanges(relocations)))
        return 0;
    // The entries still missing keep the files found for them, so a second choice needs no new search.
    QHash<const CatalogueNode *, MissingProject> before;
    // Keyed by node pointer, which stays the same for an entry whose path was not changed.
    for (const MissingProject &entry : std::as_const(missing))
        before.insert(entry.node, entry);
    check();
    for (MissingProject &entry : missing) {
        const auto old = before.constFind(entry.node);
        // An entry keeps its old candidates only while it still names the same project file; an
        // entry whose path changed starts without candidates.
        if (old != before.cend() && old->projFile == entry.projFile) {
            entry.candidates = old->candidates;
            entry.candidatesFound = old->candidatesFound;
        }
    }
    fill();
    return int(relocations.size());
}
