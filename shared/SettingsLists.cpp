/*
 * Keeps short string lists as numbered keys of one section in the settings file, and reads
 * registry strings and the host name through the platform layer and Qt. A save rewrites the whole
 * section, and a load reads keys in number order until one comes back empty.
 */
#include "shared/SettingsLists.h"

#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "shared/ToolsUnit.h"

#include <QSysInfo>

namespace
{

constexpr int MaxListItems = 26;

QString itemKey(int n)
{
    return QStringLiteral("Item%1").arg(n);
}

} // namespace

bool SaveListToSettings(const QStringList &list, const QString &section)
{
    IniFile settings(toolsUnit().SettingsFileName, IniFile::WriteMode::Deferred);
    // Erasing first drops keys left by a longer earlier list: after saving 3 lines over 10, Item4
    // to Item10 are gone.
    settings.eraseSection(section);
    // Lines past the cap are dropped, so a 30-line list stores Item1 to Item26.
    const int count = int(qMin<qsizetype>(list.size(), MaxListItems));
    for (int n = 1; n <= count; ++n)
        settings.writeString(section, itemKey(n), list.at(n - 1));
    return settings.flush();
}

void LoadListFromSettings(QStringList &list, const QString &section)
{
    list.clear();
    const IniFile settings(toolsUnit().SettingsFileName);
    for (int n = 1;; ++n) {
        const QString value = settings.readString(section, itemKey(n), QString());
        // An empty stored line ends the list and hides every line after it.
        if (value.isEmpty())
            return;
        list << value;
    }
}

bool ReadRegString(const QString &key, const QString &valueName, QString &value, RegistryRoot root)
{
    const Registry &registry = Platform::current().registry();
    if (!registry.keyExists(root, key))
        return false;
    value = registry.readString(root, key, valueName).value_or(QString());
    return true;
}

QString GetComputerNameText()
{
    return QSysInfo::machineHostName();
}
