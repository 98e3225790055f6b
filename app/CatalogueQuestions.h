#pragma once

#include "catalogue/CatalogueDocument.h"

#include <QCoreApplication>
#include <QString>

// What the main window tells and asks the user about the catalogue's files: damaged or unreadable
// files at start, files that cannot be written, another program's changes, a save that failed at
// closing. Shown through the platform's dialogs, so tests can answer them.
class CatalogueQuestions
{
    Q_DECLARE_TR_FUNCTIONS(CatalogueQuestions)

public:
    // One message for the files the program cannot write (the catalogue's and the settings file);
    // nothing when all can be written. Returns the text shown (empty: none).
    static QString tellUnwritableFiles(const QString &catalogueFile, const QString &settingsFile);

    // For each damaged or unreadable list file: what was read and where the copy is; when a whole
    // backup exists, offers to load it instead.
    static void tellLoadProblems(CatalogueDocument &document, const QList<CatalogueDocument::LoadProblem> &problems);

    // Another program changed a list's file: theirs, mine over theirs, or mine elsewhere.
    static CatalogueDocument::ConflictAnswer askConflict(const CatalogueDocument::Conflict &conflict);

    // The program closes: stores the catalogue, asking what to do when that fails. True when the
    // window may close.
    static bool settleAtClosing(CatalogueDocument &document);
};
