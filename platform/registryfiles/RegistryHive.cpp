/*
 * Holds one registry tree in memory as a deque of keys addressed by index, with a single hash from
 * (parent index, case-folded name) to child index. Lookups walk a path part by part through that
 * hash. createKey() reuses the parts of the previously created path to skip look-ups, so lastPath
 * must be cleared whenever a key leaves the index. Values form an append-only log per key:
 * setValue and deleteValue add entries, and readers take the last entry of each name.
 */
#include "platform/registryfiles/RegistryHive.h"

#include <QSet>

#include <algorithm>

namespace
{

// Calls `visit` for every part of a key path; stops and returns false when `visit` does.
template <typename Visit> bool forEachPart(QStringView path, Visit visit)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == QLatin1Char('\\')) {
            // Empty parts are skipped: "\A\\B\" visits only "A" and "B".
            if (i > start && !visit(path.mid(start, i - start)))
                return false;
            start = i + 1;
        }
    }
    return true;
}

} // namespace

QStringList RegistryValue::strings() const
{
    // "a\0b\0\0" splits into "a", "b", "", ""; the trailing empties are removed, giving "a", "b".
    // Empty text gives an empty list.
    QStringList parts = text.split(QChar(0));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

RegistryHive::RegistryHive()
{
    // keys[0] is the nameless root with parent -1; an empty path finds it.
    keys.emplace_back();
}

namespace
{

// Simple case folding into a reused buffer; ASCII, the common case, without a table look-up.
void foldInto(QStringView name, QString &buffer)
{
    buffer.resize(name.size());
    QChar *out = buffer.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // ASCII letters are lowered directly; other characters use QChar's one-character case
        // folding.
        out[i] = c < 0x80 ? QChar(c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c) : QChar(c).toCaseFolded();
    }
}

} // namespace

int RegistryHive::child(int parent, QStringView name, QString &buffer) const
{
    foldInto(name, buffer);
    return childIndex.value(ChildName{parent, buffer}, -1);
}

int RegistryHive::find(QStringView path) const
{
    int key = 0;
    QString buffer;
    const bool found = forEachPart(path, [&](QStringView part) {
        key = child(key, part, buffer);
        return key >= 0;
    });
    // A path with no parts visits nothing and yields the root, 0.
    return found ? key : -1;
}

int RegistryHive::createKey(QStringView path)
{
    // Files list a key's subkeys one after another, so most parts repeat the path before.
    int key = 0;
    std::size_t depth = 0;
    bool onLastPath = true;
    forEachPart(path, [&](QStringView part) {
        foldInto(part, foldBuffer);
        // After "A\B\C", creating "A\B\D" takes A and B from lastPath, then at D truncates
        // lastPath to two parts and looks D up or creates it.
        if (onLastPath && depth < lastPath.size() && lastPath[depth].folded == foldBuffer) {
            key = lastPath[depth++].key;
            return true;
        }
        if (onLastPath) {
            lastPath.resize(depth);
            onLastPath = false;
        }
        int next = childIndex.value(ChildName{key, foldBuffer}, -1);
        if (next < 0) {
            next = int(keys.size());
            // The first spelling of a name is kept; later spellings fold to the same index entry
            // and merge.
            keys.push_back(Key{part.toString(), key, {}, {}});
            keys[key].children.push_back(next);
            childIndex.insert(ChildName{key, foldBuffer}, next);
        }
        key = next;
        lastPath.push_back({foldBuffer, key});
        ++depth;
        return true;
    });
    if (onLastPath)
        lastPath.resize(depth);
    return key;
}

void RegistryHive::deleteKey(QStringView path)
{
    const int key = find(path);
    // -1 means the key is missing, and 0 is the root, which an empty path finds.
    if (key <= 0) // the root itself stays
        return;
    Key &parent = keys[keys[key].parent];
    parent.children.erase(std::remove(parent.children.begin(), parent.children.end(), key), parent.children.end());
    // Without this, createKey could match a deleted key from the cached path and write into an
    // unreachable node.
    lastPath.clear();
    foldInto(keys[key].name, foldBuffer);
    // Only this key's index entry is removed; its subtree stays indexed under its own parents but
    // can no longer be reached from the root.
    childIndex.remove(ChildName{keys[key].parent, foldBuffer});
}

void RegistryHive::setValue(int key, const QString &name, RegistryValue value)
{
    // Earlier entries of the name stay in the list; entry() picks the last one.
    keys[key].values.append({name, std::move(value), false});
}

void RegistryHive::deleteValue(int key, const QString &name)
{
    // A tombstone hides every earlier entry of the name until a later setValue.
    keys[key].values.append({name, {}, true});
}

const RegistryHive::Key::Entry *RegistryHive::entry(int key, QStringView name) const
{
    const QList<Key::Entry> &values = keys[key].values;
    for (qsizetype i = values.size() - 1; i >= 0; --i)
        if (values[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return values[i].deleted ? nullptr : &values[i];
    return nullptr;
}

std::optional<RegistryValue> RegistryHive::value(QStringView path, QStringView name) const
{
    const int key = find(path);
    if (key < 0)
        return std::nullopt;
    if (const Key::Entry *e = entry(key, name))
        return e->value;
    return std::nullopt;
}

QStringList RegistryHive::subKeys(QStringView path) const
{
    const int key = find(path);
    QStringList names;
    if (key < 0)
        return names;
    for (int child : keys[key].children)
        names.append(keys[child].name);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QStringList RegistryHive::valueNames(QStringView path) const
{
    const int key = find(path);
    QStringList names;
    if (key < 0)
        return names;
    // One pass for the last entry of every name, one for the order names were first written.
    const QList<Key::Entry> &values = keys[key].values;
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < values.size(); ++i)
        last.insert(values[i].name.toCaseFolded(), i);
    QSet<QString> seen;
    for (const Key::Entry &e : values) {
        const QString folded = e.name.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        // Writing "X", then "Y", then deleting "x" and writing "x" lists "x", "Y": the position
        // comes from the first write and the spelling from the last.
        const Key::Entry &latest = values[last.value(folded)];
        if (!latest.deleted)
            names.append(latest.name);
    }
    return names;
}
