#include "catalogue/NodePath.h"

#include <QStringList>

#include <algorithm>

namespace
{

const QChar PathSeparator = QLatin1Char('\\');

} // namespace

QString NodePath(const CatalogueNode *node)
{
    if (!node)
        return QString();
    QStringList parts;
    for (const CatalogueNode *n = node; n; n = n->parent())
        parts.append(n->text());
    std::reverse(parts.begin(), parts.end());
    return parts.join(PathSeparator);
}

CatalogueNode *FindNodeByPath(const CatalogueTree &tree, const QString &path)
{
    // Node texts may themselves contain "\", so the path is not split; each node's own path is
    // compared, but only where the path's start can still match.
    for (CatalogueNode *node = tree.first(); node;) {
        const QString nodePath = NodePath(node);
        if (nodePath == path)
            return node;
        const bool prefix =
            path.size() > nodePath.size() && path.startsWith(nodePath) && path.at(nodePath.size()) == PathSeparator;
        if (prefix && node->hasChildren()) {
            node = node->firstChild();
            continue;
        }
        // Skip the whole subtree: nothing below can match.
        while (node && !node->nextSibling())
            node = node->parent();
        if (node)
            node = node->nextSibling();
    }
    return nullptr;
}
