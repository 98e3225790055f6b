#pragma once

#include <QString>

// Why a file cannot be read: "no such file", "is a folder", "not a regular file" (a pipe or device
// would block a reader), "permission denied" or the system's reason; empty when it can be read.
QString readProblem(const QString &path);

// Why a folder cannot be looked into: "no such folder", "not a folder"; empty when it can.
QString folderProblem(const QString &path);

// Why `filePath` cannot be written (created or replaced) now, in a few English words ("is a folder",
// "permission denied", "no such folder"); empty when it can. The folder is tried by creating and
// removing a temporary file in it, so a read-only file system shows too.
QString writeProblem(const QString &filePath);
