/*
 * Moves the options between the settings file and OptionsValues. IDE paths travel as lines
 * "name#path": DelphiPathLines and LazarusPathLines build them from the file, filling empty paths
 * from a discovery callback, and PathLineName and PathLinePath split them again when WriteOptions
 * writes them as keys. ApplyOptions copies part of the values into the running program's
 * ProgramValues.
 */
#include "options/OptionsSettings.h"

#include "platform/IniFile.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"

namespace
{

const QString DelphiSection = QStringLiteral("Delphi");
const QString LazarusSection = QStringLiteral("Lazarus");
const QChar Separator = QLatin1Char('#');

QString readText(const IniFile &ini, const TextSetting &setting)
{
    return ini.readString(setting.section, setting.key, QString::fromUtf8(setting.defaultValue));
}

void writeText(IniFile &ini, const TextSetting &setting, const QString &value)
{
    ini.writeString(setting.section, setting.key, value);
}

} // namespace

QString PathLineName(const QString &line)
{
    // Returns the text before the first '#', or the whole line when it has none.
    return line.section(Separator, 0, 0);
}

QString PathLinePath(const QString &line)
{
    // Returns everything after the first '#', so a path that holds '#' stays whole: "a#b#c" gives
    // "b#c"; a line without '#' gives an empty path.
    return line.section(Separator, 1);
}

// Makes a name usable as an INI key: line breaks and '=' turn into spaces, and a leading '[' or
// ';', which would start a section or a comment, is removed along with the spaces after it; "
// [;x=y " gives "x y".
QString SettingsKeyName(const QString &name)
{
    QString key = name;
    for (QChar bad : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('=')})
        key.replace(bad, QLatin1Char(' '));
    key = key.trimmed();
    while (key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
        key = key.mid(1).trimmed();
    return key;
}

QStringList DelphiPathLines(const IniFile &ini, const QStringList &delphiNames, const FoundExecutable &found)
{
    QStringList lines;
    for (const QString &name : delphiNames) {
        QString path = ini.readString(DelphiSection, name, QString());
        // A stored path wins; the callback is asked only for an empty path, and only when a
        // callback is given.
        if (path.isEmpty() && found)
            path = found(name);
        lines << name + Separator + path;
    }
    return lines;
}

QStringList LazarusPathLines(const IniFile &ini, const QStringList &fixedNames, const FoundExecutable &found)
{
    // Stored Lazarus keys replace the fixed names entirely.
    const QStringList stored = ini.keys(LazarusSection);
    const QStringList names = stored.isEmpty() ? fixedNames : stored;
    QStringList lines;
    bool anyPath = false;
    for (const QString &name : names) {
        const QString path = ini.readString(LazarusSection, name, QString());
        anyPath = anyPath || !path.isEmpty();
        lines << name + Separator + path;
    }
    if (!anyPath && found) {
        for (qsizetype k = 0; k < lines.size() && k < fixedNames.size(); ++k)
            if (lines[k] == fixedNames[k] + Separator)
                lines[k] += found(fixedNames[k]);
    }
    return lines;
}

OptionsValues ReadOptions(const IniFile &ini, const ProgramValues &values)
{
    using namespace SettingsKeys;
    OptionsValues options;
    options.fileMan = readText(ini, FileMan);
    options.pdfProg = readText(ini, PDFProg);
    options.editorCommand = readText(ini, EditorCommand);
    options.schriftgrad = readText(ini, Schriftgrad);
    // Clamped to 1..5: a stored 0 reads as 1, and a stored 9 as 5.
    options.usedProjectColumns = qBound(
        1, ini.readInteger(UsedProjectColumns.section, UsedProjectColumns.key, UsedProjectColumns.defaultValue), 5);
    // Taken from the running program rather than from the file, though WriteOptions writes it
    // there.
    options.stopAfterExec = values.StopAfterExec;
    // Anything but exactly "EN" reads as "DE".
    options.language = readText(ini, Language) == QLatin1String("EN") ? QStringLiteral("EN") : QStringLiteral("DE");
    options.englishIde = ini.readBool(EnglishDelphiIDE.section, EnglishDelphiIDE.key, EnglishDelphiIDE.defaultValue);
    options.useDarkDesign = ini.readBool(UseDarkDesign.section, UseDarkDesign.key, UseDarkDesign.defaultValue);
    // Any non-zero number reads as 1.
    options.doubleClickOpenProjIn = ini.readInteger(DoubleClickOpenProjIn.section, DoubleClickOpenProjIn.key,
                                                    DoubleClickOpenProjIn.defaultValue) != 0
                                        ? 1
                                        : 0;
    return options;
}

bool WriteOptions(const QString &settingsFile, const OptionsValues &options, const QStringList &delphiNames)
{
    using namespace SettingsKeys;
    // Written in deferred mode, and the result of flush is returned at the end. Delphi paths below
    // pair with names by position; a name past the end of the lines gets an empty path.
    IniFile ini(settingsFile, IniFile::WriteMode::Deferred);
    // Every known Delphi IDE gets its key, so paths found by the discovery become settings.
    for (qsizetype i = 0; i < delphiNames.size(); ++i)
        ini.writeString(DelphiSection, delphiNames[i],
                        i < options.delphiLines.size() ? PathLinePath(options.delphiLines[i]) : QString());
    // The Lazarus section is erased first so that removed entries vanish, then rewritten with
    // cleaned keys, dropping lines whose key comes out empty.
    ini.eraseSection(LazarusSection);
    for (const QString &line : options.lazarusLines) {
        const QString key = SettingsKeyName(PathLineName(line));
        if (!key.isEmpty())
            ini.writeString(LazarusSection, key, PathLinePath(line));
    }
    writeText(ini, FileMan, options.fileMan);
    writeText(ini, PDFProg, options.pdfProg);
    writeText(ini, EditorCommand, options.editorCommand);
    writeText(ini, Schriftgrad, options.schriftgrad);
    ini.writeInteger(UsedProjectColumns.section, UsedProjectColumns.key, options.usedProjectColumns);
    ini.writeBool(StopAfterExec.section, StopAfterExec.key, options.stopAfterExec);
    writeText(ini, Language, options.language);
    ini.writeBool(EnglishDelphiIDE.section, EnglishDelphiIDE.key, options.englishIde);
    ini.writeBool(UseDarkDesign.section, UseDarkDesign.key, options.useDarkDesign);
    ini.writeInteger(DoubleClickOpenProjIn.section, DoubleClickOpenProjIn.key, options.doubleClickOpenProjIn);
    return ini.flush();
}

// The language, dark design, editor command and Schriftgrad are not copied here.
void ApplyOptions(ProgramValues &values, const OptionsValues &options)
{
    values.FileMan = options.fileMan;
    values.PDFProg = options.pdfProg;
    values.UsedProjectColumns = options.usedProjectColumns;
    values.StopAfterExec = options.stopAfterExec;
    values.EnglishIDE = options.englishIde;
    values.DoubleClickOpenProjIn = options.doubleClickOpenProjIn;
}
