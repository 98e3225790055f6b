#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file; empty when it is missing, unreadable or not a regular file. Reads
// with as few system calls as the platform allows, since readers open thousands of small files.
QByteArray readWholeFile(const QString &fileName);
