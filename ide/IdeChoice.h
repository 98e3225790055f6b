#pragma once

#include "ide/IdeDiscovery.h"

#include <optional>

// Which installed IDE opens a project, by the IDE name its recognition gave.

// The IDE named exactly `ideName`.
std::optional<FoundIde> ideNamed(const QList<FoundIde> &ides, const QString &ideName);

// The Lazarus IDE for a project of `projectIde` ("Lazarus 2.2.6.0", from the LCL version of its
// forms): searching from the last IDE found to the first, the first whose name without its dots is
// contained in the project's without its dots ("Lazarus 226" in "Lazarus 2260").
std::optional<FoundIde> lazarusIdeFor(const QList<FoundIde> &lazarusIdes, const QString &projectIde);

// The Lazarus names the entry dialog offers: `builtIn`, then every Lazarus IDE found whose name is
// not among them yet (compared ignoring case), so a "Lazarus 3.6" found on this machine is
// selectable.
QStringList lazarusChoiceNames(const QStringList &builtIn, const QList<FoundIde> &lazarusIdes);

// The Delphi IDE the program works for when no add-in names one: the newest installed Delphi;
// empty when none was found.
QString newestDelphiIde(const QList<FoundIde> &delphiIdes);
