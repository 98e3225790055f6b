/*
 * Declares the in-memory test registry. A test builds keys and string, DWORD or multi-string
 * values through the setters, and the Registry read methods answer from the same map.
 */
#pragma once

#include "platform/Registry.h"

#include <QMap>

// In-memory registry for tests: keys and string or DWORD values set by the test.
class FakeRegistry final : public Registry
{
public:
    void addKey(RegistryRoot root, const QString &key);
    void setString(RegistryRoot root, const QString &key, const QString &valueName, const QString &value);
    void setDword(RegistryRoot root, const QString &key, const QString &valueName, quint32 value);
    void setMultiString(RegistryRoot root, const QString &key, const QString &valueName, const QStringList &value);

    bool keyExists(RegistryRoot root, const QString &key) const override;
    std::optional<QString> readString(RegistryRoot root, const QString &key, const QString &valueName) const override;
    std::optional<QStringList> readMultiString(RegistryRoot root, const QString &key,
                                               const QString &valueName) const override;
    std::optional<quint32> readDword(RegistryRoot root, const QString &key, const QString &valueName) const override;
    QStringList subKeys(RegistryRoot root, const QString &key) const override;
    QStringList valueNames(RegistryRoot root, const QString &key) const override;

private:
    // The kind is held by two flags: string (isString), multi-string (isMulti with isString false)
    // or DWORD (both false); only the field for that kind is read.
    struct Value {
        bool isString = true;
        bool isMulti = false;
        QStringList parts;
        QString text;
        quint32 number = 0;
    };
    struct Key {
        // The key's last path part as first added, which subKeys reports.
        QString displayName;
        QMap<QString, QPair<QString, Value>> values; // lower-case name -> (name, value)
    };
    static QString normalised(RegistryRoot root, const QString &key);
    QMap<QString, Key> keys; // normalised lower-case path -> key
};
