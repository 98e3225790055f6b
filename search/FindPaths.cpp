#include "search/FindPaths.h"

#include "projects/Project.h"
#include "projects/ProjectPaths.h"
#include "shared/PathTools.h"

QString ResolveFindPath(const QString &Folder, const QString &Name, PathStyle style)
{
    // The rules are those of a project's own file names, with the given folder as the project's.
    TProject project;
    project.Path = AddBackslash(Folder, style);
    return ExpandProjFile(Name, &project, style);
}
