/*
 * Keeps registry keys in one map under a normalised path: root name, backslash separators, no
 * leading or trailing separator, and the path in lower case, so lookups ignore case and slash
 * style. Each key keeps the spelling it was first added with, for listing. Each value is stored
 * under its lower-cased name beside the spelling given. Setting a value first creates the key and
 * all its parents. Reads return nullopt when the key or value is missing or the value is of
 * another kind.
 */
#include "platform/fakes/FakeRegistry.h"

// Example: CurrentUser with "/Software/Foo/" gives "hkcu\software\foo", and an empty or
// separator-only key gives just "hkcu"; any root other than CurrentUser maps to "hklm".
QString FakeRegistry::normalised(RegistryRoot root, const QString &key)
{
    QString path = key;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    const QString rootName = root == RegistryRoot::CurrentUser ? QStringLiteral("hkcu") : QStringLiteral("hklm");
    return path.isEmpty() ? rootName : rootName + QLatin1Char('\\') + path.toLower();
}

void FakeRegistry::addKey(RegistryRoot root, const QString &key)
{
    // Every parent exists too, as in a real registry.
    QString path = key;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // SkipEmptyParts drops the empty pieces that leading, trailing or doubled separators would
    // leave.
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString sofar;
    for (const QString &part : parts) {
        // sofar grows one part at a time ("\a", then "\a\b"), so every ancestor gets an entry;
        // normalised strips the leading backslash again.
        sofar += QLatin1Char('\\') + part;
        Key &k = keys[normalised(root, sofar)];
        // operator[] creates a missing key; the spelling of the first call wins, and a later call
        // in other case leaves the display name as it was.
        if (k.displayName.isEmpty())
            k.displayName = part;
    }
}

void FakeRegistry::setString(RegistryRoot root, const QString &key, const QString &valueName, const QString &value)
{
    addKey(root, key);
    Value v;
    v.text = value;
    // Replaces any earlier value of that name, whatever its kind, and keeps the newest spelling of
    // the name.
    keys[normalised(root, key)].values[valueName.toLower()] = {valueName, v};
}

void FakeRegistry::setDword(RegistryRoot root, const QString &key, const QString &valueName, quint32 value)
{
    addKey(root, key);
    Value v;
    v.isString = false;
    v.number = value;
    keys[normalised(root, key)].values[valueName.toLower()] = {valueName, v};
}

void FakeRegistry::setMultiString(RegistryRoot root, const QString &key, const QString &valueName,
                                  const QStringList &value)
{
    addKey(root, key);
    Value v;
    v.isString = false;
    v.isMulti = true;
    v.parts = value;
    keys[normalised(root, key)].values[valueName.toLower()] = {valueName, v};
}

bool FakeRegistry::keyExists(RegistryRoot root, const QString &key) const
{
    return keys.contains(normalised(root, key));
}

std::optional<QString> FakeRegistry::readString(RegistryRoot root, const QString &key, const QString &valueName) const
{
    const auto k = keys.constFind(normalised(root, key));
    if (k == keys.cend())
        return std::nullopt;
    const auto v = k->values.constFind(valueName.toLower());
    // A multi-string value has isString false, so readString finds nothing for it.
    if (v == k->values.cend() || !v->second.isString)
        return std::nullopt;
    return v->second.text;
}

std::optional<QStringList> FakeRegistry::readMultiString(RegistryRoot root, const QString &key,
                                                         const QString &valueName) const
{
    const auto k = keys.constFind(normalised(root, key));
    if (k == keys.cend())
        return std::nullopt;
    const auto v = k->values.constFind(valueName.toLower());
    if (v == k->values.cend() || !v->second.isMulti)
        return std::nullopt;
    return v->second.parts;
}

std::optional<quint32> FakeRegistry::readDword(RegistryRoot root, const QString &key, const QString &valueName) const
{
    const auto k = keys.constFind(normalised(root, key));
    if (k == keys.cend())
        return std::nullopt;
    const auto v = k->values.constFind(valueName.toLower());
    // Only a value that is neither string nor multi-string counts as a DWORD.
    if (v == k->values.cend() || v->second.isString || v->second.isMulti)
        return std::nullopt;
    return v->second.number;
}

QStringList FakeRegistry::subKeys(RegistryRoot root, const QString &key) const
{
    // Only direct children are listed, because the rest after the prefix must hold no backslash.
    // For example, under hkcu\a the key hkcu\a\b is listed but hkcu\a\b\c is not. Names come in
    // the map order of the lowered paths, spelled as first added, and a missing key gives an empty
    // list.
    const QString prefix = normalised(root, key) + QLatin1Char('\\');
    QStringList result;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.key().startsWith(prefix) && !it.key().mid(prefix.size()).contains(QLatin1Char('\\')))
            result << it->displayName;
    }
    return result;
}

QStringList FakeRegistry::valueNames(RegistryRoot root, const QString &key) const
{
    const auto k = keys.constFind(normalised(root, key));
    QStringList result;
    // A missing key gives an empty list; names come in the order of their lower-cased form, with
    // their stored spelling.
    if (k != keys.cend())
        for (const auto &v : k->values)
            result << v.first;
    return result;
}
