/*
 * Fills the IDE manager's project lists for a Delphi IDE: recent projects, favourites and the
 * current IDE's demos. Where a list lives depends on the version index: the favourites file below
 * AppData for older IDEs, numbered registry values for later ones, and a folder walk for demos.
 * LoadIdeProjects picks the source, then stamps every line with its file's date through
 * ProjectDateText; FilterProjectLines and ShownProjectPath then shape what the list shows.
 */
#include "ide/IdeProjects.h"

#include "ide/IdeVersions.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace
{

// The IDEs up to XE7 keep their favourites in a file, XE8 to 10.4 in the key "Favorites", 11 and
// 12 in "Favorite Projects".
constexpr int LastFavouritesFileIde = 19; // "Delphi XE7"
constexpr int LastFavoritesKeyIde = 25;   // "Delphi 10.4 Sydney"

const QString LocationTag = QStringLiteral("<project location=");

QString ideKey(int versionIndex)
{
    return QString(DelphiRegistryKeys[size_t(versionIndex)]);
}

// Registry values "<prefix>0", "<prefix>1", ... until the first missing or empty one; the path is
// field `field` of each, every "'" removed.
QStringList numberedValues(const Registry &registry, const QString &key, const QString &prefix, int field)
{
    QStringList paths;
    // The numbering must have no gaps: a missing "File_3" hides "File_4" and every later value
    // even when they exist.
    for (int i = 0;; ++i) {
        const QString text =
            registry.readString(RegistryRoot::CurrentUser, key, prefix + QString::number(i)).value_or(QString());
        if (text.isEmpty())
            break;
        // When field 2 of a value reads 'C:\p\a.dproj', the path kept is C:\p\a.dproj.
        paths.append(GetField(QLatin1Char(','), text, field).remove(QLatin1Char('\'')));
    }
    return paths;
}

// The location of one "line" of the favourites file, when it holds one.
void takeLocation(QStringView line, QStringList &locations)
{
    if (!line.contains(LocationTag))
        return;
    const qsizetype first = line.indexOf(QLatin1Char('"'));
    // The value is taken from the line's first double quote; a line with the tag but no quote adds
    // an empty location.
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char('"'), first + 1);
    // Without a closing quote the rest of the line is taken, as a copy up to the end would.
    locations.append(first < 0 ? QString()
                               : line.mid(first + 1, (second < 0 ? line.size() : second) - first - 1).toString());
}

QString windowsJoined(const QString &folder, const QString &relative)
{
    // "C:\Demos" and "VCL/App.dproj" give "C:\Demos\VCL\App.dproj".
    return AddBackslash(folder, PathStyle::Windows) + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Every "*.dproj" below `folder` (a folder of this machine), depth first in name order, as paths
// below `shownFolder` (the IDE's name of it). Folders are entered once; links to folders are not
// followed, so the search stays inside the tree.
bool findDemos(const QString &folder, const QString &relative, const QString &shownFolder,
               const SearchProgress &progress, QList<IdeProjectLine> &found)
{
    // The callback is asked once per folder entered; false stops the walk and travels up every
    // level, so loadDemos marks the listing cancelled.
    if (progress && !progress())
        return false;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = relative.isEmpty() ? entry.fileName() : relative + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!entry.isSymLink() && !findDemos(entry.filePath(), name, shownFolder, progress, found))
                return false;
        } else if (entry.fileName().endsWith(QLatin1String(".dproj"), Qt::CaseInsensitive)) {
            const QString path = windowsJoined(shownFolder, name);
            // The test is on the whole shown path and is case-sensitive, so any "CPP" in a folder
            // or file name leaves the project out.
            if (!path.contains(QLatin1String("CPP")))
                found.append({path, QString()});
        }
    }
    return true;
}

std::optional<IdeProjectListing> loadDemos(const IdeManagerSources &sources, const SearchProgress &progress)
{
    IdeProjectListing listing;
    const int current = delphiVersionIndex(sources.currentIde);
    // An empty, uncancelled listing results, not an empty optional, when there is no known current
    // IDE, no registry, no key or no demos folder.
    if (current < 0 || !sources.registry)
        return listing;
    const QString key = ideKey(current);
    if (!sources.registry->keyExists(RegistryRoot::CurrentUser, key))
        return listing;
    const QString stored = sources.registry
                               ->readString(RegistryRoot::CurrentUser, key + QStringLiteral("\\Globals"),
                                            QStringLiteral("InstalledDemosDir"))
                               .value_or(QString())
                               .replace(QStringLiteral("$(PUBLIC)"), QStringLiteral("C:\\Users\\Public"));
    const QString folder = ideHostPath(stored, sources.places);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return listing;
    // demosFolder keeps the IDE's form, the same text that begins every line, so ShownProjectPath
    // can cut it off again.
    listing.demosFolder = stored;
    listing.cancelled = !findDemos(folder, QString(), stored, progress, listing.lines);
    return listing;
}

} // namespace

QString FavouritesFile(const QString &ideName, const IdePlaces &places)
{
    const int index = delphiVersionIndex(ideName);
    if (index < 0)
        return {};
    QString key = ideKey(index);
    // The key without its leading "\Software\" becomes the subfolder path below AppData that holds
    // myFavorites.xml.
    key.remove(0, QStringLiteral("\\Software\\").size());
    return resolvePathIgnoringCase(AddBackslash(places.appData) + fromWindowsPath(key) +
                                   QStringLiteral("/myFavorites.xml"));
}

QStringList ReadFavouritesFile(const QString &fileName)
{
    QStringList locations;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return locations;
    // The file is XML: UTF-8 unless a byte order mark says otherwise.
    const auto encoding = QStringConverter::encodingForData(file.peek(4)).value_or(QStringConverter::Utf8);
    QStringDecoder decode(encoding);
    // A line ends after every ">" (a line break was put there) and at the file's own line breaks.
    QString pending; // the unfinished line
    while (!file.atEnd()) {
        // Read in 1 MiB chunks; the decoder keeps its state between calls, so a character split
        // across two chunks still decodes.
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        // Only the newly decoded text is scanned, since pending's start was already searched in
        // earlier rounds.
        const qsizetype scanned = pending.size();
        pending += decode(chunk);
        qsizetype start = 0;
        for (qsizetype i = scanned; i < pending.size(); ++i) {
            const QChar c = pending.at(i);
            if (c == QLatin1Char('>') || c == QLatin1Char('\n')) {
                takeLocation(QStringView(pending).mid(start, i + 1 - start), locations);
                start = i + 1;
            }
        }
        // Completed lines are dropped, leaving the unfinished tail for the next chunk; the last
        // tail is checked after the loop.
        pending.remove(0, start);
    }
    takeLocation(pending, locations);
    return locations;
}

QString ProjectDateText(const QString &path, const IdePlaces &places)
{
    // Any path holding two backslashes in a row, as a network path does, shows "-" without the
    // file system being asked.
    if (path.contains(QLatin1String("\\\\")))
        return QStringLiteral("-");
    const QString host = ideHostPath(path, places);
    const QFileInfo info(host);
    if (host.isEmpty() || !info.exists())
        return QStringLiteral("-");
    const TFormatSettings &german = GermanFormat();
    // Date and time in the German short formats, joined by one blank.
    return FormatDateTime(german.ShortDateFormat + QLatin1Char(' ') + german.ShortTimeFormat, info.lastModified(),
                          german);
}

std::optional<IdeProjectListing> LoadIdeProjects(IdeProjectList list, const QString &ideName,
                                                 const IdeManagerSources &sources, const SearchProgress &progress)
{
    std::optional<IdeProjectListing> listing;
    const int index = delphiVersionIndex(ideName);
    // Demos ignore ideName and follow sources.currentIde; loadDemos always returns a listing,
    // which the date loop below relies on.
    if (list == IdeProjectList::Demos) {
        listing = loadDemos(sources, progress);
    } else if (index < 0 || !sources.registry) {
        return std::nullopt;
    } else if (list == IdeProjectList::Favourites && index <= LastFavouritesFileIde) {
        const QString file = FavouritesFile(ideName, sources.places);
        if (!QFileInfo(file).isFile())
            return std::nullopt;
        listing.emplace();
        for (const QString &path : ReadFavouritesFile(file))
            listing->lines.append({path, QString()});
    } else {
        const QString key = ideKey(index);
        if (!sources.registry->keyExists(RegistryRoot::CurrentUser, key))
            return std::nullopt;
        QStringList paths;
        const Registry &registry = *sources.registry;
        // Recent lists take field 2 of "File_0", "File_1", ...; the Favorites key numbers its
        // values "0", "1", ... and takes field 1.
        if (list == IdeProjectList::Recent)
            paths = numberedValues(registry, key + QStringLiteral("\\Closed Projects"), QStringLiteral("File_"), 2);
        else if (index <= LastFavoritesKeyIde)
            paths = numberedValues(registry, key + QStringLiteral("\\Favorites"), QString(), 1);
        else
            paths = numberedValues(registry, key + QStringLiteral("\\Favorite Projects"), QStringLiteral("File_"), 2);
        listing.emplace();
        for (const QString &path : paths)
            listing->lines.append({path, QString()});
    }
    for (IdeProjectLine &line : listing->lines)
        line.date = ProjectDateText(line.path, sources.places);
    return listing;
}

QList<IdeProjectLine> FilterProjectLines(const QList<IdeProjectLine> &lines, const QString &filter)
{
    if (filter.isEmpty())
        return lines;
    const QString lower = filter.toLower();
    const int count = FieldCount(QLatin1Char('+'), lower);
    QStringList pieces;
    for (int i = 1; i <= count; ++i)
        pieces.append(GetField(QLatin1Char('+'), lower, i));
    QList<IdeProjectLine> kept;
    for (const IdeProjectLine &line : lines) {
        // The line as the list holds it: path, the character 1, date.
        const QString text = (line.path + QChar(1) + line.date).toLower();
        const bool all = std::all_of(pieces.cbegin(), pieces.cend(), [&text](const QString &piece) {
            // Empty pieces, as from "a++b" or a trailing "+", match nothing, so such a filter
            // keeps no line; "vcl+2023" keeps lines that contain both.
            return !piece.isEmpty() && text.contains(piece);
        });
        if (all)
            kept.append(line);
    }
    return kept;
}

QString ShownProjectPath(const QString &path, const QString &demosFolder, bool demos)
{
    if (!demos)
        return path;
    QString shown = path;
    const QString folder = AddBackslash(demosFolder, PathStyle::Windows);
    // Folder "C:\Demos" and path "C:\Demos\Object Pascal\VCL\App.dproj" show as "\VCL\App.dproj",
    // since every "Object Pascal" is removed too.
    if (!demosFolder.isEmpty())
        shown.replace(folder, QString());
    return shown.remove(QStringLiteral("Object Pascal"));
}
