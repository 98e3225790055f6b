#pragma once

#include <QString>

// Copies the regular file `source` over `target`, whose folder must exist, and gives the copy the
// attributes the file system keeps for the source: its permission bits and its access and
// last-write times. The bytes go to a temporary file beside the target that is renamed over it,
// so an interrupted copy never leaves a damaged target. False when anything fails.
// The POSIX backend lies in platform/linux/; a Windows one would keep what CopyFile keeps.
bool copyFileKeepingAttributes(const QString &source, const QString &target);
