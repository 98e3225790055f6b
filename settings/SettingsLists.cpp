/*
 * Stores a string list as numbered keys Item1, Item2, ... in one settings section and reads it
 * back in that order.
 */
#include "settings/SettingsLists.h"

#include "platform/IniFile.h"
#include "settings/SettingsFile.h"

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
    // Deferred writes: the erase and every item reach the disk in the single flush() whose result
    // is returned.
    IniFile settings(SettingsFileName(), IniFile::WriteMode::Deferred);
    settings.eraseSection(section);
    const int count = int(qMin<qsizetype>(list.size(), MaxListItems));
    for (int n = 1; n <= count; ++n)
        settings.writeString(section, itemKey(n), list.at(n - 1));
    return settings.flush();
}

void LoadListFromSettings(QStringList &list, const QString &section)
{
    list.clear();
    const IniFile settings(SettingsFileName());
    for (int n = 1;; ++n) {
        const QString value = settings.readString(section, itemKey(n), QString());
        // The first missing or empty item ends the list, so an empty string saved mid-list cuts
        // off the items after it.
        if (value.isEmpty())
            return;
        list << value;
    }
}
