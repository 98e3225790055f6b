#pragma once

#include <QString>
#include <QStringList>

// Which files the bulk paths take. The tests look for the lower-cased extension (with its dot)
// inside a joined list of extensions, as the program always did: so ".d" and ".lp" count as
// project files, while ".pr" does not. A name without extension counts as none of them.

// Within ".dpr.dproj.lpr": a project file or program source that becomes one entry.
bool IsProjectSourceFile(const QString &file);
// Within ".rvf.pdf.txt.htm": a document dropped on a list.
bool IsDocumentFile(const QString &file);
// Within ".groupproj": a project group, whose projects become entries below a group heading.
bool IsGroupFile(const QString &file);

// The file name a pasted text line stands for: without the blanks and control characters around
// it and without one pair of enclosing quotes ("..." or '...'); a "file:" address becomes the local
// file it names. Empty for an empty line and for an address that names no file here.
QString FileNameOfPastedLine(const QString &line);

// What the clipboard offers for the import: the lines of its text (split at CR LF, LF or CR), then
// the files of its file list. File managers put the names of copied files also as text; a line that
// names a file of the file list is that second copy and is left out.
QStringList ClipboardCandidates(const QString &text, const QStringList &files);

// The candidates the clipboard import keeps, in order: those whose extension contains ".dpr" (so
// ".dpr" and ".dproj") or ".groupproj".
QStringList ClipboardProjectFiles(const QStringList &candidates);
