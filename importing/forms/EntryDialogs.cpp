/*
 * Serves the bulk imports' entries through the project dialog in two steps. prepare makes and
 * fills a new dialog and returns its values without showing it; confirm then shows that same
 * dialog and drops it. confirm without a pending dialog returns nothing and clears cancelAll.
 */
#include "importing/forms/EntryDialogs.h"

#include "catalogue/forms/ProjectDialog.h"
#include "ide/forms/IdeMenus.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

IdeNameLists IdeNamesOf(const IdeMenus &ides)
{
    IdeNameLists names;
    for (int i = 0; i < ides.cbDVersions()->count(); ++i)
        names.delphi << ides.cbDVersions()->itemText(i);
    for (int i = 0; i < ides.CBLVersions()->count(); ++i)
        names.lazarus << ides.CBLVersions()->itemText(i);
    return names;
}

EntryDialogs::EntryDialogs(const IdeMenus &ides, QWidget *parent) : ides(ides), parent(parent) {}

EntryDialogs::~EntryDialogs() = default;

ProjectEntryValues EntryDialogs::prepare(const EntryRequest &request)
{
    // Replaces any dialog that an earlier prepare left unconfirmed.
    dialog = std::make_unique<TF_ProjDlg>(ides, parent);
    dialog->setWindowTitle(tr("Projekt hinzufügen zu: ") + request.receivingPath);
    dialog->cbDevVersion->clear();
    const QComboBox *delphi = ides.cbDVersions();
    for (int i = 0; i < delphi->count(); ++i)
        dialog->cbDevVersion->addItem(delphi->itemText(i));
    // The last IDE is chosen; an empty list gives index -1, so nothing is selected.
    dialog->cbDevVersion->setCurrentIndex(dialog->cbDevVersion->count() - 1);
    dialog->edProjFile->setText(request.file);
    dialog->edProjName->setText(ProjectNameOf(request.file));
    dialog->bnAutoClick();
    dialog->bnCancelAll->setVisible(request.offerCancelAll);
    return dialog->values();
}

std::optional<ProjectEntryValues> EntryDialogs::confirm(bool &cancelAll)
{
    cancelAll = false;
    if (!dialog)
        return std::nullopt;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Read whether or not the dialog was accepted.
    cancelAll = dialog->CancelAll;
    std::optional<ProjectEntryValues> entry;
    if (accepted)
        entry = dialog->values();
    dialog.reset();
    return entry;
}
