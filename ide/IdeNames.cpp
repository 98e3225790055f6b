/*
 * Shortens IDE names to the part matched in window titles and used in macro names.
 */
#include "ide/IdeNames.h"

#include <QStringList>

QString ShortIDEName(const QString &ideName)
{
    if (ideName.contains(QLatin1String("Delphi 11")) || ideName.contains(QLatin1String("Delphi 12")))
        return ideName.split(QLatin1Char(' ')).mid(0, 2).join(QLatin1Char(' '));
    if (ideName.contains(QLatin1String("Delphi 10 ")))
        return QStringLiteral("Delphi 10 ");
    // left(11) keeps "Delphi 10.x": "Delphi 10.4 Sydney" gives "Delphi 10.4".
    if (ideName.contains(QLatin1String("Delphi 10.")))
        return ideName.left(11);
    return ideName;
}

QString MacroIdeName(const QString &ideName)
{
    return ShortIDEName(ideName).replace(QLatin1Char(' '), QLatin1Char('_'));
}
