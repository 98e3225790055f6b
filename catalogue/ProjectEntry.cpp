/*
 * Converts between the entry dialog's ProjectEntryValues and catalogue nodes. NewEntryNode and
 * EditedEntryNode build NodeValues; AddProjectEntry inserts a new one straight into a model, and
 * SetEditedEntryValues applies an edited one to its node. EntryValuesOf goes the other way, to
 * preset the dialog. A node's kind follows its picture: EntryWithPicture when one is stored, Entry
 * when none is.
 */
#include "catalogue/ProjectEntry.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/EntryPicture.h"
#include "shared/TextTrim.h"

#include <QBuffer>

NodeValues NewEntryNode(const ProjectEntryValues &values)
{
    NodeValues node;
    node.text = values.name;
    node.kind = NodeKind::Entry;
    TDataInfo &record = node.record.emplace();
    record.DevVersion = values.devVersion;
    record.ProjFile = values.projectFile;
    record.FrameWork = values.framework;
    record.setNote(values.note);
    if (!values.picture.isNull()) {
        record.TI = EntryPicture::fromNewImage(values.picture);
        node.kind = NodeKind::EntryWithPicture;
    }
    return node;
}

CatalogueNode *AddProjectEntry(CatalogueModel &list, CatalogueNode *parent, const ProjectEntryValues &values)
{
    NodeBranch branch;
    branch.nodes.push_back(NewEntryNode(values));
    branch.levels.push_back(0);
    const int row = parent ? parent->childCount() : list.tree().topLevelCount();
    return list.insertBranch(parent, row, branch);
}

NodeValues EditedEntryNode(const CatalogueNode *node, const ProjectEntryValues &values, bool unchangedPicture)
{
    NodeValues edited = NodeValues::of(node);
    // A node that had no record gets a fresh one here, so the assignments below always have a
    // target.
    TDataInfo &record = edited.record ? *edited.record : edited.record.emplace();
    record.DevVersion = values.devVersion;
    record.ProjFile = values.projectFile;
    record.FrameWork = values.framework;
    record.Info = TrimControls(TDataInfo::NoteToInfo(values.note));
    // Three cases: the picture untouched with one stored, no picture wanted, or a new picture.
    // When the picture is untouched but nothing is stored, the choice falls through to the second
    // or third case by values.picture.
    if (unchangedPicture && record.TI) {
        // Kept as stored; a picture that cannot be shown leaves the node's kind as it was.
        if (record.hasPicture())
            edited.kind = NodeKind::EntryWithPicture;
    } else if (values.picture.isNull()) {
        record.TI.reset();
        edited.kind = NodeKind::Entry;
    } else {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // QImage::save writes the picture at its own size, unlike a new entry's picture, which is
        // stretched to 32 x 32.
        values.picture.save(&buffer, "PNG");
        record.TI = EntryPicture::fromGraphic(QStringLiteral("TPngImage"), png);
        edited.kind = NodeKind::EntryWithPicture;
    }
    edited.text = values.name;
    return edited;
}

void SetEditedEntryValues(CatalogueNode *node, const ProjectEntryValues &values, bool unchangedPicture)
{
    EditedEntryNode(node, values, unchangedPicture).applyTo(node);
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
        // A stored picture that cannot be shown leaves values.picture null, so the dialog shows
        // none for it.
        if (record->hasPicture())
            values.picture = record->TI->image();
    }
    return values;
}
