#pragma once

#include <QChar>
#include <QString>

// Texts made of fields separated by one character, and searching in texts. Positions and field
// numbers are 1-based; 0 means "not found".

// Occurrences of `sep`, plus one when the text is not empty and does not end with `sep`:
// "a^b^c" and "a^b^c^" both have 3 fields, "" has none.
int FieldCount(QChar sep, const QString &text);
// The n-th field; empty when n < 1 or n > FieldCount.
QString GetField(QChar sep, const QString &text, int n);
// The number of the first field equal to `value` ignoring case; 0 when none. An empty value
// finds only an empty first field.
int FieldIndex(QChar sep, const QString &text, const QString &value);

// Position of the first `sub` at or after position `start`; 0 when there is none.
int PosFrom(int start, const QString &text, const QString &sub);
// Position of the first occurrence of `word`, ignoring case, that stands as a whole word: the
// characters around it are no word letters (digits and "_" end a word); 0 when there is none.
int WholeWordPos(const QString &word, const QString &text);
// Every occurrence of `pattern` replaced, case-sensitive. An empty pattern changes nothing.
QString ReplaceAll(const QString &text, const QString &pattern, const QString &replacement);
// n copies of CR LF; empty for n <= 0.
QString LineBreaks(int n);
