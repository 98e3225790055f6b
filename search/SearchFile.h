#pragma once

#include "projects/ProjectText.h"

#include <QString>

// One file as the search reads it. A form file (".dfm", ".fmx") in the binary form format is
// converted to its text form first; a form that converts only in part is searched as far as it
// converted. Every other file is read by the rule of the project readers (byte-order mark, else
// UTF-8 when valid, else Windows-1252).
struct SearchFile {
    ProjectText text;
    bool readable = true;
    QString problem; // why the file cannot be read, or why its form converted only in part
};

SearchFile LoadSearchFile(const QString &path);

// Whether the lower-cased extension of `path` occurs within `extensions` (".pas.dpr.lpr.inc").
bool HasExtensionWithin(const QString &path, QLatin1StringView extensions);
