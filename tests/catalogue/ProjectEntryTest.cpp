/*
 * Tests how catalogue entries are created and edited from ProjectEntryValues. AddProjectEntry
 * inserts a node through the CatalogueModel so that views are told, and fills a TDataInfo record:
 * the note's CR LF becomes U+0002 and a picture is stored as a 32×32 PNG without alpha.
 * EntryValuesOf reads the values back for editing, and SetEditedEntryValues writes the edits onto
 * an existing node, trimming the note and either keeping or replacing the picture.
 */
#include "catalogue/ProjectEntry.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/EntryPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>

TEST(ProjectEntry, RecordPictureKindAndText)
{
    CatalogueTree tree;
    CatalogueModel model(tree);
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Tools"));

    ProjectEntryValues values;
    values.projectFile = QStringLiteral("/work/App/App.dproj");
    values.name = QStringLiteral("App – ünïcode");
    values.note = QStringLiteral("first\r\nsecond");
    values.framework = QStringLiteral("FMX");
    values.devVersion = QStringLiteral("Delphi 12 Athens");
    values.picture = QImage(48, 16, QImage::Format_ARGB32);
    values.picture.fill(Qt::red);

    // The views hear of the new row once, and it comes with its name.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QString nameWhenInserted;
    // The name is read inside the rowsInserted handler to show that the node's text is already set
    // when the model announces the row.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&](const QModelIndex &parent, int row) {
        nameWhenInserted = model.index(row, 0, parent).data().toString();
    });
    const CatalogueNode *entry = AddProjectEntry(model, heading, values);
    ASSERT_EQ(entry->parent(), heading);
    EXPECT_EQ(entry->text(), values.name);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(0).value<QModelIndex>(), model.indexOf(heading));
    EXPECT_EQ(nameWhenInserted, values.name);
    // The image index records whether the entry carries a picture.
    EXPECT_EQ(entry->imageIndex(), NodeKind::EntryWithPicture);
    const TDataInfo *record = entry->data();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ProjFile, values.projectFile);
    EXPECT_EQ(record->DevVersion, values.devVersion);
    EXPECT_EQ(record->FrameWork, values.framework);
    EXPECT_EQ(record->Info, QStringLiteral("first") + QChar(2) + QStringLiteral("second"));
    ASSERT_TRUE(record->hasPicture());
    EXPECT_EQ(record->TI->graphicClass(), "TPngImage");
    QByteArray png = record->TI->graphicData();
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage stored = reader.read();
    // The 48×16 red picture is stored as 32×32 and loses its alpha channel.
    EXPECT_EQ(stored.size(), QSize(32, 32));
    EXPECT_FALSE(stored.hasAlphaChannel());

    values.picture = QImage();
    // A null parent puts the entry at the top level; a null picture leaves TI empty and gives the
    // plain entry image.
    const CatalogueNode *plain = AddProjectEntry(model, nullptr, values);
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(plain->imageIndex(), NodeKind::Entry);
    EXPECT_FALSE(plain->data()->TI.has_value());
}

TEST(ProjectEntry, EditingTrimsTheNoteAndKeepsAnUnchangedPicture)
{
    CatalogueTree tree;
    CatalogueModel model(tree);
    ProjectEntryValues values;
    values.projectFile = QStringLiteral("/work/App/App.dproj");
    values.name = QStringLiteral("App");
    values.picture = QImage(16, 16, QImage::Format_RGB32);
    values.picture.fill(Qt::blue);
    CatalogueNode *entry = AddProjectEntry(model, nullptr, values);
    const QString storedText = entry->data()->TI->text();

    // EntryValuesOf hands back the stored 32×32 image as the picture to edit.
    ProjectEntryValues edited = EntryValuesOf(entry);
    EXPECT_EQ(edited.picture.size(), QSize(32, 32));
    edited.name = QStringLiteral("App 2");
    // Surrounding blanks, tabs and the trailing CR LF are trimmed before the inner CR LF becomes
    // U+0002.
    edited.note = QStringLiteral(" \tline one\r\nline two\r\n ");
    // With the third argument true the stored picture is written back unchanged; with false, as
    // below, edited.picture replaces it, or removes it when null.
    SetEditedEntryValues(entry, edited, true);
    EXPECT_EQ(entry->text(), "App 2");
    EXPECT_EQ(entry->data()->Info, QStringLiteral("line one") + QChar(2) + QStringLiteral("line two"));
    EXPECT_EQ(entry->data()->TI->text(), storedText) << "an untouched picture is written back as it was";

    // A picture the user chose keeps its own size; none makes a plain entry.
    edited.picture = QImage(48, 40, QImage::Format_RGB32);
    edited.picture.fill(Qt::green);
    SetEditedEntryValues(entry, edited, false);
    EXPECT_EQ(entry->imageIndex(), NodeKind::EntryWithPicture);
    EXPECT_EQ(entry->data()->TI->image().size(), QSize(48, 40));
    edited.picture = QImage();
    SetEditedEntryValues(entry, edited, false);
    EXPECT_EQ(entry->imageIndex(), NodeKind::Entry);
    EXPECT_FALSE(entry->data()->TI.has_value());

    // A node without a record gets one.
    CatalogueNode *bare = tree.addTopLevel(QStringLiteral("Bare"), NodeKind::Entry);
    SetEditedEntryValues(bare, edited, false);
    ASSERT_NE(bare->data(), nullptr);
    EXPECT_EQ(bare->data()->ProjFile, edited.projectFile);
}
