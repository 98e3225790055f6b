#include "importing/ReceivingNode.h"

#include "catalogue/CatalogueEditing.h"

CatalogueNode *ReceivingNode(CatalogueNode *selected)
{
    // The same one step as an entry dragged in from another list.
    return CrossListDropParent(selected);
}
