// quarn analyse [--dversion NAME] FILE...
// Analyses project files as the entry dialog does when it recognises a project: .dproj and .dpr
// (and any other file, read as a Delphi program source) with the Delphi reader, .lpr with the
// Lazarus reader, .groupproj as the list of its member projects. An .lpi, .bdsproj or .dof stands
// for the program source of the same name beside it. `--dversion` is the IDE name the caller
// already had; the readers keep it unless the project names another.
#include "cli/Commands.h"

#include "projects/DelphiProjectReader.h"
#include "projects/GroupProject.h"
#include "projects/LazarusProjectReader.h"
#include "projects/Project.h"
#include "projects/ProjectFileFinder.h"
#include "shared/PathTools.h"
#include "shared/icons/IconResources.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace
{

enum class ProjectKind { Delphi, Lazarus, Group };

// What one analysed file gave.
struct Analysis {
    QString file; // as the caller named it
    ProjectKind kind = ProjectKind::Delphi;
    QString DVersion;
    QString FrameWork;
    TProject project;
    QString executable;
    ProjectIcon icon;
    QStringList projFiles; // Lazarus: the project's unit and form files; group: its member projects
};

// The file the reader is given: a project's companion files stand for its program source.
QString readerInput(const QString &file, ProjectKind &kind)
{
    const QString extension = ExtractFileExt(file).toLower();
    kind = ProjectKind::Delphi;
    if (extension == QLatin1String(".groupproj")) {
        kind = ProjectKind::Group;
        return file;
    }
    if (extension == QLatin1String(".lpr") || extension == QLatin1String(".lpi")) {
        kind = ProjectKind::Lazarus;
        return ChangeFileExt(file, QStringLiteral(".lpr"));
    }
    if (extension == QLatin1String(".bdsproj") || extension == QLatin1String(".dof"))
        return ChangeFileExt(file, QStringLiteral(".dpr"));
    return file;
}

Analysis analyse(const QString &file, const QString &callerVersion)
{
    Analysis a;
    a.file = file;
    a.DVersion = callerVersion;
    const QString input = readerInput(file, a.kind);
    switch (a.kind) {
    case ProjectKind::Group: {
        const QString members = ReadGroupProj(input);
        if (!members.isEmpty())
            a.projFiles = members.split(QStringLiteral("\r\n"));
        return a;
    }
    case ProjectKind::Lazarus:
        ExtractLazarusProjectInfos(input, a.DVersion, a.FrameWork, a.icon, &a.executable);
        a.projFiles = ProjFilesList();
        break;
    case ProjectKind::Delphi:
        ExtractDelphiProjectInfos(input, a.DVersion, a.FrameWork, a.icon, &a.executable);
        break;
    }
    if (CurrentProject())
        a.project = *CurrentProject();
    return a;
}

QString jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2)); // the text without the array's brackets
}

QString jsonStringList(const QStringList &texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

QString iconSourceText(const QString &source)
{
    if (source == QLatin1String("exe"))
        return QStringLiteral("the program");
    if (source == QLatin1String("res"))
        return QStringLiteral("the resource file");
    return source;
}

// One object on one line, the keys always in this order.
void writeJson(QTextStream &out, const Analysis &a)
{
    out << "{\"file\": " << jsonString(a.file);
    if (a.kind == ProjectKind::Group) {
        out << ", \"projects\": " << jsonStringList(a.projFiles) << "}\n";
        return;
    }
    const TProject &p = a.project;
    out << ", \"DVersion\": " << jsonString(a.DVersion) << ", \"FrameWork\": " << jsonString(a.FrameWork)
        << ", \"AppType\": " << jsonString(p.AppType) << ", \"ExeOutput\": " << jsonString(p.ExeOutput)
        << ", \"DPR\": " << jsonString(p.DPR) << ", \"DPROJ\": " << jsonString(p.DPROJ)
        << ", \"Path\": " << jsonString(p.Path) << ", \"PasFiles\": " << p.PasFiles << ", \"FRMFiles\": " << p.FRMFiles
        << ", \"Executable\": " << jsonString(a.executable) << ", \"Icon\": ";
    if (a.icon.isEmpty()) {
        out << "null";
    } else {
        const QSize size = IconFileSize(a.icon.iconFile);
        out << "{\"source\": " << jsonString(a.icon.source) << ", \"width\": " << qMax(0, size.width())
            << ", \"height\": " << qMax(0, size.height()) << "}";
    }
    out << ", \"ProjFilesList\": " << jsonStringList(a.projFiles) << "}\n";
}

QString orNone(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("(none)") : text;
}

void writeText(QTextStream &out, const Analysis &a)
{
    out << a.file << "\n";
    if (a.kind == ProjectKind::Group) {
        out << "  Projects:    " << a.projFiles.size() << "\n";
        for (const QString &member : a.projFiles)
            out << "    " << member << "\n";
        return;
    }
    const TProject &p = a.project;
    out << "  IDE:         " << orNone(a.DVersion) << "\n";
    out << "  Framework:   " << orNone(a.FrameWork) << "\n";
    out << "  App type:    " << orNone(p.AppType) << "\n";
    out << "  Output:      " << orNone(p.ExeOutput) << "\n";
    out << "  Source:      " << orNone(p.DPR) << "\n";
    out << "  Project:     " << orNone(p.DPROJ) << "\n";
    out << "  Folder:      " << orNone(p.Path) << "\n";
    out << "  Units:       " << p.PasFiles << " (" << p.FRMFiles << " with forms)\n";
    if (a.kind == ProjectKind::Delphi)
        out << "  Executable:  " << (a.executable.isEmpty() ? QStringLiteral("(none found)") : a.executable) << "\n";
    if (a.icon.isEmpty()) {
        out << "  Icon:        (none)\n";
    } else {
        const QSize size = IconFileSize(a.icon.iconFile);
        out << "  Icon:        " << qMax(0, size.width()) << " x " << qMax(0, size.height()) << " from "
            << iconSourceText(a.icon.source) << "\n";
    }
    if (a.kind == ProjectKind::Lazarus) {
        out << "  Files:       " << a.projFiles.size() << "\n";
        for (const QString &name : a.projFiles)
            out << "    " << name << "\n";
    }
}

int usage(CommandContext &context)
{
    context.err << "usage: quarn [--json] analyse [--dversion NAME] FILE...\n";
    return ExitUsage;
}

} // namespace

int runAnalyseCommand(CommandContext &context)
{
    QString callerVersion;
    QStringList files;
    const QStringList &args = context.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--dversion")) {
            if (++i == args.size())
                return usage(context);
            callerVersion = args.at(i);
        } else if (arg.startsWith(QLatin1String("--dversion="))) {
            callerVersion = arg.mid(int(sizeof("--dversion=")) - 1);
        } else if (arg == QLatin1String("--")) {
            files << args.mid(i + 1);
            break;
        } else if (arg.startsWith(QLatin1String("--"))) {
            context.err << "quarn: analyse: unknown option " << arg << "\n";
            return usage(context);
        } else {
            files << arg;
        }
    }
    if (files.isEmpty())
        return usage(context);

    // Every file is reported; a missing one is named on its own line and makes the exit code 2.
    int code = ExitOk;
    bool firstBlock = true;
    for (const QString &file : files) {
        ProjectFileFinder finder;
        const QString found = finder.existing(file);
        if (found.isEmpty() || !QFileInfo(found).isFile()) {
            context.err << "quarn: analyse: " << file << (found.isEmpty() ? ": no such file" : ": not a file") << "\n";
            context.err.flush();
            code = ExitFileError;
            continue;
        }
        const Analysis analysis = analyse(file, callerVersion);
        if (context.json) {
            writeJson(context.out, analysis);
        } else {
            if (!firstBlock)
                context.out << "\n";
            writeText(context.out, analysis);
        }
        firstBlock = false;
        context.out.flush();
    }
    return code;
}
