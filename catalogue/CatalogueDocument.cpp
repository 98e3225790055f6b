#include "catalogue/CatalogueDocument.h"

#include "catalogue/CatalogueFile.h"
#include "shared/PathTools.h"

#include <QFileInfo>

namespace
{

const QString OlderCatalogueFileName = QStringLiteral("WPProjekte.dat");

QString fileIn(const QString &folder, const QString &name)
{
    return AddBackslash(folder) + name;
}

} // namespace

CatalogueDocument::CatalogueDocument(const QString &dataPath, const QString &catalogueFileName, SavePolicy policy,
                                     QObject *parent)
    : QObject(parent), dataPath(dataPath), catalogueFileName(catalogueFileName), policy(policy)
{
}

QString CatalogueDocument::filePath() const
{
    return fileIn(dataPath, catalogueFileName);
}

QString CatalogueDocument::load()
{
    CatalogueTree &tree = projectLists.TVProj();
    RemoveLCLNodes(tree);
    QString loaded;
    for (const QString &name : {catalogueFileName, OlderCatalogueFileName}) {
        const QString path = fileIn(dataPath, name);
        if (QFileInfo(path).isFile()) {
            LoadTreeFromFile(tree, path);
            loaded = path;
            break;
        }
    }
    if (CatalogueNode *first = tree.first())
        first->setExpanded(true);
    changed = false;
    return loaded;
}

bool CatalogueDocument::save()
{
    if (!SaveTreeToFile(projectLists.TVProj(), filePath())) {
        emit saveFailed(filePath());
        return false;
    }
    changed = false;
    return true;
}

void CatalogueDocument::markChanged()
{
    changed = true;
    if (policy == SavePolicy::AfterEveryChange)
        save();
}

void CatalogueDocument::closing()
{
    if (policy != SavePolicy::AtClosing || closed)
        return;
    closed = true;
    save();
}
