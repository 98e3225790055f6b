#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class ProjectLists;

// The project files of the catalogue named `name`: of all five lists in order, every entry whose
// project file's base name (without folder and extension; Windows paths with "\" count too)
// equals `name` ignoring case. Each path as the entry stores it; an entry in two lists appears
// twice. None for an empty name.
QStringList ProjectFilesNamed(ProjectLists &lists, const QString &name);

// "App" of "C:\X\App.dproj" or "/home/u/App.dpr".
QString ProjectBaseName(const QString &projectFile);

// What the catalogue knows of a project file listed elsewhere: the framework of the entries that
// name it (ignoring case, or with the extension ".dpr" or ".dproj" in its place) and the picture of
// the first such entry that has one. Lists and entries are looked at in order; the last framework
// found before the picture counts. `found` is false when no entry names the file.
struct CatalogueProjectLook {
    bool found = false;
    QString framework;
    QImage picture;
};
CatalogueProjectLook ProjectLookIn(ProjectLists &lists, const QString &projectFile);
