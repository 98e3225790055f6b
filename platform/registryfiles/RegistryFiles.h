#pragma once

#include "platform/Registry.h"
#include "platform/registryfiles/RegistryHive.h"

#include <QStringList>

#include <array>

// The registry read from Windows .reg export files and Wine registry files. A Wine file named
// "system.reg" holds HKEY_LOCAL_MACHINE, any other Wine file HKEY_CURRENT_USER; a .reg export names
// its roots in its key headers. Files are read at the first question about their root, in the
// order given; later files add to and override earlier ones.
class RegistryFiles final : public Registry
{
public:
    explicit RegistryFiles(QStringList files);

    const QStringList &files() const { return sources; }

    bool keyExists(RegistryRoot root, const QString &key) const override;
    std::optional<QString> readString(RegistryRoot root, const QString &key, const QString &valueName) const override;
    std::optional<QStringList> readMultiString(RegistryRoot root, const QString &key,
                                               const QString &valueName) const override;
    std::optional<quint32> readDword(RegistryRoot root, const QString &key, const QString &valueName) const override;
    QStringList subKeys(RegistryRoot root, const QString &key) const override;
    QStringList valueNames(RegistryRoot root, const QString &key) const override;

    // Any value with its type: binary data, multi-strings and other types included.
    std::optional<RegistryValue> readValue(RegistryRoot root, const QString &key, const QString &valueName) const;

private:
    const RegistryHive &hive(RegistryRoot root) const;
    // The key as a 32-bit program sees it: under HKEY_LOCAL_MACHINE a key missing below "Software"
    // is looked for below "Software\Wow6432Node".
    QString viewedKey(RegistryRoot root, const QString &key) const;

    QStringList sources;
    mutable std::array<RegistryHive, 2> hives;
    mutable std::array<bool, 2> loaded{false, false};
};

// The Wine prefix the host registry is read from: $WINEPREFIX, else ~/.wine, when it holds
// user.reg or system.reg; empty otherwise.
QString hostWinePrefix();

// The Wine prefix a registry was read from: the folder of one of its registry files that holds the
// prefix's drives; else the host's prefix (hostWinePrefix()); else empty.
QString registryWinePrefix(const Registry &registry);

// The registry files of this machine: those listed in $QUARN_REGISTRY (separated by ":") when it is
// set, else the Wine prefix's system.reg and user.reg.
QStringList hostRegistryFiles();

// A place the registry of this machine is looked for, there or not, so a caller can tell where it
// looked: a file of $QUARN_REGISTRY, system.reg and user.reg of the Wine prefix, or (`file` empty)
// the Wine prefix itself when it is no folder.
struct RegistryPlace {
    QString file;
    QString winePrefix; // the Wine prefix the file lies in; empty for a file outside one
    bool named = false; // named by $QUARN_REGISTRY or $WINEPREFIX, not the default ~/.wine
};
QList<RegistryPlace> hostRegistryPlaces();
