// Which files the bulk paths and the clipboard import take, and how pasted lines are read.
#include "importing/ImportCandidates.h"
#include "importing/FrameworkFilter.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

// Each file is tested against all three kinds, so a case also shows which kinds a file does not
// belong to.
TEST(ImportCandidates, ExtensionsAreFoundAsPartsOfTheJoinedLists)
{
    const struct {
        const char *file;
        bool project, document, group;
    } cases[] = {
        {"/p/Kasse.dpr", true, false, false},
        {"/p/Kasse.dproj", true, false, false},
        {"/p/notes.lpr", true, false, false},
        {"/p/KASSE.DPROJ", true, false, false},
        // Substrings of ".dpr.dproj.lpr" count, others do not.
        {"/p/a.d", true, false, false},
        {"/p/a.lp", true, false, false},
        {"/p/a.pr", false, false, false},
        {"/p/a.dp", true, false, false},
        {"/p/notes.lpi", false, false, false},
        {"/p/Unit1.pas", false, false, false},
        {"/p/Handbuch.pdf", false, true, false},
        {"/p/liesmich.txt", false, true, false},
        {"/p/seite.htm", false, true, false},
        {"/p/seite.html", false, false, false},
        {"/p/Alle.groupproj", false, false, true},
        {"/p/Alle.group", false, false, true},
        {"/p/Alle.proj", false, false, false},
        // A name without extension is none of them; dots in folder names do not count.
        {"/p/Makefile", false, false, false},
        {"/p/v1.dpr/Makefile", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromUtf8(c.file);
        // Judging by the cases, the last extension is matched without regard to case and counts
        // when it is a part of a kind's joined list: ".d", ".lp" and ".dp" lie inside
        // ".dpr.dproj.lpr" but ".pr" does not, and ".htm" is a document while ".html" is not.
        EXPECT_EQ(IsProjectSourceFile(file), c.project);
        EXPECT_EQ(IsDocumentFile(file), c.document);
        EXPECT_EQ(IsGroupFile(file), c.group);
    }
}

TEST(ImportCandidates, PastedLinesAsPeoplePasteThem)
{
    const struct {
        const char *line;
        const char *expected;
    } cases[] = {
        {"/home/u/Kasse.dproj", "/home/u/Kasse.dproj"},
        {"  /home/u/Kasse.dproj\t", "/home/u/Kasse.dproj"},
        {"\"/home/u/Mein Projekt/Kasse.dproj\"", "/home/u/Mein Projekt/Kasse.dproj"},
        {" '/home/u/Kasse.dproj' ", "/home/u/Kasse.dproj"},
        {"\"/home/u/Kasse.dproj", "\"/home/u/Kasse.dproj"},
        {"file:///home/u/Mein%20Projekt/K%C3%BCche.dproj", "/home/u/Mein Projekt/Küche.dproj"},
        {"\"file:///home/u/Kasse.dproj\"", "/home/u/Kasse.dproj"},
        {"FILE:///home/u/Kasse.dproj", "/home/u/Kasse.dproj"},
        {"file://server/share/Kasse.dproj", ""},
        {"   ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // Cases: surrounding blanks are trimmed and one matching pair of quotes is removed, but a
        // lone quote stays; file URLs become local paths with percent-encoded UTF-8 decoded and
        // the scheme matched without regard to case; a URL with a host, or a blank line, gives an
        // empty name.
        EXPECT_EQ(FileNameOfPastedLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.expected));
    }
}

TEST(ImportCandidates, ClipboardTextLinesComeFirstThenTheFileList)
{
    // The file list stands for the names a file manager puts on the clipboard next to its text.
    const QStringList files{QStringLiteral("/p/B.dproj"), QStringLiteral("/p/C.dpr")};
    // CR LF, LF and CR all end lines; empty lines give nothing.
    EXPECT_EQ(ClipboardCandidates(QStringLiteral("/p/A.dproj\r\n\r\n/p/X.txt\r/p/Y.lpi\n"), files),
              (QStringList{QStringLiteral("/p/A.dproj"), QStringLiteral("/p/X.txt"), QStringLiteral("/p/Y.lpi"),
                           QStringLiteral("/p/B.dproj"), QStringLiteral("/p/C.dpr")}));
    // The names of copied files that a file manager also puts as text (paths or addresses) are
    // the same copy: listed once, in the file list's place.
    EXPECT_EQ(ClipboardCandidates(QStringLiteral("file:///p/B.dproj\n/p/C.dpr\n/p/A.dproj"), files),
              (QStringList{QStringLiteral("/p/A.dproj"), QStringLiteral("/p/B.dproj"), QStringLiteral("/p/C.dpr")}));
    // Without a file list, a name given twice stays twice.
    EXPECT_EQ(ClipboardCandidates(QStringLiteral("/p/A.dpr\n/p/A.dpr"), {}),
              (QStringList{QStringLiteral("/p/A.dpr"), QStringLiteral("/p/A.dpr")}));
}

TEST(ImportCandidates, TheClipboardImportKeepsDelphiProjectsAndGroups)
{
    const QStringList candidates{QStringLiteral("/p/Kasse.dproj"), QStringLiteral("/l/notes.lpi"),
                                 QStringLiteral("/p/Tool.dpr"),    QStringLiteral("/p/Alle.groupproj"),
                                 QStringLiteral("/l/notes.lpr"),   QStringLiteral("Zeile ohne Datei"),
                                 QStringLiteral("/p/Kasse.DPROJ"), QStringLiteral("/p/Unit1.pas")};
    // Only .dpr, .dproj and .groupproj names survive, in input order and without regard to case;
    // the Lazarus .lpr counts as a project source elsewhere but is dropped here, like .lpi, .pas
    // and lines that are no file at all.
    EXPECT_EQ(ClipboardProjectFiles(candidates),
              (QStringList{QStringLiteral("/p/Kasse.dproj"), QStringLiteral("/p/Tool.dpr"),
                           QStringLiteral("/p/Alle.groupproj"), QStringLiteral("/p/Kasse.DPROJ")}));
    EXPECT_TRUE(ClipboardProjectFiles({QStringLiteral("Liebe Grüße"), QStringLiteral("/l/notes.lpi")}).isEmpty());
}

// Index 0 passes everything, even an empty framework; 1, 2 and 3 pass only VCL, FMX and LCL; in
// the cases shown, indices outside 0 to 3 (7, 9, -1) behave like 0.
TEST(FrameworkFilter, PassesByThePartOfItsTextOrAlways)
{
    const struct {
        int index;
        const char *framework;
        bool passes;
    } cases[] = {
        {0, "VCL", true},  {0, "", true},    {1, "VCL", true},  {1, "FMX", false}, {1, "", false}, {2, "FMX", true},
        {2, "LCL", false}, {3, "LCL", true}, {3, "VCL", false}, {7, "FMX", true},  {-1, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.framework);
        EXPECT_EQ(FrameworkFilter::of(c.index).passes(QString::fromUtf8(c.framework)), c.passes);
    }
    // Stored and named in German in both languages.
    EXPECT_EQ(FrameworkFilter::of(2).text(), QStringLiteral("Nur FMX"));
    EXPECT_EQ(FrameworkFilter::of(9).text(), QStringLiteral("Alle Framework-Typen"));
    // The reverse lookup compares exactly: "vcl" is not found (-1), and an empty framework maps to
    // index 0.
    EXPECT_EQ(FrameworkFilter::indexOfFramework(QStringLiteral("LCL")), 3);
    EXPECT_EQ(FrameworkFilter::indexOfFramework(QString()), 0);
    EXPECT_EQ(FrameworkFilter::indexOfFramework(QStringLiteral("vcl")), -1);
}

TEST(ImportCandidates, TenMegabytesOfClipboardText)
{
    // A log file pasted by mistake, with a project named here and there and one endless line.
    QString text;
    // Room for ten MiB of characters so the loop does not grow the string again and again.
    text.reserve(10 * 1024 * 1024 + 1024);
    int projects = 0;
    // Every hundredth line is a project path; the loop stops once the text passes nine MiB, so
    // projects counts exactly the path lines written.
    for (int i = 0; text.size() < 9 * 1024 * 1024; ++i) {
        if (i % 100 == 0) {
            text += QStringLiteral("/home/u/Projekte/P%1.dproj\r\n").arg(i);
            ++projects;
        } else {
            text += QStringLiteral("%1 INFO nothing of interest happened here at all\r\n").arg(i);
        }
    }
    // The last line is one MiB of 'x' followed by ".dpr" with no line end; it must still be read
    // as a line and kept as a project file.
    text += QString(1024 * 1024, QLatin1Char('x')) + QStringLiteral(".dpr");
    const QStringList kept = ClipboardProjectFiles(ClipboardCandidates(text, {}));
    // All the path lines plus the long line, and nothing from the log lines.
    ASSERT_EQ(kept.size(), projects + 1);
    EXPECT_EQ(kept.first(), QStringLiteral("/home/u/Projekte/P0.dproj"));
    EXPECT_EQ(kept.last().size(), 1024 * 1024 + 4);
}
