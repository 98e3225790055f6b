/*
 * Turns the IDE version tables into lists, indexes and picture numbers.
 */
#include "ide/IdeVersions.h"

QStringList lazarusVersionNameList()
{
    QStringList names;
    names.reserve(LazarusVersionCount);
    for (const QLatin1String name : CBLVersionNames)
        names.append(name);
    return names;
}

int delphiVersionIndex(const QString &name)
{
    return int(delphiVersionNameList().indexOf(name));
}

int lazarusPictureIndex(const QString &name)
{
    // Characters 8 and 9: "Lazarus 0.9.2" gives "0." and so 0; "Lazarus 1.0" gives "1." and so 1.
    return QStringView(name).mid(8, 2) == QLatin1String("0.") ? 0 : 1;
}
