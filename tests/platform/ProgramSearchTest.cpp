/*
 * Checks findProgram against a temporary tree of two folders. A bare name is looked up in the
 * folders in list order, and the first executable file found wins. A name holding a path is taken
 * as that file itself. Non-executable files, directories, missing entries and an empty name all
 * give an empty string.
 */
#include "platform/ProgramSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramSearch, FindsAnExecutableByPathOrInTheFoldersInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath("first"), second = dir.filePath("second");
    // Writes a small shell script at path, creating its folder first. Only when executable is set
    // does the owner get the execute bit, so first/plain stays a non-program.
    const auto make = [](const QString &path, bool executable) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    make(first + "/plain", false); // not a program: the next folder's counts
    make(second + "/plain", true);
    make(first + "/both", true);
    make(second + "/both", true);
    make(second + "/with blank", true);
    QDir().mkpath(first + "/folder");

    const QStringList folders{first, second};
    const struct {
        QString name, found;
    } cases[] = {
        {"plain", second + "/plain"},
        {"both", first + "/both"},
        {"with blank", second + "/with blank"},
        {"folder", QString()},
        {"gone", QString()},
        {QString(), QString()},
        {first + "/both", first + "/both"}, // a path is the file itself
        {first + "/plain", QString()},      // that is no program
        {dir.filePath("gone/both"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(findProgram(c.name, folders), c.found);
    }
}
