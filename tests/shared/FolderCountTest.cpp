#include "shared/FolderCount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

void makeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Beyond a few bytes the file is made sparse: its size without its blocks.
    if (size > 16)
        ASSERT_TRUE(file.resize(size));
    else
        file.write(QByteArray(int(size), 'x'));
}

} // namespace

TEST(FolderCount, CountsBelowTheFolderWith64BitSizes)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/Projekte";
    const qint64 big = 3LL * 1024 * 1024 * 1024 + 5; // beyond what 32 bits hold
    makeFile(root + "/A/Big.iso", big);
    makeFile(root + "/A/B/C/unit1.pas", 10);
    makeFile(root + "/.hidden.txt", 3);           // a hidden file counts
    makeFile(root + "/.git/objects/pack.idx", 7); // a folder beginning with "." does not
    makeFile(root + "/Ä (1) {x}/'q'.dpr", 4);
    makeFile(dir.path() + "/outside/huge.bin", 1000000);
    QFile::link(dir.path() + "/outside", root + "/LinkOut");  // not followed out of the folder
    QFile::link(root + "/A", root + "/A/B/LoopBack");         // nor round in a circle
    QFile::link(root + "/A/Big.iso", root + "/BigAgain.iso"); // a link counts as a file of 0 bytes

    const FolderCountResult all = CountFolderFiles(root);
    EXPECT_EQ(all.files, 4 + 3);
    EXPECT_EQ(all.bytes, big + 10 + 3 + 4);
    EXPECT_EQ(all.unreadableFolders, 0);
    EXPECT_FALSE(all.rootMissing);

    // In steps of one entry the same result.
    FolderCount steps(root);
    int calls = 0;
    while (!steps.step(1))
        ++calls;
    EXPECT_GT(calls, 8);
    EXPECT_EQ(steps.result().files, all.files);
    EXPECT_EQ(steps.result().bytes, all.bytes);

    EXPECT_TRUE(CountFolderFiles(dir.path() + "/none").rootMissing);
    EXPECT_TRUE(CountFolderFiles(root + "/A/Big.iso").rootMissing);
    EXPECT_TRUE(CountFolderFiles("").rootMissing);
}

TEST(FolderCount, FilesRemovedAndFoldersUnreadableDuringTheWalk)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/root";
    for (int i = 0; i < 50; ++i)
        makeFile(QStringLiteral("%1/many/f%2").arg(root).arg(i), 1);

    // The walk has opened "many" and counted one file; the others go before it comes back.
    FolderCount count(root);
    ASSERT_FALSE(count.step(2));
    ASSERT_EQ(count.result().files, 1);
    for (const QString &name : QDir(root + "/many").entryList(QDir::Files))
        QFile::remove(root + "/many/" + name);
    while (!count.step(10)) {
    }
    EXPECT_EQ(count.result().files, 1);
    EXPECT_EQ(count.result().bytes, 1);

    // A folder that cannot be looked into is told, the rest counted.
    makeFile(root + "/closed/secret", 1);
    makeFile(root + "/open/file", 2);
    QFile(root + "/closed").setPermissions(QFileDevice::Permissions());
    const bool enforced = !QDir(root + "/closed").isReadable();
    const FolderCountResult result = CountFolderFiles(root);
    QFile(root + "/closed").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!enforced)
        GTEST_SKIP() << "this user reads every folder";
    EXPECT_EQ(result.unreadableFolders, 1);
    EXPECT_EQ(result.files, 1);
    EXPECT_EQ(result.bytes, 2);
}
