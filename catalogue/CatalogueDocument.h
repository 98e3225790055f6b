#pragma once

#include "catalogue/ProjectLists.h"

#include <QObject>
#include <QString>

// The catalogue as one document: the five project lists, the file the first of them is stored in,
// whether they changed since it was last stored, and when it is stored. The catalogue view shows
// it and tells it of every change; the main window asks it to save and tells it when it closes.
class CatalogueDocument final : public QObject
{
    Q_OBJECT
public:
    // SlaveMode stores every change at once, because nothing is stored when it closes; otherwise
    // the catalogue is stored once, when the program closes.
    enum class SavePolicy { AtClosing, AfterEveryChange };

    // The catalogue file is `catalogueFileName` in the data folder `dataPath`.
    CatalogueDocument(const QString &dataPath, const QString &catalogueFileName, SavePolicy policy,
                      QObject *parent = nullptr);

    ProjectLists &lists() { return projectLists; }
    // The data folder with a trailing separator, then the file name.
    QString filePath() const;

    // Fills the first list: its "LCL" nodes removed, then the catalogue file read, or the older
    // "WPProjekte.dat" beside it when that is missing; the first node expanded. Returns the path
    // read; empty when neither exists (the built-in items stay).
    QString load();
    // Writes the first list to the catalogue file, always under its own name (a list read from the
    // older file is stored as the current one): a backup of a file over 1024 bytes first, then the
    // file replaced at once. False, with saveFailed, when it could not be written; the file and its
    // backup then stay as they were.
    bool save();

    // Whether a list changed since it was loaded or last stored.
    bool isChanged() const { return changed; }
    // A project list changed; under AfterEveryChange it is stored at once.
    void markChanged();
    // The program closes: under AtClosing the first list is stored, once however often this comes.
    void closing();

signals:
    void saveFailed(const QString &filePath);

private:
    ProjectLists projectLists;
    QString dataPath;
    QString catalogueFileName;
    SavePolicy policy;
    bool changed = false;
    bool closed = false;
};
