/*
 * Turns the EditorCommand setting into program words: the command is split into words, "%f" and
 * "%l" are filled in within each word, and the file is appended when no word held "%f".
 */
#include "ide/EditorCommand.h"

namespace
{

QStringList words(const QString &command)
{
    QStringList found;
    QString word;
    bool quoted = false, inWord = false;
    for (const QChar c : command) {
        // A quote only toggles grouping and is dropped; an unmatched quote makes the rest of the
        // command one word.
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true; // "" is an empty word
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inWord)
                found.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        found.append(word);
    return found;
}

// One pass, so a file name holding "%l" is not replaced again.
QString filledIn(const QString &word, const QString &file, const QString &line, bool &usedFile)
{
    QString result;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // At the end of a word next is a null QChar, so a trailing lone "%" is copied unchanged.
        const QChar next = i + 1 < word.size() ? word[i + 1] : QChar();
        if (word[i] == QLatin1Char('%') && next == QLatin1Char('f')) {
            // "%f:%l" with file "a.pas" and line "12" gives "a.pas:12".
            result += file;
            usedFile = true;
            ++i;
        } else if (word[i] == QLatin1Char('%') && next == QLatin1Char('l')) {
            result += line;
            ++i;
        } else {
            result += word[i];
        }
    }
    return result;
}

} // namespace

QStringList editorCommandWords(const QString &command, const QString &file, const QString &line)
{
    QStringList result;
    bool usedFile = false;
    for (const QString &word : words(command))
        result.append(filledIn(word, file, line, usedFile));
    // An empty or blank command gives an empty list, without the file.
    if (!result.isEmpty() && !usedFile)
        result.append(file);
    return result;
}
