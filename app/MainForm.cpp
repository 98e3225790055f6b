#include "app/MainForm.h"

#include "app/ProgramValues.h"

#include <QDir>
#include <QHeaderView>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

void addNodes(QTreeWidgetItem *parentItem, QTreeWidget *view, const CatalogueNode *node)
{
    for (; node; node = node->nextSibling()) {
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(view);
        item->setText(0, node->text());
        if (const TDataInfo *record = node->data())
            item->setToolTip(0, QDir::toNativeSeparators(record->ProjFile) + QStringLiteral("\n") + record->DevVersion +
                                    QStringLiteral(" · ") + record->FrameWork);
        addNodes(item, view, node->firstChild());
        item->setExpanded(node->isExpanded());
    }
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(program().SlaveMode ? QStringLiteral("QuarnPlugIn Slave ") + program().CallerIDE
                                       : QStringLiteral("Quarn Manager"));
    resize(1000, 640);

    TVProj = new QTreeWidget(this);
    TVProj->setObjectName(QStringLiteral("TVProj"));
    TVProj->setHeaderHidden(true);
    setCentralWidget(TVProj);

    showFirstProjectList(LoadFirstProjectList(projectLists.TVProj(), program().DataPath, program().CatalogueFileName));
}

void TMainForm::showFirstProjectList(const QString &loadedFrom)
{
    addNodes(nullptr, TVProj, projectLists.TVProj().first());
    const bool english = program().english();
    const QString source = loadedFrom.isEmpty()
                               ? (english ? QStringLiteral("No catalogue file in ") : QStringLiteral("Keine Katalogdatei in ")) +
                                     QDir::toNativeSeparators(program().DataPath)
                               : QDir::toNativeSeparators(loadedFrom);
    statusBar()->showMessage(source + QStringLiteral("  ·  ") + QString::number(projectLists.TVProj().count()) +
                             (english ? QStringLiteral(" nodes") : QStringLiteral(" Knoten")));
}
