#include "projects/ProjectTextFile.h"

#include "platform/TextDecoding.h"

#include <QFile>

QStringList LoadProjectLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitLines(decodeText(file.readAll()));
}
