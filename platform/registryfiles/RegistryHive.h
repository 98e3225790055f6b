#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// Windows value types by their registry numbers.
enum class RegistryValueType : quint32 {
    String = 1,
    ExpandString = 2,
    Binary = 3,
    Dword = 4,
    MultiString = 7,
};

struct RegistryValue {
    quint32 type = 0;   // a RegistryValueType or any other number found in the file
    QString text;       // String, ExpandString; MultiString parts joined by U+0000
    quint32 number = 0; // Dword
    QByteArray data;    // the bytes of Binary and of every other type

    bool isString() const
    {
        return type == quint32(RegistryValueType::String) || type == quint32(RegistryValueType::ExpandString);
    }
    QStringList strings() const; // the parts of a MultiString
};

// The keys and values below one registry root, in memory. Names are kept as written and found
// ignoring case. A key written later with the same name merges into the first; a value written
// later replaces the earlier one.
class RegistryHive
{
public:
    RegistryHive();

    // Key paths are "Software\Borland"; leading, trailing and doubled "\" are ignored.
    bool keyExists(QStringView path) const { return find(path) >= 0; }
    std::optional<RegistryValue> value(QStringView path, QStringView name) const;
    QStringList subKeys(QStringView path) const;    // sorted ignoring case, as Windows lists them
    QStringList valueNames(QStringView path) const; // in the order first written

    // Building. A key handle stays valid until its key is deleted.
    int createKey(QStringView path);  // with every missing parent
    void deleteKey(QStringView path); // with everything below it
    void setValue(int key, const QString &name, RegistryValue value);
    void deleteValue(int key, const QString &name);

private:
    struct Key {
        QString name;
        int parent = -1;
        std::vector<int> children; // in the order created
        // Appended in file order; the last entry of a name wins, a deleted flag hides it.
        struct Entry {
            QString name;
            RegistryValue value;
            bool deleted = false;
        };
        QList<Entry> values;
    };
    // One index of every key by its parent and case-folded name: no table per key, so a hive of a
    // hundred thousand keys stays small.
    struct ChildName {
        int parent;
        QString folded;
        bool operator==(const ChildName &) const = default;
        friend size_t qHash(const ChildName &c, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, c.parent, c.folded);
        }
    };

    int find(QStringView path) const;
    int child(int parent, QStringView name, QString &buffer) const;
    const Key::Entry *entry(int key, QStringView name) const;

    std::deque<Key> keys; // keys[0] is the root; a deleted key stays here, unreachable
    QHash<ChildName, int> childIndex;
    QString foldBuffer;
    struct PathPart {
        QString folded;
        int key;
    };
    std::vector<PathPart> lastPath; // the parts of the key created last, to skip their look-ups
};
