#pragma once

#include "catalogue/CatalogueTree.h"

#include <QString>

#include <array>

// The five project lists of the catalogue view. Each starts with the built-in items; only the
// first is stored (in the catalogue file), the others live as long as the program runs.
class ProjectLists
{
public:
    static constexpr int Count = 5;

    // Every list gets the built-in items; the first then loses its "LCL" sub-headings.
    ProjectLists();

    CatalogueTree &list(int index) { return lists[size_t(index)]; }
    CatalogueTree &TVProj() { return lists[0]; }
    CatalogueTree &TVProj2() { return lists[1]; }
    CatalogueTree &TVProj3() { return lists[2]; }
    CatalogueTree &TVProj4() { return lists[3]; }
    CatalogueTree &TVProj5() { return lists[4]; }

private:
    std::array<CatalogueTree, Count> lists;
};

// Appends the main headings "Aktuelle Projekte" and "Archiv", each with the sub-headings "VCL",
// "FMX" and "LCL".
void AddBuiltInItems(CatalogueTree &tree);

// Removes every node whose text is exactly "LCL", with its children.
void RemoveLCLNodes(CatalogueTree &tree);

// The path of the catalogue file: the data folder with a trailing separator, then the file name.
QString CatalogueFilePath(const QString &dataPath, const QString &catalogueFileName);

// Loads the first project list: removes its "LCL" nodes, then loads the catalogue file from the data
// folder, or, when that does not exist, the older "WPProjekte.dat" beside it; finally expands the
// first node. Returns the path of the file loaded; empty when neither exists (the built-in items
// stay).
QString LoadFirstProjectList(CatalogueTree &tree, const QString &dataPath, const QString &catalogueFileName);

// Saves the first project list to the catalogue file in the data folder (with the backup rule).
bool SaveFirstProjectList(const CatalogueTree &tree, const QString &dataPath, const QString &catalogueFileName);
