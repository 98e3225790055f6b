/*
 * Holds the editing rules for the project lists, apart from any window: where a new entry goes,
 * the texts of the add and remove dialogs, where a dragged node may land, which entries a filter
 * finds, and what the context menu shows for a selected node. Every function is stateless and
 * works only from node kinds read through imageIndex(), pre-order steps through previous() and the
 * parent links. The two heading kinds and the two entry kinds are told apart by isHeading and
 * isEntry.
 */
#include "catalogue/CatalogueEditing.h"

#include "catalogue/NodePath.h"

#include <QCoreApplication>

namespace
{

bool isHeading(qint32 kind)
{
    return kind == NodeKind::MainHeading || kind == NodeKind::SubHeading;
}

bool isEntry(qint32 kind)
{
    return kind == NodeKind::Entry || kind == NodeKind::EntryWithPicture;
}

} // namespace

CatalogueNode *HeadingAtOrBefore(CatalogueNode *node)
{
    // Any kind ordered after SubHeading counts as not a heading, so the walk passes over entries
    // in pre-order until it reaches a heading or runs off the start.
    while (node && node->imageIndex() > NodeKind::SubHeading)
        node = node->previous();
    return node;
}

CatalogueNode *NewEntryParent(CatalogueNode *selected, bool subEntry)
{
    if (!selected)
        return nullptr;
    // A selected heading becomes the parent for both kinds of add; a sub entry under a selected
    // entry goes beneath that entry itself.
    if (isHeading(selected->imageIndex()) || subEntry)
        return selected;
    return HeadingAtOrBefore(selected);
}

QString AddEntryDialogTitle(CatalogueNode *selected, bool subEntry)
{
    // For a sub entry the selected node is the target even when it is an entry; a null selection
    // gives a null target either way, and so the German title.
    const CatalogueNode *target = subEntry ? selected : HeadingAtOrBefore(selected);
    // Without a target heading the title is German in both languages.
    if (!target)
        return subEntry ? QStringLiteral("Sub-Projekt zur Liste hinzufügen")
                        : QStringLiteral("Projekt zur Liste hinzufügen");
    const QString path = NodePath(target);
    if (subEntry)
        return QCoreApplication::translate("CatalogueEditing", "Sub-Projekt hinzufügen zu: [ %1 ]").arg(path);
    return QCoreApplication::translate("CatalogueEditing", "Projekt hinzufügen zu: [ %1 ]").arg(path);
}

QString RemoveEntryCaption()
{
    return QCoreApplication::translate("CatalogueEditing", "Eintrag entfernen");
}

QString RemoveEntryQuestion(const QString &nodeText, const QString &listTitle, bool hasChildren)
{
    // Two CR LF pairs make one paragraph break, used both where %1 stands in the question and
    // before the warning about sub entries.
    const QString paragraph = QStringLiteral("\r\n\r\n");
    // %1 is a paragraph break, %2 the entry, %3 the list.
    QString text = QCoreApplication::translate(
                       "CatalogueEditing", "Soll der Eintrag %1[ %2 ] aus der Liste [ %3 ] %1wirklich entfernt werden?")
                       .arg(paragraph, nodeText, listTitle);
    if (hasChildren)
        text += paragraph +
                QCoreApplication::translate(
                    "CatalogueEditing", "ACHTUNG (!) Der Eintrag hat weitere Untereinträge, die auch entfernt werden.");
    return text;
}

bool AcceptsDrop(const CatalogueNode *dragged, const CatalogueNode *target)
{
    // The ancestor test keeps a node from being dropped into its own branch, which would cut it
    // off from the tree.
    if (!dragged || !target || dragged == target || dragged->isAncestorOf(target))
        return false;
    if (dragged->imageIndex() == NodeKind::MainHeading)
        return target->imageIndex() == NodeKind::MainHeading;
    return true;
}

DropPlace DropWithinList(qint32 draggedKind, qint32 targetKind, bool shiftHeld)
{
    // Shift only matters for a sub heading on a sub heading and an entry on an entry: with Shift
    // the dragged node becomes the target's last child, without it it goes before the target.
    const DropPlace beforeOrChild = shiftHeld ? DropPlace::LastChild : DropPlace::Before;
    if (draggedKind == NodeKind::MainHeading)
        return targetKind == NodeKind::MainHeading ? DropPlace::Before : DropPlace::None;
    if (draggedKind == NodeKind::SubHeading) {
        switch (targetKind) {
        case NodeKind::MainHeading:
            return DropPlace::LastChild;
        case NodeKind::SubHeading:
            return beforeOrChild;
        case NodeKind::Entry:
            return DropPlace::Before;
        default:
            return DropPlace::None;
        }
    }
    if (isEntry(draggedKind)) {
        if (isHeading(targetKind))
            return DropPlace::LastChild;
        if (isEntry(targetKind))
            return beforeOrChild;
    }
    return DropPlace::None;
}

CatalogueNode *CrossListDropParent(CatalogueNode *target)
{
    if (!target)
        return nullptr;
    if (isHeading(target->imageIndex()))
        return target;
    // The node before an entry in pre-order may itself be an entry; null at the very start means
    // the top level.
    return target->previous();
}

std::vector<CatalogueNode *> FilterEntries(const CatalogueTree &tree, const QString &filter)
{
    std::vector<CatalogueNode *> found;
    // The needle is lowered once and each caption per node, so the match ignores case.
    const QString needle = filter.toLower();
    for (CatalogueNode *node : tree.nodes()) {
        if (isHeading(node->imageIndex()))
            continue;
        if (node->text().toLower().contains(needle))
            found.push_back(node);
    }
    return found;
}

QString OpenInEntryIdeCaption(const QString &frameWork, const QString &devVersion, int *image)
{
    // The test for "LCL" is case-sensitive.
    const bool lazarus = frameWork.contains(QLatin1String("LCL"));
    *image = lazarus ? 11 : 10;
    const QString caption = lazarus ? QCoreApplication::translate("CatalogueEditing", "Öffne in Lazarus-IDE ")
                                    : QCoreApplication::translate("CatalogueEditing", "Öffne in Delphi-IDE ");
    return caption + QStringLiteral("( ") + devVersion + QStringLiteral(" )");
}

TreeMenuState PrepareTreeMenu(const CatalogueNode *node, const QString &currentIDE)
{
    TreeMenuState state;
    if (!node)
        return state;
    state.applies = true;
    const qint32 kind = node->imageIndex();
    const TDataInfo *record = node->data();
    // Adding a main heading is offered only for a top-level node.
    state.addMainHeadingVisible = node->parent() == nullptr;
    state.showFolderVisible = isEntry(kind);

    if (isHeading(kind)) {
        // A heading offers the IDE and editor commands only when its project file names a
        // .groupproj, in any case; changeCaptions stays false, so the captions are left as they
        // were.
        const bool group = record && record->ProjFile.toLower().contains(QStringLiteral(".groupproj"));
        state.openInIdeVisible = group;
        state.openInEditorVisible = group;
        state.openInCurrentIdeVisible = false;
        return state;
    }

    state.changeCaptions = true;
    state.openInEditorVisible = true;
    state.openInIdeVisible = true;
    // A node without a record gets the Delphi caption with nothing between the brackets, "(  )".
    const QString frameWork = record ? record->FrameWork : QString();
    const QString devVersion = record ? record->DevVersion : QString();
    state.openInIdeCaption = OpenInEntryIdeCaption(frameWork, devVersion, &state.openInIdeImage);
    state.openInCurrentIdeVisible = true;
    state.openInCurrentIdeCaption = QCoreApplication::translate("CatalogueEditing", "Öffnen in aktueller Delphi IDE ") +
                                    QStringLiteral("( ") + currentIDE + QStringLiteral(" )");
    return state;
}
