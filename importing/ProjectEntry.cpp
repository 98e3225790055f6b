/*
 * Creates a catalogue node from the entry dialog's values in three steps: the node under a
 * placeholder text, then the record filled from the values, then the entry's name as text.
 */
#include "importing/ProjectEntry.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/EntryPicture.h"

CatalogueNode *AddProjectEntry(CatalogueTree &tree, CatalogueNode *parent, const ProjectEntryValues &values)
{
    // The node starts as "Eintrag" and takes the entry's name once its record is complete.
    CatalogueNode *node = tree.addChild(parent, QStringLiteral("Eintrag"), NodeKind::Entry);
    auto record = std::make_unique<TDataInfo>();
    record->DevVersion = values.devVersion;
    record->ProjFile = values.projectFile;
    record->FrameWork = values.framework;
    record->setNote(values.note);
    // Only a non-null picture changes the image kind; otherwise the node keeps the Entry kind it
    // was created with.
    if (!values.picture.isNull()) {
        record->TI = EntryPicture::fromNewImage(values.picture);
        node->setImageIndex(NodeKind::EntryWithPicture);
    }
    node->setData(std::move(record));
    node->setText(values.name);
    return node;
}
