#pragma once

#include "projects/ProjectIcon.h"

#include <QString>
#include <QStringList>

// What an analysis found out about a project. Whoever needs "the project analysed last" keeps one
// (the catalogue view holds it as CurrentProject); the readers fill a fresh one on every call.
class TProject
{
public:
    QString DelphiVersion;
    QString Path;    // folder of the project file, with trailing separator
    QString DPR;     // file name of the program source (.dpr, .lpr, or <MainSource> of a .dproj)
    QString DPROJ;   // file name of the .dproj or .lpi; empty when there is none
    QString AppType; // "Application", "Library", "Web", ... or empty
    qint32 PasFiles = 0;
    qint32 FRMFiles = 0;
    QString FrameWork; // "VCL", "FMX", "None", "LCL" or the <FrameworkType> text
    QString ExeOutput;
    QString FullDPRPath;
    QString UpdateVersion;
};

// The reader that recognised a project.
enum class ProjectKind { Delphi, Lazarus, Group };

// What recognising one project file gave: the project record (framework in project.FrameWork), the
// IDE name, the built program that was found and its icon, and the project's file list.
struct ProjectRecognition {
    ProjectKind kind = ProjectKind::Delphi;
    TProject project;   // left empty for a group
    QString DVersion;   // the caller's IDE name unless the project names another
    QString executable; // the built program found; empty when none (and for a group)
    ProjectIcon icon;   // of the built program or the .res file; empty when none
    // Lazarus: the unit and form files as the .lpi names them, sorted (ProjFilesList). Group: the
    // program sources it names. Delphi: empty.
    QStringList files;
};
