/*
 * Reads a Delphi project in a fixed order, with one ProjectFileFinder shared by every lookup in
 * the call. SetDelphiProjectNames loads the .dproj and resets the names, counts and framework.
 * readProjectFile then overrides the framework, application type and output path from the .dproj
 * tags. findExecutable locates the built program, and the icon comes from that program or else
 * from the .res file. ScanUsesClause counts units and forms from the program source.
 * DetectDelphiVersion picks the IDE version last. UsesClauseLines only splits a loaded text into
 * unit lines; ScanUsesClause applies them to the project.
 */
#include "projects/DelphiProjectReader.h"

#include "projects/DelphiVersionRules.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectIconLoading.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"

#include <QFileInfo>

namespace
{

// Project names, the .dproj lines and the framework, application type and output path it tells.
ProjectText readProjectFile(const QString &fn, TProject &project, ProjectFileFinder &finder)
{
    // Leaves the framework at "VCL" and the counts at 0, so the tags below only ever override.
    ProjectText dproj = SetDelphiProjectNames(fn, project, finder);
    const QString framework = GetTagValue(dproj, QStringLiteral("<FrameworkType>"));
    if (!framework.isEmpty())
        project.FrameWork = framework;
    // An absent tag already leaves "VCL" in place, so this test only changes a project whose tag
    // says "None" and that carries the older Borland VCL project type.
    if ((framework.isEmpty() || framework == QLatin1String("None")) &&
        dproj.contains("<Borland.ProjectType>VCLApplication</Borland.ProjectType>"))
        project.FrameWork = QStringLiteral("VCL");

    const QString appType = GetTagValue(dproj, QStringLiteral("<AppType>"));
    if (!appType.isEmpty())
        project.AppType = appType;
    else if (GetTagValue(dproj, QStringLiteral("DCC_DependencyCheckOutputName"))
                 .toLower()
                 .contains(QLatin1String(".dll")))
        project.AppType = QStringLiteral("Library");

    const QString output = GetTagValue(dproj, QStringLiteral("<DCC_ExeOutput>"));
    if (!output.isEmpty()) {
        const bool library = project.AppType.compare(QLatin1String("Library"), Qt::CaseInsensitive) == 0;
        // For example, output "..\Bin", DPR "App.dpr" and AppType "Library" give "..\Bin\App.dll".
        // The path stays in Windows style.
        project.ExeOutput =
            AddBackslash(output, PathStyle::Windows) +
            ChangeFileExt(project.DPR, library ? QStringLiteral(".dll") : QStringLiteral(".exe"), PathStyle::Windows);
    }

    // Runs after ExeOutput is built, so a web project still gets the ".exe" output name.
    if (project.AppType == QLatin1String("Application") && dproj.contains("TMSWebProject"))
        project.AppType = QStringLiteral("Web");
    return dproj;
}

// The built program: the output path as written (a relative one is not resolved against the
// project folder), the .exe beside the project file, then the IDE's default output folders.
QString findExecutable(const QString &fn, const TProject &project, ProjectFileFinder &finder)
{
    if (!project.ExeOutput.isEmpty()) {
        // Only the exact name: a relative output path stands for a place below the working folder,
        // which is not searched ignoring case. A drive path was matched ignoring case on the way.
        const QString output = HostPathOfWrittenName(project.ExeOutput);
        if (QFileInfo(output).isFile())
            return output;
    }
    QStringList candidates;
    // For a .dproj this is the .dproj's own name with ".exe", while exeName follows the DPR, whose
    // base name can differ.
    candidates << ChangeFileExt(fn, QStringLiteral(".exe"));
    const QString exeName = fromWindowsPath(ChangeFileExt(project.DPR, QStringLiteral(".exe"), PathStyle::Windows));
    const QString folder = AddBackslash(ExtractFilePath(fn));
    // The first existing candidate wins, so Win32 Release is preferred over Win32 Debug, and both
    // over Win64.
    for (const char *output : {"Win32/Release/", "Win32/Debug/", "Win64/Release/", "Win64/Debug/"})
        candidates << folder + QLatin1String(output) + exeName;
    for (const QString &candidate : candidates) {
        const QString file = finder.existing(candidate);
        // The finder's result is checked again because a folder with a matching name is not a
        // program.
        if (!file.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

} // namespace

ProjectRecognition ExtractDelphiProjectInfos(const QString &fn, const QString &DVersion)
{
    ProjectRecognition found;
    found.kind = ProjectKind::Delphi;
    found.DVersion = DVersion;
    TProject &project = found.project;
    ProjectFileFinder finder;

    const ProjectText dproj = readProjectFile(fn, project, finder);

    found.executable = findExecutable(fn, project, finder);
    // The .res beside the program source is only a fallback when no built program exists.
    if (!found.executable.isEmpty()) {
        LoadIconOfExecutable(found.icon, found.executable);
    } else {
        const QString resourceFile =
            finder.existing(HostPathOfWrittenName(ChangeFileExt(project.FullDPRPath, QStringLiteral(".res"))));
        if (!resourceFile.isEmpty())
            LoadIconOfResourceFile(found.icon, resourceFile);
    }

    const QString sourceFile = finder.existing(HostPathOfWrittenName(project.FullDPRPath));
    if (!sourceFile.isEmpty())
        ScanUsesClause(sourceFile, project);

    const QString projectFile = finder.existing(fn);
    // A missing project file takes the current time, so none of the old-date rules in
    // DetectDelphiVersion can fire.
    const QDateTime fileDate =
        projectFile.isEmpty() ? QDateTime::currentDateTime() : QFileInfo(projectFile).lastModified();
    // found.DVersion still holds the caller's value here; DetectDelphiVersion overrides it only
    // when a source names a version.
    DetectDelphiVersion(fn, fileDate, dproj, finder, found.DVersion);
    return found;
}

QList<UsesLine> UsesClauseLines(const ProjectText &source)
{
    QList<UsesLine> lines;
    // Without any such line there is no clause and no unit lines.
    const QByteArrayView usesLine = source.lineWithIgnoringCase("uses", 0, nullptr);
    if (usesLine.isNull())
        return lines;
    // Starting at the "uses" line itself lets a unit written on that same line be counted.
    qsizetype from = source.offsetOf(usesLine);
    for (;;) {
        // Each call moves `from` past the line it returns, so each line is taken once, up to the
        // end of the text.
        const QByteArrayView line = source.lineWith(" in ", from, &from);
        if (line.isNull())
            break;
        const qsizetype q1 = line.indexOf('\'');
        // A line with fewer than two quotes still yields an entry, unquoted and empty, so that it
        // is counted.
        const qsizetype q2 = q1 < 0 ? -1 : line.indexOf('\'', q1 + 1);
        if (q2 < 0)
            lines.append(UsesLine());
        else
            lines.append({true, source.decode(line.sliced(q1 + 1, q2 - q1 - 1)), line.indexOf('}') >= 0});
    }
    return lines;
}

QList<UsesUnit> ScanUsesClause(const QString &sourceFile, TProject &project, const QString &formExtension)
{
    QList<UsesUnit> units;
    QString extension = formExtension;
    for (const UsesLine &line : UsesClauseLines(ProjectText::load(sourceFile))) {
        // Every unit line is counted, whether or not it is quoted.
        ++project.PasFiles;
        if (!line.quoted)
            continue;
        UsesUnit found{line.unit, QString(), extension};
        if (line.hasForm) {
            ++project.FRMFiles;
            // For example, "Unit1.pas" with ".dfm" gives "Unit1.dfm". The extension in force can
            // change during the scan.
            found.form = ChangeFileExt(found.unit, extension, PathStyle::Windows);
            // Only a project that names no framework looks at its form files.
            if (project.FrameWork == QLatin1String("None") &&
                !QFileInfo::exists(ExpandProjFile(found.form, &project))) {
                const QString fmx = ChangeFileExt(found.form, QStringLiteral(".fmx"), PathStyle::Windows);
                if (QFileInfo::exists(ExpandProjFile(fmx, &project))) {
                    found.form = fmx;
                    // The switch holds for every later line, and the framework is no longer
                    // "None", so later forms are not checked again.
                    extension = QStringLiteral(".fmx");
                    project.FrameWork = QStringLiteral("FMX");
                }
            }
            // Lines without a form keep the extension they were created with.
            found.formExtension = extension;
        }
        units.append(found);
    }
    return units;
}

ProjectText SetDelphiProjectNames(const QString &fn, TProject &project, ProjectFileFinder &finder)
{
    ProjectText dproj;
    project.Path = ExtractFilePath(fn);
    // The extension is compared ignoring case, so ".DPROJ" takes this branch too.
    if (ExtractFileExt(fn).toLower() == QLatin1String(".dproj")) {
        const QString file = finder.existing(fn);
        if (!file.isEmpty())
            dproj = ProjectText::load(file);
        // DPROJ is named after `fn` even when the file is missing. DPR is empty when there is no
        // <MainSource> tag.
        project.DPROJ = ExtractFileName(ChangeFileExt(fn, QStringLiteral(".dproj")));
        project.DPR = GetTagValue(dproj, QStringLiteral("<MainSource>"));
    } else {
        project.DPR = ExtractFileName(fn);
        project.DPROJ.clear(); // a project analysed before must not lend its .dproj
        const QString file = finder.existing(ChangeFileExt(fn, QStringLiteral(".dproj")));
        if (!file.isEmpty()) {
            project.DPROJ = ExtractFileName(file);
            dproj = ProjectText::load(file);
        }
    }
    project.PasFiles = 0;
    project.FRMFiles = 0;
    project.FrameWork = QStringLiteral("VCL");
    // With an empty DPR this is just the folder.
    project.FullDPRPath = AddBackslash(project.Path) + project.DPR;

    return dproj;
}
