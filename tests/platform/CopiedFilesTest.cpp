// The forms in which file managers hand over file lists: text/uri-list (drops and the clipboard)
// and GNOME's x-special/gnome-copied-files, byte for byte as the programs write them.
#include "platform/CopiedFiles.h"
#include "platform/fakes/FakeClipboard.h"

#include <gtest/gtest.h>

namespace
{

// Builds the expected list from UTF-8 literals, so names with umlauts compare as QString.
QStringList files(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromUtf8(name);
    return list;
}

} // namespace

// The expected lists show the rules. Only file addresses with an empty host or localhost and an
// absolute path count, and their order is kept. Percent escapes are decoded as UTF-8, %0A
// included, while an escape that is no hex, such as %ZZ, stays as written. Lines that start with #
// and blank lines are skipped.
TEST(CopiedFiles, UriListLinesBecomeLocalFilesInTheirOrder)
{
    const struct {
        const char *name;
        QByteArray uriList;
        QStringList expected;
    } cases[] = {
        {"CR LF between lines, as the format wants",
         "file:///home/u/Projekte/Billing.dproj\r\nfile:///home/u/Projekte/Tools.dpr\r\n",
         files({"/home/u/Projekte/Billing.dproj", "/home/u/Projekte/Tools.dpr"})},
        {"a bare LF, no final line break", "file:///b/Zwei.dpr\nfile:///a/Eins.dpr",
         files({"/b/Zwei.dpr", "/a/Eins.dpr"})},
        {"percent-encoded blanks and umlauts", "file:///home/u/Mein%20Projekt/K%C3%BCche.dproj\r\n",
         files({"/home/u/Mein Projekt/Küche.dproj"})},
        {"a name holding a line break", "file:///tmp/zwei%0AZeilen.dpr\r\n", files({"/tmp/zwei\nZeilen.dpr"})},
        {"comments and blank lines", "# copied files\r\n\r\nfile:///p/A.dpr\r\n   \r\n", files({"/p/A.dpr"})},
        {"localhost and the short form", "file://localhost/p/A.dpr\r\nfile:/p/B.dpr\r\n",
         files({"/p/A.dpr", "/p/B.dpr"})},
        {"other machines and other schemes are no local files",
         "file://server/share/A.dpr\r\nsmb://server/share/B.dpr\r\nhttps://example.org/C.dpr\r\nfile:relative/"
         "D.dpr\r\n",
         {}},
        {"a stray percent sign stays part of the name", "file:///p/100%ZZ.dpr\r\n", files({"/p/100%ZZ.dpr"})},
        {"plain paths are no addresses", "/home/u/A.dpr\r\n", {}},
        {"an empty list", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is checked on its own, so one bad row does not hide the others.
        EXPECT_EQ(FilesOfUriList(c.uriList), c.expected);
    }
}

// The first line must be exactly copy or cut, ended by LF or CRLF. A move header, a missing header
// or binary bytes give no files. The last row is built with an explicit length of 20 so that its
// NUL byte is kept.
TEST(CopiedFiles, GnomeCopiedFilesNeedCopyOrCutFirst)
{
    const struct {
        QByteArray data;
        QStringList expected;
    } cases[] = {
        {"copy\nfile:///p/A.dpr\nfile:///p/B%20C.dproj", files({"/p/A.dpr", "/p/B C.dproj"})},
        {"cut\r\nfile:///p/A.dpr\r\n", files({"/p/A.dpr"})},
        {"copy", {}},
        {"move\nfile:///p/A.dpr", {}},
        {"file:///p/A.dpr\nfile:///p/B.dpr", {}},
        {QByteArray("\xff\xfe\x00garbage\nfile:///p/A.dpr", 20), {}},
    };
    for (const auto &c : cases) {
        // The data is turned into a std::string for the trace, because SCOPED_TRACE cannot take a
        // QByteArray.
        SCOPED_TRACE(c.data.toStdString());
        EXPECT_EQ(FilesOfGnomeCopiedFiles(c.data), c.expected);
    }
}

TEST(CopiedFiles, TheClipboardPrefersTheUriListAndReadsBackWhatItWrote)
{
    const QStringList written = files({"/home/u/Mein Projekt/App.dproj", "/tmp/#1/Ä.dpr"});
    // Blanks, # and umlauts must be escaped by UriListOfFiles and decoded again by FilesOfUriList,
    // so the names survive the round trip.
    EXPECT_EQ(FilesOfUriList(UriListOfFiles(written)), written);
    // The uri-list wins whenever it yields local files.
    EXPECT_EQ(FilesOfClipboardForms(UriListOfFiles(written), "copy\nfile:///other.dpr"), written);
    // The GNOME form is used when the uri-list is empty, or when it holds no local file, as in the
    // next line.
    EXPECT_EQ(FilesOfClipboardForms(QByteArray(), "cut\nfile:///other.dpr"), files({"/other.dpr"}));
    EXPECT_EQ(FilesOfClipboardForms("https://example.org/x.dpr\r\n", "copy\nfile:///other.dpr"), files({"/other.dpr"}));

    // The fake clipboard reads a file manager's forms by the same rules; new text replaces them.
    FakeClipboard clipboard;
    // The fake clipboard is given only the GNOME form, and it still reports files.
    clipboard.setData(QLatin1String(GnomeCopiedFilesMimeType), "copy\nfile:///p/A.dpr");
    EXPECT_TRUE(clipboard.hasFiles());
    EXPECT_EQ(clipboard.files(), files({"/p/A.dpr"}));
    // Setting text replaces the file forms, so hasFiles turns false.
    clipboard.setText(QStringLiteral("hallo"));
    EXPECT_FALSE(clipboard.hasFiles());
}
