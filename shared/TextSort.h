#pragma once

#include <QString>
#include <QStringList>

// The order of the Windows program's sorted text lists: case-insensitive and locale-aware
// ("@" and digits before letters, "a" and "A" equal).
int CompareTextIgnoringCase(const QString &a, const QString &b);

// Sorts in that order; equal texts keep their order.
void SortTextList(QStringList &list);

// A sorted text list that ignores duplicates: adding a text equal to one already held (in that
// order, so ignoring case) changes nothing.
class SortedTextList
{
public:
    void add(const QString &text);
    const QStringList &texts() const { return entries; }
    // Every text followed by `terminator`.
    QString joined(const QString &terminator) const;

private:
    QStringList entries;
};
