#pragma once

#include "importing/EntrySource.h"

#include <QCoreApplication>

#include <memory>

class IdeMenus;
class QWidget;
class TF_ProjDlg;

// The names of the main window's IDE lists, which the entry dialog offers.
IdeNameLists IdeNamesOf(const IdeMenus &ides);

// The bulk paths' entries through the entry dialog: a new dialog per file, titled
// "Projekt hinzufügen zu: " and the receiving node's path, its IDE list from the main window's Delphi
// list with the last item selected, the file and its name filled in and "Automatische Erkennung"
// run; then shown.
class EntryDialogs final : public EntrySource
{
    Q_DECLARE_TR_FUNCTIONS(EntryDialogs)
public:
    EntryDialogs(const IdeMenus &ides, QWidget *parent);
    ~EntryDialogs() override;

    ProjectEntryValues prepare(const EntryRequest &request) override;
    std::optional<ProjectEntryValues> confirm(bool &cancelAll) override;

private:
    const IdeMenus &ides;
    QWidget *parent;
    std::unique_ptr<TF_ProjDlg> dialog;
};
