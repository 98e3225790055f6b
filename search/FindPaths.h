#pragma once

#include "platform/Paths.h"

#include <QString>

// The full path of a file name listed by a project (or typed among the additional files), relative
// to the project's folder `Folder`: names holding ":\", network names ("\\...") and absolute host
// paths ("/...") come back unchanged; a bare name lies in the folder; each "..\" climbs one folder.
// In host style "\" is the separator as everywhere, and an existing file is found ignoring case.
QString ResolveFindPath(const QString &Folder, const QString &Name, PathStyle style = PathStyle::Host);
