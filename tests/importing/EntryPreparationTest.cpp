// The entry dialog's preparation without a window: what the bulk paths take with NoDlg.
#include "importing/EntryPreparation.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

namespace
{

const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

} // namespace

TEST(EntryPreparation, RecognitionFillsFrameworkIdeAndPictureLikeTheDialog)
{
    // Short lists show which list an IDE is taken from and what happens when it lacks the name.
    const IdeNameLists ides{{QStringLiteral("Delphi 7"), QStringLiteral("Delphi XE2"), QStringLiteral("Delphi 12")},
                            {QStringLiteral("Lazarus 2.0")}};
    const struct {
        const char *file;
        const char *name, *framework, *ide;
        bool picture;
    } cases[] = {
        {"xe2/Orders.dproj", "Orders", "VCL", "Delphi XE2", false},
        // Found, but the list lacks Delphi 10.3 Rio: no IDE is selected.
        {"fmx/Viewer.dproj", "Viewer", "FMX", "", false},
        // The program's icon in its .res file becomes the picture.
        {"delphi7/Inventory.dpr", "Inventory", "VCL", "Delphi 7", true},
        // A framework the dialog does not offer ("none") selects none; the IDE list stays.
        {"lowernone/Convert.dproj", "Convert", "", "", false},
        // A Lazarus version the list lacks is added to it and taken.
        {"lazarus2/photos.lpr", "photos", "LCL", "Lazarus 2.2.6.0", false},
        // Nothing to read: the dialog's defaults, the last IDE of the Delphi list and VCL.
        {"missing/Gone.dproj", "Gone", "VCL", "Delphi 12", false},
        {"missing/Gone.pas", "Gone", "VCL", "Delphi 12", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = Generations + QString::fromUtf8(c.file);
        const ProjectEntryValues entry = PreparedEntry(file, ides);
        EXPECT_EQ(entry.projectFile, file);
        EXPECT_EQ(entry.name, QString::fromUtf8(c.name));
        EXPECT_EQ(entry.framework, QString::fromUtf8(c.framework));
        EXPECT_EQ(entry.devVersion, QString::fromUtf8(c.ide));
        EXPECT_EQ(!entry.picture.isNull(), c.picture);
        EXPECT_TRUE(entry.note.isEmpty());
    }
}

TEST(EntryPreparation, TheNameDropsOnlyTheLastExtension)
{
    EXPECT_EQ(ProjectNameOf(QStringLiteral("/home/u/v1.2/Kasse.Server.dproj")), QStringLiteral("Kasse.Server"));
    EXPECT_EQ(ProjectNameOf(QStringLiteral("/home/u/v1.2/Makefile")), QStringLiteral("Makefile"));
    // Without IDE names the entry names none.
    EXPECT_TRUE(PreparedEntry(QStringLiteral("/nowhere/A.dpr"), {}).devVersion.isEmpty());
    EXPECT_EQ(IdeNameLists::known().delphi.size(), 28);
}
