#pragma once

#include "shared/icons/BoundedReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace icons
{

// The resources of a 32-bit Windows resource file (.res): DWORD-aligned RESOURCEHEADER records,
// the first one the empty 32-byte entry. Only record headers are read while scanning; data is
// read when asked for.
class ResourceFile
{
public:
    explicit ResourceFile(QIODevice &device);

    // Every record header was read and lies inside the file.
    bool isValid() const { return valid; }

    // Data of the first resource of `type` in the order a linker gives the program (named ones
    // by upper-cased name, then numbered ones by number); the file's order breaks ties.
    QByteArray first(quint16 type);
    // Data of the first resource `type`/`id` in the file.
    QByteArray find(quint16 type, quint16 id);

private:
    struct Record {
        quint16 type = 0;
        bool named = false;
        quint16 id = 0;
        QString name;
        qint64 dataOffset = 0;
        quint32 dataSize = 0;
    };

    bool scan();
    QByteArray data(const Record &record);

    BoundedReader reader;
    QList<Record> records; // records with a numbered type only: the ones an icon can be
    bool valid = false;
};

} // namespace icons
