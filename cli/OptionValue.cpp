/*
 * Reads an option's value given either joined as "--name=VALUE" or as the next argument, moving
 * the index only in the separate form.
 */
#include "cli/OptionValue.h"

bool optionValue(const QStringList &args, qsizetype &i, const QString &name, QString &value, QString &problem)
{
    const QString &arg = args.at(i);
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    if (arg != name)
        return false;
    // On a trailing option `i` ends at args.size(), so the caller's loop stops after it.
    if (++i == args.size())
        problem = name + QStringLiteral(" needs a value");
    else
        value = args.at(i);
    return true;
}
