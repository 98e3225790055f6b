/*
 * Splits texts into fields at a single separator character and searches in texts, with 1-based
 * positions and 0 for "not found". FieldIndex builds on FieldCount and GetField, and WholeWordPos
 * uses a fixed letter set to decide where a word ends.
 */
#include "shared/TextFields.h"

namespace
{

// The letters words are made of; everything else ends a word.
const QString &wordLetters()
{
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzüäöABCDEFGHIJKLMNOPQRSTUVWXYZÖÄÜßéíúáóèìùàòâêôîûÂÊÔÎÛñÑçÇ");
    return letters;
}

bool isWordLetter(QChar c)
{
    return wordLetters().contains(c);
}

} // namespace

int FieldCount(QChar sep, const QString &text)
{
    const int separators = int(text.count(sep));
    // A trailing separator opens no new field: "a^b^" has 2 separators and 2 fields, and "a^b" has
    // 1 separator and 2 fields.
    return (!text.isEmpty() && text.back() != sep) ? separators + 1 : separators;
}

QString GetField(QChar sep, const QString &text, int n)
{
    if (n < 1)
        return {};
    qsizetype from = 0;
    // Skips n - 1 separators; for n = 3 in "a^b^c", from ends at 4, the start of "c".
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(sep, from);
        if (next < 0)
            return {};
        from = next + 1;
    }
    // A field that would start at the text's end is empty, so field 3 of "a^b^" yields nothing,
    // matching FieldCount's 2.
    if (from >= text.size())
        return {};
    const qsizetype end = text.indexOf(sep, from);
    return text.mid(from, end < 0 ? -1 : end - from);
}

int FieldIndex(QChar sep, const QString &text, const QString &value)
{
    if (value.isEmpty())
        return text.startsWith(sep) ? 1 : 0;
    const QString wanted = value.toLower();
    const int count = FieldCount(sep, text);
    for (int n = 1; n <= count; ++n)
        if (GetField(sep, text, n).toLower() == wanted)
            return n;
    return 0;
}

int PosFrom(int start, const QString &text, const QString &sub)
{
    if (sub.isEmpty())
        return 0;
    // start is 1-based, and values below 1 mean the beginning: PosFrom(3, "abcabc", "a") searches
    // from index 2, finds index 3 and returns 4.
    const qsizetype at = text.indexOf(sub, qMax(start, 1) - 1);
    return at < 0 ? 0 : int(at + 1);
}

int WholeWordPos(const QString &word, const QString &text)
{
    if (word.isEmpty())
        return 0;
    // The neighbours are always taken from the whole text, so a later match that overlaps a
    // rejected one ("aa" in "aaa") is not taken for a whole word.
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + word.size();
        const bool freeBefore = at == 0 || !isWordLetter(text.at(at - 1));
        const bool freeAfter = after >= text.size() || !isWordLetter(text.at(after));
        if (freeBefore && freeAfter)
            return int(at + 1);
    }
    return 0;
}

QString ReplaceAll(const QString &text, const QString &pattern, const QString &replacement)
{
    if (pattern.isEmpty())
        return text;
    // The copy is needed because replace works in place and text is const.
    return QString(text).replace(pattern, replacement, Qt::CaseSensitive);
}

QString LineBreaks(int n)
{
    return n > 0 ? QStringLiteral("\r\n").repeated(n) : QString();
}
