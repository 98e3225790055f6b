#pragma once

#include "projects/Project.h"

#include <QString>
#include <QStringList>

// Analyses a Lazarus project (`fn`: the .lpr file, with the .lpi beside it): names, unit and form
// counts, the sorted unit and form files, the built program beside the .lpr and its icon. The
// framework is always "LCL"; the result's DVersion is "Lazarus " + the LCLVersion of the first form
// file that names one, else the caller's `DVersion`. Nothing is kept between calls.
ProjectRecognition ExtractLazarusProjectInfos(const QString &fn, const QString &DVersion);

// The unit entries of an .lpi file: appends the project's own units and their forms to `files`
// and counts them into `project`. Names climbing out of the project folder get the sort prefix
// "XXXXX", which SortProjFilesList takes out again.
void ReadLpiUnits(const QStringList &Lines, TProject &project, QStringList &files);

// Sorts a project's file list ignoring case, then takes the "XXXXX" sort prefix out of the names.
void SortProjFilesList(QStringList &files);
