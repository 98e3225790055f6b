#pragma once

#include "catalogue/CatalogueChange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class CatalogueNode;
class CatalogueTree;
class ProjectLists;
class QDirIterator;

// The health of a catalogue kept for years: entries whose project file has gone (moved, renamed,
// on a disk no longer there), and where a file of the same name turned up since. The catalogue
// keeps no other identity of a project than its path, so the name is all there is to look for.

// One entry of a project list whose project file is missing.
struct MissingProject {
    int list = 0;                  // 0 to 4
    CatalogueNode *node = nullptr; // the entry (or the group heading) in its list
    QString nodePath;              // NodePath of the entry
    QString projFile;              // the path the entry stores
    QString fileName;              // the name of that file ("App.dproj"), as looked for
    QStringList candidates;        // files of that name found, the likeliest first (at most MaxCandidates)
    int candidatesFound = 0;       // all files of that name found, also those not kept
};

// More files of one name than anyone picks from are counted but not kept.
inline constexpr int MaxCandidates = 50;

// Every node of the five lists, in list order and pre-order, whose record names a project file
// that is not there. A record without a path, and a network path ("\\server\..."), which may only
// be out of reach for now, do not count.
QList<MissingProject> FindMissingProjects(ProjectLists &lists);
// The same over lists given one by one (list i is `lists[i]`).
QList<MissingProject> FindMissingProjects(const QList<const CatalogueTree *> &lists);

// The names MissingProject::fileName of `missing`, case-folded: what one walk looks for.
QSet<QString> WantedFileNames(const QList<MissingProject> &missing);

// How many folder names the two paths share from the end, ignoring case: "C:\Work\Tools\App\App.dproj"
// and "/home/u/Tools/App/App.dproj" share 2 (App, Tools). Either separator counts in either path.
int SharedFolderTail(const QString &oldPath, const QString &candidate);

// One walk below chosen folders that collects every file whose name (ignoring case) is one of the
// wanted names, in steps, so a window stays responsive and can stop it. Bounded: version-control
// folders (".git", ".svn", ".hg") and "node_modules" are left out, symbolic links are never
// followed (so the walk cannot leave the folders or go round in a circle), a folder inside another
// chosen folder is walked once, folders that cannot be read are counted and passed by, and the
// walk stops after `folderLimit` folders.
class ProjectFileWalk
{
public:
    static constexpr int DefaultFolderLimit = 100000;

    ProjectFileWalk(const QStringList &roots, const QSet<QString> &wantedFoldedNames,
                    int folderLimit = DefaultFolderLimit);
    ~ProjectFileWalk();
    ProjectFileWalk(const ProjectFileWalk &) = delete;
    ProjectFileWalk &operator=(const ProjectFileWalk &) = delete;

    // Looks at up to `entries` more folder entries; true when the walk is complete.
    bool step(int entries);
    bool done() const;

    // Case-folded name -> the files found with it, in the order found.
    const QHash<QString, QStringList> &found() const { return files; }
    int foldersWalked() const { return walked; }
    int unreadableFolders() const { return unreadable; }
    bool limitReached() const { return stoppedAtLimit; }
    // Chosen folders that are not there (or no folders).
    const QStringList &missingRoots() const { return absentRoots; }
    QString currentFolder() const { return folderNow; }

private:
    bool openNextFolder();

    QSet<QString> wanted;
    int limit;
    QStringList pending;
    std::unique_ptr<QDirIterator> current;
    QString folderNow;
    QHash<QString, QStringList> files;
    QStringList absentRoots;
    int walked = 0;
    int unreadable = 0;
    bool stoppedAtLimit = false;
};

// Fills the candidates of every missing entry from what a walk found: the files of its name, those
// sharing the longest tail of folder names with the old path first, equal ones in the order found.
void RankCandidates(QList<MissingProject> &missing, const QHash<QString, QStringList> &found);

// The chosen folders plus the drives of the Wine prefixes the given executables lie in (an IDE in
// "<prefix>/drive_c/..."): the prefix's "drive_c" and the folders its "dosdevices" letters point
// to, except the whole file system ("/"), which drive Z: usually is. Without duplicates.
QStringList HealthSearchFolders(const QStringList &chosen, const QStringList &ideExecutables);

// One relocation: the entry `missing.node` of list `missing.list` is to name `newPath`.
struct Relocation {
    int list = 0;
    const CatalogueNode *node = nullptr;
    QString newPath;
};
// The changes that give each entry its new path; nothing else of the records changes.
CatalogueChanges RelocationChanges(const QList<Relocation> &relocations);
// The relocations a machine may make without asking: every missing entry with exactly one
// candidate.
QList<Relocation> UnambiguousRelocations(const QList<MissingProject> &missing);
