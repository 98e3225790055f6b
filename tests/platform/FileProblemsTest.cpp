#include "platform/FileProblems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(FileProblemsTest, WriteProblemNamesWhatStandsInTheWay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeFile(root + "/plain.ini");
    ASSERT_TRUE(QDir(root).mkdir("folder"));

    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {QString(), "no file name"}, // an unset settings file name once kept this walking for ever
        {root + "/new.ini", QString()},
        {root + "/plain.ini", QString()},
        {root + "/folder", "is a folder"},
        {root + "/missing/deeper/new.ini", "no such folder"},
        {root + "/plain.ini/new.ini", QDir::toNativeSeparators(root + "/plain.ini") + " is not a folder"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(writeProblem(c.path), c.expected) << qPrintable(c.path);
}

TEST(FileProblemsTest, ReadProblemTellsMissingFoldersAndFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("unit.pas"));

    EXPECT_EQ(readProblem(dir.filePath("unit.pas")), QString());
    EXPECT_EQ(readProblem(dir.filePath("gone.pas")), "no such file");
    EXPECT_EQ(readProblem(dir.path()), "is a folder");
    EXPECT_EQ(folderProblem(dir.path()), QString());
    EXPECT_EQ(folderProblem(dir.filePath("unit.pas")), "not a folder");
}
