// quarn analyse [--dversion NAME] FILE...
// Analyses project files with the program's project recognition (RecognizeProject): .dproj and .dpr
// (and any other file, read as a Delphi program source) with the Delphi reader, .lpr with the
// Lazarus reader, .groupproj as the list of its member projects. An .lpi, .bdsproj or .dof stands
// for the program source of the same name beside it. `--dversion` is the IDE name the caller
// already had; the readers keep it unless the project names another.
#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "platform/FileProblems.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include "projects/ProjectFileFinder.h"
#include "projects/ProjectRecognition.h"
#include "shared/icons/IconResources.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace
{

// What one analysed file gave.
struct Analysis {
    QString file; // as the caller named it
    ProjectRecognition found;
};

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
    const ProjectRecognition &found = a.found;
    out << "{\"file\": " << jsonString(a.file);
    if (found.kind == ProjectKind::Group) {
        out << ", \"projects\": " << jsonStringList(found.files) << "}\n";
        return;
    }
    const TProject &p = found.project;
    out << ", \"DVersion\": " << jsonString(found.DVersion) << ", \"FrameWork\": " << jsonString(p.FrameWork)
        << ", \"AppType\": " << jsonString(p.AppType) << ", \"ExeOutput\": " << jsonString(p.ExeOutput)
        << ", \"DPR\": " << jsonString(p.DPR) << ", \"DPROJ\": " << jsonString(p.DPROJ)
        << ", \"Path\": " << jsonString(p.Path) << ", \"PasFiles\": " << p.PasFiles << ", \"FRMFiles\": " << p.FRMFiles
        << ", \"Executable\": " << jsonString(found.executable) << ", \"Icon\": ";
    if (found.icon.isEmpty()) {
        out << "null";
    } else {
        const QSize size = IconFileSize(found.icon.iconFile);
        out << "{\"source\": " << jsonString(found.icon.source) << ", \"width\": " << qMax(0, size.width())
            << ", \"height\": " << qMax(0, size.height()) << "}";
    }
    out << ", \"ProjFilesList\": " << jsonStringList(found.files) << "}\n";
}

QString orNone(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("(none)") : text;
}

void writeText(QTextStream &out, const Analysis &a)
{
    const ProjectRecognition &found = a.found;
    out << a.file << "\n";
    if (found.kind == ProjectKind::Group) {
        out << "  Projects:    " << found.files.size() << "\n";
        for (const QString &member : found.files)
            out << "    " << member << "\n";
        return;
    }
    const TProject &p = found.project;
    out << "  IDE:         " << orNone(found.DVersion) << "\n";
    out << "  Framework:   " << orNone(p.FrameWork) << "\n";
    out << "  App type:    " << orNone(p.AppType) << "\n";
    out << "  Output:      " << orNone(p.ExeOutput) << "\n";
    out << "  Source:      " << orNone(p.DPR) << "\n";
    out << "  Project:     " << orNone(p.DPROJ) << "\n";
    out << "  Folder:      " << orNone(p.Path) << "\n";
    out << "  Units:       " << p.PasFiles << " (" << p.FRMFiles << " with forms)\n";
    if (found.kind == ProjectKind::Delphi)
        out << "  Executable:  " << (found.executable.isEmpty() ? QStringLiteral("(none found)") : found.executable)
            << "\n";
    if (found.icon.isEmpty()) {
        out << "  Icon:        (none)\n";
    } else {
        const QSize size = IconFileSize(found.icon.iconFile);
        out << "  Icon:        " << qMax(0, size.width()) << " x " << qMax(0, size.height()) << " from "
            << iconSourceText(found.icon.source) << "\n";
    }
    if (found.kind == ProjectKind::Lazarus) {
        out << "  Files:       " << found.files.size() << "\n";
        for (const QString &name : found.files)
            out << "    " << name << "\n";
    }
}

} // namespace

int runAnalyseCommand(CommandContext &context)
{
    // The user's own version names (section ProjectVersions) are in the program's settings file.
    useProgramFolders();
    startToolsUnit();
    startDataUnit();
    QString callerVersion;
    QStringList files;
    const QStringList &args = context.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--dversion")) {
            if (++i == args.size())
                return usageError(context, QStringLiteral("--dversion without a NAME"));
            callerVersion = args.at(i);
        } else if (arg.startsWith(QLatin1String("--dversion="))) {
            callerVersion = arg.mid(int(sizeof("--dversion=")) - 1);
        } else if (arg == QLatin1String("--")) {
            files << args.mid(i + 1);
            break;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usageError(context, QStringLiteral("unknown option ") + arg);
        } else {
            files << arg;
        }
    }
    if (files.isEmpty())
        return usageError(context);

    // Every file is reported; one that cannot be read is named on its own line with the reason and
    // makes the exit code 2.
    int code = ExitOk;
    bool firstBlock = true;
    for (const QString &file : files) {
        ProjectFileFinder finder;
        const QString found = finder.existing(file);
        const QString problem = found.isEmpty() ? QStringLiteral("no such file") : readProblem(found);
        if (!problem.isEmpty()) {
            reportError(context, file, problem);
            code = ExitFileError;
            continue;
        }
        const Analysis analysis{file, RecognizeProject(file, callerVersion)};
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
