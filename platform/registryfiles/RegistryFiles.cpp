/*
 * Answers registry questions from a list of .reg and Wine files, loading each root's hive lazily
 * and querying it through RegistryHive. hive() reads every listed file, in order, into the root's
 * slot. It skips files that cannot be opened and Wine files that belong to the other root.
 * viewedKey() makes HKEY_LOCAL_MACHINE lookups under Software fall back to Software\Wow6432Node
 * when only that key exists. The free functions find the host's files and Wine prefix from
 * $QUARN_REGISTRY and $WINEPREFIX (else ~/.wine), and makeHostRegistry() wraps those files.
 */
#include "platform/registryfiles/RegistryFiles.h"

#include "platform/HostBackends.h"
#include "platform/TextDecoding.h"
#include "platform/registryfiles/RegistryFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

bool holdsWineDrives(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/drive_c")).isDir() ||
           QFileInfo(folder + QStringLiteral("/dosdevices")).isDir();
}

// Every root other than CurrentUser shares slot 1, so the two-element arrays hold one hive for
// HKEY_CURRENT_USER and one for the rest.
int slot(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? 0 : 1;
}

RegistryRoot wineFileRoot(const QString &file)
{
    // Only the file name counts, compared ignoring case: "/p/SYSTEM.REG" gives LocalMachine,
    // "/p/userdef.reg" gives CurrentUser.
    return QFileInfo(file).fileName().compare(QLatin1String("system.reg"), Qt::CaseInsensitive) == 0
               ? RegistryRoot::LocalMachine
               : RegistryRoot::CurrentUser;
}

// A Wine file of the other root need not be read at all: its first line tells.
bool mayHold(QFile &file, RegistryRoot root)
{
    // peek() does not consume the bytes, so the later readAll() still gets the whole file.
    const QString head = decodeText(file.peek(256));
    // Exports and unreadable formats always pass, since their roots are named per key and the
    // reader filters them.
    return registryFileFormat(head) != RegistryFileFormat::Wine || wineFileRoot(file.fileName()) == root;
}

// $WINEPREFIX, else ~/.wine, whether it is there or not.
QString wantedWinePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    return prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
}

} // namespace

RegistryFiles::RegistryFiles(QStringList files) : sources(std::move(files)) {}

const RegistryHive &RegistryFiles::hive(RegistryRoot root) const
{
    const int i = slot(root);
    // The flag is set before reading, so a root is loaded once even when no file could be read;
    // files changed later are not reread. The mutable members let const lookups fill this cache.
    if (!loaded[i]) {
        loaded[i] = true;
        for (const QString &name : sources) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly) || !mayHold(file, root))
                continue;
            const QString text = decodeText(file.readAll());
            // All files feed the same hive, so a later file's keys merge and its values replace
            // earlier ones.
            readRegistryText(text, root, wineFileRoot(name), hives[i]);
        }
    }
    return hives[i];
}

QString RegistryFiles::viewedKey(RegistryRoot root, const QString &key) const
{
    // Only HKEY_LOCAL_MACHINE is redirected; a key that exists as given always wins.
    if (root != RegistryRoot::LocalMachine)
        return key;
    const RegistryHive &h = hive(root);
    if (h.keyExists(key))
        return key;
    QStringView path(key);
    while (path.startsWith(QLatin1Char('\\')))
        path = path.mid(1);
    const QLatin1String software("Software");
    // "Software" must be a whole first part: "SoftwareX\A" is left alone, while "Software" and
    // "software\Borland" pass.
    if (!path.startsWith(software, Qt::CaseInsensitive) ||
        (path.size() > software.size() && path[software.size()] != QLatin1Char('\\')))
        return key;
    // The rest keeps its leading backslash, so "software\Borland" becomes
    // "Software\Wow6432Node\Borland", used only if that key exists.
    const QString redirected = QStringLiteral("Software\\Wow6432Node") + path.mid(software.size()).toString();
    return h.keyExists(redirected) ? redirected : key;
}

bool RegistryFiles::keyExists(RegistryRoot root, const QString &key) const
{
    return hive(root).keyExists(viewedKey(root, key));
}

std::optional<RegistryValue> RegistryFiles::readValue(RegistryRoot root, const QString &key,
                                                      const QString &valueName) const
{
    return hive(root).value(viewedKey(root, key), valueName);
}

std::optional<QString> RegistryFiles::readString(RegistryRoot root, const QString &key, const QString &valueName) const
{
    const std::optional<RegistryValue> value = readValue(root, key, valueName);
    // ExpandString also passes; its text is returned unexpanded.
    if (!value || !value->isString())
        return std::nullopt;
    return value->text;
}

std::optional<QStringList> RegistryFiles::readMultiString(RegistryRoot root, const QString &key,
                                                          const QString &valueName) const
{
    const std::optional<RegistryValue> value = readValue(root, key, valueName);
    if (!value || value->type != quint32(RegistryValueType::MultiString))
        return std::nullopt;
    // Trailing empty parts are dropped by strings().
    return value->strings();
}

std::optional<quint32> RegistryFiles::readDword(RegistryRoot root, const QString &key, const QString &valueName) const
{
    const std::optional<RegistryValue> value = readValue(root, key, valueName);
    if (!value || value->type != quint32(RegistryValueType::Dword))
        return std::nullopt;
    return value->number;
}

QStringList RegistryFiles::subKeys(RegistryRoot root, const QString &key) const
{
    return hive(root).subKeys(viewedKey(root, key));
}

QStringList RegistryFiles::valueNames(RegistryRoot root, const QString &key) const
{
    return hive(root).valueNames(viewedKey(root, key));
}

QString hostWinePrefix()
{
    const QString prefix = wantedWinePrefix();
    const QDir dir(prefix);
    // A folder counts as the prefix only when it holds user.reg or system.reg; the result is
    // cleaned of "." and doubled slashes.
    if (dir.exists(QStringLiteral("user.reg")) || dir.exists(QStringLiteral("system.reg")))
        return QDir::cleanPath(prefix);
    return {};
}

QString registryWinePrefix(const Registry &registry)
{
    // Only a RegistryFiles knows its files; any other registry falls back to the host prefix.
    if (const auto *files = dynamic_cast<const RegistryFiles *>(&registry)) {
        for (const QString &file : files->files()) {
            const QString folder = QFileInfo(file).absolutePath();
            // The first file whose folder holds drive_c or dosdevices decides.
            if (holdsWineDrives(folder))
                return QDir::cleanPath(folder);
        }
    }
    return hostWinePrefix();
}

QStringList hostRegistryFiles()
{
    // When the variable is set, even to an empty string, it is used alone: an empty value yields
    // no files and no Wine fallback.
    if (qEnvironmentVariableIsSet("QUARN_REGISTRY"))
        return qEnvironmentVariable("QUARN_REGISTRY").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString prefix = hostWinePrefix();
    QStringList files;
    if (prefix.isEmpty())
        return files;
    for (const char *name : {"system.reg", "user.reg"}) {
        const QString file = prefix + QLatin1Char('/') + QLatin1String(name);
        // Only files that exist are listed.
        if (QFileInfo::exists(file))
            files.append(file);
    }
    return files;
}

QList<RegistryPlace> hostRegistryPlaces()
{
    QList<RegistryPlace> places;
    if (qEnvironmentVariableIsSet("QUARN_REGISTRY")) {
        for (const QString &file : hostRegistryFiles()) {
            const QString folder = QFileInfo(file).absolutePath();
            // Every place here counts as named, since the variable listed it.
            places.append({file, holdsWineDrives(folder) ? QDir::cleanPath(folder) : QString(), true});
        }
        return places;
    }
    const QString prefix = QDir::cleanPath(wantedWinePrefix());
    const bool named = !qEnvironmentVariable("WINEPREFIX").isEmpty();
    if (!QFileInfo(prefix).isDir())
        return {{QString(), prefix, named}};
    // Both files are listed whether present or not, so the caller can say where it looked.
    for (const char *name : {"system.reg", "user.reg"})
        places.append({prefix + QLatin1Char('/') + QLatin1String(name), prefix, named});
    return places;
}

std::unique_ptr<Registry> makeHostRegistry()
{
    return std::make_unique<RegistryFiles>(hostRegistryFiles());
}
