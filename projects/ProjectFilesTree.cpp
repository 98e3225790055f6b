/*
 * Builds the file tree of the project view for a Delphi or Lazarus project. ShowProjectFiles picks
 * a reader by the file name; each reader fills a TProject copy and the project's own file list,
 * then a TreeBuilder lists the project folder once and adds heads in a fixed order: project files,
 * units, folder units, file categories, other files, and finally resources under the project head.
 * FileTree keeps its nodes in a flat vector addressed by index, each knowing its parent and row.
 * FilterProjectFiles and DescribeTreeFile work on a finished tree.
 */
#include "projects/ProjectFilesTree.h"

#include "platform/FolderListing.h"
#include "projects/DelphiProjectReader.h"
#include "projects/LazarusProjectReader.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"
#include "projects/ProjectTextFile.h"
#include "shared/PathTools.h"
#include "shared/TextSort.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

int FileTree::add(int parent, const QString &text, int image, bool bold)
{
    // The row is the number of siblings before the node: the third child of a node gets row 2 and
    // the next free index.
    const int index = int(nodes.size());
    const int row = int(childrenOf(parent).size());
    nodes.push_back({text, image, bold, parent, row, {}});
    // Only now: the push may have moved the nodes.
    (parent < 0 ? tops : nodes[size_t(parent)].children).append(index);
    return index;
}

QList<int> FileTree::inTreeOrder() const
{
    QList<int> order;
    order.reserve(size());
    // A stack pushed in reverse, so the first child is popped first: depth-first pre-order.
    // Example: tops 0 and 3, node 0 with children 1 and 2, gives 0, 1, 2, 3.
    QList<int> pending(tops.rbegin(), tops.rend());
    while (!pending.isEmpty()) {
        const int index = pending.takeLast();
        order.append(index);
        const QList<int> &children = node(index).children;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.append(*child);
    }
    return order;
}

namespace
{

// Whether `ext` occurs within `list` (".dfm.lfm"); an empty extension occurs nowhere.
bool occursWithin(const QString &ext, const char *list)
{
    // A substring test, so a part such as ".lf" or ".fm" also counts as occurring.
    return !ext.isEmpty() && QLatin1String(list).contains(ext);
}

// A file mask ("*.pas", "*.*") matched against a case-folded name: "*" any run, "?" one character.
// "*.*" matches every name, also one without a dot, as the Windows listing does.
bool matchesMask(QStringView mask, QStringView name)
{
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    // starAt is the last star seen and resumeAt the name position that star currently swallows up
    // to; both the mask and the name arrive case-folded.
    qsizetype m = 0, n = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask.at(m) == QLatin1Char('?') || mask.at(m) == name.at(n))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask.at(m) == QLatin1Char('*')) {
            starAt = m++;
            resumeAt = n;
        } else if (starAt >= 0) {
            m = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so unit* matches unit.
    while (m < mask.size() && mask.at(m) == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

// The project folder, listed once; every category takes what it needs from that one listing. An
// unreadable folder lists nothing, so its categories stay empty.
class FolderFiles
{
public:
    explicit FolderFiles(const QString &folder)
    {
        // Case-folded names are computed once here, since every mask is matched against every
        // entry.
        for (FolderEntry &entry : folderEntries(folder))
            entries.append({std::move(entry.name), QString(), entry.folder});
        for (Entry &entry : entries)
            entry.folded = entry.name.toCaseFolded();
    }
    // The files matching one mask, in listing order.
    QStringList files(const QString &mask) const
    {
        // A folded mask against folded names makes the match ignore case; folders never match a
        // mask.
        const QString folded = mask.toCaseFolded();
        QStringList names;
        for (const Entry &entry : entries)
            if (!entry.folder && matchesMask(folded, entry.folded))
                names.append(entry.name);
        return names;
    }
    QStringList folders() const
    {
        QStringList names;
        for (const Entry &entry : entries)
            if (entry.folder)
                names.append(entry.name);
        return names;
    }

private:
    struct Entry {
        QString name;
        QString folded;
        bool folder;
    };
    QList<Entry> entries;
};

// ProjFilesList looked up ignoring case.
class FileSet
{
public:
    explicit FileSet(const QStringList &files)
    {
        for (const QString &file : files)
            folded.insert(file.toCaseFolded());
    }
    bool contains(const QString &name) const { return folded.contains(name.toCaseFolded()); }

private:
    QSet<QString> folded;
};

class TreeBuilder
{
public:
    // The builder writes into the result by reference, so the result must outlive it; the folder
    // is listed once, here.
    TreeBuilder(ProjectFilesTree &result, const QString &folder) : r(result), listing(folder) {}

    void addProjectHead(int sourceImage)
    {
        // projectHead is kept for AddFilesToNode, which hangs resources under it at the end.
        r.projectHead = r.tree.add(-1, QCoreApplication::translate("ProjectFilesTree", "Projektdateien"),
                                   FileImage::ProjectHead, true);
        if (!r.project.DPR.isEmpty()) // a .dproj without <MainSource> names none
            r.tree.add(r.projectHead, r.project.DPR, sourceImage);
        if (!r.project.DPROJ.isEmpty())
            r.tree.add(r.projectHead, r.project.DPROJ, FileImage::ProjectFile);
    }

    // The project's own units: `skipped` tells the extensions left out; a .pas unit gets its form as a
    // child (with `formExtension`) when one of `forms` of it is among the project's files.
    template <typename Skipped>
    void addUnitsHead(Skipped skipped, const QStringList &forms, const QString &formExtension)
    {
        r.unitsHead = r.tree.add(-1, QStringLiteral("Units"), FileImage::UnitsHead, true);
        const FileSet files(r.files);
        for (const QString &entry : std::as_const(r.files)) {
            // A lower-cased Windows-style extension, so Main.PAS counts as a .pas unit; entries of
            // other kinds keep no image.
            const QString ext = ExtractFileExt(entry, PathStyle::Windows).toLower();
            if (skipped(ext))
                continue;
            const int node = r.tree.add(r.unitsHead, entry, FileImage::None);
            if (ext != QLatin1String(".pas"))
                continue;
            // Example: Main.pas with Main.dfm among the project's files becomes UnitWithForm with
            // a Main.dfm child; the child takes formExtension, not necessarily the extension that
            // was found.
            bool withForm = false;
            for (const QString &form : forms)
                withForm = withForm || files.contains(ChangeFileExt(entry, form, PathStyle::Windows));
            r.tree.setImage(node, withForm ? FileImage::UnitWithForm : FileImage::Unit);
            if (withForm)
                r.tree.add(node, ChangeFileExt(entry, formExtension, PathStyle::Windows), FileImage::Form);
        }
    }

    // Units (and their forms) of the folder that the project does not name.
    void AddFolderUnits(const QString &caption, int headImage, const QString &masks)
    {
        const FileSet files(r.files);
        QStringList found;
        // Only files the project does not name, compared ignoring case.
        for (const QString &mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (const QString &name : listing.files(mask))
                if (!files.contains(name))
                    found.append(name);
        if (found.isEmpty())
            return;
        SortTextList(found);
        const int head = r.tree.add(-1, caption, headImage, true);
        int last = -1;
        // A form is paired with the next name when that is the same name with .pas: the unit
        // becomes the node and the form its child. A form without such a neighbour hangs under the
        // node added just before it.
        for (qsizetype j = 0; j < found.size();) {
            const QString &name = found.at(j);
            // FMX forms pair with their units as VCL and LCL forms do.
            if (!occursWithin(ExtractFileExt(name).toLower(), ".dfm.lfm.fmx")) {
                last = r.tree.add(head, name, FileImage::Unit);
                ++j;
            } else if (j + 1 < found.size() &&
                       found.at(j + 1).compare(ChangeFileExt(name, QStringLiteral(".pas")), Qt::CaseInsensitive) == 0) {
                const int unit = r.tree.add(head, found.at(j + 1), FileImage::Unit);
                last = r.tree.add(unit, name, FileImage::UnitWithForm);
                j += 2;
            } else {
                last = r.tree.add(last, name, FileImage::UnitWithForm);
                ++j;
            }
        }
    }

    // One head per category; "DIR" lists the sub-folders.
    void AddFileCategory(const QString &caption, int childImage, int headImage, const QString &mask)
    {
        // For "DIR" the mask is ignored and the folder's sub-folders are listed.
        addHead(caption, caption == QLatin1String("DIR") ? listing.folders() : listing.files(mask), childImage,
                headImage);
    }

    void AddImageCategory(const QString &caption, int childImage, int headImage, const QString &masks)
    {
        QStringList found;
        for (const QString &mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            found << listing.files(mask);
        addHead(caption, found, childImage, headImage);
    }

    // What no head so far shows, sorted.
    void AddOtherFiles(const QString &caption, int childImage, int headImage, const QString &mask)
    {
        // Ignoring case: a unit the project names "Unit1.pas" is shown already when the file is
        // UNIT1.PAS on disk.
        QSet<QString> shown;
        // Every non-root node counts as shown; head captions, being roots, do not.
        for (int i = 0; i < r.tree.size(); ++i)
            if (r.tree.node(i).parent >= 0)
                shown.insert(r.tree.node(i).text.toCaseFolded());
        QStringList found;
        for (const QString &name : listing.files(mask))
            if (!shown.contains(name.toCaseFolded()) &&
                !occursWithin(ExtractFileExt(name).toLower(), ".a.po.dcu.db.lrs"))
                found.append(name);
        SortTextList(found);
        addHead(caption, found, childImage, headImage);
    }

    void AddFilesToNode(int parent, int image, const QString &mask)
    {
        // Appends under the given node in listing order, without a head.
        for (const QString &name : listing.files(mask))
            r.tree.add(parent, name, image);
    }

    // The categories both builders end with.
    void addOtherHeads(bool delphi, const QString &folderUnitMasks)
    {
        AddFolderUnits(QStringLiteral("(Units)"), FileImage::FolderUnitsHead, folderUnitMasks);
        AddFileCategory(QStringLiteral("TXT"), FileImage::Text, FileImage::TextHead, QStringLiteral("*.txt"));
        AddFileCategory(QStringLiteral("INC"), FileImage::Text, FileImage::IncludeHead, QStringLiteral("*.inc"));
        AddFileCategory(QStringLiteral("EXE"), FileImage::Program, FileImage::ProgramHead, QStringLiteral("*.exe"));
        // The DLL, IMG and DIR heads are added only for Delphi projects.
        if (delphi)
            AddFileCategory(QStringLiteral("DLL"), FileImage::Program, FileImage::ProgramHead, QStringLiteral("*.dll"));
        AddFileCategory(QStringLiteral("BAT"), FileImage::Resource, FileImage::BatchHead, QStringLiteral("*.bat"));
        if (delphi) {
            AddImageCategory(QStringLiteral("IMG"), FileImage::Picture, FileImage::IncludeHead,
                             QStringLiteral("*.bmp;*.ico;*.jpg;*.png;*.gif;*.tif"));
            AddFileCategory(QStringLiteral("DIR"), FileImage::Folder, FileImage::FoldersHead, QStringLiteral("*.*"));
        }
        AddOtherFiles(QStringLiteral("???"), FileImage::Picture, FileImage::OthersHead, QStringLiteral("*.*"));
        AddFilesToNode(r.projectHead, FileImage::Resource, QStringLiteral("*.manifest"));
        AddFilesToNode(r.projectHead, FileImage::Help, QStringLiteral("*.chm"));
        AddFilesToNode(r.projectHead, FileImage::Resource, QStringLiteral("*.res"));
    }

private:
    void addHead(const QString &caption, const QStringList &names, int childImage, int headImage)
    {
        // An empty category gets no head at all.
        if (names.isEmpty())
            return;
        const int head = r.tree.add(-1, caption, headImage, true);
        for (const QString &name : names)
            r.tree.add(head, name, childImage);
    }

    ProjectFilesTree &r;
    FolderFiles listing;
};

// The sort prefix of names climbing out of the project folder (SortProjFilesList takes it out).
const QString SortPrefix = QStringLiteral("XXXXX");

} // namespace

ProjectFilesTree ExtractDelphiUnits(const QString &fn, const std::optional<TProject> &current)
{
    ProjectFilesTree r;
    // Starts from a copy of the current project when one is given, else from a blank record; the
    // names then come from SetDelphiProjectNames, which shares this finder and its caches.
    r.project = current.value_or(TProject());
    TProject &p = r.project;
    ProjectFileFinder finder;
    const ProjectText dproj = SetDelphiProjectNames(fn, p, finder);
    QString formExtension = QStringLiteral(".dfm");
    const QString framework = GetTagValue(dproj, QStringLiteral("<FrameworkType>"));
    // A <FrameworkType> overrides the framework; only FMX changes the form extension from .dfm to
    // .fmx.
    if (!framework.isEmpty())
        p.FrameWork = framework;
    if (framework == QLatin1String("FMX"))
        formExtension = QStringLiteral(".fmx");

    // The program source is scanned only when the project names one and it is found on disk,
    // ignoring case.
    const QString source = p.DPR.isEmpty() ? QString() : finder.existing(HostPathOfWrittenName(p.FullDPRPath));
    const QList<UsesUnit> units = source.isEmpty() ? QList<UsesUnit>() : ScanUsesClause(source, p, formExtension);
    for (const UsesUnit &unit : units) {
        QString form = unit.form;
        if (form.isEmpty()) {
            // A unit without form comment still shows a form that lies on disk; it is not counted.
            form = ChangeFileExt(unit.unit, unit.formExtension, PathStyle::Windows);
            if (FindProjFile(form, p, finder).isEmpty())
                form.clear();
        }
        // A name with .. anywhere climbs out of the folder; the prefix is given to the unit and
        // its form alike, and SortProjFilesList takes it out after sorting.
        const bool climbs = unit.unit.contains(QLatin1String(".."));
        r.files.append(climbs ? SortPrefix + unit.unit : unit.unit);
        if (!form.isEmpty())
            r.files.append(climbs ? SortPrefix + form : form);
    }
    // The last unit's form extension then decides the form children and the folder-unit mask.
    if (!units.isEmpty())
        formExtension = units.last().formExtension;
    // Sorted before the source and the .dproj are put in front, so these two lead the list.
    SortProjFilesList(r.files);
    if (!p.DPROJ.isEmpty())
        r.files.prepend(p.DPROJ);
    if (!p.DPR.isEmpty())
        r.files.prepend(p.DPR);

    TreeBuilder build(r, p.Path);
    build.addProjectHead(FileImage::DelphiSource);
    // Skipped by substring test: .dfm, .dpr, .dproj, .lpi and .fmx entries; a .pas counts as
    // having a form when a .dfm, .fmx or .lfm of it is in the list.
    build.addUnitsHead([](const QString &ext) { return occursWithin(ext, ".dfm.dpr.dproj.lpi.fmx"); },
                       {QStringLiteral(".dfm"), QStringLiteral(".fmx"), QStringLiteral(".lfm")}, formExtension);
    build.addOtherHeads(true, QStringLiteral("*.pas;*") + formExtension);
    return r;
}

ProjectFilesTree ExtractLazarusUnits(const QString &fn, const std::optional<TProject> &current)
{
    ProjectFilesTree r;
    r.lazarus = true;
    r.project = current.value_or(TProject());
    TProject &p = r.project;
    ProjectFileFinder finder;
    p.Path = ExtractFilePath(fn);
    p.DPR = ExtractFileName(fn);
    const QString lpiFile = finder.existing(ChangeFileExt(fn, QStringLiteral(".lpi")));
    p.DPROJ = lpiFile.isEmpty() ? QString() : ExtractFileName(lpiFile);
    // The counts are reset because ReadLpiUnits counts into them and the record may be a copy of
    // the current project.
    p.PasFiles = 0;
    p.FRMFiles = 0;
    p.FrameWork = QStringLiteral("LCL");

    if (!lpiFile.isEmpty())
        ReadLpiUnits(LoadProjectLines(lpiFile), p, r.files);
    SortProjFilesList(r.files);
    // The program source and its .lpi lead the list (the .lpi once, by the name it has on disk).
    const QString lpiName = ChangeFileExt(p.DPR, QStringLiteral(".lpi"));
    // When the .lpi on disk is spelled differently from the derived name, both names are listed.
    if (!p.DPROJ.isEmpty() && p.DPROJ != lpiName)
        r.files.prepend(p.DPROJ);
    r.files.prepend(lpiName);
    r.files.prepend(p.DPR);

    TreeBuilder build(r, p.Path);
    build.addProjectHead(FileImage::LazarusSource);
    build.addUnitsHead(
        [](const QString &ext) {
            return ext == QLatin1String(".lfm") || ext == QLatin1String(".lpr") || ext == QLatin1String(".lpi");
        },
        {QStringLiteral(".lfm")}, QStringLiteral(".lfm"));
    build.addOtherHeads(false, QStringLiteral("*.pas;*.lfm"));
    return r;
}

ProjectFilesTree ShowProjectFiles(const QString &fn, const std::optional<TProject> &current)
{
    // A substring test: .dpr and .dproj go to the Delphi reader, every other name to the Lazarus
    // one.
    if (fn.toLower().contains(QLatin1String(".dpr")))
        return ExtractDelphiUnits(fn, current);
    return ExtractLazarusUnits(fn, current);
}

QString FileCountText(const ProjectFilesTree &files)
{
    const TProject &p = files.project;
    // Example: 3 units and 2 forms of a Delphi project give "6 Dateien (3 .pas, 2 .frm) ".
    const QString total = QString::number(p.PasFiles + p.FRMFiles + 1);
    const QString pas = QString::number(p.PasFiles);
    const QString forms = QString::number(p.FRMFiles);
    if (files.lazarus)
        return QCoreApplication::translate("ProjectFilesTree", "%1 Dateien (%2 .pas, %3 .lfm) ").arg(total, pas, forms);
    return QCoreApplication::translate("ProjectFilesTree", "%1 Dateien (%2 .pas, %3 .frm) ").arg(total, pas, forms);
}

QList<int> FilterProjectFiles(const ProjectFilesTree &files, const QString &filter)
{
    QList<int> found;
    // Filters shorter than two characters find nothing.
    if (filter.size() < 2)
        return found;
    const QString wanted = filter.toLower();
    const FileSet own(files.files);
    for (int index : files.tree.inTreeOrder()) {
        const FileTree::Node &node = files.tree.node(index);
        // Example: the filter ma finds a node Main.pas only when the project's own list names it,
        // ignoring case; files merely lying in the folder and the head captions are never found.
        // Results come in tree order.
        if (node.parent >= 0 && node.text.toLower().contains(wanted) && own.contains(node.text))
            found.append(index);
    }
    return found;
}

TreeFileInfo DescribeTreeFile(const QString &text, const TProject &project)
{
    TreeFileInfo info;
    info.path = ExpandProjFile(text, &project);
    const QFileInfo file(info.path);
    info.exists = file.isFile();
    info.isFolder = file.isDir();
    if (info.exists) {
        // Size and date are filled only for an existing file.
        info.size = file.size();
        info.modified = file.lastModified();
    }
    // Checked on the containing folder, so a missing file in an existing folder can be told apart
    // from a missing folder.
    info.folderExists = QFileInfo(file.path()).isDir();
    return info;
}
