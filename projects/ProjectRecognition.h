#pragma once

#include "projects/Project.h"

#include <QString>

// Project recognition: the one place that decides which reader reads which project file. The
// entry dialog, an entry dropped on another list, `quarn analyse` and the reader benchmark call it;
// the readers keep nothing between calls, so whoever needs the result holds it.

// By extension: .dpr and .dproj go to the Delphi reader, .dof and .bdsproj stand for the .dpr beside
// them, .lpr and .lpi for the .lpr (Lazarus reader), a .groupproj gives the program sources it
// names; any other file is read as a Delphi program source. `callerVersion` is the IDE name the
// caller already has: the result keeps it unless the project names another. Whether the file
// exists is not tested; callers decide what a missing file means to them.
ProjectRecognition RecognizeProject(const QString &projectFile, const QString &callerVersion);
