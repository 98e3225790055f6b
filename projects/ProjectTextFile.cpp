/*
 * Reads the whole file, decodes its bytes and splits the text into lines.
 */
#include "projects/ProjectTextFile.h"

#include "platform/FileReading.h"
#include "platform/TextDecoding.h"

QStringList LoadProjectLines(const QString &fileName)
{
    return splitLines(decodeText(readWholeFile(fileName)));
}
