// Editing an entry and moving it to another list keep what the user stored in it.
#include "CatalogueViewFixture.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/ProjectListPanel.h"
#include "catalogue/forms/ProjectTreeView.h"

#include <optional>

namespace
{

// A plain 32 by 32 image in one colour, which the picture cases use as a readable picture.
QImage filled(Qt::GlobalColor colour)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class EntryValuesKeptTest : public CatalogueListsFixture
{
protected:
    // A new entry at the end of list `index`, its record as given.
    CatalogueNode *addEntry(int index, const QString &name, TDataInfo record, qint32 kind)
    {
        // The panel's model is used directly, and a null parent puts the node at the top level of
        // that list.
        CatalogueModel *model = view().panel(index)->model;
        CatalogueNode *node = model->addChild(nullptr, name, kind);
        // The record is moved into the node, so the caller's copy of the record is still there for
        // the comparisons that follow.
        node->setData(std::make_unique<TDataInfo>(std::move(record)));
        return node;
    }
};

} // namespace

TEST_F(EntryValuesKeptTest, EditingOnlyTheNoteKeepsTheStoredPicture)
{
    const struct {
        const char *name;
        EntryPicture picture;
        bool shown; // the picture decodes
    } cases[] = {
        {"shown", EntryPicture::fromNewImage(filled(Qt::red)), true},
        // Bytes this program cannot show, as a catalogue of another version may hold them.
        {"unreadable", EntryPicture::fromGraphic(QStringLiteral("TPngImage"), QByteArray("not a PNG file")), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TDataInfo record;
        // The project file does not exist, so editing has to work for an entry whose project is
        // missing.
        record.ProjFile = root.path() + QStringLiteral("/missing/App.dproj");
        record.DevVersion = QStringLiteral("Delphi 11 Alexandria");
        record.FrameWork = QStringLiteral("VCL");
        record.TI = c.picture;
        CatalogueNode *node = addEntry(0, QStringLiteral("App"), record, NodeKind::EntryWithPicture);
        // The readable image decodes and the foreign bytes do not, so the unreadable case starts
        // with a stored picture that hasPicture rejects.
        ASSERT_EQ(node->data()->hasPicture(), c.shown) << c.name;
        view().TVProj()->selectNode(node);
        view().setActiveTree(view().TVProj());

        // The handler is queued before editSelectedNode opens the dialog. It changes only the note
        // and confirms with OK.
        answerNext<TF_ProjDlg>([](TF_ProjDlg *dialog) {
            ASSERT_NE(dialog, nullptr);
            dialog->mInfo->setPlainText(QStringLiteral("checked again"));
            dialog->bnOK->click();
        });
        view().editSelectedNode();

        EXPECT_EQ(node->data()->Info, "checked again") << c.name;
        ASSERT_TRUE(node->data()->TI.has_value()) << c.name;
        // Comparing the stored text shows that even undecodable picture bytes survive the edit
        // unchanged.
        EXPECT_EQ(node->data()->TI->text(), c.picture.text()) << c.name;
        EXPECT_EQ(node->imageIndex(), NodeKind::EntryWithPicture) << c.name;
    }
}

TEST_F(EntryValuesKeptTest, AnEntryWhoseProjectIsMissingMovesToAnotherListWhole)
{
    const struct {
        const char *file;
        const char *devVersion;
        const char *frameWork;
        std::optional<EntryPicture> picture;
    } cases[] = {
        {"/gone/Viewer.lpr", "Lazarus 2.2.6", "LCL", EntryPicture::fromNewImage(filled(Qt::green))},
        {"/gone/Shop.dproj", "Delphi 10.4 Sydney", "FMX",
         EntryPicture::fromGraphic(QStringLiteral("TPngImage"), QByteArray("not a PNG file"))},
        {"/gone/Tool.dpr", "Delphi 7", "VCL", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TDataInfo record;
        // The files lie under a folder that does not exist, so every case moves an entry whose
        // project is missing.
        record.ProjFile = root.path() + QLatin1String(c.file);
        record.DevVersion = QLatin1String(c.devVersion);
        record.FrameWork = QLatin1String(c.frameWork);
        // A note with a StoredLineBreak checks that the line break survives the move.
        record.Info = QStringLiteral("first") + StoredLineBreak + QStringLiteral("second");
        record.TI = c.picture;
        const qint32 kind = c.picture ? NodeKind::EntryWithPicture : NodeKind::Entry;
        CatalogueNode *dragged = addEntry(1, QStringLiteral("Moved"), record, kind);
        CatalogueNode *target = FindNodeByPath(view().projectLists().list(0), QStringLiteral("Archiv"));
        ASSERT_NE(target, nullptr);

        // The node is dropped from the second list onto "Archiv" in the first, which counts as a
        // drop from a foreign tree.
        emit view().TVProj()->foreignNodeDropped(view().tree(1), dragged, target);

        CatalogueNode *moved = FindNodeByPath(view().projectLists().list(0), QStringLiteral("Archiv\\Moved"));
        ASSERT_NE(moved, nullptr) << c.file;
        ASSERT_NE(moved->data(), nullptr) << c.file;
        EXPECT_EQ(moved->data()->ProjFile, record.ProjFile);
        EXPECT_EQ(moved->data()->DevVersion, record.DevVersion) << c.file;
        EXPECT_EQ(moved->data()->FrameWork, record.FrameWork) << c.file;
        EXPECT_EQ(moved->data()->Info, record.Info) << c.file;
        EXPECT_EQ(moved->imageIndex(), kind) << c.file;
        EXPECT_EQ(moved->data()->TI.has_value(), c.picture.has_value()) << c.file;
        if (c.picture && moved->data()->TI) {
            EXPECT_EQ(moved->data()->TI->text(), c.picture->text()) << c.file;
        }
        // A move, not a copy: the entry is expected to be gone from its source list.
        EXPECT_EQ(FindNodeByPath(view().projectLists().list(1), QStringLiteral("Moved")), nullptr) << c.file;
        // The moved node is removed, so the next case's search for "Archiv\\Moved" can only find
        // its own node.
        view().panel(0)->model->remove(moved);
    }
}
