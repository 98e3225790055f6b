/*
 * Tests two helpers that must agree with each other. splitWindowsCommandLine cuts a parameter
 * string into arguments by the rules the Windows C runtime uses. quoteWindowsArgument wraps one
 * argument so that splitting gives it back whole. The second test checks each quoted form both
 * against its literal text and by splitting it again.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

// A backslash counts only in front of a quote. 2n backslashes and a quote give n backslashes and
// open or close quoting; 2n+1 give n backslashes and a literal quote. So a\\\"b gives a\"b, and
// a\\\\"b c" gives a\\b c.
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
    // Streaming the raw parameters into the failure message names the row that failed.
    for (const auto &c : cases)
        EXPECT_EQ(splitWindowsCommandLine(QString::fromUtf8(c.parameters)), c.expected) << c.parameters;
}

TEST(CommandLine, QuotesAnArgumentSoItIsReadBackWhole)
{
    const struct {
        const char *argument;
        const char *quoted;
    } cases[] = {
        {R"(C:\Proj\App.dproj)", R"("C:\Proj\App.dproj")"},
        {R"(Z:\home\u\Proj Dir\App.dproj)", R"("Z:\home\u\Proj Dir\App.dproj")"},
        {"Open_Delphi_10__Project", R"("Open_Delphi_10__Project")"},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\Dir\)", R"("C:\Dir\\")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {R"(a\\b)", R"("a\\b")"},
        {"#$;-x\tÄ", "\"#$;-x\tÄ\""},
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE tags both expectations below with the argument, so a failing row is named.
        SCOPED_TRACE(c.argument);
        const QString argument = QString::fromUtf8(c.argument);
        const QString quoted = quoteWindowsArgument(argument);
        EXPECT_EQ(quoted, QString::fromUtf8(c.quoted));
        EXPECT_EQ(splitWindowsCommandLine(quoted + " next"), (QStringList{argument, "next"}));
    }
}
