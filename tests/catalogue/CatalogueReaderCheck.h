#pragma once

// One round of the catalogue reader on hostile data, shared by the mutation test and the libFuzzer
// target. Returns an empty text when everything held, else what went wrong.

#include "catalogue/CatalogueFile.h"

#include <string>

inline std::string CheckCatalogueReader(const QByteArray &data)
{
    CatalogueTree tree;
    const CatalogueLoadResult result = LoadTreeFromData(tree, data);
    if (tree.count() != result.recordsRead)
        return "tree holds " + std::to_string(tree.count()) + " nodes, reader says " +
               std::to_string(result.recordsRead);
    // Every record takes at least its four header words.
    if (result.recordsRead > 0 && result.recordsRead > (data.size() - 4) / 16)
        return "more records than the data can hold";

    for (const CatalogueNode *node : tree.nodes()) {
        if (const TDataInfo *info = node->data(); info && info->TI) {
            const bool has = info->TI->hasGraphic();
            if (has == info->TI->image().isNull())
                return "picture says it has a graphic but its image disagrees";
        }
    }

    // What was read is a clean tree: saving and loading it again gives the same file image.
    const QByteArray image = CatalogueFileImage(tree);
    CatalogueTree again;
    const CatalogueLoadResult second = LoadTreeFromData(again, image);
    if (second.truncated || again.count() != tree.count())
        return "the saved image does not load back whole";
    if (CatalogueFileImage(again) != image)
        return "save, load and save again changes the file image";
    return std::string();
}
