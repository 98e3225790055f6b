#pragma once

#include "projects/Project.h"

#include <QString>

// Analyses a Delphi project (`fn`: a .dpr or .dproj file): names, framework, application type,
// output path, unit and form counts, the built program and the icon of it or of the .res file.
// The result's DVersion is the caller's `DVersion` unless a version source (.dof, file date,
// .bdsproj, .dproj) names one. Nothing is kept between calls.
ProjectRecognition ExtractDelphiProjectInfos(const QString &fn, const QString &DVersion);
