#pragma once

#include "projects/ProjectIcon.h"

#include <QString>

// Analyses a Delphi project (`fn`: a .dpr or .dproj file) into CurrentProject(): names, framework,
// application type, output path, unit and form counts. `DVersion` keeps the caller's value unless a
// version source (.dof, file date, .bdsproj, .dproj) names one; `FrameWork` receives the framework;
// `ti` receives the icon of the built program or of the .res file, or is cleared.
// `executableFound`, when given, receives the path of the executable that was found (or empty).
void ExtractDelphiProjectInfos(const QString &fn, QString &DVersion, QString &FrameWork, ProjectIcon &ti,
                               QString *executableFound = nullptr);
