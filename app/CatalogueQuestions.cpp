/*
 * Turns the catalogue document's file troubles into messages and questions for the user, and turns
 * the answers back into calls on the document or into choice values. Every dialog goes through the
 * current platform's dialog service, and every path is shown with native separators. The main
 * window calls the two telling functions once, after the window first appears. It hands
 * askConflict to the document as its conflict resolver and calls settleAtClosing from its close
 * handler, where the document's closing save may be repeated until it succeeds or the user gives
 * up.
 */
#include "app/CatalogueQuestions.h"

#include "platform/FileProblems.h"
#include "platform/Platform.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Paths are shown in the platform's native form, for example with backslashes on Windows.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Looked up on each call, so the question goes to whatever dialog service Platform::current()
// holds at that moment.
Dialogs &dialogs()
{
    return Platform::current().dialogs();
}

} // namespace

QString CatalogueQuestions::tellUnwritableFiles(const QString &catalogueFile, const QString &settingsFile)
{
    QStringList lines;
    // Adds one paragraph for each file that writeProblem gives a reason for, since an empty reason
    // means the file can be written; %1 is the folder, %2 the file itself and %3 the reason.
    const auto check = [&](const QString &file, const QString &what) {
        const QString why = writeProblem(file);
        if (!why.isEmpty())
            lines << what.arg(shown(QFileInfo(file).absolutePath()), shown(file), why);
    };
    check(catalogueFile, tr("Im Ordner %1 kann der Katalog %2 nicht gespeichert werden: %3."));
    check(settingsFile, tr("Im Ordner %1 können die Einstellungen %2 nicht gespeichert werden: %3."));
    // When both files can be written there is no dialog and the result is empty, which callers
    // read as nothing shown.
    if (lines.isEmpty())
        return QString();
    // The warning about lost changes is added once, after the file paragraphs; with two unwritable
    // files the text has three paragraphs separated by blank lines.
    lines << tr("Änderungen gehen beim Beenden verloren, wenn Sie sie nicht an anderer Stelle speichern.");
    const QString text = lines.join(QStringLiteral("\n\n"));
    dialogs().showMessage(text);
    return text;
}

void CatalogueQuestions::tellLoadProblems(CatalogueDocument &document,
                                          const QList<CatalogueDocument::LoadProblem> &problems)
{
    // Each problem gets its own dialog, in list order, and a backup that fails to load does not
    // stop the rest.
    for (const CatalogueDocument::LoadProblem &problem : problems) {
        const CatalogueLoadResult &result = problem.result;
        // A file that could not be read at all gets only its read error, because nothing about
        // records, copies or backups applies to it.
        if (!result.fileRead) {
            dialogs().showMessage(tr("Die Datei %1 kann nicht gelesen werden: %2.\n\nSie wird nicht überschrieben.")
                                      .arg(shown(problem.filePath), result.readError));
            continue;
        }
        // For a damaged file the whole records read are set against the count the file declared; a
        // negative declared count is shown as 0, so 12 records read with a declared count of -1
        // reads as 12 of 0.
        QString text = tr("Die Datei %1 ist beschädigt: %2.").arg(shown(problem.filePath), result.damageText()) +
                       QStringLiteral("\n\n") +
                       tr("%1 von %2 Einträgen gelesen.").arg(result.wholeRecords()).arg(qMax(0, result.declaredCount));
        text += QStringLiteral("\n\n");
        // An empty damagedCopy path means the copy of the damaged file could not be made.
        text += problem.damagedCopy.isEmpty()
                    ? tr("Eine Kopie der Datei, wie sie war, konnte nicht angelegt werden.")
                    : tr("Eine Kopie der Datei, wie sie war, liegt unter %1.").arg(shown(problem.damagedCopy));
        // A negative backupRecords means there is no whole backup to offer, so the user gets only
        // the message and the partly read load stands.
        if (problem.backupRecords < 0) {
            dialogs().showMessage(text);
            continue;
        }
        text += QStringLiteral("\n\n") + tr("Die Sicherung %1 ist vollständig (%2 Einträge). Soll sie statt dessen "
                                            "geladen werden?")
                                             .arg(shown(CatalogueBackupPath(problem.filePath)))
                                             .arg(problem.backupRecords);
        // The backup is loaded only on a yes, and the failure notice appears only when the user
        // agreed and loadBackup for that list returned false; a no keeps the partly read
        // catalogue.
        if (dialogs().askYesNo(tr("Beschädigte Datei"), text) && !document.loadBackup(problem.list))
            dialogs().showMessage(tr("Die Sicherung konnte nicht geladen werden."));
    }
}

CatalogueDocument::ConflictAnswer CatalogueQuestions::askConflict(const CatalogueDocument::Conflict &conflict)
{
    using Choice = CatalogueDocument::ConflictChoice;
    // The text names both the changed file and the backup path, where the other program's version
    // is kept if the user stores their own.
    const QString text =
        tr("Die Datei %1 wurde von einem anderen Programm geändert, seit sie hier geladen wurde.")
            .arg(shown(conflict.filePath)) +
        QStringLiteral("\n\n") +
        tr("Wenn Sie Ihre Fassung speichern, bleibt die andere als %1 erhalten.").arg(shown(conflict.backupPath));
    const int chosen = dialogs().choose(tr("Katalog geändert"), text,
                                        {tr("Andere Fassung laden (eigene Änderungen verwerfen)"),
                                         tr("Eigene Fassung speichern"), tr("Eigene Fassung speichern unter…")});
    // Button indices follow the order of the list above; any other result, such as a dismissed
    // dialog, becomes Undecided.
    switch (chosen) {
    case 0:
        return {Choice::TakeTheirs, QString()};
    case 1:
        return {Choice::KeepMine, QString()};
    case 2: {
        // The suggested name is the list's file with its extension changed to .mine.dat; a
        // cancelled file dialog returns an empty path and makes the answer Undecided instead of
        // SaveMineElsewhere.
        const QString file = dialogs().chooseSaveFile(tr("Eigene Fassung speichern unter"),
                                                      ChangeFileExt(conflict.filePath, QStringLiteral(".mine.dat")),
                                                      tr("Katalogdateien|*.dat"));
        return {file.isEmpty() ? Choice::Undecided : Choice::SaveMineElsewhere, file};
    }
    default:
        return {Choice::Undecided, QString()};
    }
}

// Loops until the document's closing save succeeds or the user settles: Saved lets the window
// close, Undecided keeps it open, and Failed leads to the question below. Retrying and a cancelled
// Save-as both go round the loop, so closing() is called again and may fail and ask again.
bool CatalogueQuestions::settleAtClosing(CatalogueDocument &document)
{
    for (;;) {
        switch (document.closing()) {
        case CatalogueDocument::SaveOutcome::Saved:
            return true;
        case CatalogueDocument::SaveOutcome::Undecided:
            return false;
        case CatalogueDocument::SaveOutcome::Failed:
            break;
        }
        // The message carries the file the document last tried and its error, each on its own
        // line.
        const QString text = tr("Der Katalog konnte nicht gespeichert werden:") + QStringLiteral("\n") +
                             shown(document.lastSaveFile()) + QStringLiteral("\n") + document.lastSaveError();
        const int chosen = dialogs().choose(
            tr("Katalog nicht gespeichert"), text,
            {tr("Erneut versuchen"), tr("Speichern unter…"), tr("Ohne Speichern beenden"), tr("Abbrechen")});
        switch (chosen) {
        case 0:
            continue;
        // A cancelled file dialog does not end the loop; it goes back to another closing() attempt
        // on the original file.
        case 1: {
            const QString file = dialogs().chooseSaveFile(tr("Katalog speichern unter"), document.filePath(),
                                                          tr("Katalogdateien|*.dat"));
            if (file.isEmpty())
                continue;
            // A successful save under the new name ends the loop at once; if that save fails, the
            // user is told and the loop starts over with closing().
            if (document.saveAs(file))
                return true;
            dialogs().showMessage(tr("Der Katalog konnte auch unter %1 nicht gespeichert werden: %2")
                                      .arg(shown(file), document.lastSaveError()));
            continue;
        }
        // Leaving without saving lets the window close and the unsaved changes are lost.
        case 2:
            return true;
        // Cancel, or a dialog dismissed without a choice, keeps the window open.
        default:
            return false;
        }
    }
}
