/*
 * Searches a list of projects for the lines that match one query. For each project,
 * ProjectSearchNames collects the names its project file lists plus the trimmed additional names.
 * SearchProjects resolves each name against the project's folder, keeps only the wanted file types
 * and skips any path already searched. Paths are compared lower-cased in one set shared by all
 * projects, so a file is searched once, under the first project that names it. A single
 * LineMatcher built for the whole run searches every loaded file. A cancel seen inside the hit
 * callback sets outcome.cancelled, which ends the line search, then the file loop, then the
 * project loop.
 */
#include "search/ProjectSearch.h"

#include "search/FindPaths.h"
#include "search/ProjectUnits.h"
#include "search/SearchFile.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"

#include <QFileInfo>
#include <QSet>

namespace
{

bool typeWanted(const QString &path, FindFileType type)
{
    switch (type) {
    case FindFileType::Source:
        // The extension lists are single strings tested by containment through HasExtensionWithin,
        // so each extension keeps its leading dot.
        return HasExtensionWithin(path, QLatin1StringView(".pas.dpr.lpr.inc"));
    case FindFileType::Forms:
        return HasExtensionWithin(path, QLatin1StringView(".dfm.fmx"));
    case FindFileType::All:
        return true;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

} // namespace

QStringList ProjectSearchNames(const QString &projectFile, const SearchCriteria &criteria)
{
    QStringList names;
    if (criteria.inProjectFiles) {
        // A .dproj or .dpr goes to the Delphi reader and a .lpi or .lpr to the Lazarus one; any
        // other project file contributes no names.
        if (HasExtensionWithin(projectFile, QLatin1StringView(".dproj.dpr")))
            names = GetDelphiProjectUnits(projectFile);
        else if (HasExtensionWithin(projectFile, QLatin1StringView(".lpi.lpr")))
            names = GetLazProjectUnits(projectFile);
    }
    if (criteria.inAdditionalFiles)
        for (const QString &name : criteria.additionalFiles)
            if (!TrimControls(name).isEmpty())
                names << TrimControls(name);
    return names;
}

SearchOutcome SearchProjects(const QList<SearchTarget> &targets, const SearchCriteria &criteria,
                             const SearchEvents &events)
{
    const auto cancelled = [&] { return events.cancelled && events.cancelled(); };
    const LineMatcher matcher(criteria.query);
    SearchOutcome outcome;
    QSet<QString> seen;
    // projectStarting fires before the checks below, so skipped and unchecked projects still
    // advance the progress by index.
    for (int k = 0; k < targets.size(); ++k) {
        if (cancelled()) {
            outcome.cancelled = true;
            return outcome;
        }
        if (events.projectStarting)
            events.projectStarting(k);
        const SearchTarget &target = targets.at(k);
        if (!target.checked || target.projectFile.isEmpty())
            continue;
        // The literal is two backslashes, the start of a UNC network path.
        if (criteria.excludeNetwork && target.projectFile.startsWith(QLatin1String("\\\\")))
            continue;

        const QString folder = ExtractFilePath(target.projectFile);
        qint64 projectHits = 0;
        for (const QString &name : ProjectSearchNames(target.projectFile, criteria)) {
            if (cancelled()) {
                outcome.cancelled = true;
                break;
            }
            // A plain name beside the project is read as written; the lookup ignoring case (a
            // project made on Windows) is made only when that file is not there. Both name the same
            // file when lower-cased.
            const bool plain = !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':')) &&
                               !name.startsWith(QLatin1Char('\\')) && !name.startsWith(QLatin1Char('/'));
            QString path = plain ? AddBackslash(folder) + fromWindowsPath(name) : ResolveFindPath(folder, name);
            if (!typeWanted(path, criteria.fileType))
                continue;
            const QString key = path.toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);

            SearchFile file = LoadSearchFile(path);
            // The case-ignoring lookup is retried only when the plain read failed and nothing
            // exists at the plain path.
            if (plain && !file.readable && !QFileInfo(path).isFile()) {
                path = ResolveFindPath(folder, name);
                file = LoadSearchFile(path);
            }
            if (!file.readable) {
                // A file that does not exist is skipped silently; only an existing but unreadable
                // file is reported.
                if (events.unreadable && QFileInfo(path).isFile())
                    events.unreadable(path, file.problem);
                continue;
            }
            if (!file.problem.isEmpty() && events.formIncomplete)
                events.formIncomplete(path, file.problem);
            qint64 fileHits = 0;
            matcher.findLines(file.text, [&](qint64 line, const QString &text) {
                ++fileHits;
                if (events.hit)
                    events.hit(k, path, fileHits, line, text);
                if (cancelled()) {
                    outcome.cancelled = true;
                    return false;
                }
                return true;
            });
            // fileHits is counted inside the callback, so each hit event already includes the
            // current line.
            projectHits += fileHits;
            if (outcome.cancelled)
                break;
        }
        // Hits found before a cancel still reach the total and projectDone.
        outcome.total += projectHits;
        if (projectHits > 0 && events.projectDone)
            events.projectDone(k, projectHits);
        if (outcome.cancelled)
            return outcome;
    }
    return outcome;
}
