#pragma once

#include <QImage>
#include <QString>

class CatalogueNode;
class CatalogueTree;

// What the entry dialog holds for one catalogue entry.
struct ProjectEntryValues {
    QString projectFile;
    QString name;
    QString note; // the short information as typed, lines ending with CR LF
    QString framework;
    QString devVersion;
    QImage picture; // null when the dialog shows no picture
};

// Makes the catalogue entry for `values` as a new last child of `parent` (a top-level entry when
// `parent` is null): the record, a 32 x 32 24-bit PNG picture stretched from the dialog's picture
// (kind 3) or no picture (kind 2), and the name as the node's text.
CatalogueNode *AddProjectEntry(CatalogueTree &tree, CatalogueNode *parent, const ProjectEntryValues &values);
