#pragma once

#include "projects/Project.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Image indexes of the project files tree (the tree's image list). 38 also marks a folder node.
namespace FileImage
{
inline constexpr int None = 0; // a listed file that is not a unit
inline constexpr int Resource = 5;
inline constexpr int Text = 18;
inline constexpr int Folder = 38;
inline constexpr int Unit = 39;
inline constexpr int UnitWithForm = 56;
inline constexpr int DelphiSource = 60;
inline constexpr int LazarusSource = 65;
inline constexpr int ProjectFile = 68;
inline constexpr int Form = 69;
inline constexpr int ProjectHead = 70;
inline constexpr int UnitsHead = 71;
inline constexpr int TextHead = 72;
inline constexpr int ProgramHead = 73;
inline constexpr int Program = 74;
inline constexpr int Help = 75;
inline constexpr int BatchHead = 76;
inline constexpr int IncludeHead = 77; // also the "IMG" head
inline constexpr int FolderUnitsHead = 78;
inline constexpr int FoldersHead = 79;
inline constexpr int OthersHead = 80;
inline constexpr int Picture = 81;
} // namespace FileImage

// A tree of nodes holding a text and an image index; heads are drawn bold. Nodes are kept in one
// array and refer to each other by index, so a view can walk even 50,000 nodes cheaply.
class FileTree
{
public:
    struct Node {
        QString text;
        int image = FileImage::None;
        bool bold = false;
        int parent = -1; // -1: top level
        int row = 0;     // position among its parent's children
        QList<int> children;
    };

    // Appends a node under `parent` (-1: top level) and returns its index.
    int add(int parent, const QString &text, int image, bool bold = false);
    const Node &node(int index) const { return nodes.at(size_t(index)); }
    void setImage(int index, int image) { nodes.at(size_t(index)).image = image; }
    int size() const { return int(nodes.size()); }
    const QList<int> &topLevel() const { return tops; }
    const QList<int> &childrenOf(int parent) const { return parent < 0 ? tops : node(parent).children; }
    // Every node in tree order (a node before its children, children in order).
    QList<int> inTreeOrder() const;

private:
    std::vector<Node> nodes;
    QList<int> tops;
};

// The files tree of one project, as the page "Projektdateien" shows it.
struct ProjectFilesTree {
    FileTree tree;
    TProject project;  // CurrentProject after the build
    QStringList files; // ProjFilesList: program source, project file, units and forms as written
    bool lazarus = false;
    int projectHead = -1; // "Projektdateien": expanded with all its descendants, selected
    int unitsHead = -1;   // "Units": expanded one level
};

// The tree for a .dpr or .dproj. `current` is the project analysed before (CurrentProject); its
// fields the tree does not set stay as they are.
ProjectFilesTree ExtractDelphiUnits(const QString &fn, const std::optional<TProject> &current = std::nullopt);
// The tree for an .lpr (the .lpi beside it names the units).
ProjectFilesTree ExtractLazarusUnits(const QString &fn, const std::optional<TProject> &current = std::nullopt);
// ExtractDelphiUnits when the lower-cased `fn` holds ".dpr" (so also ".dproj"), else ExtractLazarusUnits.
ProjectFilesTree ShowProjectFiles(const QString &fn, const std::optional<TProject> &current = std::nullopt);

// The count below the tree: "4 Dateien (2 .pas, 1 .frm) " (in the program's language).
QString FileCountText(const ProjectFilesTree &files);

// The filter: the nodes below the top level whose text holds `filter` ignoring case and is one of
// the project's own files, in tree order. Empty for a filter of fewer than two characters.
QList<int> FilterProjectFiles(const ProjectFilesTree &files, const QString &filter);

// What the panels below the tree show for a node's text.
struct TreeFileInfo {
    QString path;          // ExpandProjFile of the text
    bool exists = false;   // as a file
    bool isFolder = false; // a folder of the "DIR" head
    bool folderExists = false;
    qint64 size = 0;
    QDateTime modified;
};
TreeFileInfo DescribeTreeFile(const QString &text, const TProject &project);
