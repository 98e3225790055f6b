#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// What the last project analysis found out about a project.
class TProject
{
public:
    QString DelphiVersion;
    QString Path;     // folder of the project file, with trailing separator
    QString DPR;      // file name of the program source (.dpr, .lpr, or <MainSource> of a .dproj)
    QString DPROJ;    // file name of the .dproj or .lpi; empty when there is none
    QString AppType;  // "Application", "Library", "Web", ... or empty
    qint32 PasFiles = 0;
    qint32 FRMFiles = 0;
    QString FrameWork; // "VCL", "FMX", "None", "LCL" or the <FrameworkType> text
    QString ExeOutput;
    QString FullDPRPath;
    QString UpdateVersion;
};

// The project analysed last; empty until the first analysis. Readers replace it with a fresh one.
std::unique_ptr<TProject> &CurrentProject();

// The unit and form file names of the project analysed last, as its project file writes them.
QStringList &ProjFilesList();
