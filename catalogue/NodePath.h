#pragma once

#include "catalogue/CatalogueTree.h"

#include <QString>

// The path of a node inside its catalogue tree: the texts of its ancestors and its own text, joined
// by "\" ("Aktuelle Projekte\VCL\Billing"). It names a place in the catalogue (remembered in the
// settings), not a file, so the separator is "\" on every platform. Empty for none.
QString NodePath(const CatalogueNode *node);

// The first node in pre-order whose NodePath equals `path` exactly (case-sensitive); null when none.
CatalogueNode *FindNodeByPath(const CatalogueTree &tree, const QString &path);
