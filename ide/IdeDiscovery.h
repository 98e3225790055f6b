#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Registry;

// Where an IDE's executable was found.
enum class IdeSource {
    Settings,     // section "Delphi" or "Lazarus" of the settings file
    CurrentUser,  // value "App" of the IDE's key under HKEY_CURRENT_USER
    LocalMachine, // the same under HKEY_LOCAL_MACHINE
    System,       // a Lazarus installed on this machine (on PATH or in an installation folder)
};

// "settings", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE" or "system".
QString ideSourceName(IdeSource source);

struct FoundIde {
    QString name;          // the IDE's name: a DelphiVersionNames name or a Lazarus name
    QString executable;    // full path on this machine; the file exists
    int versionIndex = -1; // Delphi: the version index; Lazarus: the position in CBLVersionNames or -1
    IdeSource source = IdeSource::Settings;

    bool operator==(const FoundIde &) const = default;
};

// What discovery reads. hostIdeDiscoverySources() gives the program's own; tests fill their own.
struct IdeDiscoverySources {
    QString settingsFileName;
    const Registry *registry = nullptr;
    // The Wine prefix whose drives the drive letters of stored Windows paths ("C:\...") stand for;
    // empty when there is none, and then such paths name nothing on this machine.
    QString winePrefix;
    QStringList searchPath;          // folders searched for "lazarus-ide" and "lazarus"
    QStringList lazarusInstallRoots; // folders holding one folder per installed Lazarus version
    // What "program --version" prints; asked only when neither the installation folder nor the
    // program's name tells the version. Empty when the program cannot be asked.
    std::function<QString(const QString &program)> askLazarusVersion;
};

// The settings file and what the current platform knows of this machine's programs: its registry,
// the Wine prefix of that registry, the search path, the Lazarus installation folders and the
// programs' answers to "--version".
IdeDiscoverySources hostIdeDiscoverySources();

// The place on this machine of an executable path as stored in the registry or the settings file:
// "C:\..." through the Wine prefix's drives, any other Windows-written path turned into this
// machine's form with its parts found ignoring case. Empty when the path cannot name a file here
// (empty, relative, a network path, a drive letter without a Wine prefix).
QString localIdePath(const QString &storedPath, const QString &winePrefix);

// The installed Delphi IDEs in version order. For each known IDE the first that names an existing
// file wins: the settings file's section "Delphi" (key = the IDE's name), then the value "App" of
// the IDE's registry key under HKEY_CURRENT_USER, then under HKEY_LOCAL_MACHINE.
QList<FoundIde> discoverDelphiIdes(const IdeDiscoverySources &sources);

// The Lazarus IDEs: those of the settings file's section "Lazarus" (key = name, value = executable)
// whose file exists, in the file's order, then a Lazarus installed on this machine, named
// "Lazarus " + its version. An IDE whose name or executable is already listed is left out.
QList<FoundIde> discoverLazarusIdes(const IdeDiscoverySources &sources);

// The version a Lazarus installation folder name or program name carries ("3.0" of
// "/usr/lib/lazarus/3.0/lazarus" or of "lazarus-ide-3.0"), or the first version number of a
// "--version" answer; empty when there is none.
QString lazarusVersionFromFolderName(const QString &folderName);
QString lazarusVersionFromProgramName(const QString &programName);
QString lazarusVersionFromAnswer(const QString &answer);
