#pragma once

#include "catalogue/CatalogueTree.h"

// The tree's shape as one text: captions, children in brackets ("A[B]C").
inline QString shape(const CatalogueNode *first)
{
    QString out;
    for (const CatalogueNode *node = first; node; node = node->nextSibling()) {
        out += node->text();
        if (node->hasChildren())
            out += QLatin1Char('[') + shape(node->firstChild()) + QLatin1Char(']');
    }
    return out;
}

inline QString shape(const CatalogueTree &tree)
{
    return shape(tree.first());
}
