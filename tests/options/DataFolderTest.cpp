/*
 * Tests the data-folder helpers. The two offered folders are built under the fake system folders,
 * and a stored data path is matched to one of them case-insensitively, ignoring a trailing slash.
 * Preparing a folder succeeds only for an absolute path that already is a directory or can be made
 * into one.
 */
#include "options/DataFolder.h"
#include "platform/fakes/TempSystemFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(DataFolder, TheChoicesLieUnderTheDataAndDocumentsFolders)
{
    QTemporaryDir root;
    const TempSystemFolders folders(root.path());
    const DataFolderChoices choices = DataFolderChoicesOf(folders);
    EXPECT_EQ(choices.standard, folders.localAppData() + "/orvane/Quarn");
    EXPECT_EQ(choices.documents, folders.documents() + "/orvane/Quarn");
}

// Choice 0 is the standard folder, 1 the documents folder and 2 anything else; a parent of the
// documents folder also gives 2, so only a whole-path match picks a folder.
TEST(DataFolder, TheChoiceFollowsTheDataPathIgnoringCase)
{
    const DataFolderChoices choices{"/home/u/.local/share/orvane/Quarn", "/home/u/Documents/orvane/Quarn"};
    struct Case {
        const char *dataPath;
        int choice;
    } cases[] = {
        {"/home/u/.local/share/orvane/Quarn", 0},
        {"/HOME/u/.local/share/orvane/quarn/", 0},
        {"/home/u/Documents/orvane/Quarn", 1},
        {"/home/u/Documents/orvane", 2},
        {"", 2},
        {"/data/team", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dataPath);
        EXPECT_EQ(DataFolderChoiceFor(c.dataPath, choices), c.choice);
    }
}

TEST(DataFolder, OnlyAFolderThatCanBeWrittenIsPrepared)
{
    QTemporaryDir root;
    // A plain file named "file" blocks both the folder itself and any path that runs through it.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char *name;
        QString folder;
        bool prepared;
    } cases[] = {
        {"missing parents are made", root.path() + "/a/b/c", true},
        {"an existing folder", root.path(), true},
        {"a file in the way", root.path() + "/file", false},
        {"a file where a parent should be", root.path() + "/file/sub", false},
        {"a relative path", "relative/folder", false},
        {"nothing", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrepareDataFolder(c.folder), c.prepared);
        // A prepared folder must exist as a directory afterwards, and a refused one must not have
        // been made.
        EXPECT_EQ(QFileInfo(c.folder).isDir(), c.prepared);
    }
    // Hidden files are listed too, so a leftover dot-file would also fail this check.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"}); // no probe left
}
