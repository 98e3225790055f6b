// The wuppdi plug-in's favourites: its INI file as the plug-in writes it (and as it may be damaged),
// its Windows paths found in a Wine prefix, and where the file picker starts.
#include "importing/WuppdiImport.h"
#include "platform/fakes/FakeRegistry.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// "Name: item, item" per group.
QStringList describe(const QList<WuppdiGroup> &groups)
{
    // A group without items comes out as its name followed by ": " and nothing after it, as in
    // "Null: " and "Leer: ", so empty groups stay visible in the comparison.
    QStringList lines;
    for (const WuppdiGroup &group : groups)
        lines << group.name + QStringLiteral(": ") + group.items.join(QStringLiteral(", "));
    return lines;
}

// Builds little-endian UTF-16 by hand: the FF FE mark, then the low byte and the high byte of each
// code unit. For example 'ü' (U+00FC) becomes FC 00 and '[' (U+005B) becomes 5B 00.
QByteArray utf16WithBom(const QString &text)
{
    // The explicit length of 2 keeps both mark bytes, whatever the bytes are.
    QByteArray bytes("\xff\xfe", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// Each case is the raw bytes of an INI file and the groups expected from it. Taken together, the
// cases expect: groups and items in the order of their numbers, whatever order the file uses;
// "Gruppe" when a group has no name; skipped gaps; nothing from an item at or beyond itemcount
// (item3 with itemcount=3); nothing at all for a negative favoritecount; no items for a negative
// itemcount; and the first of any duplicate section or key. In "counts far beyond", favoritecount
// and itemcount are 2147483647, yet only favorite0 and favorite7 and item9 exist, and those three
// are all that come back.
TEST(WuppdiFile, GroupsAndItemsAsTheFileHoldsThem)
{
    const struct {
        const char *name;
        QByteArray ini;
        QStringList groups;
    } cases[] = {
        {"as the plug-in writes it",
         "[general]\r\nfavoritecount=2\r\n[favorite0]\r\nName=Kunden\r\nitemcount=2\r\n"
         "item0=C:\\Projekte\\Kasse.dproj\r\nitem1=C:\\Projekte\\Lager.dpr\r\n"
         "[favorite1]\r\nName=Werkzeuge\r\nitemcount=1\r\nitem0=C:\\Tools\\Zip.lpr\r\n",
         {QStringLiteral("Kunden: C:\\Projekte\\Kasse.dproj, C:\\Projekte\\Lager.dpr"),
          QStringLiteral("Werkzeuge: C:\\Tools\\Zip.lpr")}},
        {"the second group's section is missing",
         "[general]\r\nfavoritecount=2\r\n[favorite0]\r\nName=Eins\r\nitemcount=1\r\nitem0=C:\\A.dpr\r\n",
         {QStringLiteral("Eins: C:\\A.dpr")}},
        {"no name, a missing item, an item beyond the count",
         "[general]\nfavoritecount=1\n[favorite0]\nitemcount=3\nitem2=C:\\C.dpr\nitem0=C:\\A.dpr\nitem3=C:\\D.dpr\n",
         {QStringLiteral("Gruppe: C:\\A.dpr, C:\\C.dpr")}},
        {"counts far beyond what the file holds",
         "[general]\nfavoritecount=2147483647\n[favorite7]\nName=Sieben\nitemcount=2147483647\nitem9=C:\\N.dpr\n"
         "[favorite0]\nName=Null\n",
         {QStringLiteral("Null: "), QStringLiteral("Sieben: C:\\N.dpr")}},
        {"negative counts", "[general]\nfavoritecount=-1\n[favorite0]\nName=Nie\n", {}},
        {"a negative item count",
         "[general]\nfavoritecount=1\n[favorite0]\nName=Leer\nitemcount=-5\nitem0=C:\\A.dpr\n",
         {QStringLiteral("Leer: ")}},
        {"names ignoring case, a hexadecimal count, quotes around a value",
         "[GENERAL]\nFavoriteCount=$1\n[Favorite0]\nNAME=\"Alte Sachen\"\nItemCount=1\nITEM0=C:\\Alt.dpr\n",
         {QStringLiteral("Alte Sachen: C:\\Alt.dpr")}},
        {"numbers with leading zeros are other names",
         "[general]\nfavoritecount=2\n[favorite01]\nName=Falsch\n[favorite1]\nName=Richtig\nitemcount=2\n"
         "item01=C:\\Falsch.dpr\nitem1=C:\\Richtig.dpr\n",
         {QStringLiteral("Richtig: C:\\Richtig.dpr")}},
        {"the first of duplicate sections and keys",
         "[general]\nfavoritecount=1\n[favorite0]\nName=Erste\nitemcount=1\nitem0=C:\\1.dpr\nitem0=C:\\2.dpr\n"
         "[favorite0]\nName=Zweite\n",
         {QStringLiteral("Erste: C:\\1.dpr")}},
        {"Windows-1252",
         "[general]\r\nfavoritecount=1\r\n[favorite0]\r\nName=K\xfc"
         "che\r\nitemcount=0\r\n",
         {QStringLiteral("Küche: ")}},
        {"UTF-16 with its byte-order mark",
         utf16WithBom(QStringLiteral("[general]\r\nfavoritecount=1\r\n[favorite0]\r\nName=Büro\r\nitemcount=1\r\n"
                                     "item0=C:\\Büro\\Ablage.dproj\r\n")),
         {QStringLiteral("Büro: C:\\Büro\\Ablage.dproj")}},
        {"binary garbage", QByteArray("\x00\x01\x02\xff\xfe\x7f\x80\x81=\x00\r\x00\n\x9a\x9b", 16), {}},
        {"empty", "", {}},
    };
    // The directory and everything written into it are removed when the test ends.
    QTemporaryDir dir;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, wuppdiwp0.ini, wuppdiwp1.ini and so on, so no case can
        // read what an earlier case wrote.
        const QString file = writeFile(dir.filePath(QStringLiteral("wuppdiwp%1.ini").arg(n++)), c.ini);
        EXPECT_EQ(describe(ReadWuppdiFile(file)), c.groups);
    }
    // A file that does not exist gives an empty list, the same result as an empty or garbled file.
    EXPECT_TRUE(ReadWuppdiFile(dir.filePath(QStringLiteral("fehlt.ini"))).isEmpty());
}

TEST(WuppdiImport, WindowsPathsAreFoundThroughTheWinePrefix)
{
    QTemporaryDir prefix;
    // Only this file exists below drive_c, with this exact case. A lookup that ignores case has to
    // find it and return the spelling on disk.
    const QString app = prefix.filePath(QStringLiteral("drive_c/users/anna/Projekte/App.dproj"));
    writeFile(app, "<Project/>");
    QDir().mkpath(prefix.filePath(QStringLiteral("dosdevices")));
    // Links dosdevices/z: to the root, as Wine sets up a prefix. The expected Z: result keeps the
    // link in the path rather than resolving it to "/home/u/…".
    QFile::link(QStringLiteral("/"), prefix.filePath(QStringLiteral("dosdevices/z:")));
    const struct {
        const char *written;
        bool withPrefix;
        QString expected;
    } cases[] = {
        {"C:\\users\\anna\\Projekte\\App.dproj", true, app},
        // Windows names ignore case.
        {"c:\\USERS\\Anna\\projekte\\app.DPROJ", true, app},
        // Wine's drive Z: is the root of this machine, reached through the prefix's drive link.
        {"Z:\\home\\u\\Kasse.dproj", true, prefix.filePath(QStringLiteral("dosdevices/z:/home/u/Kasse.dproj"))},
        // What names no place here stays as written, so the entry shows the project as missing.
        {"D:\\Fremd\\Kasse.dproj", true, QStringLiteral("D:\\Fremd\\Kasse.dproj")},
        {"\\\\server\\share\\Kasse.dproj", true, QStringLiteral("\\\\server\\share\\Kasse.dproj")},
        {"C:\\users\\anna\\Projekte\\App.dproj", false, QStringLiteral("C:\\users\\anna\\Projekte\\App.dproj")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        // The last case passes an empty prefix, and without a prefix even a C: path is returned as
        // written.
        EXPECT_EQ(HostPathOfWuppdiItem(QString::fromUtf8(c.written), c.withPrefix ? prefix.path() : QString()),
                  c.expected);
    }
}

TEST(WuppdiImport, AGroupNodePerGroupAndAnEntryPerProjectFile)
{
    QTemporaryDir prefix;
    QDir().mkpath(prefix.filePath(QStringLiteral("drive_c/Projekte")));
    // Copies the XE2 fixture's Orders.dproj and Orders.dpr into drive_c/Projekte. This makes the
    // first item exist, so it can be recognised as a Delphi XE2 project.
    for (const char *name : {"Orders.dproj", "Orders.dpr"})
        QFile::copy(Generations + QStringLiteral("xe2/") + QLatin1String(name),
                    prefix.filePath(QStringLiteral("drive_c/Projekte/") + QLatin1String(name)));
    // Of the five items, only the three project files make entries: Orders.dproj exists, while
    // Zip.lpr and Lager.dpr do not. Unit1.pas and the empty string make no node. "Leer" has no
    // items and still becomes a group of its own.
    const QList<WuppdiGroup> groups{
        {QStringLiteral("Kunden"),
         {QStringLiteral("C:\\Projekte\\Orders.dproj"), QStringLiteral("C:\\Projekte\\Zip.lpr"),
          QStringLiteral("C:\\Projekte\\Unit1.pas"), QString(), QStringLiteral("D:\\Fehlt\\Lager.dpr")}},
        {QStringLiteral("Leer"), {}},
    };
    const WuppdiImport import = WuppdiBranches(groups, prefix.path(), IdeNameLists::known());
    ASSERT_EQ(import.branches.size(), 2u);
    // Counts project entries only: 3, although the two branches hold 5 nodes between them (4 plus
    // the heading of "Leer").
    EXPECT_EQ(import.entries, 3);
    const NodeBranch &first = import.branches.front();
    ASSERT_EQ(first.nodes.size(), 4u);
    // The heading sits at level 0 and its entries one level below it.
    EXPECT_EQ(first.levels, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(first.nodes[0].text, QStringLiteral("Kunden"));
    EXPECT_EQ(first.nodes[0].kind, NodeKind::MainHeading);
    EXPECT_FALSE(first.nodes[0].record.has_value());
    // The project that exists here is recognised; the missing one keeps the dialog's defaults.
    EXPECT_EQ(first.nodes[1].text, QStringLiteral("Orders"));
    EXPECT_EQ(first.nodes[1].record->ProjFile, prefix.filePath(QStringLiteral("drive_c/Projekte/Orders.dproj")));
    EXPECT_EQ(first.nodes[1].record->DevVersion, QStringLiteral("Delphi XE2"));
    EXPECT_EQ(first.nodes[2].text, QStringLiteral("Zip"));
    // Zip.lpr does not exist, yet C: still maps into drive_c. Because its file cannot be read, the
    // framework falls back to VCL and the version falls back to the last Delphi name of the known
    // list.
    EXPECT_EQ(first.nodes[2].record->ProjFile, prefix.filePath(QStringLiteral("drive_c/Projekte/Zip.lpr")));
    EXPECT_EQ(first.nodes[2].record->FrameWork, QStringLiteral("VCL"));
    EXPECT_EQ(first.nodes[2].record->DevVersion, IdeNameLists::known().delphi.last());
    // A drive the prefix lacks: the entry keeps the path as written and is named after its file.
    EXPECT_EQ(first.nodes[3].text, QStringLiteral("Lager"));
    EXPECT_EQ(first.nodes[3].record->ProjFile, QStringLiteral("D:\\Fehlt\\Lager.dpr"));
    // The empty group still yields a branch: its heading alone.
    EXPECT_EQ(import.branches[1].nodes.size(), 1u);
    // The group made last, which has no entry, is the node to show.
    EXPECT_EQ(import.last.branch, 1);
    EXPECT_EQ(import.last.node, 0);
}

TEST(WuppdiImport, ThePickerStartsInThePluginsFolderOfThePrefixUser)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString prefix = root.filePath(QStringLiteral("wine"));
    const QString roaming = prefix + QStringLiteral("/drive_c/users/anna/AppData/Roaming");
    const QString bds = roaming + QStringLiteral("/Embarcadero/BDS");
    QDir().mkpath(home);
    // Only the Public profile exists at first. The second expectation below shows that this
    // profile is not taken as the prefix's user.
    QDir().mkpath(prefix + QStringLiteral("/drive_c/users/Public/AppData/Roaming"));
    const QString shellFolders =
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

    // Starts empty, so the first lookups can only go by the folders inside the prefix.
    FakeRegistry registry;
    // Without a prefix, the picker starts in the home folder.
    EXPECT_EQ(WuppdiStartFolder(registry, QString(), home), home);
    EXPECT_EQ(WuppdiStartFolder(registry, prefix, home), home); // the prefix has no user yet
    QDir().mkpath(roaming);
    // Once a user's Roaming folder exists, it is preferred over home. Once Embarcadero/BDS exists
    // below it, the next call prefers that folder.
    EXPECT_EQ(WuppdiStartFolder(registry, prefix, home), roaming);
    QDir().mkpath(bds);
    EXPECT_EQ(WuppdiStartFolder(registry, prefix, home), bds);

    // The registry of the prefix names the user's folder.
    const QString other = prefix + QStringLiteral("/drive_c/users/bert/Anwendungsdaten");
    QDir().mkpath(other + QStringLiteral("/Embarcadero/BDS"));
    // The AppData value under Shell Folders names a C: path. It is mapped into drive_c and wins
    // over the user "anna" found on disk, although anna's BDS folder still exists.
    registry.setString(RegistryRoot::CurrentUser, shellFolders, QStringLiteral("AppData"),
                       QStringLiteral("C:\\users\\bert\\Anwendungsdaten"));
    EXPECT_EQ(WuppdiStartFolder(registry, prefix, home), other + QStringLiteral("/Embarcadero/BDS"));
}
