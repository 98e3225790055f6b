#pragma once

#include "catalogue/NodeBranch.h"
#include "importing/BranchInsertion.h"
#include "importing/EntryPreparation.h"
#include "importing/WuppdiFile.h"

#include <QString>

#include <vector>

class Registry;

// The place on this machine of a path the plug-in wrote on Windows ("C:\Users\...\App.dproj"):
// through the drives of the Wine prefix, as the IDE discovery resolves the IDEs' paths; the path as
// written when it names no place here (no prefix, a drive the prefix lacks, a network path).
QString HostPathOfWuppdiItem(const QString &written, const QString &winePrefix);

// What a wuppdi import adds below its target node: one group node per group (its name as text, kind
// 0, the main-heading picture, no record) with an entry for each item whose extension lies within
// ".dpr.dproj.lpr", prepared as the entry dialog prepares it without showing it, for the item's
// place on this machine. Other items are skipped.
struct WuppdiImport {
    std::vector<NodeBranch> branches;
    int entries = 0;
    BranchPlace last; // the node made last, to be selected
};
WuppdiImport WuppdiBranches(const QList<WuppdiGroup> &groups, const QString &winePrefix, const IdeNameLists &ides);

// Where the file picker of the wuppdi import starts: "Embarcadero/BDS" in the Windows application
// data folder (APPDATA) of the Wine prefix's user, as the registry of the prefix names it, else as
// the prefix's "users" folder holds it; the nearest of these that exists. The home folder when there
// is no prefix or nothing of it exists.
QString WuppdiStartFolder(const Registry &registry, const QString &winePrefix, const QString &home);
