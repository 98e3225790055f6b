/*
 * Resolves a project's file names on this machine while tolerating case differences. existing()
 * first asks ruledOut, then a folder listed before, then the disk, and only then
 * matchIgnoringCase, which walks up the path, lists each folder once through entriesOf and records
 * folders with no spelling at all in missingFolders. Both caches only grow over the finder's life
 * and are never cleared.
 */
#include "projects/ProjectFileFinder.h"

#include "platform/FolderListing.h"
#include "platform/Paths.h"
#include "platform/registryfiles/RegistryFiles.h"
#include "platform/registryfiles/WineDrives.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// Deeper paths than this are not searched ignoring case; no project names such paths.
constexpr int MaxDepth = 64;
} // namespace

QString ProjectFileFinder::existing(const QString &path)
{
    if (path.isEmpty() || ruledOut(path))
        return {};
    // A folder listed before answers without asking the file system again.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A name with no folder, or directly under the root, skips the listing cache and goes straight
    // to the disk.
    if (slash > 0) {
        const auto listed = folders.constFind(path.left(slash));
        if (listed != folders.constEnd()) {
            const QString name = path.mid(slash + 1);
            // "." and ".." are not matched against a listing but asked of the disk.
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                return QFileInfo::exists(path) ? path : QString();
            const QString match = listed->match(name);
            return match.isEmpty() ? QString() : path.left(slash + 1) + match;
        }
    }
    if (QFileInfo::exists(path))
        return path;
    return matchIgnoringCase(path, 0);
}

QString ProjectFileFinder::matchIgnoringCase(const QString &path, int depth)
{
    if (depth > MaxDepth)
        return {};
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    // A bare name is looked for in the working folder, a name directly under the root in "/".
    QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    if (!folders.contains(folder) && !QFileInfo(folder).isDir()) {
        const QString written = folder;
        // The folder as written does not exist, so it is itself matched ignoring case, one level
        // up per recursion; a folder with no spelling at all is remembered for ruledOut.
        folder = matchIgnoringCase(folder, depth + 1);
        if (folder.isEmpty()) {
            missingFolders.insert(written);
            return {};
        }
    }
    const QString match = entriesOf(folder).match(name);
    if (match.isEmpty())
        return {};
    if (slash < 0)
        return match;
    return folder.endsWith(QLatin1Char('/')) ? folder + match : folder + QLatin1Char('/') + match;
}

bool ProjectFileFinder::ruledOut(const QString &path) const
{
    if (folders.isEmpty() && missingFolders.isEmpty())
        return false;
    // Up to the nearest listed folder: when it lacks the next part of the path in every spelling,
    // nothing below can exist; anything above a listed folder exists.
    QString folder = path;
    qsizetype partEnd = path.size();
    // Example: for /a/B/c.pas with /a listed, the loop drops c.pas, finds /a/B unlisted, then at
    // /a checks whether the folded part b is among its names. The root is never checked since
    // slash must stay above 0.
    for (qsizetype slash = folder.lastIndexOf(QLatin1Char('/')); slash > 0; slash = folder.lastIndexOf(QLatin1Char('/'))) {
        folder.truncate(slash);
        if (missingFolders.contains(folder))
            return true;
        const auto listed = folders.constFind(folder);
        if (listed != folders.constEnd()) {
            const QString part = path.mid(slash + 1, partEnd - slash - 1);
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                return false;
            return !listed->folded.contains(part.toCaseFolded());
        }
        partEnd = slash;
    }
    return false;
}

QString ProjectFileFinder::Listing::match(const QString &name) const
{
    return names.contains(name) ? name : folded.value(name.toCaseFolded());
}

const ProjectFileFinder::Listing &ProjectFileFinder::entriesOf(const QString &folder)
{
    auto at = folders.find(folder);
    if (at != folders.end())
        return *at;
    Listing listing;
    for (const QString &name : folderEntryNames(folder)) {
        listing.names.insert(name);
        const QString key = name.toCaseFolded();
        if (!listing.folded.contains(key)) // sorted, so the choice among spellings is always the same
            listing.folded.insert(key, name);
    }
    // The returned reference stays valid only until the next insertion into folders.
    return *folders.insert(folder, std::move(listing));
}

QString HostPathOfWrittenName(const QString &name)
{
    // A drive path maps through the Wine prefix's drives when there is a prefix and the mapping
    // gives a path; otherwise, and for every other name, fromWindowsPath converts the text.
    if (hasDriveLetter(name)) {
        const QString prefix = hostWinePrefix();
        const QString mapped = prefix.isEmpty() ? QString() : wineDrivePath(name, prefix);
        if (!mapped.isEmpty())
            return mapped;
    }
    return fromWindowsPath(name);
}
