#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CatalogueNode;
class CatalogueTree;

// The projects the search offers: the entries of the chosen project lists in tree order,
// headings left out, kept to one framework (`framework` 1 "VCL", 2 "FMX", 3 "LCL", 0 all) and to
// entries whose caption holds `filter` ignoring case; sorted by caption ignoring case.
struct ProjectChoice {
    QString text;
    const CatalogueNode *node = nullptr;
};
QList<ProjectChoice> SelectProjects(const QList<const CatalogueTree *> &lists, int framework, const QString &filter);

// The search history keeps at most this many texts, newest first.
inline constexpr int MaxFindHistory = 25;
// A text not yet held (ignoring case) enters at the top; the oldest leaves when the list is full.
void AddToFindHistory(QStringList &history, const QString &text);

// Texts of the result tree: the project with its hits " ( -- n -- )", the file with "(n)", a hit
// as "Name.pas(12): the line".
QString ProjectResultText(const QString &projectFile, qint64 hits);
QString FileResultText(const QString &file, qint64 hits);
QString HitResultText(const QString &file, qint64 line, const QString &text);
// The path a project or file node names: its text without the count the search appended (from
// its last " (" on), trimmed. Parentheses in folder names stay.
QString ResultNodePath(const QString &nodeText);
