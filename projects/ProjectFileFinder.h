#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Finds the files of one project on this machine. A project made on Windows and copied here may
// name its files in another case than they have on disk, so a missing name is looked up ignoring
// case; each folder is listed once per finder, which keeps a project's many candidate names cheap.
class ProjectFileFinder
{
public:
    // `path` when it exists; else the existing path that matches it ignoring case; else empty.
    QString existing(const QString &path);
    bool exists(const QString &path) { return !existing(path).isEmpty(); }

private:
    QString matchIgnoringCase(const QString &path, int depth);
    // Whether the folders listed or found missing before show that `path` cannot exist.
    bool ruledOut(const QString &path) const;
    struct Listing {
        QSet<QString> names;            // as they are on disk
        QHash<QString, QString> folded; // case-folded name -> the first spelling in sorted order
        // `name` itself when it is there, else its first spelling in another case; empty when none.
        QString match(const QString &name) const;
    };
    const Listing &entriesOf(const QString &folder);

    QHash<QString, Listing> folders;
    QSet<QString> missingFolders; // as written; no spelling of them exists
};

// A file name as a Windows IDE wrote it ("..\Bin", "C:\Out\App.exe") in this machine's form. A
// drive path is looked for in the Wine prefix's drives when there is a prefix.
QString HostPathOfWrittenName(const QString &name);
