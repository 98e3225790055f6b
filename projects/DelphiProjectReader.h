#pragma once

#include "projects/Project.h"

#include <QList>
#include <QString>

// Analyses a Delphi project (`fn`: a .dpr or .dproj file): names, framework, application type,
// output path, unit and form counts, the built program and the icon of it or of the .res file.
// The result's DVersion is the caller's `DVersion` unless a version source (.dof, file date,
// .bdsproj, .dproj) names one. Nothing is kept between calls.
ProjectRecognition ExtractDelphiProjectInfos(const QString &fn, const QString &DVersion);

class ProjectFileFinder;
class ProjectText;

// The names of a Delphi project (`fn`: .dpr or .dproj): Path, DPR (the .dproj's <MainSource> for a
// .dproj), DPROJ (when the .dproj exists, or `fn` is one), FullDPRPath; counts set to 0, framework
// "VCL". Returns the .dproj's text (empty when it does not exist).
ProjectText SetDelphiProjectNames(const QString &fn, TProject &project, ProjectFileFinder &finder);

// One unit line of a program source's uses clause that names its file in quotes.
struct UsesUnit {
    QString unit;          // the file name as written ("Unit1.pas", "..\Lib\Tools.pas")
    QString form;          // with a form comment ("}"): the form file; else empty
    QString formExtension; // the form extension in force at this line (".dfm" or ".fmx")
};

// One unit line of a uses clause: whether it has a pair of quotes, the file name between the first
// two, and whether a form comment ("}") follows.
struct UsesLine {
    bool quoted = false;
    QString unit;
    bool hasForm = false;
};

// The unit lines of a program source's uses clause. The clause starts at the first line holding
// "uses" in any case (also in a comment or a longer word) and runs to the end of the file; a unit
// line holds " in ".
QList<UsesLine> UsesClauseLines(const ProjectText &source);

// Scans the uses clause of the program source `sourceFile` (see UsesClauseLines): counts its unit
// lines into project.PasFiles and those with a form comment into project.FRMFiles. A project that
// names no framework ("None") becomes FMX when a form exists only as .fmx; from that line on the
// form extension is ".fmx". `formExtension` is the extension the scan starts with.
QList<UsesUnit> ScanUsesClause(const QString &sourceFile, TProject &project,
                               const QString &formExtension = QStringLiteral(".dfm"));
