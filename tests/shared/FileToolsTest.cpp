#include "shared/FileTools.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owner, group and other bits only: the "user" bits depend on who runs the test.
int modeBits(const QString &path)
{
    return int(QFileInfo(path).permissions()) & 0x7077;
}

} // namespace

TEST(CopyFileKeepAttributes, CopiesDataPermissionsAndLastWriteTimeIntoNewFolders)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("WPProjekte.dat"));
    ASSERT_TRUE(writeFile(source, "catalogue data"));
    const QDateTime written = QDateTime(QDate(2019, 3, 14), QTime(15, 9, 26));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(source, readOnly));

    const QString target = dir.filePath(QStringLiteral("backup/deeper/WPProjekte.bak"));
    ASSERT_TRUE(CopyFileKeepAttributes(source, target));

    EXPECT_EQ(readFile(target), "catalogue data");
    EXPECT_EQ(modeBits(target), int(readOnly));
    EXPECT_EQ(QFileInfo(target).lastModified(), written);
    EXPECT_EQ(modeBits(source), int(readOnly)); // the source keeps its attributes
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("backup/deeper"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("WPProjekte.bak")}); // no temporary file left behind
}

TEST(CopyFileKeepAttributes, ReplacesAnExistingReadOnlyTarget)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("new.dat"));
    const QString target = dir.filePath(QStringLiteral("old.bak"));
    ASSERT_TRUE(writeFile(source, "new"));
    ASSERT_TRUE(writeFile(target, "old and longer"));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner));

    ASSERT_TRUE(CopyFileKeepAttributes(source, target));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeBits(target), modeBits(source));
}

TEST(CopyFileKeepAttributes, FailsWithoutAnExistingSourceFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.bak"));
    ASSERT_TRUE(writeFile(target, "kept"));

    EXPECT_FALSE(CopyFileKeepAttributes(dir.filePath(QStringLiteral("missing.dat")), target));
    EXPECT_FALSE(CopyFileKeepAttributes(dir.path(), target)); // a folder is no file
    EXPECT_FALSE(CopyFileKeepAttributes(QString(), target));
    EXPECT_EQ(readFile(target), "kept");
}

TEST(CopyFileKeepAttributes, FailsWhenTheTargetFolderCannotBeMade)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.dat"));
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(writeFile(source, "data"));
    ASSERT_TRUE(writeFile(blocker, "a file where a folder should be"));

    EXPECT_FALSE(CopyFileKeepAttributes(source, blocker + QStringLiteral("/sub/target.bak")));
}
