#pragma once

#include "ide/IdePlaces.h"

#include <QString>
#include <QStringList>

// The general page of the IDE manager: the folders of one Delphi IDE and its compiler version.

// The lines of the compiler-version box, newest first (the blanks as the box shows them).
QStringList CompilerVersionLines();
// The first line that contains the IDE's name; empty when none does ("Delphi 12 Athens").
QString CompilerVersionLine(const QString &ideName);

// What selecting an IDE puts on the general page. Folders are this machine's paths; names the
// IDE keeps under its Windows paths are found through the prefix.
struct IdeFolders {
    QString executable;  // edIDEExe
    QString common;      // edCommon: the shared files beside the installation
    QString projects;    // edProj: the default project folder
    QString publicDoc;   // the IDE's public style folder (the tools pages use it)
    QString paServer;    // the IDE's PAServer folder (the tools pages use it)
    QString installRoot; // the folder above the executable's folder: what "Zeige Ordner" opens
};

// The folders of the Delphi IDE `ideName` whose executable is `executable` (a path of this machine,
// as discovery found it): the common files beside the installation, the default project folder
// from the IDE's "Globals" key (else the documents folder, with the version's own subfolders).
IdeFolders ideFolders(const QString &ideName, const QString &executable, const IdeManagerSources &sources);

// "Delphi 7 ( Aug 2002 )": the name and the month of the executable's last change.
QString IdeNameCaption(const QString &ideName, const QString &executable);
