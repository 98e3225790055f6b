#pragma once

#include <QString>
#include <QStringList>

// The program file `name` stands for: a name with a "/" is the file itself, any other name is
// looked for in `folders` in order. Empty when there is no such executable file.
QString findProgram(const QString &name, const QStringList &folders);
