/*
 * Checks the relocation dialog against real folders. Two catalogue entries point at paths that do
 * not exist, and files with the same names are made in a temporary folder. The dialog is then
 * driven through searching, ticking and applying. The helpers put entries under the first
 * top-level node and read back the candidate paths the dialog lists for each missing entry.
 * Applying goes through the document, so one undo on the document takes the change back.
 */
#include "catalogue/forms/CatalogueCheckDialog.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectLists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>

namespace
{

// The parent folders are made first, because QFile cannot create a file inside a folder that does
// not exist. Opening for writing leaves an empty file, which is enough for a search by name. The
// path is returned so the caller can keep it as the expected candidate.
QString makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

// The entry goes under the first top-level node, which the later paths show to be "Aktuelle
// Projekte". The development version set here lets the test prove that relocating changes only the
// file path.
void addEntry(CatalogueTree &tree, const QString &caption, const QString &file)
{
    CatalogueNode *node = tree.addChild(tree.first(), caption, NodeKind::Entry);
    auto info = std::make_unique<TDataInfo>();
    info->ProjFile = file;
    info->DevVersion = QStringLiteral("Delphi 11 Alexandria");
    node->setData(std::move(info));
}

// Column 1 of each child row holds one candidate path, in the order the dialog listed them.
QStringList candidatesShown(const QTreeWidgetItem *entry)
{
    QStringList shown;
    for (int i = 0; i < entry->childCount(); ++i)
        shown << entry->child(i)->text(1);
    return shown;
}

} // namespace

// The user searches a folder, ticks the unambiguous entries and applies: only those get their new
// path, in one undoable change; the entry left keeps the files found for it.
TEST(CatalogueCheckDialog, SearchTickApplyAndUndo)
{
    QTemporaryDir data;
    QTemporaryDir disk;
    // Widget has exactly one file of its name on disk and Gadget has two, so only Widget counts as
    // unambiguous.
    const QString moved = makeFile(disk.path() + "/src/Widget/Widget.dproj");
    const QString copy1 = makeFile(disk.path() + "/one/Gadget/Gadget.dproj");
    const QString copy2 = makeFile(disk.path() + "/two/Gadget/Gadget.dproj");
    CatalogueDocument document(data.path() + "/", QStringLiteral("WPProjekteD12.dat"),
                               CatalogueDocument::SavePolicy::AtClosing);
    document.load();
    CatalogueTree &first = document.lists().TVProj();
    addEntry(first, "Widget", "/old/Widget/Widget.dproj");
    addEntry(first, "Gadget", "/old/Gadget/Gadget.dproj");

    TCatalogueCheck dialog(document, {});
    // Both entries start out missing, since neither old path exists.
    ASSERT_EQ(dialog.lvMissing->topLevelItemCount(), 2);
    dialog.searchIn(disk.path());
    EXPECT_EQ(candidatesShown(dialog.lvMissing->topLevelItem(0)), QStringList{moved});
    EXPECT_EQ(candidatesShown(dialog.lvMissing->topLevelItem(1)).size(), 2);

    dialog.selectUnambiguous();
    EXPECT_EQ(dialog.applyChoices(), 1);
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\Widget")->data()->ProjFile, moved);
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\Widget")->data()->DevVersion, "Delphi 11 Alexandria");
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\Gadget")->data()->ProjFile, "/old/Gadget/Gadget.dproj");

    // Gadget is still missing and still offers both copies; nothing is ticked for it.
    ASSERT_EQ(dialog.lvMissing->topLevelItemCount(), 1);
    const QTreeWidgetItem *gadget = dialog.lvMissing->topLevelItem(0);
    EXPECT_EQ(gadget->text(0), "Aktuelle Projekte\\Gadget");
    EXPECT_EQ(candidatesShown(gadget).size(), 2);
    for (int i = 0; i < gadget->childCount(); ++i)
        EXPECT_EQ(gadget->child(i)->checkState(0), Qt::Unchecked);
    // With nothing ticked, applying counts zero and changes nothing.
    EXPECT_EQ(dialog.applyChoices(), 0);

    // One undo takes the relocation back.
    document.undo();
    EXPECT_EQ(FindNodeByPath(first, "Aktuelle Projekte\\Widget")->data()->ProjFile, "/old/Widget/Widget.dproj");
}
