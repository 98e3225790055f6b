/*
 * Reads a Lazarus project: names from the .lpr path, the built program and its icon, and the unit
 * and form lists from the .lpi. The framework is always "LCL". ReadLpiUnits walks the .lpi lines
 * by fixed offsets from each unit entry. SortProjFilesList then sorts the list and strips the
 * prefix that pushed "..", names aside. Only after that can lazarusVersionFromForms resolve the
 * .lfm entries, and a version found there replaces the caller's.
 */
#include "projects/LazarusProjectReader.h"

#include "projects/ProjectFileFinder.h"
#include "projects/ProjectIconLoading.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectText.h"
#include "projects/ProjectTextFile.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"
#include "shared/TextSort.h"
#include "shared/TextTrim.h"

#include <QFileInfo>

namespace
{

// Names climbing out of the project folder sort as if they began with this.
const QString SortPrefix = QStringLiteral("XXXXX");
// Also caps the length of names taken from .lpi lines and of names with the prefix stripped.
constexpr qsizetype MaxNameLength = 255;

// Line `i` of the .lpi, or an empty line past the end of a truncated file.
const QString &lineAt(const QStringList &lines, qsizetype i)
{
    static const QString none;
    return i < lines.size() ? lines.at(i) : none;
}

bool isUnitEntry(const QString &line)
{
    // "<Unit" also occurs in "<Units" and "<UnitName", so those lines are excluded.
    return line.contains(QLatin1String("<Unit")) && !line.contains(QLatin1String("<Units")) &&
           !line.contains(QLatin1String("<UnitName"));
}

// The file name on the line after a unit entry: after `="` up to the next double quote.
QString unitFileName(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // For `<Filename Value="unit1.pas"/>`, the text after `="` is `unit1.pas"/>`, giving
    // "unit1.pas". Without '=' the text starts at the second character.
    const QString text = line.mid(equals < 0 ? 1 : equals + 2, MaxNameLength);
    const qsizetype quote = text.indexOf(QLatin1Char('"'));
    return quote < 0 ? QString() : TrimControls(text.left(quote));
}

bool isForeignUnit(const QString &name)
{
    const QString lower = name.toLower();
    // Matched as lower-case substrings with Windows backslashes.
    for (const char *mark : {"c:\\lazarus", "\\developer", ".lfm", ".lrs", "\\indy", ".lpr"})
        if (lower.contains(QLatin1String(mark)))
            return true;
    return false;
}

// The built program beside the .lpr: the .exe a Windows build leaves, or, on this platform, the
// program file without extension that a native build leaves.
QString executableBeside(const QString &fn, ProjectFileFinder &finder)
{
    const QString exe = finder.existing(ChangeFileExt(fn, QStringLiteral(".exe")));
    if (!exe.isEmpty())
        return exe;
    const QFileInfo native(ChangeFileExt(fn, QString()));
    return native.isFile() && native.isExecutable() ? native.filePath() : QString();
}

// "Lazarus " + the LCLVersion of the first form file that names one; empty when none does.
QString lazarusVersionFromForms(const QStringList &files, const TProject &project)
{
    for (const QString &entry : files) {
        // Only the form entries that ReadLpiUnits appended are read.
        if (!entry.contains(QLatin1String(".lfm")))
            continue;
        const QString formFile = ExpandProjFile(entry, &project);
        if (!QFileInfo(formFile).isFile())
            continue;
        const ProjectText form = ProjectText::load(formFile);
        const QByteArrayView line = form.lineWith("LCLVersion", 0, nullptr);
        if (line.isNull())
            continue;
        QString version = TrimControls(GetField(QLatin1Char('='), form.decode(line), 2));
        version.remove(QLatin1Char('"'));
        version.remove(QLatin1Char('\''));
        return QStringLiteral("Lazarus ") + version;
    }
    return {};
}

} // namespace

void ReadLpiUnits(const QStringList &Lines, TProject &project, QStringList &files)
{
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (!isUnitEntry(Lines.at(i)))
            continue;
        const QString name = unitFileName(lineAt(Lines, i + 1));
        if (name.isEmpty())
            continue;
        QString form;
        // A form is counted from the fixed line i+5 before the IsPartOfProject test, so forms of
        // units outside the project still add to FRMFiles.
        if (lineAt(Lines, i + 5).contains(QLatin1String("<ResourceBaseClass Value=\"Form\"/>"))) {
            form = ChangeFileExt(name, QStringLiteral(".lfm"), PathStyle::Windows);
            ++project.FRMFiles;
        }
        if (!lineAt(Lines, i + 2).contains(QLatin1String("IsPartOfProject Value=\"True\"")))
            continue;
        const QString listed = name.contains(QLatin1String("..")) ? SortPrefix + name : name;
        // The test sees the prefixed name.
        if (isForeignUnit(listed))
            continue;
        files.append(listed);
        if (!form.isEmpty())
            files.append(form);
        // Only listed units are counted, unlike the forms above.
        ++project.PasFiles;
    }
}

void SortProjFilesList(QStringList &files)
{
    SortTextList(files);
    for (QString &file : files)
        if (file.contains(SortPrefix))
            file = file.mid(SortPrefix.size(), MaxNameLength);
}

ProjectRecognition ExtractLazarusProjectInfos(const QString &fn, const QString &DVersion)
{
    ProjectRecognition found;
    found.kind = ProjectKind::Lazarus;
    found.DVersion = DVersion;
    TProject &project = found.project;
    ProjectFileFinder finder;

    project.Path = ExtractFilePath(fn);
    project.DPR = ExtractFileName(fn);
    // Without an .lpi, DPROJ stays as it is and the file list stays empty.
    const QString lpiFile = finder.existing(ChangeFileExt(fn, QStringLiteral(".lpi")));
    if (!lpiFile.isEmpty())
        project.DPROJ = ExtractFileName(lpiFile);
    project.PasFiles = 0;
    project.FRMFiles = 0;
    project.FrameWork = QStringLiteral("LCL");

    found.executable = executableBeside(fn, finder);
    if (!found.executable.isEmpty())
        LoadIconOfExecutable(found.icon, found.executable);

    if (!lpiFile.isEmpty())
        ReadLpiUnits(LoadProjectLines(lpiFile), project, found.files);
    // Must run before lazarusVersionFromForms, which expands the names without the sort prefix.
    SortProjFilesList(found.files);

    const QString version = lazarusVersionFromForms(found.files, project);
    if (!version.isEmpty())
        found.DVersion = version;
    return found;
}
