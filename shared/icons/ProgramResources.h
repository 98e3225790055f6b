#pragma once

#include "shared/icons/BoundedReader.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace icons
{

// The resources of a PE32 or PE32+ file (a Windows program or library). Reads the headers, the
// section table and the three-level resource directory (type, name, language) piece by piece;
// every offset is checked against the file and every RVA is mapped through the section table.
class ProgramResources
{
public:
    explicit ProgramResources(QIODevice &device);

    // The headers were read: "MZ", a "PE" signature and a PE32 or PE32+ optional header.
    bool isProgram() const { return program; }

    // Data of the first resource of `type` in directory order (its first language); empty when
    // there is none or anything on the way is out of bounds.
    QByteArray first(quint16 type);
    // Data of the resource `type`/`id` (its first language); empty as above.
    QByteArray find(quint16 type, quint16 id);

private:
    struct Section {
        quint32 virtualAddress = 0;
        quint32 mappedSize = 0; // the part of the section that the file holds
        quint32 rawPointer = 0;
    };
    struct Entry {
        bool named = false;
        quint16 id = 0;
        bool directory = false;
        quint32 offset = 0; // from the start of the resource directory
    };

    bool readHeaders();
    bool readAt(quint32 rva, quint32 length, QByteArray &out);
    QList<Entry> directory(quint32 offset);
    QByteArray data(quint32 offset);
    // The first language of resource `type`/`id`, or of the first resource of `type` without an id.
    QByteArray resource(quint16 type, std::optional<quint16> id);

    BoundedReader reader;
    QList<Section> sections;
    quint32 resourceRva = 0;
    bool program = false;
};

// True for a file that starts with "MZ" and has a valid PE header.
bool IsProgramFile(QIODevice &device);

} // namespace icons
