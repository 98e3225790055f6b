#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class IniFile;
struct ProgramValues;

// What the options dialog edits, read from the settings file when it opens and written back on OK.
struct OptionsValues {
    QStringList delphiLines;  // name + "#" + path, one per known Delphi IDE in version order
    QStringList lazarusLines; // name + "#" + path, as the user typed them
    QString fileMan;
    QString pdfProg;
    QString editorCommand;
    QString schriftgrad = QStringLiteral("Automatisch");
    int usedProjectColumns = 5; // 1 to 5
    bool stopAfterExec = false;
    QString language = QStringLiteral("DE");
    bool englishIde = false;
    bool useDarkDesign = true;
    int doubleClickOpenProjIn = 0;
};

// The executable the IDE discovery found for an IDE name; empty when none.
using FoundExecutable = std::function<QString(const QString &name)>;

// Each Delphi name with its stored path; a line left without one gets the executable found.
QStringList DelphiPathLines(const IniFile &ini, const QStringList &delphiNames, const FoundExecutable &found);
// The stored Lazarus IDEs, or the fixed names when none is stored; the found executables fill the
// fixed names' lines only when no stored line has a path.
QStringList LazarusPathLines(const IniFile &ini, const QStringList &fixedNames, const FoundExecutable &found);

// The name before the first "#" of an IDE path line, and the path after it (a "#" inside a path stays).
QString PathLineName(const QString &line);
QString PathLinePath(const QString &line);
// A typed name made fit to be a key of the settings file: no line breaks, no "=", no leading "["
// or ";" (which would start a section or a comment); empty when nothing is left.
QString SettingsKeyName(const QString &name);

// Everything but the IDE lines; the stop box follows the running program's value.
OptionsValues ReadOptions(const IniFile &ini, const ProgramValues &values);

// Writes every option as one rewrite of the settings file: all of it or, when the file cannot be
// written, none of it. Other sections and keys of the file stay as they are.
bool WriteOptions(const QString &settingsFile, const OptionsValues &options, const QStringList &delphiNames);

// The options the running program takes over at once.
void ApplyOptions(ProgramValues &values, const OptionsValues &options);
