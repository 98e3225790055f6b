#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class RegistryRoot { CurrentUser, LocalMachine };

// Read-only access to the Windows registry, or to what stands in for it on this machine.
// Key paths are written as on Windows ("Software\Borland\Delphi\7.0"); a leading "\" is allowed;
// names are compared ignoring case.
class Registry
{
public:
    virtual ~Registry() = default;

    virtual bool keyExists(RegistryRoot root, const QString &key) const = 0;
    // A string value (REG_SZ, REG_EXPAND_SZ as written); nullopt when the key or value is missing
    // or the value is not a string.
    virtual std::optional<QString> readString(RegistryRoot root, const QString &key,
                                              const QString &valueName) const = 0;
    // The parts of a REG_MULTI_SZ value; nullopt when missing or of another type.
    virtual std::optional<QStringList> readMultiString(RegistryRoot root, const QString &key,
                                                       const QString &valueName) const = 0;
    // A REG_DWORD value; nullopt when missing or of another type.
    virtual std::optional<quint32> readDword(RegistryRoot root, const QString &key,
                                             const QString &valueName) const = 0;
    virtual QStringList subKeys(RegistryRoot root, const QString &key) const = 0;
    virtual QStringList valueNames(RegistryRoot root, const QString &key) const = 0;
};
