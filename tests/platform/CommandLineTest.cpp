#include "platform/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, SplitsAsTheWindowsRuntime)
{
    const struct {
        const char *parameters;
        QStringList expected;
    } cases[] = {
        {R"("a b" c)", {"a b", "c"}},
        {R"("abc" d e)", {"abc", "d", "e"}},
        {R"(a\\b d"e f"g h)", {R"(a\\b)", "de fg", "h"}},
        {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},
        {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},
        {R"(a"b"" c d)", {R"(ab" c d)"}}, // "" inside quotes is a quote, quoting goes on
        {R"("" x)", {"", "x"}},           // empty argument
        {R"(x "")", {"x", ""}},
        {R"(a""b)", {"ab"}},                                      // quotes open and close outside a quoted run
        {R"("C:\Program Files\" x)", {R"(C:\Program Files" x)"}}, // \" is a literal quote
        {R"("C:\Dir\\" x)", {R"(C:\Dir\)", "x"}},
        {R"(C:\Dir\ x)", {R"(C:\Dir\)", "x"}}, // backslashes before a blank stay literal
        {R"(trailing\)", {R"(trailing\)"}},
        {R"(trailing\\)", {R"(trailing\\)"}},
        {R"("unterminated quote  )", {"unterminated quote  "}},
        {"  \t a\tb  ", {"a", "b"}},
        {"", {}},
        {"   ", {}},
        {R"("Open_Delphi_11_Project_EN" "C:\Proj\App.dproj")", {"Open_Delphi_11_Project_EN", R"(C:\Proj\App.dproj)"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitWindowsCommandLine(QString::fromUtf8(c.parameters)), c.expected) << c.parameters;
}
