#include "catalogue/ProjectEntry.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/EntryPicture.h"
#include "shared/TextTrim.h"

#include <QBuffer>

CatalogueNode *AddProjectEntry(CatalogueModel &list, CatalogueNode *parent, const ProjectEntryValues &values)
{
    auto record = std::make_unique<TDataInfo>();
    record->DevVersion = values.devVersion;
    record->ProjFile = values.projectFile;
    record->FrameWork = values.framework;
    record->setNote(values.note);
    // The node starts as "Eintrag" and takes the entry's name once its record is complete.
    CatalogueNode *node = list.addChild(parent, QStringLiteral("Eintrag"), NodeKind::Entry);
    if (!values.picture.isNull()) {
        record->TI = EntryPicture::fromNewImage(values.picture);
        node->setImageIndex(NodeKind::EntryWithPicture);
    }
    node->setData(std::move(record));
    node->setText(values.name);
    list.nodeChanged(node);
    return node;
}

void SetEditedEntryValues(CatalogueNode *node, const ProjectEntryValues &values, bool unchangedPicture)
{
    if (!node->data())
        node->setData(std::make_unique<TDataInfo>());
    TDataInfo *record = node->data();
    record->DevVersion = values.devVersion;
    record->ProjFile = values.projectFile;
    record->FrameWork = values.framework;
    record->Info = TrimControls(TDataInfo::NoteToInfo(values.note));
    if (unchangedPicture && record->TI) {
        // Kept as stored; a picture that cannot be shown leaves the node's kind as it was.
        if (record->hasPicture())
            node->setImageIndex(NodeKind::EntryWithPicture);
    } else if (values.picture.isNull()) {
        record->TI.reset();
        node->setImageIndex(NodeKind::Entry);
    } else {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        values.picture.save(&buffer, "PNG");
        record->TI = EntryPicture::fromGraphic(QStringLiteral("TPngImage"), png);
        node->setImageIndex(NodeKind::EntryWithPicture);
    }
    node->setText(values.name);
}

ProjectEntryValues EntryValuesOf(const CatalogueNode *node)
{
    ProjectEntryValues values;
    values.name = node->text();
    if (const TDataInfo *record = node->data()) {
        values.projectFile = record->ProjFile;
        values.note = record->note();
        values.framework = record->FrameWork;
        values.devVersion = record->DevVersion;
        if (record->hasPicture())
            values.picture = record->TI->image();
    }
    return values;
}
