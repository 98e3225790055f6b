#pragma once

#include <QString>
#include <QStringList>

// The setting EditorCommand: the user's editor as a command line, "%f" for the file and "%l" for
// the line ("kate --line %l %f", "\"/opt/My Editor/edit\" %f:%l").
//
// Its words with the file and the line filled in; the first is the program. Blanks and tabs
// separate words, double quotes group them (and are dropped); no command interpreter is involved,
// so the file stays one word whatever it holds. "%f" and "%l" are replaced inside words; a command
// without "%f" gets the file as its last word.
QStringList editorCommandWords(const QString &command, const QString &file, const QString &line);
