#include "projects/ProjectTextFile.h"

#include "platform/TextDecoding.h"
#include "projects/ProjectText.h"

QStringList LoadProjectLines(const QString &fileName)
{
    return splitLines(ProjectText::load(fileName).text());
}
