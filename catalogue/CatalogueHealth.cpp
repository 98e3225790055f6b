/*
 * Finds catalogue entries whose project file is gone and looks for files of the same name that
 * could take their place. FindMissingProjects scans the nodes of every list into MissingProject
 * entries, and WantedFileNames folds their names into the set that a ProjectFileWalk looks for.
 * The walk is driven by repeated step calls and fills a map from case-folded name to found paths.
 * RankCandidates orders each entry's candidates by how many trailing folder names they share with
 * the old path. UnambiguousRelocations keeps the entries with exactly one file found, and
 * RelocationChanges turns relocations into edits of ProjFile, while HealthSearchFolders builds the
 * roots the walk starts from.
 */
#include "catalogue/CatalogueHealth.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/NodeBranch.h"
#include "catalogue/NodePath.h"
#include "catalogue/ProjectLists.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace
{

bool isNetworkPath(const QString &path)
{
    // Only two leading backslashes mark a network share here; FindMissingProjects skips such paths
    // instead of reporting them as missing.
    return path.startsWith(QLatin1String("\\\\"));
}

// The parts of a path written with "/" or "\" (a Windows path kept in the catalogue).
QStringList pathParts(const QString &path)
{
    QStringList parts;
    qsizetype from = 0;
    // The loop runs up to i == size so that the last part, which has no separator after it, is
    // still cut off. Empty parts from leading or doubled separators are dropped, so "C:\a//b"
    // gives "C:", "a" and "b".
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == QLatin1Char('/') || path[i] == QLatin1Char('\\')) {
            if (i > from)
                parts << path.mid(from, i - from);
            from = i + 1;
        }
    }
    return parts;
}

QString fileNameOf(const QString &path)
{
    const QStringList parts = pathParts(path);
    // An empty path, or one made only of separators, gives an empty name, which WantedFileNames
    // leaves out.
    return parts.isEmpty() ? QString() : parts.last();
}

bool isSkippedFolder(const QString &name)
{
    // The names are compared exactly, so case matters.
    return name == QLatin1String(".git") || name == QLatin1String(".svn") || name == QLatin1String(".hg") ||
           name == QLatin1String("node_modules");
}

// True when `folder` lies inside `other` (or is it).
bool liesIn(const QString &folder, const QString &other)
{
    if (folder == other)
        return true;
    // The added slash keeps "/work/app2" from counting as inside "/work/app".
    const QString prefix = other.endsWith(QLatin1Char('/')) ? other : other + QLatin1Char('/');
    return folder.startsWith(prefix);
}

} // namespace

QList<MissingProject> FindMissingProjects(ProjectLists &lists)
{
    QList<const CatalogueTree *> trees;
    // Tree i is list i, so MissingProject::list matches the list index in ProjectLists.
    for (int list = 0; list < ProjectLists::Count; ++list)
        trees << &lists.list(list);
    return FindMissingProjects(trees);
}

QList<MissingProject> FindMissingProjects(const QList<const CatalogueTree *> &lists)
{
    QList<MissingProject> missing;
    for (int list = 0; list < int(lists.size()); ++list) {
        for (CatalogueNode *node : lists[list]->nodes()) {
            const TDataInfo *info = node->data();
            if (!info || info->ProjFile.isEmpty() || isNetworkPath(info->ProjFile))
                continue;
            // isFile is false for a folder as well, so a stored path that now names a folder
            // counts as missing.
            if (QFileInfo(info->ProjFile).isFile())
                continue;
            MissingProject entry;
            entry.list = list;
            entry.node = node;
            entry.nodePath = NodePath(node);
            entry.projFile = info->ProjFile;
            // The name comes from pathParts, so a Windows path with backslashes yields its file
            // name on any platform.
            entry.fileName = fileNameOf(info->ProjFile);
            missing << entry;
        }
    }
    return missing;
}

QSet<QString> WantedFileNames(const QList<MissingProject> &missing)
{
    QSet<QString> names;
    for (const MissingProject &entry : missing)
        if (!entry.fileName.isEmpty())
            names.insert(entry.fileName.toCaseFolded());
    return names;
}

static int sharedTail(const QStringList &a, const QStringList &b)
{
    // The last part is the file name itself, the same in both; folder names are counted.
    int shared = 0;
    // Both indexes start one before the end to skip the file names and move back in step. With
    // [C:, Work, Tools, App, App.dproj] and [home, u, Tools, App, App.dproj], App and Tools match,
    // then Work differs from u, giving 2.
    for (qsizetype i = a.size() - 2, j = b.size() - 2; i >= 0 && j >= 0; --i, --j) {
        if (a[i].compare(b[j], Qt::CaseInsensitive) != 0)
            break;
        ++shared;
    }
    return shared;
}

int SharedFolderTail(const QString &oldPath, const QString &candidate)
{
    return sharedTail(pathParts(oldPath), pathParts(candidate));
}

ProjectFileWalk::ProjectFileWalk(const QStringList &roots, const QSet<QString> &wantedFoldedNames, int folderLimit)
    : wanted(wantedFoldedNames), limit(folderLimit)
{
    // A chosen folder that is a link is taken where it leads: the user chose it.
    QStringList canonical;
    for (const QString &root : roots) {
        // canonicalFilePath is empty for a path that does not exist, and it resolves links and
        // "..", so two spellings of one folder collapse into one root.
        const QString path = QFileInfo(root).canonicalFilePath();
        if (path.isEmpty() || !QFileInfo(path).isDir())
            absentRoots << root;
        else if (!canonical.contains(path))
            canonical << path;
    }
    // A folder inside another chosen folder would be walked twice.
    for (const QString &path : canonical) {
        // canonical has no duplicates, so other != path leaves out only the folder itself; a root
        // lying in any other root is dropped, and its files are still reached through the outer
        // root.
        const bool inside = std::any_of(canonical.cbegin(), canonical.cend(),
                                        [&](const QString &other) { return other != path && liesIn(path, other); });
        if (!inside)
            pending << path;
    }
    // Walked in the order chosen: the list is taken from the back.
    std::reverse(pending.begin(), pending.end());
}

ProjectFileWalk::~ProjectFileWalk() = default;

bool ProjectFileWalk::done() const
{
    // A walk stopped by the limit is done even though folders remain pending.
    return !current && (pending.isEmpty() || stoppedAtLimit);
}

bool ProjectFileWalk::openNextFolder()
{
    while (!pending.isEmpty()) {
        // The limit is checked before a folder is taken, so at most `limit` folders are opened and
        // the rest stay in pending.
        if (walked >= limit) {
            stoppedAtLimit = true;
            return false;
        }
        const QString folder = pending.takeLast();
        const QFileInfo info(folder);
        // A folder must be executable as well as readable to be listed on Unix; skipped folders do
        // not count toward the limit.
        if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
            ++unreadable;
            continue;
        }
        ++walked;
        folderNow = folder;
        // Without a recursion flag the iterator lists one folder only, and subfolders go through
        // pending. NoSymLinks leaves links out of the listing, so they are never followed, while
        // Hidden and System keep hidden folders and files in the search.
        current = std::make_unique<QDirIterator>(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System |
                                                             QDir::NoDotAndDotDot | QDir::NoSymLinks);
        return true;
    }
    return false;
}

bool ProjectFileWalk::step(int entries)
{
    // seen counts listed entries only: opening a folder or finishing an empty one costs nothing,
    // so one step goes on until it has seen `entries` entries or nothing is left to open.
    for (int seen = 0; seen < entries;) {
        if (!current && !openNextFolder())
            return true;
        if (!current->hasNext()) {
            current.reset();
            continue;
        }
        // next() must come first; fileInfo() describes the entry that next() just returned.
        const QString path = current->next();
        ++seen;
        const QFileInfo info = current->fileInfo();
        if (info.isDir()) {
            if (!isSkippedFolder(info.fileName()))
                pending.append(path);
            continue;
        }
        const QString folded = info.fileName().toCaseFolded();
        // Paths are appended in the order they are found, and that order later breaks ties in
        // RankCandidates.
        if (wanted.contains(folded))
            files[folded].append(path);
    }
    return done();
}

void RankCandidates(QList<MissingProject> &missing, const QHash<QString, QStringList> &found)
{
    struct Scored {
        int tail;
        qsizetype order;
    };
    // Many entries may look for one name: the parts of each found file are split once.
    QHash<QString, QList<QStringList>> partsOfFound;
    std::vector<Scored> scored;
    for (MissingProject &entry : missing) {
        const QString name = entry.fileName.toCaseFolded();
        const QStringList &files = found.value(name);
        // All files found are counted here, even when more than MaxCandidates exist and only the
        // best are kept.
        entry.candidatesFound = int(files.size());
        entry.candidates.clear();
        if (files.isEmpty())
            continue;
        auto parts = partsOfFound.find(name);
        if (parts == partsOfFound.end()) {
            QList<QStringList> split;
            split.reserve(files.size());
            for (const QString &file : files)
                split << pathParts(file);
            // The split parts are cached per name, so entries looking for the same name reuse
            // them.
            parts = partsOfFound.insert(name, split);
        }
        const QStringList oldParts = pathParts(entry.projFile);
        scored.clear();
        scored.reserve(size_t(files.size()));
        for (qsizetype i = 0; i < files.size(); ++i)
            scored.push_back({sharedTail(oldParts, parts.value()[i]), i});
        const size_t kept = std::min(scored.size(), size_t(MaxCandidates));
        // Only the first `kept` positions are sorted: more shared folders come first, and equal
        // ones keep the order found. Of 120 files, the best 50 are kept.
        std::partial_sort(
            scored.begin(), scored.begin() + qsizetype(kept), scored.end(),
            [](const Scored &a, const Scored &b) { return a.tail != b.tail ? a.tail > b.tail : a.order < b.order; });
        for (size_t i = 0; i < kept; ++i)
            entry.candidates << files[scored[i].order];
    }
}

QStringList HealthSearchFolders(const QStringList &chosen, const QStringList &ideExecutables)
{
    QStringList folders;
    auto add = [&folders](const QString &folder) {
        // cleanPath removes "." and ".." parts and a trailing slash, so the same folder written
        // two ways is added once; an empty path is dropped.
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    for (const QString &folder : chosen)
        add(folder);
    for (const QString &executable : ideExecutables) {
        const qsizetype at = executable.indexOf(QLatin1String("/drive_c/"));
        // -1 means no "/drive_c/" in the path, and 0 would leave no prefix.
        // "/home/u/.wine/drive_c/x/ide.exe" gives the prefix "/home/u/.wine".
        if (at <= 0)
            continue;
        const QString prefix = executable.left(at);
        add(prefix + QLatin1String("/drive_c"));
        const QDir devices(prefix + QLatin1String("/dosdevices"));
        // The dosdevices entries are links; System also lists links whose target is gone, and
        // their empty canonical path is skipped below.
        for (const QFileInfo &drive : devices.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            // "c:" and "z:", not "com1" or "c::" (the raw device of a drive).
            if (drive.fileName().size() != 2 || !drive.fileName().endsWith(QLatin1Char(':')))
                continue;
            const QString target = drive.canonicalFilePath();
            // A letter pointing to "/" is left out so the walk does not cover the whole file
            // system.
            if (!target.isEmpty() && target != QLatin1String("/"))
                add(target);
        }
    }
    return folders;
}

CatalogueChanges RelocationChanges(const QList<Relocation> &relocations)
{
    CatalogueChanges changes;
    for (const Relocation &relocation : relocations) {
        NodeValues values = NodeValues::of(relocation.node);
        // A node without a record has no ProjFile to change and is skipped.
        if (!values.record)
            continue;
        values.record->ProjFile = relocation.newPath;
        // The edit carries all of the node's current values with only ProjFile replaced.
        changes.push_back(CatalogueChange::edit(relocation.list, relocation.node, values));
    }
    return changes;
}

QList<Relocation> UnambiguousRelocations(const QList<MissingProject> &missing)
{
    QList<Relocation> relocations;
    for (const MissingProject &entry : missing)
        if (entry.candidatesFound == 1)
            relocations << Relocation{entry.list, entry.node, entry.candidates.first()};
    return relocations;
}
