#include "app/MainForm.h"

#include "app/ProgramValues.h"
#include "catalogue/NodePath.h"
#include "ide/forms/IdeMenus.h"
#include "importing/forms/ProjectDialog.h"
#include "platform/Platform.h"
#include "shared/ToolsUnit.h"
#include "shared/forms/WinPos.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{

constexpr int NodeRole = Qt::UserRole + 1;

CatalogueNode *nodeOf(const QTreeWidgetItem *item)
{
    return static_cast<CatalogueNode *>(item->data(0, NodeRole).value<void *>());
}

void addNodes(QTreeWidgetItem *parentItem, QTreeWidget *view, CatalogueNode *node)
{
    for (; node; node = node->nextSibling()) {
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(view);
        item->setText(0, node->text());
        item->setData(0, NodeRole, QVariant::fromValue<void *>(node));
        if (const TDataInfo *record = node->data())
            item->setToolTip(0, QDir::toNativeSeparators(record->ProjFile) + QStringLiteral("\n") + record->DevVersion +
                                    QStringLiteral(" · ") + record->FrameWork);
        addNodes(item, view, node->firstChild());
        item->setExpanded(node->isExpanded());
    }
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(program().SlaveMode ? QStringLiteral("QuarnPlugIn Slave ") + program().CallerIDE
                                       : QStringLiteral("Quarn Manager"));
    // The installed IDEs are known before anything else is built.
    ides = new IdeMenus(this);
    ides->InitDelphiInfos();

    const bool english = program().english();
    auto *addEntry = new QAction(english ? QStringLiteral("Add entry") : QStringLiteral("Eintrag hinzufügen"), this);
    addEntry->setObjectName(QStringLiteral("pmi_AddEntry"));
    addEntry->setShortcut(Qt::Key_F4);
    connect(addEntry, &QAction::triggered, this, &TMainForm::pmi_AddEntryClick);
    auto *toolBar = addToolBar(QStringLiteral("Projekte"));
    toolBar->setObjectName(QStringLiteral("pnEdit"));
    auto *bnAddEntry = toolBar->addAction(english ? QStringLiteral("Add Entry") : QStringLiteral("Eintrag"));
    bnAddEntry->setObjectName(QStringLiteral("bnAddEntry"));
    bnAddEntry->setToolTip(english ? QStringLiteral("Add ad project or a Link <F4>")
                                   : QStringLiteral("Projekt oder Datei-Eintrag hinzufügen <F4>"));
    connect(bnAddEntry, &QAction::triggered, this, &TMainForm::pmi_AddEntryClick);

    TVProj = new QTreeWidget(this);
    TVProj->setObjectName(QStringLiteral("TVProj"));
    TVProj->setHeaderHidden(true);
    TVProj->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The folding is kept in the nodes, so rebuilding the view after a change keeps it.
    connect(TVProj, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem *item) { nodeOf(item)->setExpanded(true); });
    connect(TVProj, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem *item) { nodeOf(item)->setExpanded(false); });
    TVProj->addAction(addEntry);
    setCentralWidget(TVProj);

    loadedFrom = LoadFirstProjectList(projectLists.TVProj(), program().DataPath, program().CatalogueFileName);
    showFirstProjectList();

    resize(1000, 640);
    if (!program().SlaveMode && !LoadWinPos(this, toolsUnit().SettingsFileName, QStringLiteral("MainForm"), true))
        CentreWindow(this);
}

TMainForm::~TMainForm()
{
    if (!program().SlaveMode)
        SaveWinPos(this, toolsUnit().SettingsFileName, QStringLiteral("MainForm"));
}

void TMainForm::showFirstProjectList()
{
    TVProj->clear();
    addNodes(nullptr, TVProj, projectLists.TVProj().first());
    showStatus();
}

void TMainForm::showStatus()
{
    const bool english = program().english();
    const QString source = loadedFrom.isEmpty()
                               ? (english ? QStringLiteral("No catalogue file in ") : QStringLiteral("Keine Katalogdatei in ")) +
                                     QDir::toNativeSeparators(program().DataPath)
                               : QDir::toNativeSeparators(loadedFrom);
    statusBar()->showMessage(source + QStringLiteral("  ·  ") + QString::number(projectLists.TVProj().count()) +
                             (english ? QStringLiteral(" nodes") : QStringLiteral(" Knoten")));
}

CatalogueNode *TMainForm::selectedNode() const
{
    const QTreeWidgetItem *item = TVProj->currentItem();
    return item ? nodeOf(item) : nullptr;
}

void TMainForm::pmi_AddEntryClick()
{
    // An entry goes below the heading at or before the selection in the list's order.
    CatalogueNode *target = selectedNode();
    while (target && target->imageIndex() > NodeKind::SubHeading)
        target = target->previous();

    const bool english = program().english();
    TF_ProjDlg dialog(*ides, this);
    if (!target)
        dialog.setWindowTitle(QStringLiteral("Projekt zur Liste hinzufügen"));
    else
        dialog.setWindowTitle((english ? QStringLiteral("Add project to: [ ") : QStringLiteral("Projekt hinzufügen zu: [ ")) +
                              NodePath(target) + QStringLiteral(" ]"));
    dialog.cbDevVersion->clear();
    for (int i = 0; i < ides->cbDVersions()->count(); ++i)
        dialog.cbDevVersion->addItem(ides->cbDVersions()->itemText(i));
    dialog.cbDevVersion->setCurrentIndex(dialog.cbDevVersion->count() - 1);
    if (dialog.exec() != QDialog::Accepted)
        return;

    CatalogueNode *entry = AddProjectEntry(projectLists.TVProj(), target, dialog.values());
    if (target)
        target->setExpanded(true);
    if (!SaveFirstProjectList(projectLists.TVProj(), program().DataPath, program().CatalogueFileName))
        Platform::current().dialogs().showMessage(
            english ? QStringLiteral("The catalogue could not be saved in ") + QDir::toNativeSeparators(program().DataPath)
                    : QStringLiteral("Der Katalog konnte nicht gespeichert werden in ") +
                          QDir::toNativeSeparators(program().DataPath));
    else
        loadedFrom = CatalogueFilePath(program().DataPath, program().CatalogueFileName);
    showFirstProjectList();
    selectNode(entry);
}

void TMainForm::selectNode(const CatalogueNode *node)
{
    for (QTreeWidgetItemIterator it(TVProj); *it; ++it) {
        if (nodeOf(*it) == node) {
            TVProj->setCurrentItem(*it);
            TVProj->setFocus();
            return;
        }
    }
}
