#pragma once

#include "catalogue/CatalogueTree.h"

#include <QString>

#include <array>

// The five project lists of the catalogue. Each starts with the built-in items; only the first is
// stored (see CatalogueDocument), the others live as long as the program runs.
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
