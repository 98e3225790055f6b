#pragma once

#include "shared/DateMarks.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What CheckProj finds for an entry's project file: the .dproj lines the details page shows, the
// date of the .dproj and the texts of the page's labels.
struct ProjectCheck {
    bool delphi = false; // a .dpr or .dproj entry; a Lazarus project loads nothing
    QString dprojFile;   // D: the project file with extension ".dproj" (as found on disk)
    bool exists = false; // whether D exists
    QStringList lines;   // slProjXML
    QString projPath;    // slProjPath: D's folder; empty when D does not exist
    QString buildType;   // lbBuildtype: "-", or the text saying that D does not exist
    QString dateText;    // lbDate: "dd.mm.yyyy, hh:mm"; empty when D does not exist
    DateMark dateMark = DateMark::None;
    QString delphiInfos; // pnDelphiInfos: "  " + the entry's IDE name + the update text
};

// `projectFile` is the entry's ProjFile in this machine's form; `devVersion` its IDE name.
ProjectCheck CheckProj(const QString &projectFile, const QString &devVersion, const QDate &today);
