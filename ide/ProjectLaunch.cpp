/*
 * Turns each request of ProjectLauncher into one planned program start. A public method picks the
 * program (an IDE, a companion from the program folder, EditorCommand's program or the desktop
 * opener) and supplies a Parameters callback that writes the parameter text. Starts::plan then
 * decides how the file runs: a host program gets its paths unchanged, while a Windows program runs
 * through the environment's wine program with every path rewritten for the prefix. Starts::run
 * hands the finished ProgramLaunch to environment.start; without a start it only reports the
 * launch. Starts keeps a reference to the launcher's environment, so each one lives only for the
 * call that builds it.
 */
#include "ide/ProjectLaunch.h"

#include "ide/EditorCommand.h"
#include "ide/IdeDiscovery.h"
#include "ide/IdeNames.h"
#include "ide/IdeTools.h"
#include "ide/IdeWindows.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/ProgramSearch.h"
#include "platform/WinePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

// The companion programs, named as the Windows program names them.
const QString MacroTool = QStringLiteral("Wispel.exe");
// openFileInEditor takes FileEditor when no line is given and Editor when one is; the fallback
// message names whichever of the two was looked for.
const QString Editor = QStringLiteral("QuarnE.exe");
const QString FileEditor = QStringLiteral("quarne.exe");

// A path given relative is meant from here, not from the working folder of the program started.
QString absolute(const QString &path)
{
    // An empty path stays empty, so startCompanion can still test it for "no file given" after
    // this call.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

QString folderOf(const QString &path)
{
    // The folder of the file, for example "/home/u/p" for "/home/u/p/App.dpr"; the IDE and editor
    // starts use it as their working folder.
    return QFileInfo(path).absolutePath();
}

// Q + text + Q as the Windows program writes it; read back whole even when it holds a quote.
QString quoted(const QString &text)
{
    return quoteWindowsArgument(text);
}

// How the program to start sees a path of this machine.
using PathView = std::function<QString(const QString &)>;
// The parameter text of a start, written with the paths as the program sees them.
using Parameters = std::function<QString(const PathView &seen)>;

// A failure carries a default ProgramLaunch, so `started` is false and only the message says why.
LaunchOutcome failed(const QString &message)
{
    return {false, {}, message};
}

QString missingProgramMessage(const QString &program)
{
    return QCoreApplication::translate("ProjectLauncher", "Das Programm %1 wurde nicht gefunden.").arg(program);
}

// The starts of one launcher: each planned start (file, parameter text, working folder) becomes
// the program line of this machine and is handed to the environment.
class Starts
{
public:
    // Keeps only a reference: a Starts must not outlive the LaunchEnvironment it is given, which
    // is why every caller builds one on the stack for a single request.
    explicit Starts(const LaunchEnvironment &environment) : environment(environment) {}

    // `file` with the parameter text that `parameters` writes, in `folder`.
    LaunchOutcome plan(const QString &file, const Parameters &parameters, const QString &folder,
                       const QString &via) const
    {
        // Checked before the Windows test, so a missing .exe is reported as missing rather than as
        // needing Wine.
        if (!QFileInfo(file).isFile())
            return failed(missingProgramMessage(file));
        // A host program gets the text split back into arguments, each quoted piece becoming one
        // argument, and keeps no prefix.
        if (!isWindowsProgramFile(file)) {
            const PathView same = [](const QString &path) { return path; };
            return run({file, splitWindowsCommandLine(parameters(same)), folder, false, {}, via}, file);
        }
        // An empty wineProgram means Wine is not installed, so a Windows program cannot run at
        // all.
        if (environment.wineProgram.isEmpty())
            return failed(QCoreApplication::translate("ProjectLauncher",
                                                      "%1 ist ein Windows-Programm, aber Wine ist nicht installiert.")
                              .arg(file));
        const QString prefix = environment.winePrefix;
        // The lambda holds `prefix` by reference; that is sound because parameters(seen) is called
        // right here, while the local still exists.
        const PathView seen = [&prefix](const QString &path) { return windowsViewOf(path, prefix); };
        // Wine receives the .exe's host path as its first argument, then the split text; the
        // working folder stays a host folder, and the prefix travels along for WINEPREFIX.
        return run({environment.wineProgram, QStringList{file} + splitWindowsCommandLine(parameters(seen)), folder,
                    true, prefix, via},
                   file);
    }

    // EditorCommand with `file` and `line`, else the desktop's opener with the file. `missingEditor`
    // is the companion editor that was looked for.
    LaunchOutcome otherEditor(const QString &file, const QString &line, const QString &folder,
                              const QString &missingEditor) const
    {
        // A setting made only of blanks counts as unset, so the desktop opener is tried instead.
        if (!environment.editorCommand.trimmed().isEmpty()) {
            // An empty line becomes "1", so the command's "%l" always gets a number.
            const QStringList words =
                editorCommandWords(environment.editorCommand, file, line.isEmpty() ? QStringLiteral("1") : line);
            // As written: a program named without a folder is found on the search path when started.
            const QString program = words.value(0);
            // The lookup only decides whether to fail; the launch keeps the first word exactly as
            // written, not the path that was found.
            if (findProgram(program, environment.searchPath).isEmpty())
                return failed(QCoreApplication::translate("ProjectLauncher",
                                                          "Der Editor %1 aus der Einstellung EditorCommand wurde "
                                                          "nicht gefunden.")
                                  .arg(program));
            // Goes through run rather than plan, so the command's program is never checked with
            // isFile and never routed through Wine.
            return run({program, words.mid(1), folder, false, {}, QStringLiteral("editor")}, program);
        }
        // The desktop opener gets only the file: the line is dropped and no working folder is set.
        if (!environment.desktopOpener.isEmpty())
            return run({environment.desktopOpener, {file}, {}, false, {}, QStringLiteral("desktop")},
                       environment.desktopOpener);
        // Names the companion path that was looked for, so the user sees which file is missing.
        return failed(QCoreApplication::translate("ProjectLauncher",
                                                  "Kein Editor gefunden: %1 fehlt, die Einstellung EditorCommand "
                                                  "ist leer, und kein Programm öffnet Dateien für den Desktop.")
                          .arg(missingEditor));
    }

    // A companion program in the program folder, its name in any letter case; empty when missing.
    QString companion(const QString &name) const
    {
        // Without a program folder no companion can exist, so each caller either falls back or
        // reports the expected path.
        if (environment.programFolder.isEmpty())
            return {};
        // The resolved path may still not exist; the isFile test makes a missing file or a folder
        // count as absent.
        const QString found = resolvePathIgnoringCase(expectedCompanion(name));
        return QFileInfo(found).isFile() ? found : QString();
    }

    QString expectedCompanion(const QString &name) const { return QDir(environment.programFolder).filePath(name); }

    // Without a windows callback no IDE counts as running, so launchInIde goes straight to the
    // executable.
    bool ideRuns(const QString &ideName) const
    {
        return environment.windows && IdeWindowRuns(environment.windows(), ShortIDEName(ideName));
    }

private:
    // Without a start (a dry run) the launch is only told.
    LaunchOutcome run(const ProgramLaunch &launch, const QString &name) const
    {
        // A null start is a dry run and reports success with the launch that would have been made;
        // when start returns false, the outcome keeps the launch and adds a message.
        if (!environment.start || environment.start(launch))
            return {true, launch, {}};
        return {false, launch,
                QCoreApplication::translate("ProjectLauncher", "%1 konnte nicht gestartet werden.").arg(name)};
    }

    const LaunchEnvironment &environment;
};

} // namespace

ProjectLauncher::ProjectLauncher(LaunchEnvironment environment) : environment(std::move(environment)) {}

LaunchOutcome ProjectLauncher::launchInIde(const QString &ideName, const QString &executable,
                                           const QString &projectFile)
{
    const Starts starts(environment);
    const QString project = absolute(projectFile);
    QString remark;
    // Only a running IDE is asked through the macro tool; otherwise the executable opens the
    // project itself.
    if (starts.ideRuns(ideName)) {
        if (const QString macroTool = starts.companion(MacroTool); !macroTool.isEmpty()) {
            const QString macro = QStringLiteral("Open_") + MacroIdeName(ideName) + QStringLiteral("_Project") +
                                  (environment.englishIde ? QStringLiteral("_EN") : QString());
            // The macro tool gets two quoted arguments, the macro name and the project as the tool
            // sees it, and works in the project's folder; the executable is not used on this path.
            return starts.plan(
                macroTool,
                [&](const PathView &seen) { return quoted(macro) + QLatin1Char(' ') + quoted(seen(project)); },
                folderOf(project), QStringLiteral("macro"));
        }
        // The message names the expected path, even though no file was found there.
        const QString missing = starts.expectedCompanion(MacroTool);
        // Without an executable there is nothing to fall back to, so the missing macro tool
        // becomes the failure itself.
        if (executable.isEmpty())
            return failed(QCoreApplication::translate("ProjectLauncher",
                                                      "Die laufende IDE konnte nicht gebeten werden, das Projekt "
                                                      "zu öffnen, denn %1 fehlt.")
                              .arg(missing));
        remark = QCoreApplication::translate("ProjectLauncher",
                                             "Die laufende IDE konnte nicht gebeten werden, das Projekt zu öffnen, "
                                             "denn %1 fehlt. Es wird in einer weiteren IDE geöffnet.")
                     .arg(missing);
    }
    // An empty outcome: not started and no message, because the caller already knows why there is
    // no executable.
    if (executable.isEmpty())
        return {};
    LaunchOutcome outcome = starts.plan(
        absolute(executable), [&](const PathView &seen) { return quoted(seen(project)); }, folderOf(project),
        QStringLiteral("ide"));
    // The remark comes first and any message from plan follows after a newline, so a failed
    // fallback shows both reasons; a successful one shows only the remark.
    if (!remark.isEmpty())
        outcome.message = outcome.message.isEmpty() ? remark : remark + QLatin1Char('\n') + outcome.message;
    return outcome;
}

LaunchOutcome ProjectLauncher::launchLazarus(const QString &executable, const QString &projectFile)
{
    if (executable.isEmpty())
        return {};
    const QString project = absolute(projectFile);
    // The Windows program writes the path without quotes, which splits a path with blanks.
    return Starts(environment)
        .plan(
            absolute(executable), [&](const PathView &seen) { return quoted(seen(project)); }, folderOf(project),
            QStringLiteral("lazarus"));
}

LaunchOutcome ProjectLauncher::openProjectInEditor(const QString &projectFile, const QString &unit, const QString &line)
{
    const Starts starts(environment);
    const QString project = absolute(projectFile);
    const QString editor = starts.companion(Editor);
    if (editor.isEmpty()) {
        // Another editor knows no projects: the unit itself opens at the line when it lies in the
        // project's folder (in any letter case), else the project file.
        const QString unitFile =
            unit.isEmpty() ? QString() : resolvePathIgnoringCase(QDir(folderOf(project)).filePath(unit));
        // The project file opens instead when no unit was given or the unit is not a file.
        const QString file = !unitFile.isEmpty() && QFileInfo(unitFile).isFile() ? unitFile : project;
        // The line is passed along even when the project, rather than the unit, is the file that
        // opens.
        return starts.otherEditor(file, line, folderOf(project), starts.expectedCompanion(Editor));
    }
    return starts.plan(
        editor,
        [&](const PathView &seen) {
            // With unit "Main.pas" and line "12", the text is three quoted pieces: the project,
            // "OpenUnit:Main.pas" and "GotoLine:12"; the unit goes through `seen` exactly as it
            // was given.
            QString text = quoted(seen(project));
            if (!unit.isEmpty())
                text += QLatin1Char(' ') + quoted(QStringLiteral("OpenUnit:") + seen(unit));
            if (!line.isEmpty())
                text += QLatin1Char(' ') + quoted(QStringLiteral("GotoLine:") + line);
            return text;
        },
        folderOf(project), QStringLiteral("editor"));
}

LaunchOutcome ProjectLauncher::openFileInEditor(const QString &file, const QString &line)
{
    const Starts starts(environment);
    const QString path = absolute(file);
    const QString name = line.isEmpty() ? FileEditor : Editor;
    const QString editor = starts.companion(name);
    if (editor.isEmpty())
        return starts.otherEditor(path, line, {}, starts.expectedCompanion(name));
    return starts.plan(
        editor,
        [&](const PathView &seen) {
            // The Windows program writes the file without quotes; it is handed over as one argument.
            if (line.isEmpty())
                return quoted(seen(path));
            return quoted(seen(path)) + QLatin1Char(' ') + quoted(QStringLiteral("GotoLine:") + line);
        },
        {}, QStringLiteral("editor"));
}

LaunchOutcome ProjectLauncher::runProgram(const QString &executable)
{
    if (executable.isEmpty())
        return {};
    // The program's own folder becomes its working folder.
    const QString program = absolute(executable);
    return Starts(environment)
        .plan(
            program, [](const PathView &) { return QString(); }, folderOf(program), QStringLiteral("program"));
}

LaunchOutcome ProjectLauncher::openFolder(const QString &folder, const QString &fileManager)
{
    const QString path = absolute(folder);
    // A setting made only of blanks counts as none, and the desktop opener is used.
    if (!fileManager.trimmed().isEmpty()) {
        // Named without a folder, the file manager is looked for on the search path.
        QString program = findProgram(fileManager, environment.searchPath);
        if (program.isEmpty())
            program = localIdePath(fileManager, environment.winePrefix); // written on Windows
        if (program.isEmpty())
            program = fileManager;
        return Starts(environment)
            .plan(
                absolute(program), [&](const PathView &seen) { return quoted(seen(path)); }, {},
                QStringLiteral("filemanager"));
    }
    if (environment.desktopOpener.isEmpty())
        return failed(QCoreApplication::translate("ProjectLauncher", "Kein Programm öffnet Ordner für den Desktop."));
    const LaunchEnvironment &own = environment;
    // Builds the launch directly instead of going through Starts, so a failure returns only the
    // message, without the launch.
    if (!own.start || own.start({own.desktopOpener, {path}, {}, false, {}, QStringLiteral("desktop")}))
        return {true, {own.desktopOpener, {path}, {}, false, {}, QStringLiteral("desktop")}, {}};
    return failed(
        QCoreApplication::translate("ProjectLauncher", "%1 konnte nicht gestartet werden.").arg(own.desktopOpener));
}

LaunchOutcome ProjectLauncher::startStyleViewer(const QString &viewer, const QString &styleFile)
{
    const QString file = absolute(styleFile);
    // A missing viewer is reported by plan with the missing-program message.
    return Starts(environment)
        .plan(
            absolute(viewer), [&](const PathView &seen) { return quoted(seen(file)); }, {}, QStringLiteral("viewer"));
}

LaunchOutcome ProjectLauncher::startTool(const QString &program, const QString &folder, const QString &via)
{
    if (program.isEmpty())
        return {};
    // The folder is passed exactly as given, without being made absolute; when it is empty, the
    // current folder is used.
    return Starts(environment)
        .plan(
            absolute(program), [](const PathView &) { return QString(); }, folder, via);
}

LaunchOutcome ProjectLauncher::openStyleInDesigner(const QString &styleFile)
{
    const Starts starts(environment);
    const QString macroTool = starts.companion(MacroTool);
    if (macroTool.isEmpty())
        return failed(missingProgramMessage(starts.expectedCompanion(MacroTool)));
    const QString file = absolute(styleFile);
    return starts.plan(
        macroTool,
        [&](const PathView &seen) {
            // The escaping is applied after the path is converted to the tool's view, so it works
            // on the form the tool reads.
            return quoted(QStringLiteral("Open_VSF")) + QLatin1Char(' ') + quoted(EscapeStyleMacroPath(seen(file)));
        },
        {}, QStringLiteral("macro"));
}

LaunchOutcome ProjectLauncher::startCompanion(const QString &name, const QString &text, const QString &file)
{
    const Starts starts(environment);
    const QString program = starts.companion(name);
    if (program.isEmpty())
        return failed(missingProgramMessage(starts.expectedCompanion(name)));
    const QString path = absolute(file);
    return starts.plan(
        program,
        [&](const PathView &seen) {
            // Text "-x" with file "/p/s.vsf" gives "-x", a blank and the quoted path; empty text
            // gives only the quoted path, and an empty file gives the text alone.
            QString parameters = text;
            if (!path.isEmpty())
                parameters += (parameters.isEmpty() ? QString() : QStringLiteral(" ")) + quoted(seen(path));
            return parameters;
        },
        {}, QStringLiteral("companion"));
}

QString ProjectLauncher::companionFile(const QString &name) const
{
    // A temporary Starts over this launcher's environment, used for the lookup only.
    return Starts(environment).companion(name);
}

QString noFittingIdeMessage()
{
    return QCoreApplication::translate("ProjectLauncher",
                                       "Die benötigte IDE wurde nicht gefunden. Bitte wählen Sie selber eine aus.");
}

QString noEntryOrFileMessage()
{
    return QCoreApplication::translate("ProjectLauncher", "Kein Eintrag vorhanden oder Datei nicht gefunden!");
}
