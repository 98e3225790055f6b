/*
 * Builds the five catalogue trees with their built-in headings and strips the "LCL" sub-headings
 * from the first tree, collecting the matches before removing any.
 */
#include "catalogue/ProjectLists.h"

#include <vector>

ProjectLists::ProjectLists()
{
    for (CatalogueTree &tree : lists)
        AddBuiltInItems(tree);
    RemoveLCLNodes(lists[0]);
}

void AddBuiltInItems(CatalogueTree &tree)
{
    for (const QString &heading : {QStringLiteral("Aktuelle Projekte"), QStringLiteral("Archiv")}) {
        CatalogueNode *node = tree.addTopLevel(heading, NodeKind::MainHeading);
        for (const QString &sub : {QStringLiteral("VCL"), QStringLiteral("FMX"), QStringLiteral("LCL")})
            tree.addChild(node, sub, NodeKind::SubHeading);
    }
}

void RemoveLCLNodes(CatalogueTree &tree)
{
    std::vector<CatalogueNode *> found;
    // Matches are only collected during the walk and removed afterwards, so no removal can pull
    // away the node being walked. Skipping each match's subtree also keeps an "LCL" inside another
    // "LCL" from being removed a second time.
    for (CatalogueNode *node = tree.first(); node;) {
        if (node->text() == QLatin1StringView("LCL")) {
            found.push_back(node);
            // Its children go with it; continue after its subtree.
            while (node && !node->nextSibling())
                node = node->parent();
            if (node)
                node = node->nextSibling();
        } else {
            node = node->next();
        }
    }
    for (CatalogueNode *node : found)
        tree.remove(node);
}
