/*
 * Reads the Library key of each known Delphi version below HKEY_CURRENT_USER, keeping every value
 * that is text or multi-text. It builds two views: byVersion, one entry per version key found, and
 * byPath, each value name with the versions holding it. Names are merged ignoring case and shown
 * with the spelling first seen. Other helpers split a path text into filtered pieces and format
 * key labels.
 */
#include "ide/LibraryPaths.h"

#include "platform/Registry.h"
#include "shared/TextFields.h"
#include "shared/TextSort.h"
#include "shared/TextTrim.h"

#include <QHash>

#include <array>

namespace
{

// The key below "Software" and the short version used in the label "Delphi ...".
struct LibraryTableEntry {
    const char *subKey;
    const char *shortVersion;
};

// From entry 9 (XE2) on the IDEs keep one key per target platform.
constexpr int FirstPlatformEntry = 9;
constexpr std::array<LibraryTableEntry, 22> LibraryTable{{
    {"Borland\\Delphi\\5.0", "5"},      {"Borland\\Delphi\\6.0", "6"},      {"Borland\\Delphi\\7.0", "7"},
    {"Borland\\BDS\\3.0", "2005"},      {"Borland\\BDS\\4.0", "2006"},      {"Borland\\BDS\\5.0", "2007"},
    {"Codegear\\BDS\\6.0", "2009"},     {"Codegear\\BDS\\7.0", "2010"},     {"Embarcadero\\BDS\\8.0", "XE"},
    {"Embarcadero\\BDS\\9.0", "XE2"},   {"Embarcadero\\BDS\\10.0", "XE3"},  {"Embarcadero\\BDS\\11.0", "XE4"},
    {"Embarcadero\\BDS\\12.0", "XE5"},  {"Embarcadero\\BDS\\14.0", "XE6"},  {"Embarcadero\\BDS\\15.0", "XE7"},
    {"Embarcadero\\BDS\\16.0", "XE8"},  {"Embarcadero\\BDS\\17.0", "10.0"}, {"Embarcadero\\BDS\\18.0", "10.1"},
    {"Embarcadero\\BDS\\19.0", "10.2"}, {"Embarcadero\\BDS\\20.0", "10.3"}, {"Embarcadero\\BDS\\21.0", "10.4"},
    {"Embarcadero\\BDS\\22.0", "11"},
}};

// A value's text; null for values that are no text.
std::optional<QString> valueText(const Registry &registry, const QString &key, const QString &name)
{
    // Plain text comes first, then multi-text joined by ";", so ["a","b"] gives "a;b". Values of
    // other types give null and are skipped.
    if (std::optional<QString> text = registry.readString(RegistryRoot::CurrentUser, key, name))
        return text;
    if (std::optional<QStringList> parts = registry.readMultiString(RegistryRoot::CurrentUser, key, name))
        return parts->join(QLatin1Char(';'));
    return std::nullopt;
}

// Whether the node text names the IDE: the whole name, or its beginning up to a blank.
bool namesIde(const QString &node, const QString &ideName)
{
    // Case-sensitive. "Delphi XE" names "Delphi XE" and "Delphi XE Pro" but not "Delphi XE2",
    // since the character after it is "2", not a blank.
    return ideName.startsWith(node) && (ideName.size() == node.size() || ideName.at(node.size()) == QLatin1Char(' '));
}

} // namespace

QStringList LibraryPlatforms()
{
    return {QStringLiteral("Android32"),    QStringLiteral("iOSDevice32"), QStringLiteral("iOSDevice64"),
            QStringLiteral("iOSSimulator"), QStringLiteral("Linux64"),     QStringLiteral("OSX32"),
            QStringLiteral("OSX64"),        QStringLiteral("Win32"),       QStringLiteral("Win64")};
}

const LibraryKey *LibraryOverview::keyOf(const QString &ideName) const
{
    // The first match in table order wins; returns null when no version names the IDE.
    for (const LibraryKey &key : byVersion)
        if (namesIde(key.node, ideName))
            return &key;
    return nullptr;
}

LibraryOverview UpdatePathes(const Registry &registry, const QString &platform)
{
    LibraryOverview overview;
    SortedTextList kinds;
    QHash<QString, QList<PathKindValue>> byKind; // case-folded kind -> its IDEs
    QHash<QString, QString> kindNames;           // case-folded kind -> the name first seen
    for (size_t i = 0; i < LibraryTable.size(); ++i) {
        QString key =
            QStringLiteral("Software\\") + QLatin1String(LibraryTable[i].subKey) + QStringLiteral("\\Library");
        // For XE2 and the platform "Win32" the key is
        // "Software\Embarcadero\BDS\9.0\Library\Win32"; older entries ignore the platform.
        if (int(i) >= FirstPlatformEntry)
            key += QLatin1Char('\\') + platform;
        // Missing keys are skipped, so byVersion holds only the versions present.
        if (!registry.keyExists(RegistryRoot::CurrentUser, key))
            continue;
        LibraryKey found{QStringLiteral("Delphi ") + QLatin1String(LibraryTable[i].shortVersion), key, {}};
        for (const QString &name : registry.valueNames(RegistryRoot::CurrentUser, key)) {
            const std::optional<QString> text = valueText(registry, key, name);
            if (!text)
                continue;
            found.kinds.append({name, *text});
            const QString folded = name.toCaseFolded();
            // Only the first spelling of a name is added to the sorted kinds, while every
            // version's value still joins that name's group.
            if (!kindNames.contains(folded)) {
                kindNames.insert(folded, name);
                kinds.add(name);
            }
            byKind[folded].append({found.node, *text});
        }
        overview.byVersion.append(found);
    }
    for (const QString &kind : kinds.texts())
        overview.byPath.append({kind, byKind.value(kind.toCaseFolded())});
    return overview;
}

QStringList PathPieces(const QString &pathText, const QString &filter)
{
    // Both sides are lowercased and so are the returned pieces. With "A;b;C" and filter "B" the
    // result is ["b"]. An empty filter keeps every piece, empty ones from ";;" included. A
    // trailing ";" adds no piece, because the loop ends when start reaches the size.
    const QString wanted = filter.toLower();
    QStringList pieces;
    // One pass over the text: a long library path is split once, not searched once per piece.
    qsizetype start = 0;
    while (start < pathText.size()) {
        qsizetype end = pathText.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = pathText.size();
        const QString piece = pathText.mid(start, end - start).toLower();
        if (wanted.isEmpty() || piece.contains(wanted))
            pieces.append(piece);
        start = end + 1;
    }
    return pieces;
}

QString RegistryKeyLabel(const QString &key)
{
    // A leading blank comes before the root name.
    return QStringLiteral(" \\HKEY_CURRENT_USER\\") + key;
}

QString RegistryPathForClipboard(const QString &keyLabel)
{
    // The label goes through TrimControls before "Computer" is put in front.
    return QStringLiteral("Computer") + TrimControls(keyLabel);
}
