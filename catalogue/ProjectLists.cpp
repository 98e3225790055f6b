#include "catalogue/ProjectLists.h"

#include "catalogue/CatalogueFile.h"
#include "shared/PathTools.h"

#include <QFileInfo>

#include <vector>

namespace
{

const QString OlderCatalogueFileName = QStringLiteral("WPProjekte.dat");

} // namespace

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

QString CatalogueFilePath(const QString &dataPath, const QString &catalogueFileName)
{
    return AddBackslash(dataPath) + catalogueFileName;
}

QString LoadFirstProjectList(CatalogueTree &tree, const QString &dataPath, const QString &catalogueFileName)
{
    RemoveLCLNodes(tree);
    QString loaded;
    for (const QString &name : {catalogueFileName, OlderCatalogueFileName}) {
        const QString path = CatalogueFilePath(dataPath, name);
        if (QFileInfo(path).isFile()) {
            LoadTreeFromFile(tree, path);
            loaded = path;
            break;
        }
    }
    if (CatalogueNode *first = tree.first())
        first->setExpanded(true);
    return loaded;
}

bool SaveFirstProjectList(const CatalogueTree &tree, const QString &dataPath, const QString &catalogueFileName)
{
    return SaveTreeToFile(tree, CatalogueFilePath(dataPath, catalogueFileName));
}
