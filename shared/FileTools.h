#pragma once

#include <QString>

// Copies `source` over `target` and gives the copy the source's permissions and last-write time.
// The target's folder is created with all missing parents. The data goes to a temporary file in the
// target's folder that is renamed over the target, so an interrupted copy never leaves a damaged
// target. False when the source is not an existing file or anything fails.
bool CopyFileKeepAttributes(const QString &source, const QString &target);
