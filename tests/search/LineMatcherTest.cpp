/*
 * Checks LineMatcher on both of its paths: matches decides for one decoded line, and findLines
 * searches a file's bytes and passes each hit's line number and decoded text to a callback. Most
 * tests compare the two paths, so the byte search over UTF-8, Windows-1252 and UTF-16 files must
 * report exactly the lines the line rule accepts. Line numbers start at 1, and the callback's
 * return value decides whether the search goes on.
 */
#include "search/LineMatcher.h"
#include "projects/ProjectText.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRandomGenerator>
#include <QStringList>

namespace
{

struct Hit {
    qint64 line;
    QString text;
    bool operator==(const Hit &) const = default;
};

// The callback always returns true, so all hits are collected.
QList<Hit> hitsIn(const QByteArray &bytes, const SearchQuery &query)
{
    QList<Hit> hits;
    LineMatcher(query).findLines(ProjectText(bytes), [&](qint64 line, const QString &text) {
        hits.append({line, text});
        return true;
    });
    return hits;
}

QList<qint64> linesOf(const QList<Hit> &hits)
{
    QList<qint64> lines;
    for (const Hit &hit : hits)
        lines << hit.line;
    return lines;
}

struct MatchCase {
    const char *line;
    const char *text;
    bool caseSensitive;
    bool wholeWords;
    bool hits;
};

// For whole words the neighbours of a match must not be word characters. Letters, including
// accented and Cyrillic ones, digits and "_" all count as word characters; the cases mark which
// neighbours end a word and which do not. Case folding maps one character to one, so "ß" does not
// match "SS".
TEST(LineMatcher, CaseAndWholeWordRules)
{
    const MatchCase cases[] = {
        {"  TForm1 = class(TForm)", "Form1", false, false, true},
        {"  TForm1 = class(TForm)", "Form1", false, true, false}, // no non-letter before it
        {"  Form1: TForm1;", "form1", true, true, true},          // whole words ignore case
        {"  Form1: TForm1;", "form1", true, false, false},
        {"  FORM1.Show;", "form1", false, false, true},
        {"x := Formular;", "form", false, true, false},
        {"x := Formular form;", "form", false, true, true},
        {"my_form", "form", false, true, true}, // "_" ends a word
        {"form2", "form", false, true, true},   // so does a digit
        {"größe := 1;", "GRÖSSE", false, false, false},
        {"Größe := 1;", "größe", false, false, true},
        {"Größe := 1;", "größe", true, false, false},
        {"ÄRGER", "ärger", false, true, true},
        {"xÄrger", "ärger", false, true, false}, // "x" is a word letter
        {"éform", "form", false, true, false},   // é is one too
        {"–form", "form", false, true, true},    // a dash is not
        {"ЖУК жук", "жук", false, false, true},  // Cyrillic lower-cases as well
        {"", "a", false, false, false},
    };
    for (const MatchCase &c : cases) {
        const SearchQuery query{QString::fromUtf8(c.text), c.caseSensitive, c.wholeWords};
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(LineMatcher(query).matches(line), c.hits) << c.line << " / " << c.text;
        // The same answer from the byte search, in UTF-8 and in Windows-1252 where it can be written.
        EXPECT_EQ(!hitsIn(line.toUtf8(), query).isEmpty(), c.hits) << "utf-8: " << c.line << " / " << c.text;
        // The Windows-1252 run is only made for lines whose characters all fit in one byte.
        bool latin = true;
        for (const QChar ch : line)
            latin = latin && ch.unicode() < 0x100;
        if (latin) {
            EXPECT_EQ(!hitsIn(line.toLatin1(), query).isEmpty(), c.hits) << "1252: " << c.line << " / " << c.text;
        }
    }
}

TEST(LineMatcher, LinesAreCountedAsTheEditorCountsThem)
{
    // CR, LF and CRLF each end one line, so the lines run x, find, x, find find find, an empty
    // line and find, giving hits on 2, 4 and 6; a line with three matches is reported once.
    const QByteArray text = "x\r\nfind\rx\nfind find find\r\n\r\nfind";
    const QList<Hit> hits = hitsIn(text, {QStringLiteral("find"), false, false});
    EXPECT_EQ(
        hits,
        (QList<Hit>{{2, QStringLiteral("find")}, {4, QStringLiteral("find find find")}, {6, QStringLiteral("find")}}));
}

TEST(LineMatcher, HitLinesAreDecodedByTheFilesEncoding)
{
    const QString umlauts = QStringLiteral("// Größe ändern");
    const QByteArray utf16 =
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(umlauts.utf16()), umlauts.size() * 2);
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"windows-1252", "x\r\n// Gr\xF6\xDF"
                         "e \xE4ndern\r\n"},
        {"utf-8", "x\n" + umlauts.toUtf8() + "\n"},
        {"utf-8 with bom", "\xEF\xBB\xBFx\n" + umlauts.toUtf8()},
        {"utf-16", utf16},
    };
    for (const auto &file : files) {
        // One plain ASCII query and one in upper case across an umlaut; each must return the whole
        // decoded line.
        for (const char *text : {"ndern", "ÄNDERN"}) {
            const QList<Hit> hits = hitsIn(file.bytes, {QString::fromUtf8(text), false, false});
            ASSERT_EQ(hits.size(), 1) << file.name << " " << text;
            EXPECT_EQ(hits.first().text, umlauts) << file.name;
        }
    }
}

TEST(LineMatcher, LettersThatLowerCaseIntoAsciiAreFound)
{
    // The Kelvin sign lower-cases to "k"; the byte search alone would miss it.
    const QByteArray text = QStringLiteral("x\n\u212Aelvin\n").toUtf8();
    EXPECT_EQ(linesOf(hitsIn(text, {QStringLiteral("kelvin"), false, false})), QList<qint64>{2});
    EXPECT_TRUE(hitsIn(text, {QStringLiteral("kelvin"), true, false}).isEmpty());
}

TEST(LineMatcher, ByteSearchAgreesWithTheLineRule)
{
    // Random lines of a small alphabet with the letters that decide words; each line's answer
    // must be the decoded line's.
    const QString alphabet = QStringLiteral("aAbB _1äÄé-\t");
    // A fixed seed makes the same 400 lines each run.
    QRandomGenerator random(14);
    QStringList lines;
    for (int i = 0; i < 400; ++i) {
        QString line;
        // Between 0 and 11 characters, so empty lines occur too.
        for (int n = random.bounded(12); n > 0; --n)
            line += alphabet.at(random.bounded(alphabet.size()));
        lines << line;
    }
    const QByteArray utf8 = lines.join(QStringLiteral("\r\n")).toUtf8();
    for (const char *text : {"ab", "a", "Ab", "b a", "bä"}) {
        for (const bool caseSensitive : {false, true}) {
            for (const bool wholeWords : {false, true}) {
                const SearchQuery query{QString::fromUtf8(text), caseSensitive, wholeWords};
                const LineMatcher matcher(query);
                QList<qint64> expected;
                for (qsizetype i = 0; i < lines.size(); ++i)
                    if (matcher.matches(lines.at(i)))
                        expected << i + 1;
                EXPECT_EQ(linesOf(hitsIn(utf8, query)), expected) << text << caseSensitive << wholeWords;
            }
        }
    }
}

TEST(LineMatcher, StopsWhenAsked)
{
    int calls = 0;
    // The callback returns false on its second call; findLines stops there and returns 2, which
    // counts the hit that stopped it.
    const qint64 found =
        LineMatcher({QStringLiteral("a"), false, false})
            .findLines(ProjectText(QByteArray("a\na\na\n")), [&](qint64, const QString &) { return ++calls < 2; });
    EXPECT_EQ(found, 2);
    EXPECT_EQ(calls, 2);
}

} // namespace
