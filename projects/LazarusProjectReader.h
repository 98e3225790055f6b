#pragma once

#include "projects/ProjectIcon.h"

#include <QString>
#include <QStringList>

// Analyses a Lazarus project (`fn`: the .lpr file, with the .lpi beside it) into CurrentProject()
// and ProjFilesList(). `FrameWork` is always "LCL"; `DVersion` becomes "Lazarus " + the LCLVersion
// of the first form file that names one, else keeps the caller's value. `ti` receives the icon of
// the .exe beside the .lpr, or is cleared. `executableFound`, when given, receives the path of the
// program that gave the icon (or empty).
void ExtractLazarusProjectInfos(const QString &fn, QString &DVersion, QString &FrameWork, ProjectIcon &ti,
                                QString *executableFound = nullptr);

// The unit entries of an .lpi file: appends the project's own units and their forms to
// ProjFilesList() and counts them into CurrentProject(). Names climbing out of the project folder
// get the sort prefix "XXXXX", which SortProjFilesList takes out again.
void ReadLpiUnits(const QStringList &Lines);

// Sorts ProjFilesList() ignoring case, then takes the "XXXXX" sort prefix out of the names.
void SortProjFilesList();
