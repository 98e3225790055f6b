#pragma once

#include <QString>
#include <QStringList>

class ProjectLists;

// The project files of the catalogue named `name`: of all five lists in order, every entry whose
// project file's base name (without folder and extension; Windows paths with "\" count too)
// equals `name` ignoring case. Each path as the entry stores it; an entry in two lists appears
// twice. None for an empty name.
QStringList ProjectFilesNamed(ProjectLists &lists, const QString &name);

// "App" of "C:\X\App.dproj" or "/home/u/App.dpr".
QString ProjectBaseName(const QString &projectFile);
