#pragma once

#include "projects/Project.h"

#include <QString>

// Recognises a project from any of its files; the one place that decides which reader reads which
// file. By extension: .dpr and .dproj go to the Delphi reader, .dof and .bdsproj stand for the .dpr
// beside them, .lpr and .lpi for the .lpr (Lazarus reader), a .groupproj gives the program sources
// it names; any other file is read as a Delphi program source. `callerVersion` is the IDE name the
// caller already has: the result keeps it unless the project names another. Does not test whether
// the file exists; callers decide what a missing file means to them.
ProjectRecognition RecognizeProject(const QString &projectFile, const QString &callerVersion);
