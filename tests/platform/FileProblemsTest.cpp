/*
 * Tests writeProblem. It gives an empty text for a path that can be written and otherwise a short
 * reason. The temporary folder holds a subfolder and a plain file to provoke each reason.
 */
#include "platform/FileProblems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileProblems, WriteProblemNamesWhatStandsInTheWay)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    QFile file(dir.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString path;
        QString problem;
    } cases[] = {{"", "no file name"},
                 {dir.filePath("sub"), "is a folder"},
                 {dir.filePath("missing/deeper/x.ini"), "no such folder"},
                 {dir.filePath("plain/x.ini"), QDir::toNativeSeparators(dir.filePath("plain")) + " is not a folder"},
                 {dir.filePath("sub/x.ini"), ""}};
    for (const auto &c : cases)
        EXPECT_EQ(writeProblem(c.path).toStdString(), c.problem.toStdString()) << c.path.toStdString();
}
