#include "projects/DelphiProjectReader.h"

#include "projects/DelphiVersionRules.h"
#include "projects/Project.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectIconLoading.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"
#include "projects/ProjectTextFile.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"

#include <QFileInfo>

namespace
{

QString extensionOf(const QString &fileName)
{
    const QString name = ExtractFileName(fileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// Project names, the .dproj lines and the framework, application type and output path it tells.
ProjectText readProjectFile(const QString &fn, TProject &project, ProjectFileFinder &finder)
{
    ProjectText dproj;
    project.Path = ExtractFilePath(fn);
    if (extensionOf(fn).toLower() == QLatin1String(".dproj")) {
        const QString file = finder.existing(fn);
        if (!file.isEmpty())
            dproj = ProjectText::load(file);
        project.DPROJ = ExtractFileName(ChangeFileExt(fn, QStringLiteral(".dproj")));
        project.DPR = GetTagValue(dproj, QStringLiteral("<MainSource>"));
    } else {
        project.DPR = ExtractFileName(fn);
        const QString file = finder.existing(ChangeFileExt(fn, QStringLiteral(".dproj")));
        if (!file.isEmpty()) {
            project.DPROJ = ExtractFileName(file);
            dproj = ProjectText::load(file);
        }
    }
    project.PasFiles = 0;
    project.FRMFiles = 0;
    project.FrameWork = QStringLiteral("VCL");
    project.FullDPRPath = AddBackslash(project.Path) + project.DPR;

    const QString framework = GetTagValue(dproj, QStringLiteral("<FrameworkType>"));
    if (!framework.isEmpty())
        project.FrameWork = framework;
    if ((framework.isEmpty() || framework == QLatin1String("None")) &&
        dproj.contains(u"<Borland.ProjectType>VCLApplication</Borland.ProjectType>"))
        project.FrameWork = QStringLiteral("VCL");

    const QString appType = GetTagValue(dproj, QStringLiteral("<AppType>"));
    if (!appType.isEmpty())
        project.AppType = appType;
    else if (GetTagValue(dproj, QStringLiteral("DCC_DependencyCheckOutputName")).toLower().contains(QLatin1String(".dll")))
        project.AppType = QStringLiteral("Library");

    const QString output = GetTagValue(dproj, QStringLiteral("<DCC_ExeOutput>"));
    if (!output.isEmpty()) {
        const bool library = project.AppType.compare(QLatin1String("Library"), Qt::CaseInsensitive) == 0;
        project.ExeOutput = AddBackslash(output, PathStyle::Windows) +
                            ChangeFileExt(project.DPR, library ? QStringLiteral(".dll") : QStringLiteral(".exe"),
                                          PathStyle::Windows);
    }

    if (project.AppType == QLatin1String("Application") && dproj.contains(u"TMSWebProject"))
        project.AppType = QStringLiteral("Web");
    return dproj;
}

// The built program: the output path as written (a relative one is not resolved against the
// project folder), the .exe beside the project file, then the IDE's default output folders.
QString findExecutable(const QString &fn, const TProject &project, ProjectFileFinder &finder)
{
    QStringList candidates;
    if (!project.ExeOutput.isEmpty())
        candidates << HostPathOfWrittenName(project.ExeOutput);
    candidates << ChangeFileExt(fn, QStringLiteral(".exe"));
    const QString exeName = fromWindowsPath(ChangeFileExt(project.DPR, QStringLiteral(".exe"), PathStyle::Windows));
    const QString folder = AddBackslash(ExtractFilePath(fn));
    for (const char *output : {"Win32/Release/", "Win32/Debug/", "Win64/Release/", "Win64/Debug/"})
        candidates << folder + QLatin1String(output) + exeName;
    for (const QString &candidate : candidates) {
        const QString file = finder.existing(candidate);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

// Counts the units of the program source's uses clause and those that carry a form. A project
// that names no framework becomes FMX when its forms exist only as .fmx files.
void scanUses(const QString &sourceFile, TProject &project)
{
    QString formExtension = QStringLiteral(".dfm");
    bool inUses = false;
    for (const QString &line : LoadProjectLines(sourceFile)) {
        if (!inUses && line.toLower().contains(QLatin1String("uses")))
            inUses = true;
        if (!inUses || !line.contains(QLatin1String(" in ")))
            continue;
        ++project.PasFiles;
        const int q1 = PosFrom(1, line, QStringLiteral("'"));
        const int q2 = q1 > 0 ? PosFrom(q1 + 1, line, QStringLiteral("'")) : 0;
        if (q1 == 0 || q2 == 0 || !line.contains(QLatin1Char('}')))
            continue;
        const QString unit = line.mid(q1, q2 - q1 - 1);
        const QString form = ChangeFileExt(unit, formExtension, PathStyle::Windows);
        if (project.FrameWork == QLatin1String("None") && !QFileInfo::exists(ExpandProjFile(form)) &&
            QFileInfo::exists(ExpandProjFile(ChangeFileExt(form, QStringLiteral(".fmx"), PathStyle::Windows)))) {
            formExtension = QStringLiteral(".fmx");
            project.FrameWork = QStringLiteral("FMX");
        }
        ++project.FRMFiles;
    }
}

} // namespace

void ExtractDelphiProjectInfos(const QString &fn, QString &DVersion, QString &FrameWork, ProjectIcon &ti,
                               QString *executableFound)
{
    CurrentProject() = std::make_unique<TProject>();
    TProject &project = *CurrentProject();
    ProjectFileFinder finder;

    const ProjectText dproj = readProjectFile(fn, project, finder);

    const QString executable = findExecutable(fn, project, finder);
    if (executableFound)
        *executableFound = executable;
    if (!executable.isEmpty()) {
        LoadIconOfExecutable(ti, executable);
    } else {
        const QString resourceFile =
            finder.existing(HostPathOfWrittenName(ChangeFileExt(project.FullDPRPath, QStringLiteral(".res"))));
        if (!resourceFile.isEmpty())
            LoadIconOfResourceFile(ti, resourceFile);
        else
            ti.clear();
    }

    const QString sourceFile = finder.existing(HostPathOfWrittenName(project.FullDPRPath));
    if (!sourceFile.isEmpty())
        scanUses(sourceFile, project);

    const QString projectFile = finder.existing(fn);
    const QDateTime fileDate =
        projectFile.isEmpty() ? QDateTime::currentDateTime() : QFileInfo(projectFile).lastModified();
    DetectDelphiVersion(fn, fileDate, dproj, finder, DVersion);

    FrameWork = project.FrameWork;
}
