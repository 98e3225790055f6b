/*
 * Checks the IDE manager's readers against the prefix built by IdeManagerPrefix: the user and
 * shared folders, each IDE's folders and compiler line, the library paths per platform, and the
 * recent, favourite and demo project lists. Most tests build a fresh prefix, optionally add files
 * or registry values, and compare the results with tables of expected values. The last tests feed
 * oversized, mistyped or truncated input and expect empty or partial results rather than failures.
 */
#include "ide/IdeDetails.h"
#include "ide/IdeProjects.h"
#include "ide/LibraryPaths.h"
#include "platform/fakes/FakeRegistry.h"
#include "platform/fakes/TempSystemFolders.h"
#include "tests/Printing.h"
#include "tests/ScopedEnv.h"
#include "tests/ide/IdeManagerPrefix.h"

#include <gtest/gtest.h>

namespace
{

// A fixed modification time. Files given this time show it in the date column, while files that do
// not exist show "-".
const QDateTime Known(QDate(2023, 5, 17), QTime(14, 7));

QStringList pathsOf(const QList<IdeProjectLine> &lines)
{
    QStringList paths;
    for (const IdeProjectLine &line : lines)
        paths << line.path;
    return paths;
}

// Lists the node names in byVersion order, which is the order the tests compare against.
QStringList nodesOf(const LibraryOverview &overview)
{
    QStringList nodes;
    for (const LibraryKey &key : overview.byVersion)
        nodes << key.node;
    return nodes;
}

} // namespace

// Folders come first from the prefix's Shell Folders values, then from the prefix's folder tree
// when the registry has none, and from the host only when there is no prefix.
TEST(IdePlaces, PrefixUserFoldersOrTheHostsOwn)
{
    IdeManagerPrefix wine;
    const QString users = wine.prefix + "/drive_c/users/";
    const IdePlaces places = wine.sources().places;
    EXPECT_EQ(places.appData, users + "dev/AppData/Roaming");
    EXPECT_EQ(places.documents, users + "dev/Documents");
    EXPECT_EQ(places.commonDocuments, users + "Public/Documents");

    // Without shell folders in the registry: the one user folder of the prefix.
    const ScopedEnv user("USER", "somebody-else");
    FakeRegistry empty;
    QTemporaryDir host;
    TempSystemFolders hostFolders(host.path());
    const IdePlaces found = idePlaces(empty, wine.prefix, hostFolders);
    EXPECT_EQ(found.appData, users + "dev/AppData/Roaming");
    EXPECT_EQ(found.documents, users + "dev/Documents");
    EXPECT_EQ(found.commonDocuments, users + "Public/Documents");

    // No prefix: this machine's folders.
    const IdePlaces own = idePlaces(empty, QString(), hostFolders);
    EXPECT_EQ(own.appData, hostFolders.appData());
    EXPECT_EQ(own.documents, hostFolders.documents());
    EXPECT_EQ(own.commonDocuments, hostFolders.commonDocuments());
}

TEST(IdeDetails, FoldersOfEachIde)
{
    IdeManagerPrefix wine;
    const IdeManagerSources sources = wine.sources();
    const QString c = wine.prefix + "/drive_c/";
    const QString documents = c + "users/dev/Documents/";
    const QStringList exe = IdeManagerPrefix::executables();
    // An IDE executable outside Program Files with no registry entry, so its folders must be
    // derived from where the executable sits.
    const QString d5 = IdeManagerPrefix::makeFile(c + "Borland/Delphi5/Bin/delphi32.exe");
    const struct {
        QString name;
        QString executable;
        QString common;
        QString projects;
        QString compiler;
    } cases[] = {
        {"Delphi 7", wine.host(exe[0]), c + "Program Files/Common Files", documents, "Delphi 7  ( 15 )  VER150"},
        // "CodeGear" has no "Common Files": the one above it.
        {"Delphi 2007", wine.host(exe[1]), c + "Program Files/Common Files", documents,
         "Delphi 2007 .NET  ( 19 ) VER190"},
        {"Delphi XE7", wine.host(exe[2]), c + "Program Files (x86)/Embarcadero/Common Files",
         documents + "Embarcadero/Studio/Projekte", "Delphi XE7  ( 28 )  VER280"},
        {"Delphi 11 Alexandria", wine.host(exe[4]), c + "Program Files (x86)/Embarcadero/Common Files",
         documents + "Embarcadero/Studio/Projekte", "Delphi 11 Alexandria ( 35 )  Ver350"},
        // Its own folder from "Globals", found in the prefix ignoring case, without "Projekte".
        {"Delphi 12 Athens", wine.host(exe[5]), c + "Program Files (x86)/Embarcadero/Common Files",
         documents + "Embarcadero/Studio/Projects", ""},
        {"Delphi 5", d5, wine.prefix + "/Common Files", c + "Borland/Delphi5/Projects", "Delphi 5  ( - )  VER130"},
    };
    for (const auto &t : cases) {
        const IdeFolders folders = ideFolders(t.name, t.executable, sources);
        EXPECT_EQ(folders.executable, t.executable) << t.name.toStdString();
        EXPECT_EQ(folders.common, t.common) << t.name.toStdString();
        EXPECT_EQ(folders.projects, t.projects) << t.name.toStdString();
        // The empty expectation for the 23.0 IDE means it has no compiler version line.
        EXPECT_EQ(CompilerVersionLine(t.name), t.compiler) << t.name.toStdString();
    }
    // The public documents folder is the version folder 15.0 under Public\Documents, followed by
    // Styles.
    EXPECT_EQ(ideFolders("Delphi XE7", wine.host(exe[2]), sources).publicDoc,
              c + "users/Public/Documents/Embarcadero/Studio/15.0/Styles");
    // installRoot is the folder above bin and keeps a trailing slash.
    EXPECT_EQ(ideFolders("Delphi XE7", wine.host(exe[2]), sources).installRoot,
              c + "Program Files (x86)/Embarcadero/Studio/15.0/");
    // "Delphi 2" is contained in "Delphi 2010 ...", which comes first.
    EXPECT_EQ(CompilerVersionLine("Delphi 2"), "Delphi 2010  ( 21 )  VER210");
    // The table of compiler version lines has 28 entries.
    EXPECT_EQ(CompilerVersionLines().size(), 28);

    // Gives the executable the Known time, because the caption shows the month and year of that
    // modification time.
    IdeManagerPrefix::makeFile(wine.host(exe[0]), {}, Known);
    EXPECT_EQ(IdeNameCaption("Delphi 7", wine.host(exe[0])), QString::fromUtf8("Delphi 7 ( Mai 2023 )"));
}

TEST(LibraryPaths, OverviewPerPlatform)
{
    IdeManagerPrefix wine;
    const Registry &registry = *wine.registry;

    const struct {
        QString platform;
        QStringList nodes;
    } platforms[] = {
        {"Win32", {"Delphi 7", "Delphi 2007", "Delphi XE", "Delphi XE7", "Delphi 11"}},
        {"Win64", {"Delphi 7", "Delphi 2007", "Delphi XE", "Delphi XE7"}},
        {"OSX64", {"Delphi 7", "Delphi 2007", "Delphi XE"}}, // up to XE the keys have no platform
    };
    for (const auto &p : platforms)
        EXPECT_EQ(nodesOf(UpdatePathes(registry, p.platform)), p.nodes) << p.platform.toStdString();

    const LibraryOverview win32 = UpdatePathes(registry, "Win32");
    const struct {
        QString ide;
        QString node; // empty: none
    } named[] = {
        {"Delphi XE7", "Delphi XE7"}, // not "Delphi XE", whose name begins it
        {"Delphi 11 Alexandria", "Delphi 11"},
        {"Delphi 7", "Delphi 7"},
        {"Delphi 12 Athens", ""}, // the table ends at Delphi 11
        {"Delphi 10.4 Sydney", ""},
    };
    for (const auto &n : named) {
        // keyOf returns null when no node fits the IDE name, and the test maps that to an empty
        // string.
        const LibraryKey *key = win32.keyOf(n.ide);
        EXPECT_EQ(key ? key->node : QString(), n.node) << n.ide.toStdString();
    }
    EXPECT_EQ(win32.keyOf("Delphi XE7")->key, R"(Software\Embarcadero\BDS\15.0\Library\Win32)");
    EXPECT_EQ(RegistryKeyLabel(win32.keyOf("Delphi XE7")->key),
              R"( \HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win32)");
    EXPECT_EQ(RegistryPathForClipboard(RegistryKeyLabel(win32.keyOf("Delphi XE7")->key)),
              R"(Computer\HKEY_CURRENT_USER\Software\Embarcadero\BDS\15.0\Library\Win32)");

    // Expandable strings as written, multi-strings joined by ";", a DWORD left out.
    EXPECT_EQ(win32.keyOf("Delphi 2007")->kinds,
              (QList<PathKindValue>{{"Search Path", R"($(BDS)\Lib;$(BDS)\Lib\Indy10)"},
                                    {"Namespace Prefixes", "Vcl;System.Win"}}));

    // The path kinds come back in alphabetical order. The DWORD named Count gives no kind.
    QStringList kinds;
    for (const auto &kind : win32.byPath)
        kinds << kind.first;
    EXPECT_EQ(kinds, (QStringList{"Browsing Path", "Debug DCU Path", "Namespace Prefixes", "Search Path"}));
    // Index 1 is Debug DCU Path, which only the 15.0 Win32 key holds.
    EXPECT_EQ(win32.byPath.at(1).second, (QList<PathKindValue>{{"Delphi XE7", R"($(BDSLIB)\$(Platform)\debug)"}}));
    // Index 3 is Search Path: one entry for each of the five Win32 nodes.
    EXPECT_EQ(win32.byPath.at(3).second.size(), 5);
}

TEST(LibraryPaths, PiecesAndFilter)
{
    const struct {
        QString text;
        QString filter;
        QStringList pieces;
    } cases[] = {
        {R"($(BDS)\Lib;C:\Comps\BPL;$(BDS)\Bin)", "", {R"($(bds)\lib)", R"(c:\comps\bpl)", R"($(bds)\bin)"}},
        {R"($(BDS)\Lib;C:\Comps\BPL;D:\bpl\x)", "BPL", {R"(c:\comps\bpl)", R"(d:\bpl\x)"}},
        {"a;;b;", "", {"a", "", "b"}},
        {"", "", {}},
        {"One", "zzz", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PathPieces(c.text, c.filter), c.pieces) << c.text.toStdString();
}

TEST(IdeProjects, ListsOfEachIde)
{
    IdeManagerPrefix wine;
    // Only these two project files exist, so only their lines carry the Known date and every other
    // line shows "-".
    IdeManagerPrefix::makeFile(wine.host(R"(C:\Projects\Seven\Seven.dpr)"), {}, Known);
    IdeManagerPrefix::makeFile(wine.host(R"(C:\Projects\Fav\One.dproj)"), {}, Known);
    const QString roaming = wine.prefix + "/drive_c/users/dev/AppData/Roaming/";
    // A favourites file in the roaming folder of the 7.0 IDE. A location that contains a comma
    // must come back whole.
    IdeManagerPrefix::makeFile(roaming + "Borland/Delphi/7.0/myFavorites.xml",
                               "<?xml version=\"1.0\"?>\n<favorites>\n"
                               "  <project location=\"C:\\Projects\\Seven\\Seven.dpr\" name=\"Seven\"/>\n"
                               "  <project location=\"C:\\Fav, with comma\\X.dpr\"/>\n</favorites>\n");
    // The same kind of file with every element on one line and a project nested inside a group.
    IdeManagerPrefix::makeFile(roaming + "Embarcadero/BDS/15.0/myFavorites.xml",
                               "<favorites><project location=\"C:\\A\\One.dproj\"/><group><project "
                               "location=\"C:\\B\\Two.dproj\"/></group></favorites>");
    const IdeManagerSources sources = wine.sources();
    const QString date = "17.05.2023 14:07";

    const struct {
        QString ide;
        IdeProjectList list;
        std::optional<QList<IdeProjectLine>> lines;
    } cases[] = {
        {"Delphi 7", IdeProjectList::Recent,
         QList<IdeProjectLine>{{R"(C:\Projects\Seven\Seven.dpr)", date},
                               {R"(C:\Projects\Its\Quote.dpr)", "-"}, // "'" removed; not there
                               {R"(\\server\share\Net.dpr)", "-"}}},
        {"Delphi 7", IdeProjectList::Favourites,
         QList<IdeProjectLine>{{R"(C:\Projects\Seven\Seven.dpr)", date}, {R"(C:\Fav, with comma\X.dpr)", "-"}}},
        // Elements on one line: each ">" ends a line.
        {"Delphi XE7", IdeProjectList::Favourites,
         QList<IdeProjectLine>{{R"(C:\A\One.dproj)", "-"}, {R"(C:\B\Two.dproj)", "-"}}},
        {"Delphi 10.4 Sydney", IdeProjectList::Favourites,
         QList<IdeProjectLine>{{R"(C:\Projects\Fav\One.dproj)", date}, {R"(C:\Projects\Fav\Two.dproj)", "-"}}},
        // The empty File_2 ends the list.
        {"Delphi 11 Alexandria", IdeProjectList::Favourites,
         QList<IdeProjectLine>{{R"(C:\Projects\Eleven\A.dproj)", "-"}, {R"(C:\Projects\Eleven\B.dproj)", "-"}}},
        {"Delphi 12 Athens", IdeProjectList::Recent, QList<IdeProjectLine>{{R"(C:\Projects\Twelve\Now.dproj)", "-"}}},
        {"Delphi 2007", IdeProjectList::Recent, QList<IdeProjectLine>{}}, // the key, but no list
        {"Delphi 2007", IdeProjectList::Favourites, std::nullopt},        // no favourites file
        {"Delphi XE8", IdeProjectList::Recent, std::nullopt},             // no key at all
        {"Lazarus 2.0", IdeProjectList::Recent, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<IdeProjectListing> listing = LoadIdeProjects(c.list, c.ide, sources);
        // ASSERT stops the test on a mismatch, before *c.lines is read for a case that expects no
        // listing.
        ASSERT_EQ(listing.has_value(), c.lines.has_value()) << c.ide.toStdString() << int(c.list);
        if (listing) {
            EXPECT_EQ(listing->lines, *c.lines) << c.ide.toStdString() << int(c.list);
        }
    }
}

// Demos come from the Globals key of the current IDE named in the sources, whatever IDE the list
// is asked for.
TEST(IdeProjects, DemosOfTheCurrentIde)
{
    IdeManagerPrefix wine;
    const QString samples = wine.prefix + "/drive_c/users/Public/Documents/Embarcadero/Studio/23.0/Samples/";
    // Only the three files outside the CPP tree with a .dproj extension, in any case, are
    // expected. The text file and CPP/VCL/Cpp.dproj are not.
    for (const char *file : {"Object Pascal/VCL/Hello/Hello.dproj", "Object Pascal/FMX/Zoom.DPROJ",
                             "Object Pascal/FMX/readme.txt", "CPP/VCL/Cpp.dproj", "Top.dproj"})
        IdeManagerPrefix::makeFile(samples + file);
    // A link out of the tree is not followed.
    QTemporaryDir outside;
    IdeManagerPrefix::makeFile(outside.path() + "/Outside.dproj");
    // A symbolic link inside the tree points to a folder holding a project, and that project must
    // not be listed. The ASSERT stops the test where a link cannot be made.
    ASSERT_TRUE(QFile::link(outside.path(), samples + "Object Pascal/Linked"));

    const QString demos = R"(C:\Users\Public\Documents\Embarcadero\Studio\23.0\Samples)";
    const std::optional<IdeProjectListing> listing =
        LoadIdeProjects(IdeProjectList::Demos, "Delphi 7", wine.sources("Delphi 12 Athens"));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->demosFolder, demos);
    // Lines are expected in alphabetical order of their Windows paths, and the demos folder is
    // spelt out with $(PUBLIC) resolved.
    EXPECT_EQ(pathsOf(listing->lines),
              (QStringList{demos + R"(\Object Pascal\FMX\Zoom.DPROJ)",
                           demos + R"(\Object Pascal\VCL\Hello\Hello.dproj)", demos + R"(\Top.dproj)"}));
    // The demo files exist, so the first line has a real date rather than "-".
    EXPECT_NE(listing->lines.first().date, "-");
    // With the flag set, the demos folder and the first folder below it are cut off, leaving
    // \FMX\Zoom.DPROJ. Without the flag the path is unchanged.
    EXPECT_EQ(ShownProjectPath(listing->lines.first().path, demos, true), R"(\FMX\Zoom.DPROJ)");
    EXPECT_EQ(ShownProjectPath(listing->lines.first().path, demos, false), listing->lines.first().path);

    // The search stops when asked to.
    int asked = 0;
    // The callback returns true on its first call and false on its second, since ++asked < 2 is
    // false once asked reaches 2. The search therefore stops at the second check and reports
    // itself as cancelled.
    const auto stopped =
        LoadIdeProjects(IdeProjectList::Demos, "Delphi 7", wine.sources(), [&] { return ++asked < 2; });
    EXPECT_TRUE(stopped->cancelled);

    // Another IDE the program works for, or none it knows: no demos.
    for (const char *current : {"Delphi 11 Alexandria", "Delphi 9"}) {
        const auto none = LoadIdeProjects(IdeProjectList::Demos, "Delphi 7", wine.sources(current));
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->lines.isEmpty()) << current;
    }
}

TEST(IdeProjects, FilterOfTheList)
{
    const QList<IdeProjectLine> lines = {{R"(C:\VCL\A.dproj)", "01.02.2023 10:00"},
                                         {R"(C:\FMX\B.dproj)", "01.02.2023 10:00"},
                                         {R"(C:\Vcl\C.dproj)", "-"}};
    const struct {
        QString filter;
        QStringList kept;
    } cases[] = {
        {"", {R"(C:\VCL\A.dproj)", R"(C:\FMX\B.dproj)", R"(C:\Vcl\C.dproj)"}},
        {"vcl+2023", {R"(C:\VCL\A.dproj)"}},
        {"VCL", {R"(C:\VCL\A.dproj)", R"(C:\Vcl\C.dproj)"}},
        {"vcl+", {R"(C:\VCL\A.dproj)", R"(C:\Vcl\C.dproj)"}}, // a "+" at the end ends the last piece
        {"+vcl", {}},                                         // an empty piece matches nothing
        {"+", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pathsOf(FilterProjectLines(lines, c.filter)), c.kept) << c.filter.toStdString();
}

TEST(IdeProjects, FavouritesFileOfAnySize)
{
    QTemporaryDir dir;
    // Ten mebibytes of one byte with no line break, placed around the project element.
    const QByteArray huge(10 * 1024 * 1024, 'x');
    const struct {
        const char *what;
        QByteArray content;
        QStringList locations;
    } cases[] = {
        {"a line of ten megabytes", "<a>" + huge + "<project location=\"C:\\P.dpr\"/>" + huge, {R"(C:\P.dpr)"}},
        {"no closing quote", "<project location=\"C:\\Cut", {R"(C:\Cut)"}},
        {"no quote at all", "<project location=/>", {""}},
        {"with a byte order mark",
         "\xEF\xBB\xBF<project location=\"C:\\\xC3\xA4.dpr\"/>",
         {QString::fromUtf8("C:\\ä.dpr")}},
        {"empty", "", {}},
    };
    for (const auto &c : cases) {
        const QString file = IdeManagerPrefix::makeFile(dir.path() + "/myFavorites.xml", c.content);
        EXPECT_EQ(ReadFavouritesFile(file), c.locations) << c.what;
    }
    // A file that cannot be opened gives an empty list, the same as an empty file.
    EXPECT_EQ(ReadFavouritesFile(dir.path() + "/missing.xml"), QStringList());
}

TEST(IdeManagerBadInput, NeutralResultsWithoutCrash)
{
    IdeManagerPrefix wine;
    const QString d12 = R"(Software\Embarcadero\BDS\23.0)";
    const QString xe7 = R"(Software\Embarcadero\BDS\15.0\Library\Win32)";
    // 10,000 recent projects, a 2 MB library value, DWORDs where texts belong, and "'" and "," in paths.
    wine.values.removeIf([](const IdeManagerPrefix::Value &v) { return v.key.endsWith("Closed Projects"); });
    for (int i = 0; i < 10000; ++i)
        wine.values.append({d12 + R"(\Closed Projects)", QStringLiteral("File_%1").arg(i),
                            IdeManagerPrefix::str(QStringLiteral(R"(0,C:\P\It's %1.dproj,1)").arg(i))});
    QString library;
    // Adds pieces, each ending in ";", until the text reaches 2,097,152 characters.
    for (int i = 0; library.size() < 2 * 1024 * 1024; ++i)
        library += QStringLiteral(R"(C:\Components\Package%1\Source;)").arg(i);
    wine.values.append({xe7, "Huge", IdeManagerPrefix::str(library)});
    wine.values.append({R"(Software\Borland\Delphi\7.0\Closed Projects)", "File_0", "dword:00000001"});
    // The old demos folder is removed first, so the 23.0 Globals key holds only the DWORD and the
    // Demos list comes back empty.
    wine.values.removeIf([](const IdeManagerPrefix::Value &v) { return v.name == "InstalledDemosDir"; });
    wine.values.append({d12 + R"(\Globals)", "InstalledDemosDir", "dword:00000001"});
    // The edits take effect only once the files are rewritten, and the sources must be taken after
    // that.
    wine.writeRegistry();
    const IdeManagerSources sources = wine.sources();

    const auto recent = LoadIdeProjects(IdeProjectList::Recent, "Delphi 12 Athens", sources);
    ASSERT_EQ(recent->lines.size(), 10000);
    // The apostrophe is dropped from the path, as with the Quote.dpr line earlier.
    EXPECT_EQ(recent->lines.last().path, R"(C:\P\Its 9999.dproj)");
    EXPECT_TRUE(LoadIdeProjects(IdeProjectList::Recent, "Delphi 7", sources)->lines.isEmpty());
    EXPECT_TRUE(LoadIdeProjects(IdeProjectList::Demos, "Delphi 7", sources)->lines.isEmpty());
    const LibraryOverview overview = UpdatePathes(*wine.registry, "Win32");
    const QString huge = overview.keyOf("Delphi XE7")->kinds.last().second;
    // Every piece ends in ";" and none is empty, and the trailing empty piece is dropped, so the
    // piece count equals the number of separators.
    EXPECT_EQ(PathPieces(huge).size(), huge.count(';'));

    // user.reg cut off half-way: what was read before stays.
    const QByteArray whole = [&] {
        QFile file(wine.prefix + "/user.reg");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // Ends the file 20 characters into the 15.0 Win64 header, inside the key name, so its last
    // line is cut mid-way.
    const QByteArray cut = whole.left(whole.indexOf(R"(Software\\Embarcadero\\BDS\\15.0\\Library\\Win64)") + 20);
    IdeManagerPrefix::makeFile(wine.prefix + "/user.reg", cut);
    // Reads only the damaged user.reg, without system.reg.
    const RegistryFiles damaged({wine.prefix + "/user.reg"});
    // The 15.0 Win32 key comes before the cut and stays. The 22.0 key and the Huge value come
    // after it and are lost.
    EXPECT_EQ(nodesOf(UpdatePathes(damaged, "Win32")),
              (QStringList{"Delphi 7", "Delphi 2007", "Delphi XE", "Delphi XE7"}));
    // At least the three platform-free keys written before the cut must remain for Win64.
    EXPECT_TRUE(UpdatePathes(damaged, "Win64").byVersion.size() >= 3);
}
