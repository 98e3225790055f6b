/*
 * Decides which Delphi saved a project by applying version sources in turn, each later one
 * overriding the earlier. First comes the .dof file (versionFromDof) or, without one, an
 * early-date rule. Then comes the .bdsproj marker, and finally the .dproj, whose <ProjectVersion>
 * is mapped through NameProjectVersion. IsExcludedPackage supplies the excluded-package test used
 * to step some mapped versions back by one.
 */
#include "projects/DelphiVersionRules.h"

#include "platform/IniFile.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectText.h"
#include "projects/ProjectTextFile.h"
#include "projects/VersionTables.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"

#include <initializer_list>

namespace
{

bool before(const QDateTime &date, int year, int month, int day)
{
    // Strictly before midnight at the start of the given day.
    return date < QDateTime(QDate(year, month, day), QTime(0, 0));
}

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

// A .dof file: the project options of Delphi 1 to 7.
void versionFromDof(const QString &dofFile, const QString &fn, const QDateTime &fileDate, QString &DVersion)
{
    // Default for any .dof that names no better clue.
    DVersion = QStringLiteral("Delphi 5");
    const IniFile dof(dofFile);
    const QString version = dof.readString(QStringLiteral("FileVersion"), QStringLiteral("Version"), {});
    if (version == QLatin1String("6.0"))
        DVersion = QStringLiteral("Delphi 6");
    else if (version == QLatin1String("7.0"))
        DVersion = QStringLiteral("Delphi 7");
    // Any FileVersion ends the search, even an unknown one. For example, "5.0" keeps "Delphi 5".
    if (!version.isEmpty())
        return;

    const QString packages = dof.readString(QStringLiteral("Directories"), QStringLiteral("Packages"), {}).toUpper();
    if (!packages.isEmpty()) {
        // Checked from oldest to newest, so the newest package named wins. "VCL30;VCL50" gives
        // "Delphi 5".
        if (packages.contains(QLatin1String("VCL30")))
            DVersion = QStringLiteral("Delphi 3");
        if (packages.contains(QLatin1String("VCL40")))
            DVersion = QStringLiteral("Delphi 4");
        if (packages.contains(QLatin1String("VCL50")))
            DVersion = QStringLiteral("Delphi 5");
        // A non-empty package list ends the search even when it names none of these, keeping
        // "Delphi 5".
        return;
    }

    // The thresholds run from latest to earliest, so the earliest one the date falls under wins. A
    // date of 1997-01-01 gives "Delphi 2".
    if (before(fileDate, 1999, 8, 15))
        DVersion = QStringLiteral("Delphi 4");
    if (before(fileDate, 1998, 7, 15))
        DVersion = QStringLiteral("Delphi 3");
    if (before(fileDate, 1997, 5, 15))
        DVersion = QStringLiteral("Delphi 2");
    if (before(fileDate, 1996, 3, 15))
        DVersion = QStringLiteral("Delphi 1");

    // Path hints override the date. They are matched as substrings anywhere in the lower-cased
    // full path and checked from 5 down to 1, so the lowest match wins.
    const QString path = fn.toLower();
    if (containsAny(path, {"delphi5", "delphi 5", "d5"}))
        DVersion = QStringLiteral("Delphi 5");
    if (containsAny(path, {"delphi4", "delphi 4", "d4"}))
        DVersion = QStringLiteral("Delphi 4");
    if (containsAny(path, {"delphi3", "delphi 3", "d3"}))
        DVersion = QStringLiteral("Delphi 3");
    if (containsAny(path, {"delphi2", "delphi 2", "d2"}))
        DVersion = QStringLiteral("Delphi 2");
    if (containsAny(path, {"delphi1", "delphi 1", "d1"}))
        DVersion = QStringLiteral("Delphi 1");
}

// A .bdsproj file of Delphi 2005 or 2006 (the two cannot be told apart by this line): the
// personality's version option as those IDEs write it, with or without its type, or one of the two
// garbled forms the program has always looked for.
bool isDelphi2005Project(const QString &bdsprojFile)
{
    static const QString markers[] = {
        QStringLiteral("<Option Name=\"Version\" Type=\"String\">1.0</Option>"),
        QStringLiteral("<Option Name=\"Version\">1.0</Option>"),
        QStringLiteral("<Option Name =Version\" Type=\"String\">1.0</Option>"),
        QStringLiteral("<Option Name =Version\">1.0</Option>"),
    };
    // True as soon as any line contains any marker.
    for (const QString &line : LoadProjectLines(bdsprojFile))
        for (const QString &marker : markers)
            if (line.contains(marker))
                return true;
    return false;
}

} // namespace

bool IsExcludedPackage(const ProjectText &dproj, const QString &name)
{
    const QByteArray package = name.toUtf8();
    qsizetype from = 0;
    for (;;) {
        // `from` is moved past the opening line.
        const QByteArrayView openingLine = dproj.lineWith("<Excluded_Packages>", from, &from);
        if (openingLine.isNull())
            break;
        if (openingLine.indexOf("</Excluded_Packages>") >= 0)
            continue; // opened and closed on one line: nothing is collected
        // Collected: from the line after the opening line up to and including the closing line.
        const qsizetype blockStart = from;
        const QByteArrayView closingLine = dproj.lineWith("</Excluded_Packages>", from, &from);
        // A block that is never closed runs to the end of the text.
        const qsizetype blockEnd =
            closingLine.isNull() ? dproj.size() : dproj.offsetOf(closingLine) + closingLine.size();
        // A plain byte substring search, so "120.bpl" also matches inside a longer package file
        // name.
        if (dproj.slice(blockStart, blockEnd - blockStart).indexOf(package) >= 0)
            return true;
        if (closingLine.isNull())
            break;
    }
    return false;
}

void DetectDelphiVersion(const QString &fn, const QDateTime &fileDate, const ProjectText &dproj,
                         ProjectFileFinder &finder, QString &DVersion)
{
    const QString dofFile = finder.existing(ChangeFileExt(fn, QStringLiteral(".dof")));
    // Without a .dof, only a date before 1997-05-15 sets a version; otherwise the caller's value
    // stays.
    if (!dofFile.isEmpty())
        versionFromDof(dofFile, fn, fileDate, DVersion);
    else if (before(fileDate, 1997, 5, 15))
        DVersion = QStringLiteral("Delphi 1");

    const QString bdsprojFile = finder.existing(ChangeFileExt(fn, QStringLiteral(".bdsproj")));
    if (!bdsprojFile.isEmpty() && isDelphi2005Project(bdsprojFile))
        DVersion = QStringLiteral("Delphi 2005");

    // Any .dproj with visible text means at least "Delphi 2007", even without a <ProjectVersion>
    // line.
    if (!dproj.hasVisibleText())
        return;
    DVersion = QStringLiteral("Delphi 2007");
    const QByteArrayView versionLine = dproj.lineWith("<ProjectVersion>", 0, nullptr);
    if (versionLine.isNull())
        return;
    // For "<ProjectVersion>12.0</ProjectVersion>", the second field after '>' is
    // "12.0</ProjectVersion", and its first field before '<' is "12.0".
    const QString version = GetField(QLatin1Char('<'), GetField(QLatin1Char('>'), dproj.decode(versionLine), 2), 1);
    // Overrides every earlier source with whatever name the table returns for this text.
    DVersion = NameProjectVersion(version).ide;

    // Each correction steps back one version when the named package is excluded. For example,
    // "Delphi 2010" with "120.bpl" excluded becomes "Delphi 2009".
    if (DVersion == QLatin1String("Delphi 2010") && IsExcludedPackage(dproj, QStringLiteral("120.bpl")))
        DVersion = QStringLiteral("Delphi 2009");
    // This step also requires the version text to contain "18.1".
    if (DVersion == QLatin1String("Delphi 10.1 Berlin") && version.contains(QLatin1String("18.1")) &&
        IsExcludedPackage(dproj, QStringLiteral("230.bpl")))
        DVersion = QStringLiteral("Delphi 10 Seattle");
    if (DVersion == QLatin1String("Delphi 10.2 Tokyo") && IsExcludedPackage(dproj, QStringLiteral("240.bpl")))
        DVersion = QStringLiteral("Delphi 10.1 Berlin");
}
