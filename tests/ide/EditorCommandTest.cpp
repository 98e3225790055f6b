/*
 * Tests editorCommandWords, which turns the editor command setting into a word list without a
 * shell. Whitespace splits words, double quotes group text and are dropped, %f and %l become the
 * file and the line once each, and the file is appended when the command has no %f.
 */
#include "ide/EditorCommand.h"

#include <gtest/gtest.h>

TEST(EditorCommand, SplitsIntoWordsAndFillsInFileAndLine)
{
    const QString file = QStringLiteral("/home/u/Proj Dir/Main Unit.pas");
    const struct {
        const char *command;
        QString file;
        QStringList words;
    } cases[] = {
        {"kate --line %l %f", file, {"kate", "--line", "12", file}},
        {R"("/opt/My Editor/edit" %f:%l)", file, {"/opt/My Editor/edit", file + ":12"}},
        {R"(edit "--title=A B" %f)", file, {"edit", "--title=A B", file}},
        {R"(a"b c"d %f)", file, {"ab cd", file}},
        {R"(edit "" %f)", file, {"edit", "", file}},
        {"  edit\t-x  ", file, {"edit", "-x", file}}, // no %f: the file comes last
        {"e %f%l%%", file, {"e", file + "12%%"}},
        {"e %f", "/x/%l %f.pas", {"e", "/x/%l %f.pas"}}, // the file is not filled in again
        {R"(C:\Tools\e.exe %f)", file, {R"(C:\Tools\e.exe)", file}},
        {"e '%f' $HOME;x", file, {"e", "'" + file + "'", "$HOME;x"}}, // no shell: quotes and $ as written
        {"", file, {}},
        {"   ", file, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(editorCommandWords(QString::fromUtf8(c.command), c.file, QStringLiteral("12")), c.words);
    }
}
