// The options dialog's buttons: editing the IDE lists, choosing programs, moving the data folder.
#include "options/forms/OptionsDialog.h"

#include "catalogue/CatalogueDocument.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"
#include "shared/forms/KvInput.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace
{

const QString FileMode = QStringLiteral("file");

// What the user typed into the input dialog, or false when it was cancelled.
bool askPath(const QString &caption, const QString &prompt, QString &text)
{
    // `text` is both the value the dialog starts with and, on confirmation, the value typed.
    return InputDialogEx(caption, prompt, QString(), FileMode, QString(), true, text);
}

} // namespace

// Only the path is asked for; the name before the first "#" is kept and joined again. For example,
// "Delphi 7#C:\old.exe" with C:\new.exe typed becomes "Delphi 7#C:\new.exe". With no current line
// nothing happens.
void Tfrm_Options::bnEditClick()
{
    QListWidgetItem *item = lbDVers->currentItem();
    if (!item)
        return;
    QString path = PathLinePath(item->text());
    if (askPath(tr("Delphi-Programmdatei"), tr("Bitte den Exe-Namen angeben"), path))
        item->setText(PathLineName(item->text()) + QLatin1Char('#') + path);
}

// Adding starts from the current line, whose path part fills the input; with no current line, for
// example in an empty list, nothing is added. The typed line is appended at the end.
void Tfrm_Options::bnAddLazClick()
{
    QListWidgetItem *item = lbLVers->currentItem();
    if (!item)
        return;
    QString line = PathLinePath(item->text());
    // The user types the whole line, name and path.
    if (askPath(tr("Lazarus-Programmdatei"), tr("Bitte Eintrag in Form \"Lazarus 1.x.x.#PfadZuExe\" angeben", "add"),
                line))
        lbLVers->addItem(line);
}

// The whole line is edited as it stands, name and path together, so the user keeps the "#" form.
void Tfrm_Options::bnEditLazClick()
{
    QListWidgetItem *item = lbLVers->currentItem();
    if (!item)
        return;
    QString line = item->text();
    if (askPath(tr("Lazarus - Programmdatei"), tr("Bitte Eintrag in Form \"Lazarus 1.x.x.#PfadZuExe\" angeben", "edit"),
                line))
        item->setText(line);
}

void Tfrm_Options::bnDelLazClick()
{
    // Deleting the item removes it from the list; with no current item, delete on null does
    // nothing.
    delete lbLVers->currentItem();
}

// The file chooser starts in the folder of the current text. When the chooser is cancelled it
// returns an empty string and the field stays unchanged.
void Tfrm_Options::chooseProgram(QLineEdit *field)
{
    // A program here has no extension; the Windows filter serves programs run through Wine.
    const QString chosen =
        Platform::current().dialogs().chooseFile(tr("Programm auswählen"), QFileInfo(field->text()).path(),
                                                 tr("Programme|*|EXE-Dateien|*.EXE|Alle Dateien|*.*"));
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}

void Tfrm_Options::bnSelectDirClick()
{
    // With an empty free field the folder choice starts at the desktop.
    const QString start = edDataFree->text().isEmpty() ? Platform::current().folders().desktop() : edDataFree->text();
    const QString chosen = Platform::current().dialogs().chooseFolder(tr("Wählen Sie ein Verzeichnis aus:"), start);
    if (chosen.isEmpty())
        return;
    edDataFree->setText(QDir::toNativeSeparators(chosen));
    // Choosing a folder also selects the free option, so the buttons then act on the chosen
    // folder.
    rbDataFree->setChecked(true);
}

// The folder the checked option names, in "/" form; a free path is trimmed and cleaned, and empty
// text gives an empty string.
QString Tfrm_Options::chosenDataFolder() const
{
    if (rbDataStandard->isChecked())
        return dataChoices.standard;
    if (rbDataDocuments->isChecked())
        return dataChoices.documents;
    const QString typed = QDir::fromNativeSeparators(edDataFree->text().trimmed());
    return typed.isEmpty() ? QString() : QDir::cleanPath(typed);
}

void Tfrm_Options::moveDataFolder(bool withData)
{
    Dialogs &dialogs = Platform::current().dialogs();
    const QString folder = chosenDataFolder();
    const QString oldFolder = program().DataPath;
    // Moving onto the current folder is refused before anything is created or copied.
    if (SameFolder(folder, oldFolder)) {
        dialogs.showMessage(
            QStringLiteral("Aktuelles und neues Verzeichnis unterscheiden sich nicht. Aktion abgebrochen."));
        return;
    }
    if (!PrepareDataFolder(folder)) {
        dialogs.showMessage(QStringLiteral("Zielverzeichnis konnte nicht erstellt werden. Aktion abgebrochen."));
        return;
    }

    if (withData) {
        // The copy goes first: the setting names the new folder only once the catalogue is there.
        const QString target = folder + QLatin1Char('/') + program().CatalogueFileName;
        if (QFileInfo::exists(target) &&
            !dialogs.askYesNo(tr("Im neuen Verzeichnis liegt bereits ein Katalog:") + QStringLiteral("\n") +
                              QDir::toNativeSeparators(target) + QStringLiteral("\n\n") +
                              tr("Soll er durch den aktuellen Katalog ersetzt werden?"))) {
            dialogs.showMessage(tr("Aktion abgebrochen. Der Katalog im neuen Verzeichnis bleibt unverändert."));
            return;
        }
        if (!catalogue.moveToFolder(folder)) {
            dialogs.showMessage(
                tr("Der Katalog konnte nicht in das neue Verzeichnis kopiert werden. Aktion abgebrochen.") +
                QStringLiteral("\n") + catalogue.lastSaveError());
            return;
        }
        // If the setting cannot be written, the catalogue is moved back, so the setting and the
        // catalogue's folder still agree.
        if (!writeSetting(SettingsKeys::MyProgDatapath, folder)) {
            catalogue.moveToFolder(oldFolder);
            dialogs.showMessage(tr("Die Einstellungen konnten nicht gespeichert werden. Aktion abgebrochen."));
            return;
        }
        // The program keeps running on the new folder without a restart.
        program().DataPath = folder;
        dialogs.showMessage(QStringLiteral("Aktion wurde erfolgreich ausgeführt."));
        return;
    }

    // The changes of this run stay in the old folder, where they were read from.
    if (catalogue.save() != CatalogueDocument::SaveOutcome::Saved) {
        dialogs.showMessage(tr("Der Katalog konnte nicht gespeichert werden. Aktion abgebrochen."));
        return;
    }
    if (!writeSetting(SettingsKeys::MyProgDatapath, folder)) {
        dialogs.showMessage(tr("Die Einstellungen konnten nicht gespeichert werden. Aktion abgebrochen."));
        return;
    }
    dialogs.showMessage(QStringLiteral("Aktion wurde erfolgreich ausgeführt. Programm wird nun beendet.\n\n"
                                       "Starten Sie das Programm anschließend erneut, sollten am neuen Zielort "
                                       "bereits Projekt-Informationen vorhanden sein, werden diese eingelesen."));
    // reject closes without OK's write. The caller reads programEndRequested to end the program.
    endRequested = true;
    reject();
}
