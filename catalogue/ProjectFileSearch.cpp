/*
 * Looks through all catalogue lists for entries by project file: by base name in
 * ProjectFilesNamed, and in ProjectLookIn by full path plus the same path ending in .dpr or
 * .dproj. Both walk lists 0 to Count - 1, each list's nodes in order, and skip nodes that have no
 * record.
 */
#include "catalogue/ProjectFileSearch.h"

#include "catalogue/ProjectLists.h"
#include "shared/PathTools.h"

#include <algorithm>

QString ProjectBaseName(const QString &projectFile)
{
    // The catalogue may come from Windows, so both separators end a folder whatever this system uses.
    const qsizetype separator =
        std::max(projectFile.lastIndexOf(QLatin1Char('/')), projectFile.lastIndexOf(QLatin1Char('\\')));
    // With no separator lastIndexOf gives -1, and mid(0) keeps the whole string. Only the last dot
    // counts: "C:\X\App.dproj" gives "App", "a.tar.gz" gives "a.tar", and ".dpr" gives an empty
    // name.
    const QString fileName = projectFile.mid(separator + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QStringList ProjectFilesNamed(ProjectLists &lists, const QString &name)
{
    QStringList found;
    if (name.isEmpty())
        return found;
    for (int i = 0; i < ProjectLists::Count; ++i) {
        for (const CatalogueNode *node : lists.list(i).nodes()) {
            const TDataInfo *record = node->data();
            if (record && ProjectBaseName(record->ProjFile).compare(name, Qt::CaseInsensitive) == 0)
                found << record->ProjFile;
        }
    }
    return found;
}

CatalogueProjectLook ProjectLookIn(ProjectLists &lists, const QString &projectFile)
{
    CatalogueProjectLook look;
    if (projectFile.isEmpty())
        return look;
    // The path itself plus the path with its extension swapped, read as a Windows path. For
    // "C:\P\App.dproj" an entry storing "c:\p\app.dpr" also matches, because the comparison
    // ignores case.
    const QStringList names = {projectFile, ChangeFileExt(projectFile, QStringLiteral(".dpr"), PathStyle::Windows),
                               ChangeFileExt(projectFile, QStringLiteral(".dproj"), PathStyle::Windows)};
    for (int i = 0; i < ProjectLists::Count; ++i) {
        for (const CatalogueNode *node : lists.list(i).nodes()) {
            const TDataInfo *record = node->data();
            if (!record || !names.contains(record->ProjFile, Qt::CaseInsensitive))
                continue;
            // Every match overwrites the framework, so when no entry has a picture, the last
            // matching entry's framework is the one returned.
            look.found = true;
            look.framework = record->FrameWork;
            if (record->hasPicture()) {
                look.picture = record->TI->image();
                return look;
            }
        }
    }
    return look;
}
