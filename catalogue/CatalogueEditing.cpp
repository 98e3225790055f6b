#include "catalogue/CatalogueEditing.h"

#include "catalogue/NodePath.h"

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
    while (node && node->imageIndex() > NodeKind::SubHeading)
        node = node->previous();
    return node;
}

CatalogueNode *NewEntryParent(CatalogueNode *selected, bool subEntry)
{
    if (!selected)
        return nullptr;
    if (isHeading(selected->imageIndex()) || subEntry)
        return selected;
    return HeadingAtOrBefore(selected);
}

QString AddEntryDialogTitle(CatalogueNode *selected, bool subEntry, bool english)
{
    const QString prefix = subEntry ? QStringLiteral("Sub-") : QString();
    const CatalogueNode *target = subEntry ? selected : HeadingAtOrBefore(selected);
    if (!target)
        return prefix + QStringLiteral("Projekt zur Liste hinzufügen");
    const QString path = NodePath(target);
    if (english)
        return QStringLiteral("Add ") + prefix.toLower() + QStringLiteral("project to: [ ") + path +
               QStringLiteral(" ]");
    return prefix + QStringLiteral("Projekt hinzufügen zu: [ ") + path + QStringLiteral(" ]");
}

QString RemoveEntryCaption(bool english)
{
    return english ? QStringLiteral("Remove entry") : QStringLiteral("Eintrag entfernen");
}

QString RemoveEntryQuestion(const QString &nodeText, const QString &listTitle, bool hasChildren, bool english)
{
    const QString paragraph = QStringLiteral("\r\n\r\n");
    QString text;
    if (english) {
        text = QStringLiteral("Realy remove entry ") + paragraph + QStringLiteral("[ ") + nodeText +
               QStringLiteral(" ] from list [ ") + listTitle + QStringLiteral(" ]  ?");
        if (hasChildren)
            text += paragraph + QStringLiteral("ATTENTION (!) The entry has sub entries, that will be also removed.");
    } else {
        text = QStringLiteral("Soll der Eintrag ") + paragraph + QStringLiteral("[ ") + nodeText +
               QStringLiteral(" ] aus der Liste [ ") + listTitle + QStringLiteral(" ] ") + paragraph +
               QStringLiteral("wirklich entfernt werden?");
        if (hasChildren)
            text += paragraph +
                    QStringLiteral("ACHTUNG (!) Der Eintrag hat weitere Untereinträge, die auch entfernt werden.");
    }
    return text;
}

bool AcceptsDrop(const CatalogueNode *dragged, const CatalogueNode *target)
{
    if (!dragged || !target || dragged == target || dragged->isAncestorOf(target))
        return false;
    if (dragged->imageIndex() == NodeKind::MainHeading)
        return target->imageIndex() == NodeKind::MainHeading;
    return true;
}

DropPlace DropWithinList(qint32 draggedKind, qint32 targetKind, bool shiftHeld)
{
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
    return target->previous();
}

std::vector<CatalogueNode *> FilterEntries(const CatalogueTree &tree, const QString &filter)
{
    std::vector<CatalogueNode *> found;
    const QString needle = filter.toLower();
    for (CatalogueNode *node : tree.nodes()) {
        if (isHeading(node->imageIndex()))
            continue;
        if (node->text().toLower().contains(needle))
            found.push_back(node);
    }
    return found;
}

QString OpenInEntryIdeCaption(const QString &frameWork, const QString &devVersion, bool english, int *image)
{
    const bool lazarus = frameWork.contains(QLatin1String("LCL"));
    *image = lazarus ? 11 : 10;
    QString caption;
    if (lazarus)
        caption = english ? QStringLiteral("Open in Lazarus-IDE ") : QStringLiteral("Öffne in Lazarus-IDE ");
    else
        caption = english ? QStringLiteral("Open in Delphi-IDE ") : QStringLiteral("Öffne in Delphi-IDE ");
    return caption + QStringLiteral("( ") + devVersion + QStringLiteral(" )");
}

TreeMenuState PrepareTreeMenu(const CatalogueNode *node, const QString &currentIDE, bool english)
{
    TreeMenuState state;
    if (!node)
        return state;
    state.applies = true;
    const qint32 kind = node->imageIndex();
    const TDataInfo *record = node->data();
    state.addMainHeadingVisible = node->parent() == nullptr;
    state.showFolderVisible = isEntry(kind);

    if (isHeading(kind)) {
        const bool group = record && record->ProjFile.toLower().contains(QStringLiteral(".groupproj"));
        state.openInIdeVisible = group;
        state.openInEditorVisible = group;
        state.openInCurrentIdeVisible = false;
        return state;
    }

    state.changeCaptions = true;
    state.openInEditorVisible = true;
    state.openInIdeVisible = true;
    const QString frameWork = record ? record->FrameWork : QString();
    const QString devVersion = record ? record->DevVersion : QString();
    state.openInIdeCaption = OpenInEntryIdeCaption(frameWork, devVersion, english, &state.openInIdeImage);
    state.openInCurrentIdeVisible = true;
    // German in both languages.
    state.openInCurrentIdeCaption =
        QStringLiteral("Öffnen in aktueller Delphi IDE ( ") + currentIDE + QStringLiteral(" )");
    return state;
}
