#pragma once

#include "projects/ProjectIcon.h"

// The icon the shell shows for a built program (its large icon); cleared when there is none.
void LoadIconOfExecutable(ProjectIcon &ti, const QString &executable);
// The icon group of a compiled resource file (.res); cleared when it holds none or is broken.
void LoadIconOfResourceFile(ProjectIcon &ti, const QString &resourceFile);
