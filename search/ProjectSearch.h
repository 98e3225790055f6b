#pragma once

#include "search/LineMatcher.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The file types the search takes: sources (".pas.dpr.lpr.inc"), forms (".dfm.fmx"), or all.
enum class FindFileType { Source = 0, Forms = 1, All = 2 };

struct SearchCriteria {
    SearchQuery query;
    FindFileType fileType = FindFileType::Source;
    bool inProjectFiles = true;     // the files the project file names
    bool inAdditionalFiles = false; // `additionalFiles`, relative to each project's folder
    QStringList additionalFiles;
    bool excludeNetwork = false; // skip projects whose path begins with "\\"
};

// One project of the list; unchecked ones are passed over but still count for the progress.
struct SearchTarget {
    QString projectFile;
    bool checked = true;
};

// What the search tells while it runs. Every member may be empty.
struct SearchEvents {
    // Asked before each project, before each file and after each hit: true ends the search. The
    // dialog lets pending events be processed here.
    std::function<bool()> cancelled;
    // Project `index` is next (counting unchecked ones).
    std::function<void(int index)> projectStarting;
    // A matching line: the project's index, the file's full path, the file's hits so far (this
    // one included), the line number from 1 and the line as read.
    std::function<void(int project, const QString &file, qint64 fileHits, qint64 line, const QString &text)> hit;
    // A project with hits is done.
    std::function<void(int project, qint64 projectHits)> projectDone;
    // A file exists but cannot be read (`why` in a few English words); it is skipped.
    std::function<void(const QString &file, const QString &why)> unreadable;
    // A binary form converted only in part; the part was searched.
    std::function<void(const QString &file, const QString &why)> formIncomplete;
};

struct SearchOutcome {
    qint64 total = 0;
    bool cancelled = false;
};

// The files of one project to search, as its project files and the additional list name them.
QStringList ProjectSearchNames(const QString &projectFile, const SearchCriteria &criteria);

// Searches the projects in order. A file named by several projects is searched once, under the
// first; missing files are passed over.
SearchOutcome SearchProjects(const QList<SearchTarget> &targets, const SearchCriteria &criteria,
                             const SearchEvents &events);
