/*
 * Reads desktop-entry and mimeapps.list files to find the applications for MIME types and to build
 * the command that opens a file with one. groupValues is the shared reader.
 * ApplicationsForMimeTypes first merges the default, added and removed associations from the
 * mimeapps files, resolves those ids to entry files, then scans the application folders for
 * further entries. DesktopEntryCommand splits an entry's Exec line with DesktopExecWords and
 * expands its field codes.
 */
#include "platform/linux/DesktopApplications.h"

#include "platform/TextDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

namespace
{

// The key=value lines of one group of a desktop-style file ("[Desktop Entry]"); keys with a
// locale ("Name[de]") are kept under their full name.
QHash<QString, QString> groupValues(const QString &path, const QString &group)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    bool inGroup = false;
    // Reads at most 1 MiB. A header line turns inGroup on only when it matches exactly after
    // trimming, so lines under any other header are skipped.
    for (const QString &line : splitLines(decodeText(file.read(1 << 20)))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.trimmed() == group;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines without '=' and lines starting with it; a comment is skipped only
        // when '#' is the first character. A later duplicate key overwrites the earlier one.
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

QStringList listValue(const QString &value)
{
    // Empty parts are dropped, so "a.desktop;b.desktop;" gives two ids and an empty value gives
    // none.
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The desktop entry file of an id such as "org.gnome.eog.desktop"; a "-" in the id may also stand
// for a sub-folder ("kde4-okular.desktop" is kde4/okular.desktop).
QString entryFile(const QString &id, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString direct = folder + QLatin1Char('/') + id;
        if (QFileInfo::exists(direct))
            return direct;
        // Only the first '-' is replaced, and both forms are tried in one folder before moving to
        // the next.
        QString nested = id;
        if (nested.contains(QLatin1Char('-'))) {
            nested.replace(nested.indexOf(QLatin1Char('-')), 1, QLatin1Char('/'));
            if (QFileInfo::exists(folder + QLatin1Char('/') + nested))
                return folder + QLatin1Char('/') + nested;
        }
    }
    return {};
}

} // namespace

QStringList DesktopExecWords(QStringView value)
{
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < value.size())
                word += value[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            // Setting inWord here keeps an empty quoted argument ("") as an empty word; without it
            // the word would be lost.
            quoted = inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

QList<Shell::Application> ApplicationsForMimeTypes(const QStringList &types, const QStringList &applicationFolders,
                                                   const QStringList &mimeappsFiles)
{
    QStringList defaults, added;
    QSet<QString> removed;
    // The files are read in the given order, so ids from earlier files come first; a removal in
    // any file removes the id from the whole result.
    for (const QString &list : mimeappsFiles) {
        const auto defaultGroup = groupValues(list, QStringLiteral("[Default Applications]"));
        const auto addedGroup = groupValues(list, QStringLiteral("[Added Associations]"));
        const auto removedGroup = groupValues(list, QStringLiteral("[Removed Associations]"));
        for (const QString &type : types) {
            defaults += listValue(defaultGroup.value(type));
            added += listValue(addedGroup.value(type));
            for (const QString &id : listValue(removedGroup.value(type)))
                removed.insert(id);
        }
    }

    QList<Shell::Application> result;
    QSet<QString> seen;
    auto take = [&](const QString &id, const QString &path) {
        // Repeated ids, removed ids, ids with no entry file, entries with Hidden=true and entries
        // without Exec are skipped; a missing Name falls back to the id.
        if (seen.contains(id) || removed.contains(id) || path.isEmpty())
            return;
        const auto entry = groupValues(path, QStringLiteral("[Desktop Entry]"));
        if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
            entry.value(QStringLiteral("Exec")).isEmpty())
            return;
        seen.insert(id);
        const QString name = entry.value(QStringLiteral("Name"));
        result.append({id, name.isEmpty() ? id : name});
    };
    // Defaults are tried before added associations, and seen drops repeats, so an id listed
    // several times appears once, at its first place.
    for (const QString &id : defaults + added)
        take(id, entryFile(id, applicationFolders));

    for (const QString &folder : applicationFolders) {
        // Only the top level of each folder is scanned, sorted by name. The file name serves as
        // the id, so entries already taken by id are not added twice.
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString &name : files) {
            if (seen.contains(name))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            const QStringList handled =
                listValue(groupValues(path, QStringLiteral("[Desktop Entry]")).value(QStringLiteral("MimeType")));
            for (const QString &type : types)
                if (handled.contains(type)) {
                    take(name, path);
                    break;
                }
        }
    }
    return result;
}

QStringList DesktopEntryCommand(const QString &desktopFile, const QString &file)
{
    const auto entry = groupValues(desktopFile, QStringLiteral("[Desktop Entry]"));
    QStringList words = DesktopExecWords(entry.value(QStringLiteral("Exec")));
    // A leading "env" and the NAME=value words after it are dropped so the command starts with the
    // program itself.
    if (!words.isEmpty() && words.first() == QLatin1String("env")) {
        words.removeFirst();
        while (!words.isEmpty() && words.first().contains(QLatin1Char('=')))
            words.removeFirst();
    }
    QStringList command;
    bool fileGiven = false;
    for (const QString &word : std::as_const(words)) {
        if (word == QLatin1String("%f") || word == QLatin1String("%F") || word == QLatin1String("%u") ||
            word == QLatin1String("%U")) {
            command << file;
            fileGiven = true;
        } else if (word == QLatin1String("%i")) {
            if (const QString icon = entry.value(QStringLiteral("Icon")); !icon.isEmpty())
                command << QStringLiteral("--icon") << icon;
        } else if (word.size() == 2 && word.startsWith(QLatin1Char('%')) && word != QLatin1String("%%")) {
            continue; // %d %D %n %N %v %m: deprecated, nothing to give
        } else {
            QString text = word;
            text.replace(QLatin1String("%c"), entry.value(QStringLiteral("Name")));
            text.replace(QLatin1String("%k"), desktopFile);
            text.replace(QLatin1String("%%"), QLatin1String("%"));
            command << text;
        }
    }
    // An entry without a file code still gets the file, as file managers do.
    if (!command.isEmpty() && !fileGiven)
        command << file;
    return command;
}

QStringList DesktopApplicationFolders()
{
    // Ordered as QStandardPaths lists them, with the user's writable folder first.
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QStringList DesktopMimeappsFiles()
{
    // Config folders come before application folders. The paths are built whether or not the files
    // exist, and groupValues returns nothing for a missing file.
    QStringList files;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << folder + QStringLiteral("/mimeapps.list");
    for (const QString &folder : DesktopApplicationFolders())
        files << folder + QStringLiteral("/mimeapps.list");
    return files;
}
