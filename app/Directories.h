#pragma once

#include <QList>
#include <QString>

// One row of the directories dialog: a place where the program lies or keeps its files.
struct DirectoryRow {
    QString name;
    QString path;
    bool present = false; // the folder or file exists
    // What the dialog shows: the path, or "nicht vorhanden" when there is nothing there.
    QString shown() const;
};

// The rows of the directories dialog: where the program lies and keeps its files.
QList<DirectoryRow> DirectoryRows();
QString DirectoriesCaption();
QString DirectoriesHint();
