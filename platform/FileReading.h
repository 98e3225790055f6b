#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file; empty when it is missing, unreadable, not a regular file or larger
// than 256 MB. Reads
// with as few system calls as the platform allows, since readers open thousands of small files.
QByteArray readWholeFile(const QString &fileName);
