#pragma once

#include "catalogue/ProjectEntry.h"

#include <QString>
#include <QStringList>

// The IDE names the entry dialog offers: the main window's Delphi list (cbDVersions) and its
// Lazarus list (CBLVersions).
struct IdeNameLists {
    QStringList delphi;
    QStringList lazarus;
    // The lists as the main window has them: the known Delphi and Lazarus names.
    static IdeNameLists known();
};

// A project file's name without folder and extension, the name a new entry gets.
QString ProjectNameOf(const QString &file);

// The entry dialog as the bulk paths and the imports prepare it for `file`, before it is shown (or
// instead of showing it): the IDE list is the Delphi list with its last item selected, the
// framework "VCL", project file `file`, name the file's name without extension, no note, no
// picture; then "Automatische Erkennung" runs, which reads an existing .dpr, .dproj or .lpr file
// and sets the picture (the program's icon, or none), and when it found a framework: that framework
// (none when it is not VCL, FMX or LCL), the IDE list of the framework (VCL: Delphi, LCL: Lazarus,
// otherwise as it was) and the IDE named by the project (ignoring case; none when the list lacks
// it). A Lazarus project whose IDE is not selected then adds its IDE name to the list.
ProjectEntryValues PreparedEntry(const QString &file, const IdeNameLists &ides);
