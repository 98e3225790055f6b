#pragma once

#include <QString>

// The program sources named by a project group file (.groupproj): one full path per line (CR LF
// between lines), in file order, duplicates kept; empty when the file does not exist.
QString ReadGroupProj(const QString &FileName);
