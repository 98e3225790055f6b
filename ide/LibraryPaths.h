#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Registry;

// The library paths the Delphi IDEs keep in the registry, per target platform: the overview the
// Paths page of the IDE manager shows.

// The platforms of the platform box, in its order; "Win32" is the one preselected.
QStringList LibraryPlatforms();
inline const QString DefaultLibraryPlatform = QStringLiteral("Win32");

// One path kind (a value name of a library key) and its text: folders separated by ";".
using PathKindValue = QPair<QString, QString>;

// The library key of one IDE that could be opened.
struct LibraryKey {
    QString node;               // "Delphi " + short version ("Delphi XE7")
    QString key;                // "Software\Embarcadero\BDS\15.0\Library\Win32"
    QList<PathKindValue> kinds; // in the key's order
};

// FByVersion, FByPath and FRegKeys of the manager: every library key found for one platform.
struct LibraryOverview {
    QList<LibraryKey> byVersion; // in the order of the IDE table
    // Every path kind seen, sorted ignoring case, each with the IDEs that have it ("Delphi XE7" =
    // its text).
    QList<QPair<QString, QList<PathKindValue>>> byPath;

    // The key of the IDE `ideName`: the first whose node text names it ("Delphi XE7" names
    // "Delphi XE7", "Delphi 11" names "Delphi 11 Alexandria"; "Delphi XE" does not name "Delphi XE7").
    // Null when none does (the table ends at "Delphi 11"; "Delphi 10.0" names no IDE).
    const LibraryKey *keyOf(const QString &ideName) const;
};

// UpdatePathes: reads "Software\<IDE>\Library" (and "\<platform>" below it from XE2 on) of
// HKEY_CURRENT_USER for every IDE of the table. Text values (REG_SZ, REG_EXPAND_SZ as written,
// REG_MULTI_SZ with its parts joined by ";") are taken; values of other types are skipped.
LibraryOverview UpdatePathes(const Registry &registry, const QString &platform);

// The path kind click: the pieces of a path text (split at ";"), in lower case; with a filter only
// the pieces that contain it, ignoring case.
QStringList PathPieces(const QString &pathText, const QString &filter = {});

// What "Copy Registry Path" copies: "Computer" + the registry key label without its blanks.
QString RegistryKeyLabel(const QString &key);
QString RegistryPathForClipboard(const QString &keyLabel);
