/*
 * Collects the Lazarus IDEs from three sources in this order: the settings file's "Lazarus"
 * section, the first of each program name on the search path, and the version folders of each
 * installation root. LazarusList keeps the first IDE for each real file and for each name ignoring
 * case, so settings entries win over discovered ones. The version of a discovered program comes
 * from its folder, then its file name, and only then from asking the program.
 */
#include "ide/IdeDiscovery.h"

#include "ide/IdeVersions.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVersionNumber>

#include <algorithm>

namespace
{

const QString LazarusSection = QStringLiteral("Lazarus");
const QStringList LazarusPrograms = {QStringLiteral("lazarus-ide"), QStringLiteral("lazarus")};

bool isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Returns -1 for names outside the table, such as "Lazarus 2.2".
int lazarusVersionIndex(const QString &name)
{
    return int(lazarusVersionNameList().indexOf(name));
}

// The list being built: IDEs are told apart by name (ignoring case) and by the file the executable
// really is, so a link on PATH and the installation it points to count once.
class LazarusList
{
public:
    explicit LazarusList(const IdeDiscoverySources &sources) : sources(sources) {}

    // The stored path is mapped through the Wine prefix and must be a file, but it need not be
    // executable.
    void addFromSettings(const QString &name, const QString &storedPath)
    {
        if (name.isEmpty())
            return;
        const QString executable = localIdePath(storedPath, sources.winePrefix);
        if (executable.isEmpty() || !QFileInfo(executable).isFile() || knowsFile(executable) || knowsName(name))
            return;
        add({name, executable, lazarusVersionIndex(name), IdeSource::Settings});
    }

    // Without a version the name is bare "Lazarus", so a second installation of unknown version is
    // dropped as a duplicate name.
    void addInstalled(const QString &executable)
    {
        if (!isProgramFile(executable) || knowsFile(executable))
            return;
        const QString version = versionOf(executable);
        const QString name = version.isEmpty() ? QStringLiteral("Lazarus") : QStringLiteral("Lazarus ") + version;
        if (knowsName(name))
            return;
        add({name, executable, lazarusVersionIndex(name), IdeSource::System});
    }

    // Read once all additions are done, in insertion order.
    QList<FoundIde> result;

private:
    static QString realFile(const QString &path)
    {
        // The canonical path resolves links. It is empty for a path that does not exist, and the
        // absolute path stands in then.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    }

    bool knowsFile(const QString &executable) const { return files.contains(realFile(executable)); }

    bool knowsName(const QString &name) const
    {
        return std::any_of(result.cbegin(), result.cend(),
                           [&](const FoundIde &ide) { return ide.name.compare(name, Qt::CaseInsensitive) == 0; });
    }

    void add(const FoundIde &ide)
    {
        files.insert(realFile(ide.executable));
        result.append(ide);
    }

    // Cheapest first: the installation folder, then the program's name, and only then the program.
    QString versionOf(const QString &executable) const
    {
        // The real file's folder is tried before the link's. For example,
        // "/opt/lazarus/2.0.12/lazarus" gives folder "2.0.12" and so the name "Lazarus 2.0.12".
        const QFileInfo real(realFile(executable));
        for (const QString &folder : {real.dir().dirName(), QFileInfo(executable).dir().dirName()}) {
            const QString version = lazarusVersionFromFolderName(folder);
            if (!version.isEmpty())
                return version;
        }
        for (const QString &program : {real.fileName(), QFileInfo(executable).fileName()}) {
            const QString version = lazarusVersionFromProgramName(program);
            if (!version.isEmpty())
                return version;
        }
        // The program is asked only when a callback is set.
        return sources.askLazarusVersion ? lazarusVersionFromAnswer(sources.askLazarusVersion(executable)) : QString();
    }

    const IdeDiscoverySources &sources;
    QSet<QString> files;
};

// The version folders of an installation root, oldest first.
QStringList versionFolders(const QString &root)
{
    // Sorted by name first, then stably by version number, so "10.0" follows "9.0" even though it
    // sorts before it by name.
    QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::stable_sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(a) < QVersionNumber::fromString(b);
    });
    return folders;
}

} // namespace

QString lazarusVersionFromFolderName(const QString &folderName)
{
    // The whole name must be digits with at least one dot: "2.0.12" matches, while "2" and
    // "lazarus-2.0" do not.
    static const QRegularExpression version(QStringLiteral("^\\d+(\\.\\d+)+$"));
    return version.match(folderName).hasMatch() ? folderName : QString();
}

QString lazarusVersionFromProgramName(const QString &programName)
{
    // An optional "start" prefix, optional "-ide", then "-" and a dotted version, ignoring case.
    // "lazarus-ide-2.2.6" gives "2.2.6"; plain "lazarus" gives nothing.
    static const QRegularExpression named(QStringLiteral("^(?:start)?lazarus(?:-ide)?-(\\d+(?:\\.\\d+)+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = named.match(programName);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString lazarusVersionFromAnswer(const QString &answer)
{
    // Takes the first dotted number not preceded by a letter, digit, underscore or dot. "Lazarus
    // 2.2.6 r65" gives "2.2.6", while "v2.0" gives nothing.
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])(\\d+(?:\\.\\d+)+)"));
    const QRegularExpressionMatch match = number.match(answer);
    return match.hasMatch() ? match.captured(1) : QString();
}

QList<FoundIde> discoverLazarusIdes(const IdeDiscoverySources &sources)
{
    LazarusList list(sources);
    // Settings are read first, so their names and files take precedence.
    const IniFile settings(sources.settingsFileName);
    for (const QString &name : settings.keys(LazarusSection))
        list.addFromSettings(name, settings.readString(LazarusSection, name, QString()));

    // The break leaves only the folder loop, so both program names are each looked up once.
    for (const QString &program : LazarusPrograms) {
        for (const QString &folder : sources.searchPath) {
            const QString candidate = QDir(folder).filePath(program);
            if (isProgramFile(candidate)) {
                list.addInstalled(candidate);
                break; // the first on the search path is the one a shell would start
            }
        }
    }
    for (const QString &root : sources.lazarusInstallRoots) {
        for (const QString &folder : versionFolders(root)) {
            // Per version folder only the first program present is taken, so "lazarus-ide" is
            // preferred over "lazarus".
            for (const QString &program : LazarusPrograms) {
                const QString candidate = QDir(root).filePath(folder + QLatin1Char('/') + program);
                if (isProgramFile(candidate)) {
                    list.addInstalled(candidate);
                    break;
                }
            }
        }
    }
    return list.result;
}
