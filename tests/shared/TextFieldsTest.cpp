/*
 * Tests the separated-field helpers and the plain text helpers: counting, picking and finding
 * fields by 1-based number, searching from a start position, whole-word search, replacement and
 * line breaks. Each table row is named in its failure message.
 */
#include "shared/TextFields.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

namespace
{
const QChar caret = QLatin1Char('^');
}

TEST(TextFields, FieldCountCountsALastFieldWithoutSeparator)
{
    const struct {
        const char *text;
        int count;
    } cases[] = {{"", 0}, {"a", 1}, {"a^b^c", 3}, {"a^b^c^", 3}, {"1^2^", 2}, {"^", 1}, {"^^a", 3}, {"1^^3", 3}};
    for (const auto &c : cases)
        EXPECT_EQ(FieldCount(caret, QString::fromUtf8(c.text)), c.count) << c.text;
}

// Fields are numbered from 1. Number 0, a negative number or one past the count gives empty text,
// the same as an empty field does.
TEST(TextFields, GetFieldReturnsTheFieldsBetweenSeparators)
{
    const struct {
        const char *text;
        int n;
        const char *field;
    } cases[] = {
        {"10^20^30^", 3, "30"}, {"10^20^30", 3, "30"}, {"10^20^30", 1, "10"}, {"1^2^", 3, ""},
        {"1^^3", 2, ""},        {"1^^3", 3, "3"},      {"a^b", 0, ""},        {"a^b", -1, ""},
        {"a^b", 4, ""},         {"", 1, ""},           {"^x", 1, ""},         {"^x", 2, "x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetField(caret, QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.field)) << c.text << " " << c.n;
}

TEST(TextFields, FieldIndexIgnoresCase)
{
    const QChar semicolon = QLatin1Char(';');
    // Matching ignores case, umlauts included, gives the first of two equal fields, and needs the
    // whole field: "bet" does not match "beta".
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral("Alpha;beta"), QStringLiteral("BETA")), 2);
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral("Alpha;beta;beta"), QStringLiteral("beta")), 2);
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral("Ärger;ÖL"), QStringLiteral("öl")), 2);
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral("Alpha;beta"), QStringLiteral("bet")), 0);
    // An empty search text matches the leading empty field of ";beta", but this test pins that it
    // does not match the empty middle field of "a;;b".
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral(";beta"), QString()), 1);
    EXPECT_EQ(FieldIndex(semicolon, QStringLiteral("a;;b"), QString()), 0);
}

TEST(TextFields, PosFromSearchesFromAPositionAndAnswersInWholeTextPositions)
{
    // Positions are 1-based in the whole text "ab.ab.ab". From 2, the next "ab" starts at 4; from
    // 8, none is left; a start of 0 searches from the beginning; an empty search text gives 0.
    const QString text = QStringLiteral("ab.ab.ab");
    EXPECT_EQ(PosFrom(1, text, QStringLiteral("ab")), 1);
    EXPECT_EQ(PosFrom(2, text, QStringLiteral("ab")), 4);
    EXPECT_EQ(PosFrom(4, text, QStringLiteral("ab")), 4);
    EXPECT_EQ(PosFrom(8, text, QStringLiteral("ab")), 0);
    EXPECT_EQ(PosFrom(0, text, QStringLiteral("b")), 2);
    EXPECT_EQ(PosFrom(1, text, QString()), 0);
}

TEST(TextFields, WholeWordPosFindsWholeWordsOnly)
{
    const struct {
        const char *word;
        const char *text;
        int position;
    } cases[] = {
        {"form", "Form1 form", 1},     // a digit ends a word
        {"form", "Formular form", 10}, // the first match is part of a longer word
        {"form", "Formular FORM", 10}, // case is ignored
        {"zu", "zuende", 0},
        {"form", "_form_", 2},      // "_" ends a word
        {"form", "Übform form", 8}, // umlauts are word letters
        {"aa", "aaa aa", 5},        // a later overlapping match is not whole
        {"", "text", 0},
        {"word", "", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WholeWordPos(QString::fromUtf8(c.word), QString::fromUtf8(c.text)), c.position)
            << c.word << " in " << c.text;
}

TEST(TextFields, ReplaceAllAndLineBreaks)
{
    // ReplaceAll is case-sensitive, so the final "A" stays, and an empty pattern leaves the text
    // alone. LineBreaks gives n CR LF pairs, and nothing for zero or a negative count.
    EXPECT_EQ(ReplaceAll(QStringLiteral("a.b.A"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x.b.A"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(LineBreaks(2), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(LineBreaks(0), QString());
    EXPECT_EQ(LineBreaks(-3), QString());
}
