#pragma once

#include "platform/WindowSystem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Starting the programs a project is handed to: an IDE, the macro tool that makes a running IDE
// open it, the companion editor (or the user's editor, or the desktop's), the compiled program.
// The rules decide what starts with which arguments; the environment starts it.

// A program start as the host runs it; also the answer of `quarn open --json`.
struct ProgramLaunch {
    QString program;       // the host program file; the wine executable for a Windows program
    QStringList arguments; // exactly as the program gets them (for Wine: the .exe's host path first)
    QString folder;        // working folder on the host; empty: the current one
    bool wine = false;
    QString prefix; // WINEPREFIX for a Windows program; empty: Wine's default
    QString via;    // "ide", "lazarus", "macro", "editor", "desktop", "program" or "filemanager"

    bool operator==(const ProgramLaunch &) const = default;
};

// What one request came to: the start made (or, with a dry run, the one that would be made), or
// why there is none.
struct LaunchOutcome {
    bool started = false; // with a dry run: whether it would be made
    ProgramLaunch launch;
    // For the user, in the user's language: why nothing started, or a remark on what started
    // instead (the running IDE could not be asked). Empty otherwise.
    QString message;
};

// What the rules read of the machine. The program fills it from its values and the platform
// (DefaultLaunchEnvironment); tests and `quarn open` fill their own.
struct LaunchEnvironment {
    QString programFolder;   // where "QuarnE.exe" and "Wispel.exe" are looked for (any letter case)
    QString winePrefix;      // the prefix the IDEs were discovered in; empty: Wine's default
    QString wineProgram;     // the wine executable; empty: not installed
    bool englishIde = false; // macro names get the suffix "_EN"
    QString editorCommand;   // Optionen/EditorCommand: "%f" the file, "%l" the line
    QString desktopOpener;   // "xdg-open" or the like; empty: none
    QStringList searchPath;  // where EditorCommand's program is looked for when named without a folder
    std::function<QList<TopLevelWindow>()> windows; // the desktop's windows, for the running IDE
    // Starts a program without waiting; false when it could not be started. Null: a dry run.
    std::function<bool(const ProgramLaunch &)> start;
};

// The program's own environment: its folder, the discovered prefix, the settings, the platform's
// windows and a detached start.
LaunchEnvironment DefaultLaunchEnvironment();

class ProjectLauncher
{
public:
    explicit ProjectLauncher(LaunchEnvironment environment);

    // Paths are those of this machine. A Windows program (".exe", or a file starting with "MZ") runs
    // through Wine and gets the paths as Wine shows them (C: inside the prefix's drive_c, else Z:).
    // An empty executable starts nothing and says nothing: the caller knows why it has none. A
    // program that is missing, or a Windows program without Wine, gives a message naming it.

    // LaunchInIDE: when an IDE window whose title contains ShortIDEName(ideName) runs, the macro
    // tool with "Open_<macro IDE name>_Project[_EN]" and the project; else the IDE executable with
    // the project, in the project's folder. A missing macro tool falls back to the executable, with
    // a message saying the running IDE could not be asked.
    LaunchOutcome launchInIde(const QString &ideName, const QString &executable, const QString &projectFile);
    // A Lazarus executable with the project as one argument, in the project's folder.
    LaunchOutcome launchLazarus(const QString &executable, const QString &projectFile);
    // The companion editor with the project, and with "OpenUnit:<unit>" and "GotoLine:<line>" for
    // each that is given, in the project's folder; without the editor, EditorCommand with the
    // project (and the line, "1" when none is given), else the desktop with the project.
    LaunchOutcome openProjectInEditor(const QString &projectFile, const QString &unit = {}, const QString &line = {});
    // The companion editor with one file, no working folder: "quarne.exe" with the file (written
    // unquoted, yet handed over as one argument), or with a line "QuarnE.exe" with the quoted file
    // and "GotoLine:<line>"; the same fallbacks.
    LaunchOutcome openFileInEditor(const QString &file, const QString &line = {});
    // The compiled program, in its own folder.
    LaunchOutcome runProgram(const QString &executable);
    // A folder in the user's file manager (the setting FileMan: the program gets the quoted folder
    // as its parameter text), else the desktop's.
    LaunchOutcome openFolder(const QString &folder, const QString &fileManager);

    // The IDE manager's tools. A tool that is missing gives a message naming it.
    // A style viewer with the quoted style file as the viewer sees it; no working folder.
    LaunchOutcome startStyleViewer(const QString &viewer, const QString &styleFile);
    // A program without parameters in `folder` (empty: the current one): the bitmap style designer,
    // the IDE's language and migration tools. `via` names it in the launch ("designer", "tool").
    LaunchOutcome startTool(const QString &program, const QString &folder, const QString &via);
    // The macro tool with "Open_VSF" and the style file as it sees it, its parentheses escaped.
    LaunchOutcome openStyleInDesigner(const QString &styleFile);
    // A companion program beside this one ("Glimmer.exe", "Vintra.exe") with the parameter text
    // `text`, followed by the quoted `file` as the program sees it when one is given. Inside a Wine
    // prefix there are no administrator rights to ask for: it starts as any program does.
    LaunchOutcome startCompanion(const QString &name, const QString &text, const QString &file = {});
    // The companion program's file beside this one, in any letter case; empty when it is missing.
    QString companionFile(const QString &name) const;

private:
    LaunchEnvironment environment;
};

// What a caller says when there is nothing to start: no installed IDE fits the project; the entry
// or its file is missing.
QString noFittingIdeMessage();
QString noEntryOrFileMessage();
