/*
 * Orders texts with one shared case-insensitive collator, which serves single comparisons, a
 * stable sort and a sorted list that keeps each text once.
 */
#include "shared/TextSort.h"

#include <QCollator>

#include <algorithm>

namespace
{

const QCollator &caseInsensitiveCollator()
{
    // Built once on first use and then reused by every comparison.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

} // namespace

int CompareTextIgnoringCase(const QString &a, const QString &b)
{
    return caseInsensitiveCollator().compare(a, b);
}

void SortTextList(QStringList &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const QString &a, const QString &b) { return CompareTextIgnoringCase(a, b) < 0; });
}

void SortedTextList::add(const QString &text)
{
    const auto at = std::lower_bound(entries.begin(), entries.end(), text, [](const QString &a, const QString &b) {
        return CompareTextIgnoringCase(a, b) < 0;
    });
    // lower_bound stops at the first entry not before text, so an equal entry, ignoring case, can
    // only sit there. Adding "abc" while "ABC" is held keeps "ABC".
    if (at != entries.end() && CompareTextIgnoringCase(*at, text) == 0)
        return;
    entries.insert(at, text);
}

QString SortedTextList::joined(const QString &terminator) const
{
    QString result;
    for (const QString &text : entries)
        result += text + terminator;
    return result;
}
