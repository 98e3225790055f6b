#pragma once

#include "catalogue/NodeBranch.h"

#include <QImage>
#include <QString>

class CatalogueModel;
class CatalogueNode;

// Catalogue entries and the values the entry dialog edits: every new entry node is made by
// AddProjectEntry, every edited one takes its values through SetEditedEntryValues.

// What the entry dialog holds for one catalogue entry.
struct ProjectEntryValues {
    QString projectFile;
    QString name;
    QString note; // the short information as typed, lines ending with CR LF
    QString framework;
    QString devVersion;
    QImage picture; // null when the dialog shows no picture
};

// The node a new entry becomes: the record, a 32 x 32 24-bit PNG picture stretched from the given
// picture (kind 3) or no picture (kind 2), and the name as its text.
NodeValues NewEntryNode(const ProjectEntryValues &values);

// The one place where an entry node is made outside the undo history: a new last child of `parent` (a top-level entry
// when `parent` is null) in `list`, through its model so the views follow, with the record, a 32 x 32 24-bit PNG
// picture stretched from the given picture (kind 3) or no picture (kind 2), and the name as the node's text.
CatalogueNode *AddProjectEntry(CatalogueModel &list, CatalogueNode *parent, const ProjectEntryValues &values);

// What an edited entry becomes with the dialog's values: the note is stored trimmed; a picture the user chose
// is kept in its own size, stored as PNG; `unchangedPicture` true (the user left the picture alone)
// keeps the entry's stored picture byte for byte, also one that cannot be shown.
NodeValues EditedEntryNode(const CatalogueNode *node, const ProjectEntryValues &values, bool unchangedPicture);
// Gives the node those values at once.
void SetEditedEntryValues(CatalogueNode *node, const ProjectEntryValues &values, bool unchangedPicture);

// The values an entry dialog is preset with to edit `node`.
ProjectEntryValues EntryValuesOf(const CatalogueNode *node);
