#pragma once

#include <QString>
#include <QStringList>

// The value of "--name VALUE" or "--name=VALUE" at `args[i]`; `i` moves past a separate value.
// False when `args[i]` is not that option. An option last on the line without its value sets
// `problem` to "--name needs a value".
bool optionValue(const QStringList &args, qsizetype &i, const QString &name, QString &value, QString &problem);
