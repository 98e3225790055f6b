#include "projects/VersionTables.h"

#include "platform/IniFile.h"
#include "projects/DelphiVersionNames.h"
#include "settings/SettingsFile.h"
#include "shared/TextTrim.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>

#include <initializer_list>
#include <optional>

namespace
{

struct VersionRow {
    std::initializer_list<const char *> patterns;
    const char *ide;
};

// Tested in order by substring; every matching row overwrites the result, so the last one wins.
// The short patterns "16", "17" and "18" match every version that begins with them; the rows
// after "18" refine it.
const VersionRow ideRows[] = {
    {{"12.0"}, "Delphi 2010"},
    {{"12.3"}, "Delphi XE"},
    {{"13.4"}, "Delphi XE2"},
    {{"14.4"}, "Delphi XE3"},
    {{"14.6"}, "Delphi XE4"},
    {{"15.0"}, "Delphi XE5"},
    {{"15.1"}, "Delphi XE5"},
    {{"15.2"}, "Delphi XE5"},
    {{"15.3"}, "Delphi XE5"},
    {{"15.4"}, "Delphi XE6"},
    {{"16"}, "Delphi XE7"},
    {{"17"}, "Delphi XE8"},
    {{"18"}, "Delphi 10 Seattle"},
    {{"18.1"}, "Delphi 10.1 Berlin"},
    {{"18.2"}, "Delphi 10.2 Tokyo"},
    {{"18.3"}, "Delphi 10.2 Tokyo"},
    {{"18.4"}, "Delphi 10.2 Tokyo"},
    {{"18.5"}, "Delphi 10.3 Rio"},
    {{"18.6"}, "Delphi 10.3 Rio"},
    {{"18.7"}, "Delphi 10.3 Rio"},
    {{"18.8"}, "Delphi 10.3 Rio"},
    {{"19.0", "19.1", "19.2"}, "Delphi 10.4 Sydney"},
    {{"19.3", "19.4", "19.5"}, "Delphi 11 Alexandria"},
    {{"20.1"}, "Delphi 12 Athens"},
};

// Versions found in real project files that the rows above leave nameless. Tested the same way,
// but only when no row above matches, so no answer of those rows changes. 12.2 is Delphi XE before
// its first update; 14.0 to 14.3 are Delphi XE3's; 20.2 and 20.3 are Delphi 12's updates 12.2
// and 12.3.
const VersionRow addedIdeRows[] = {
    {{"12.2"}, "Delphi XE"},
    {{"14.0", "14.1", "14.2", "14.3"}, "Delphi XE3"},
    {{"20.2", "20.3"}, "Delphi 12 Athens"},
};

template <size_t N> QString lastMatch(const VersionRow (&rows)[N], const QString &version)
{
    QString result;
    for (const VersionRow &row : rows) {
        for (const char *pattern : row.patterns) {
            if (version.contains(QLatin1String(pattern))) {
                result = QLatin1String(row.ide);
                break;
            }
        }
    }
    return result;
}

struct UpdateRow {
    const char *version;
    const char *text;
};

const UpdateRow updateRows[] = {
    {"20.1", " ( First Release )"}, {"19.5", " ( Update 2 or 3 )"}, {"19.4", " ( Update 1 )"},
    {"19.3", " ( First Release )"}, {"19.2", " ( Update 2 )"},      {"19.1", " ( Update 1 )"},
    {"19.0", " ( First Release )"}, {"18.8", " ( Update 3 )"},      {"18.7", " ( Update 2 )"},
    {"18.6", " ( Update 1 )"},      {"18.5", " ( First Release )"}, {"18.4", " ( Update 2 )"},
    {"18.3", " ( Update 1 )"},      {"18.2", " ( First Release )"},
};

// The settings file as last read, read again only when it changed: projects are named by the
// thousand during an import. A copy, which shares the read lines, so no other thread's reading
// can replace it while it is used.
IniFile currentSettings()
{
    static QMutex guard;
    static std::optional<IniFile> settings;
    static QString readPath;
    static QDateTime readModified;
    static qint64 readSize = -1;
    const QMutexLocker lock(&guard);
    const QString path = SettingsFileName();
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.exists() ? file.size() : -1;
    if (!settings || path != readPath || modified != readModified || size != readSize) {
        settings.emplace(path);
        readPath = path;
        readModified = modified;
        readSize = size;
    }
    return *settings;
}

} // namespace

QString ProjVersionToIDE(const QString &version)
{
    const QString named = lastMatch(ideRows, version);
    return named.isEmpty() ? lastMatch(addedIdeRows, version) : named;
}

QString ProjectVersionFromSettings(const QString &version, const IniFile &settings)
{
    const QString section = QString::fromLatin1(ProjectVersionsSection);
    const QString wanted = TrimControls(version);
    if (wanted.isEmpty() || !settings.sectionExists(section))
        return {};
    const QStringList known = delphiVersionNameList();
    auto knownName = [&](const QString &key) {
        const QString name = TrimControls(settings.readString(section, key, QString()));
        return known.contains(name) ? name : QString();
    };
    if (settings.valueExists(section, wanted))
        if (const QString name = knownName(wanted); !name.isEmpty())
            return name;
    // Else the longest key the version begins with ("20" for every 20.x).
    QString best, bestKey;
    for (const QString &key : settings.keys(section)) {
        if (key.size() <= bestKey.size() || !wanted.startsWith(key, Qt::CaseInsensitive))
            continue;
        if (const QString name = knownName(key); !name.isEmpty()) {
            best = name;
            bestKey = key;
        }
    }
    return best;
}

ProjectVersionName NameProjectVersion(const QString &version)
{
    if (const QString ide = ProjVersionToIDE(version); !ide.isEmpty())
        return {ide, ProjectVersionName::Source::Table};
    if (const QString ide = ProjectVersionFromSettings(version, currentSettings()); !ide.isEmpty())
        return {ide, ProjectVersionName::Source::Settings};
    return {};
}

QString ProjVersionToUpdateInfo(const QString &version)
{
    for (const UpdateRow &row : updateRows)
        if (version == QLatin1String(row.version))
            return QLatin1String(row.text);
    return {};
}

QStringList delphiVersionNameList()
{
    return QString(DelphiVersionNames).split(QLatin1Char(','));
}
