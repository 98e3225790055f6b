#pragma once

#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QString>

class ProjectFileFinder;
class TProject;

// The parent folder of a folder, with trailing separator. A drive root ("C:\", 3 characters or
// fewer) and a text without separator come back unchanged; a trailing separator is ignored.
QString ParentDir(const QString &folder, PathStyle style = PathStyle::Host);

// The full path of a file named in a program source's uses clause (in '...'), resolved against the
// folder of `project`. Absolute and network names, and every name while no project has been
// analysed (`project` null), come back unchanged. In host style the "\"-written name is turned into
// this machine's form first and an existing file is found ignoring case.
QString ExpandProjFile(const QString &fileName, const TProject *project, PathStyle style = PathStyle::Host);
// The existing file ExpandProjFile names, looked up through `finder` (whose folder listings serve
// many names cheaply); empty when there is none.
QString FindProjFile(const QString &fileName, const TProject &project, ProjectFileFinder &finder);

// Whether a registry key exists below a root; false on any failure.
bool RegKeyExists(const QString &key, RegistryRoot root);
