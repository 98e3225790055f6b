#pragma once

#include <QString>

// How a file is copied with the attributes the file system keeps for it, which every system does
// its own way. The POSIX backend is linux/PosixFileCopy.cpp; there is no fake: tests copy in temporary folders.

// Copies the regular file `source` over `target`, whose folder must exist, with the source's
// permission bits and access and last-write times. The bytes go to a temporary file beside the
// target that is renamed over it, so an interrupted copy never leaves a damaged target. False when
// anything fails.
bool copyFileKeepingAttributes(const QString &source, const QString &target);
