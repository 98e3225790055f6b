#pragma once

#include "catalogue/ProjectEntry.h"
#include "importing/EntryPreparation.h"

#include <QString>

#include <optional>

// One entry a bulk run is about to make.
struct EntryRequest {
    QString file;
    QString receivingPath;       // NodePath of the node that receives the entry (for the title)
    bool offerCancelAll = false; // the dialog shows "Alles abbrechen"
};

// Where a bulk run gets its entries: the entry dialog, prepared for a file and then shown, or the
// same preparation without a window.
class EntrySource
{
public:
    virtual ~EntrySource() = default;
    // Prepares the entry for `request.file` as the entry dialog is prepared before it is shown.
    virtual ProjectEntryValues prepare(const EntryRequest &request) = 0;
    // Shows the entry prepared last: the entry as the user confirmed it, or none when cancelled;
    // `cancelAll` tells that "Alles abbrechen" ended it.
    virtual std::optional<ProjectEntryValues> confirm(bool &cancelAll) = 0;
};

// Entries prepared without a window (NoDlg, the wuppdi import, `quarn catalogue add`); confirming
// takes the prepared entry as it is.
class RecognisedEntries final : public EntrySource
{
public:
    explicit RecognisedEntries(IdeNameLists ides) : ides(std::move(ides)) {}
    ProjectEntryValues prepare(const EntryRequest &request) override
    {
        prepared = PreparedEntry(request.file, ides);
        return prepared;
    }
    std::optional<ProjectEntryValues> confirm(bool &cancelAll) override
    {
        cancelAll = false;
        return prepared;
    }

private:
    IdeNameLists ides;
    ProjectEntryValues prepared;
};
