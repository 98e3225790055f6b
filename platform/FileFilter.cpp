/*
 * Turns a "|"-separated Windows filter into Qt's ";;"-separated entries, one for each pair of
 * description and patterns.
 */
#include "platform/FileFilter.h"

#include <QStringList>

QString qtFileFilter(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        const qsizetype bracket = description.lastIndexOf(QLatin1Char('('));
        // Example: "Projektdateien (*.dpr, *.lpr)" with "*.dpr;*.lpr" becomes "Projektdateien
        // (*.dpr *.lpr)"; bracket > 0 keeps a description that is nothing but a bracket.
        if (bracket > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(bracket).trimmed();
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << description + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    if (entries.isEmpty() && !windowsFilter.isEmpty())
        return windowsFilter; // already in Qt's form, or a bare pattern
    return entries.join(QLatin1String(";;"));
}
