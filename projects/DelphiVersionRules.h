#pragma once

#include <QDateTime>
#include <QString>

class ProjectFileFinder;
class ProjectText;

// Which Delphi saved a project, from its version sources, weakest first: the caller's value, the
// .dof file or the file date, the .bdsproj marker, the .dproj content. `fn` is the .dpr or .dproj,
// `dproj` the loaded .dproj (empty when there is none), `fileDate` the last-write time of `fn`.
void DetectDelphiVersion(const QString &fn, const QDateTime &fileDate, const ProjectText &dproj,
                         ProjectFileFinder &finder, QString &DVersion);

// Whether `name` occurs in the .dproj's excluded design packages (the lines after an
// "<Excluded_Packages>" line up to and including the "</Excluded_Packages>" line).
bool IsExcludedPackage(const ProjectText &dproj, const QString &name);
