#include "importing/WuppdiFile.h"

#include "platform/IniFile.h"

#include <QMap>

namespace
{

// The number of `name` when it is `prefix` followed by a decimal number without leading zeros, as
// the plug-in writes its section and key names; -1 otherwise (also for numbers beyond 32 bits).
qint64 numberAfter(const QString &name, QLatin1String prefix)
{
    if (!name.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == QLatin1Char('0')))
        return -1;
    qint64 number = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

// The names in `names` numbered below `count`, by number; the first of equal numbers.
QMap<qint64, QString> numbered(const QStringList &names, QLatin1String prefix, qint64 count)
{
    QMap<qint64, QString> found;
    for (const QString &name : names) {
        const qint64 number = numberAfter(name, prefix);
        if (number >= 0 && number < count && !found.contains(number))
            found.insert(number, name);
    }
    return found;
}

} // namespace

QList<WuppdiGroup> ReadWuppdiFile(const QString &iniFile)
{
    const IniFile ini(iniFile);
    const int groupCount = ini.readInteger(QStringLiteral("general"), QStringLiteral("favoritecount"), 0);
    QList<WuppdiGroup> groups;
    const QMap<qint64, QString> sections = numbered(ini.sections(), QLatin1String("favorite"), groupCount);
    for (const QString &section : sections) {
        WuppdiGroup group;
        group.name = ini.readString(section, QStringLiteral("Name"), QStringLiteral("Gruppe"));
        const int itemCount = ini.readInteger(section, QStringLiteral("itemcount"), 0);
        for (const QString &key : numbered(ini.keys(section), QLatin1String("item"), itemCount))
            group.items << ini.readString(section, key, QString());
        groups << group;
    }
    return groups;
}
