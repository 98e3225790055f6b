#pragma once

#include "projects/DelphiVersionNames.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>

// The IDE's key below HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE; its value "App" names the executable.
// BDS 13.0 never shipped, so the table goes from 12.0 straight to 14.0.
inline constexpr std::array<QLatin1String, DelphiVersionCount> DelphiRegistryKeys{
    QLatin1String("\\Software\\Borland\\Delphi\\1.0"),   QLatin1String("\\Software\\Borland\\Delphi\\2.0"),
    QLatin1String("\\Software\\Borland\\Delphi\\3.0"),   QLatin1String("\\Software\\Borland\\Delphi\\4.0"),
    QLatin1String("\\Software\\Borland\\Delphi\\5.0"),   QLatin1String("\\Software\\Borland\\Delphi\\6.0"),
    QLatin1String("\\Software\\Borland\\Delphi\\7.0"),   QLatin1String("\\Software\\Borland\\BDS\\2.0"),
    QLatin1String("\\Software\\Borland\\BDS\\3.0"),      QLatin1String("\\Software\\Borland\\BDS\\4.0"),
    QLatin1String("\\Software\\Borland\\BDS\\5.0"),      QLatin1String("\\Software\\CodeGear\\BDS\\6.0"),
    QLatin1String("\\Software\\CodeGear\\BDS\\7.0"),     QLatin1String("\\Software\\Embarcadero\\BDS\\8.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\9.0"),  QLatin1String("\\Software\\Embarcadero\\BDS\\10.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\11.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\12.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\14.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\15.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\16.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\17.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\18.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\19.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\20.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\21.0"),
    QLatin1String("\\Software\\Embarcadero\\BDS\\22.0"), QLatin1String("\\Software\\Embarcadero\\BDS\\23.0"),
};

// The Lazarus names offered for Lazarus projects and as the default Lazarus list of the options.
inline constexpr int LazarusVersionCount = 14;
inline constexpr std::array<QLatin1String, LazarusVersionCount> CBLVersionNames{
    QLatin1String("Lazarus 0.9.2"), QLatin1String("Lazarus 0.9.4"), QLatin1String("Lazarus 0.9.6"),
    QLatin1String("Lazarus 0.9.8"), QLatin1String("Lazarus 1.0"),   QLatin1String("Lazarus 1.1"),
    QLatin1String("Lazarus 1.2"),   QLatin1String("Lazarus 1.4"),   QLatin1String("Lazarus 1.6"),
    QLatin1String("Lazarus 1.8"),   QLatin1String("Lazarus 2.0"),   QLatin1String("Lazarus 2.0.4"),
    QLatin1String("Lazarus 2.0.6"), QLatin1String("Lazarus 2.0.8"),
};

// CBLVersionNames as a list.
QStringList lazarusVersionNameList();

// The version index of a Delphi IDE name (exact match), -1 when it is none of the known ones.
int delphiVersionIndex(const QString &name);

// The Lazarus picture for a name: 0 for the 0.x versions (characters 9 and 10 are "0."), else 1.
int lazarusPictureIndex(const QString &name);
