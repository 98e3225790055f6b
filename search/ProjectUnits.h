#pragma once

#include <QString>
#include <QStringList>

// The files of a project that the search looks into, as the project names them (relative to the
// project's folder or absolute).

// A Delphi project (.dproj or .dpr): the units of the program source's uses clause, each followed
// by its .dfm and its .fmx when that file exists. The program source itself is not listed.
QStringList GetDelphiProjectUnits(const QString &fn);

// A Lazarus project (.lpi or .lpr): the units the .lpi marks as part of the project, each followed
// by its .lfm when that file exists or the entry marks a form; the .lpr's full path second. Without
// .lpi units the .lpr alone.
QStringList GetLazProjectUnits(const QString &fn);
