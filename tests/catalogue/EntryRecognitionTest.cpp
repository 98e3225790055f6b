/*
 * Checks two steps of recognising a project for a catalogue entry. EntryRecognitionReads decides
 * whether a path is read at all, and WithRecognisedValues merges what recognition found into an
 * entry's values. The first test writes files into a ProjectFolder and asks about each path. The
 * second passes one fixed entry through results of different project kinds, compares the merged
 * framework, IDE name and picture, and expects the project file, name and note to come through
 * unchanged.
 */
#include "../projects/ProjectFolder.h"

#include "catalogue/EntryRecognition.h"
#include "projects/Project.h"

#include <gtest/gtest.h>

TEST(EntryRecognition, ReadsExistingProgramSourcesAndProjectFilesOnly)
{
    ProjectFolder folder;
    // Each file is written with content, so only the name decides the answer; the upper-case
    // App.DPR is a real file too.
    for (const char *file : {"A/App.dpr", "A/App.dproj", "A/App.DPR", "L/p.lpr", "L/p.lpi", "A/App.dof",
                             "A/App.bdsproj", "G/All.groupproj", "Old.dpr.d/Notes.pas", "A/App.pas"})
        folder.write(QLatin1String(file), "x");
    const struct {
        const char *file;
        bool read;
    } cases[] = {
        {"A/App.dpr", true},
        {"A/App.dproj", true},
        {"A/App.DPR", true},
        {"L/p.lpr", true},
        // the test is on the whole path, as the dialog has always made it
        {"Old.dpr.d/Notes.pas", true},
        {"L/p.lpi", false},
        {"A/App.dof", false},
        {"A/App.bdsproj", false},
        {"G/All.groupproj", false},
        {"A/App.pas", false},
        {"A/Missing.dpr", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // In these cases an existing file is read when its path contains .dpr or .lpr in any
        // letter case. Every other extension is refused, and so is a path whose file is missing.
        EXPECT_EQ(EntryRecognitionReads(folder.path(QLatin1String(c.file))), c.read);
    }
    EXPECT_FALSE(EntryRecognitionReads(QString()));
}

TEST(EntryRecognition, FindingsReplaceFrameworkIdeAndPicture)
{
    // QUARN_FIXTURES is a string literal naming the test-data folder. The icon's raw bytes are
    // handed over as the found icon file.
    QFile iconFile(QStringLiteral(QUARN_FIXTURES "/icons/depth32.ico"));
    ASSERT_TRUE(iconFile.open(QIODevice::ReadOnly));
    const QByteArray icon = iconFile.readAll();

    ProjectEntryValues entry;
    entry.projectFile = QStringLiteral("/p/App.dproj");
    entry.name = QStringLiteral("App");
    entry.note = QStringLiteral("a\r\nb");
    entry.framework = QStringLiteral("FMX");
    entry.devVersion = QStringLiteral("Delphi 7");
    entry.picture = QImage(32, 32, QImage::Format_RGB32);
    entry.picture.fill(Qt::blue);

    const struct {
        const char *what;
        ProjectKind kind;
        const char *framework, *dversion;
        bool withIcon;
        const char *expectedFramework, *expectedVersion;
        bool ownPicture;
    } cases[] = {
        {"Delphi with an icon", ProjectKind::Delphi, "VCL", "Delphi XE2", true, "VCL", "Delphi XE2", false},
        {"Lazarus without icon", ProjectKind::Lazarus, "LCL", "Lazarus 2.0", false, "LCL", "Lazarus 2.0", true},
        // a framework an entry does not take leaves it without one; an empty IDE name is taken too
        {"None", ProjectKind::Delphi, "None", "", false, "", "", true},
        {"group", ProjectKind::Group, "", "Caller", true, "FMX", "Delphi 7", true},
    };
    // A Group result leaves framework, IDE name and picture as they were. The other kinds take the
    // found framework and IDE name, even an empty IDE name, and a found icon replaces the picture,
    // while no icon keeps the entry's own.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProjectRecognition found;
        found.kind = c.kind;
        found.project.FrameWork = QLatin1String(c.framework);
        found.DVersion = QLatin1String(c.dversion);
        if (c.withIcon)
            found.icon.iconFile = icon;
        const ProjectEntryValues result = WithRecognisedValues(entry, found);
        EXPECT_EQ(result.framework, QLatin1String(c.expectedFramework));
        EXPECT_EQ(result.devVersion, QLatin1String(c.expectedVersion));
        // Equal cache keys mean the entry's QImage came through untouched instead of a decoded
        // icon.
        EXPECT_EQ(result.picture.cacheKey() == entry.picture.cacheKey(), c.ownPicture);
        if (!c.ownPicture) {
            EXPECT_EQ(result.picture.size(), QSize(5, 3)); // the icon of the fixture
        }
        EXPECT_EQ(result.projectFile, entry.projectFile);
        EXPECT_EQ(result.name, entry.name);
        EXPECT_EQ(result.note, entry.note);
    }
}
