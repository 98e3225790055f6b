/*
 * Checks that AddProjectEntry turns a set of project entry values into a catalogue node below a
 * heading or at the top level. The node's text is the project name, its record keeps the project
 * file, IDE version, framework and note, and a picture, when given, is kept as PNG data and shows
 * in the node's image index.
 */
#include "catalogue/CatalogueTree.h"
#include "catalogue/EntryPicture.h"
#include "importing/ProjectEntry.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

TEST(ProjectEntry, RecordPictureKindAndText)
{
    CatalogueTree tree;
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Tools"));

    ProjectEntryValues values;
    values.projectFile = QStringLiteral("/work/App/App.dproj");
    values.name = QStringLiteral("App – ünïcode");
    values.note = QStringLiteral("first\r\nsecond");
    values.framework = QStringLiteral("FMX");
    values.devVersion = QStringLiteral("Delphi 12 Athens");
    // A 48 by 16 picture, so the test can see that it is stored at another size.
    values.picture = QImage(48, 16, QImage::Format_ARGB32);
    values.picture.fill(Qt::red);

    const CatalogueNode *entry = AddProjectEntry(tree, heading, values);
    ASSERT_EQ(entry->parent(), heading);
    EXPECT_EQ(entry->text(), values.name);
    // A picture makes the node an entry with a picture; without one it is a plain entry.
    EXPECT_EQ(entry->imageIndex(), NodeKind::EntryWithPicture);
    const TDataInfo *record = entry->data();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ProjFile, values.projectFile);
    EXPECT_EQ(record->DevVersion, values.devVersion);
    EXPECT_EQ(record->FrameWork, values.framework);
    // The CR LF in the note is stored as the single character with code 2.
    EXPECT_EQ(record->Info, QStringLiteral("first") + QChar(2) + QStringLiteral("second"));
    ASSERT_TRUE(record->hasPicture());
    EXPECT_EQ(record->TI->graphicClass(), "TPngImage");
    QByteArray png = record->TI->graphicData();
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage stored = reader.read();
    // Whatever the size and alpha of the given picture, it is stored as 32 by 32 without an alpha
    // channel.
    EXPECT_EQ(stored.size(), QSize(32, 32));
    EXPECT_FALSE(stored.hasAlphaChannel());

    values.picture = QImage();
    // A null heading adds the entry at the top level.
    const CatalogueNode *plain = AddProjectEntry(tree, nullptr, values);
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(plain->imageIndex(), NodeKind::Entry);
    EXPECT_FALSE(plain->data()->TI.has_value());
}
