#pragma once

class CatalogueNode;

// The node that receives the projects dropped on `selected`, and the groups of a wuppdi import: a
// heading (kind 0 or 1) itself; for an entry the node one step before it in pre-order, that is its
// heading when it is the heading's first child, otherwise the entry before it or that entry's last
// descendant. Unlike adding one entry, which climbs to the nearest heading, this is one step only,
// so dropping on the second entry of a heading makes sub entries of the first. Null for none
// (nothing selected, or an entry at the very top of a list): the top level then.
CatalogueNode *ReceivingNode(CatalogueNode *selected);
