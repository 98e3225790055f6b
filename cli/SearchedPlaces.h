#pragma once

#include "cli/Commands.h"

#include <QJsonArray>
#include <QList>

struct IdeDiscoverySources;

// One place IDE discovery looks in, and why it could not be read.
struct SearchedPlace {
    enum Kind { Settings, Registry, Path, Install } kind;
    QString file;   // the file, or the folder of Path and Install; empty for a Wine prefix that is no folder
    QString prefix; // Registry: the Wine prefix
    QString error;  // empty when the place could be read
};

// Every place discovery looks in: the settings file, the registry files (or the Wine prefix where
// they are missing), the PATH folders and the Lazarus installation folders. A registry file or Wine
// prefix named by the user that cannot be read is warned about, as discovery passes over it.
QList<SearchedPlace> searchedPlaces(CommandContext &context, const IdeDiscoverySources &sources);

// [{"kind": "settings"|"registry"|"path"|"install", "file": ..., "prefix": ... (registry only),
// "error": ... (only when the place could not be read)}, ...]
QJsonArray searchedPlacesJson(const QList<SearchedPlace> &places);

// "searched: registry /home/u/.wine/user.reg (Wine prefix /home/u/.wine)" a line, the reason after a
// colon when the place could not be read.
void writeSearchedPlaces(QTextStream &out, const QList<SearchedPlace> &places);
