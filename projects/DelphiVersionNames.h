#pragma once

#include <QLatin1String>
#include <QStringList>

// The Delphi IDEs the program knows, oldest first. A name's position in the list is its version
// index: the row of the IDE everywhere, the picture index in the IDE image lists and the index into
// DelphiRegistryKeys (ide/IdeVersions.h).
inline constexpr int DelphiVersionCount = 28;

inline constexpr QLatin1String DelphiVersionNames{
    "Delphi 1,Delphi 2,Delphi 3,Delphi 4,Delphi 5,Delphi 6,Delphi 7,Delphi 8,Delphi 2005,Delphi 2006,"
    "Delphi 2007,Delphi 2009,Delphi 2010,Delphi XE,Delphi XE2,Delphi XE3,Delphi XE4,Delphi XE5,Delphi XE6,"
    "Delphi XE7,Delphi XE8,Delphi 10 Seattle,Delphi 10.1 Berlin,Delphi 10.2 Tokyo,Delphi 10.3 Rio,"
    "Delphi 10.4 Sydney,Delphi 11 Alexandria,Delphi 12 Athens"};

// DelphiVersionNames split at ",".
QStringList delphiVersionNameList();
