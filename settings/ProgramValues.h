#pragma once

#include "shared/BuildInfo.h"

#include <QString>

// Values that every part of the program reads: the mode, the language, the IDE the catalogue is
// kept for and the data folder. Settled once at start-up; see DataUnit.h and StartUp.h.
// The settings file's path lives in SettingsFile.h, the help file with the tools unit.

// The IDE this catalogue is kept for when no add-in names its own.
inline const QString CurrentIdeName = QStringLiteral("Delphi 12 Athens");

// The program's version, the build's: in the main window's title, the About box and "--version".
inline const QString ProgramVersion = BuildVersion();

struct ProgramValues {
    bool SlaveMode = false;
    QString CallerIDE;
    QString CurrentIDE = CurrentIdeName;
    qint32 CallerWindow = 0;
    QString UILanguage = QStringLiteral("DE");
    bool EnglishIDE = false;
    bool StopAfterExec = false;
    bool DarkAppTheme = false;
    QString CatalogueFileName = QStringLiteral("WPProjekte.dat");
    QString DataPath;
    // Options the main window reads at creation (the options dialog changes them while running).
    int DoubleClickOpenProjIn = 0;
    int UsedProjectColumns = 5;
    QString FileMan;
    QString PDFProg; // the options dialog sets it; the documentation viewer reads it
    // The entry shown last: its NodePath and the name of its list; written to the settings at exit.
    QString LastSelectedProjNodeText;
    QString LastSelectedTV;
};

ProgramValues &program();

// "WPProjekteD12.dat" for CurrentIdeName, "WPProjekte.dat" for every other IDE.
QString catalogueFileNameFor(const QString &currentIDE);
