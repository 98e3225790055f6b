// `quarn catalogue add` and `quarn catalogue import-wuppdi` run as a user runs them; the catalogue
// they write is read back with the handwritten reader of the byte table.
#include "tests/Printing.h"
#include "tests/catalogue/CatalogueBytes.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace catalogue_bytes;

namespace
{

// Fixture folder of sample projects; the trailing slash lets a subfolder and file name be appended
// by plain concatenation.
const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations/");

// A catalogue as the program writes it for a user with a few entries: over 1024 bytes, so saving
// it makes a backup.
std::vector<Record> usersCatalogue()
{
    // The first two numbers follow the nesting depth (0 for the top headings, 1 below them, 2 for
    // entries), and nodesOf builds each path from that depth.
    std::vector<Record> records{{0, 0, 1, 0, {}, QStringLiteral("Aktuelle Projekte")},
                                {1, 1, 1, 0, {}, QStringLiteral("VCL")}};
    // Twelve entries below "VCL"; the first test counts exactly these 12 to show that adding
    // elsewhere leaves them alone.
    for (int i = 1; i <= 12; ++i)
        records.push_back({2, 2, 0, 1,
                           recordText({QStringLiteral("C:\\Work\\Alt%1.dproj").arg(i), QStringLiteral("Delphi 7"),
                                       QStringLiteral("VCL"), QString()}),
                           QStringLiteral("Alt%1").arg(i)});
    // Depth 1 after the entries makes this a sibling of "VCL" under "Aktuelle Projekte", and its
    // caption holds a slash that is part of the name, not a separator.
    records.push_back({1, 1, 0, 0, {}, QStringLiteral("Kunden/Alt")});
    records.push_back({0, 0, 0, 0, {}, QStringLiteral("Archiv")});
    return records;
}

// One record paired with the backslash-joined captions of itself and its ancestors.
struct Node {
    QString path;
    Record record;
};

// The nodes of a catalogue file with their NodePaths; empty when it does not read.
QList<Node> nodesOf(const QString &file)
{
    QList<Node> nodes;
    const auto records = read(readFile(file));
    if (!records)
        return nodes;
    // Holds the captions from the top down to the current record; resizing to the record's depth
    // drops the captions of deeper, finished branches before its own is appended. Example: after
    // "Aktuelle Projekte"(0), "VCL"(1), "Alt12"(2), the record "Kunden/Alt"(1) cuts the list to
    // one caption and yields "Aktuelle Projekte\Kunden/Alt".
    QStringList above;
    for (const Record &r : *records) {
        above.resize(r.level);
        above << r.caption;
        nodes << Node{above.join(QLatin1Char('\\')), r};
    }
    return nodes;
}

// Paths of every node below `heading`, relative to it and in file order. The required backslash
// leaves out the heading itself and any sibling whose caption only starts with the same text.
QStringList pathsBelow(const QString &file, const QString &heading)
{
    QStringList paths;
    for (const Node &node : nodesOf(file))
        if (node.path.startsWith(heading + QLatin1Char('\\')))
            paths << node.path.mid(heading.size() + 1);
    return paths;
}

// The record text's fields of the node at `path`.
QStringList fieldsOf(const QString &file, const QString &path)
{
    // Only the first node with a matching path is used; no match or an unreadable file gives an
    // empty list. Fields are split on U+0001.
    for (const Node &node : nodesOf(file))
        if (node.path == path)
            return node.record.record.split(QChar(0x0001));
    return {};
}

// Each test starts with the catalogue written fresh into its own temporary folder, which goes away
// with the fixture.
class CatalogueImportCommands : public ::testing::Test
{
protected:
    // A failed write stops the test here rather than letting it run against a missing catalogue.
    void SetUp() override { ASSERT_TRUE(writeFile(catalogue(), write(usersCatalogue()))); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString catalogue() const { return path(QStringLiteral("WPProjekteD12.dat")); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CatalogueImportCommands, AddsProjectsAndAGroupBelowAHeadingAndKeepsABackup)
{
    // Kept to check that the backup holds the catalogue exactly as it was before the command.
    const QByteArray before = readFile(catalogue());
    // Four files give five projects: the group file becomes a node with its three members, and the
    // .pas file adds nothing.
    const QuarnRun run = quarn({"catalogue", "add", catalogue(), "--under", "Aktuelle Projekte\\Kunden/Alt",
                                Generations + "xe2/Orders.dproj", Generations + "group/Suite.groupproj",
                                Generations + "fmx/Viewer.dpr", Generations + "delphi7/Unit1.pas"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "5 projects ( Alle Framework-Typen ) imported!\n");
    // The .dproj and .dpr entries are captioned without extension, while the group node keeps
    // ".groupproj".
    EXPECT_EQ(pathsBelow(catalogue(), "Aktuelle Projekte\\Kunden/Alt"),
              (QStringList{"Orders", "Suite.groupproj", "Suite.groupproj\\Orders", "Suite.groupproj\\Stock",
                           "Suite.groupproj\\Importer", "Viewer"}));
    // Only path, IDE and framework are compared; later fields are not part of the check.
    EXPECT_EQ(fieldsOf(catalogue(), "Aktuelle Projekte\\Kunden/Alt\\Orders").mid(0, 3),
              (QStringList{Generations + "xe2/Orders.dproj", "Delphi XE2", "VCL"}));
    // Field 0 is skipped because it is the .dpr path given on the command line.
    EXPECT_EQ(fieldsOf(catalogue(), "Aktuelle Projekte\\Kunden/Alt\\Viewer").mid(1, 2),
              (QStringList{"Delphi 10.3 Rio", "FMX"}));
    EXPECT_EQ(fieldsOf(catalogue(), "Aktuelle Projekte\\Kunden/Alt\\Suite.groupproj").first(),
              Generations + "group/Suite.groupproj");
    EXPECT_EQ(readFile(path("WPProjekteD12.bak")), before);
    // Everything else stays as it was.
    EXPECT_EQ(pathsBelow(catalogue(), "Aktuelle Projekte\\VCL").size(), 12);
}

TEST_F(CatalogueImportCommands, TheHeadingPathTheFrameworkAndTheList)
{
    const struct {
        const char *name;
        QStringList options;
        const char *file;    // the list's file, written
        const char *heading; // where the entries went
        QStringList added;
        const char *message;
    } cases[] = {
        {"a path with \\",
         {"--under", "Aktuelle Projekte\\VCL"},
         "WPProjekteD12.dat",
         "Aktuelle Projekte\\VCL",
         {"Viewer", "Orders"},
         "2 projects ( Alle Framework-Typen ) imported!\n"},
        {"a path with /",
         {"--under", "Aktuelle Projekte/VCL"},
         "WPProjekteD12.dat",
         "Aktuelle Projekte\\VCL",
         {"Viewer", "Orders"},
         "2 projects ( Alle Framework-Typen ) imported!\n"},
        {"only FMX",
         {"--framework", "FMX"},
         "WPProjekteD12.dat",
         "Aktuelle Projekte",
         {"Viewer"},
         "1 projects ( Nur FMX ) imported!\n"},
        {"only LCL",
         {"--framework", "LCL"},
         "WPProjekteD12.dat",
         "Aktuelle Projekte",
         {},
         "0 projects ( Nur LCL ) imported!\n"},
        // Lists 2 to 5 are stored beside the catalogue; a list without a file starts as built in.
        {"list 3",
         {"--list", "3", "--under", "Archiv/LCL"},
         "WPProjekteD12.list3.dat",
         "Archiv\\LCL",
         {"Viewer", "Orders"},
         "2 projects ( Alle Framework-Typen ) imported!\n"},
    };
    // SetUp runs again for every case because the previous case changed the catalogue, and list
    // 3's file is removed so that case starts from the built-in list.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QFile::remove(path("WPProjekteD12.list3.dat"));
        const QByteArray before = readFile(catalogue());
        // Viewer is named before Orders, and every case's `added` expects them in that order.
        const QuarnRun run = quarn(QStringList{"catalogue", "add", catalogue()} + c.options +
                                   QStringList{Generations + "fmx/Viewer.dproj", Generations + "xe2/Orders.dproj"});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(run.out, c.message);
        const QString written = path(QString::fromUtf8(c.file));
        QStringList added;
        // Only the two new captions are gathered, so entries that were already below the heading
        // do not count. Under "only FMX" Orders is left out, and "only LCL" adds nothing yet still
        // exits 0.
        for (const QString &below : pathsBelow(written, QString::fromUtf8(c.heading)))
            if (below == "Viewer" || below == "Orders")
                added << below;
        EXPECT_EQ(added, c.added);
        // When the entries go to a separate list file, the catalogue itself must stay byte for
        // byte the same.
        if (written != catalogue()) {
            EXPECT_EQ(readFile(catalogue()), before);
        }
    }
}

TEST_F(CatalogueImportCommands, RefusesAndChangesNothing)
{
    const QByteArray before = readFile(catalogue());
    // The catalogue without its last 7 bytes, a file that does not read.
    ASSERT_TRUE(writeFile(path("damaged.dat"), before.left(before.size() - 7)));
    // A folder named like a catalogue, for the "is a folder" case.
    QDir().mkpath(path("folder.dat"));
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        const char *error;
    } cases[] = {
        {"a missing heading", {"add", catalogue(), "--under", "Archiv\\Fehlt", "x.dproj"}, 2, "no heading"},
        {"an entry is no heading",
         {"add", catalogue(), "--under", "Aktuelle Projekte\\VCL\\Alt1", "x.dproj"},
         2,
         "no heading"},
        {"a missing catalogue", {"add", path("fehlt.dat"), "x.dproj"}, 2, "no such file"},
        {"a folder", {"add", path("folder.dat"), "x.dproj"}, 2, "is a folder"},
        {"a damaged catalogue", {"add", path("damaged.dat"), "x.dproj"}, 3, "nothing added"},
        {"a list beyond five", {"add", "--list", "6", catalogue(), "x.dproj"}, 1, "--list"},
        {"an unknown framework", {"add", "--framework", "CLX", catalogue(), "x.dproj"}, 1, "--framework"},
        {"no file to add", {"add", catalogue()}, 1, "usage"},
        {"a missing INI file", {"import-wuppdi", catalogue(), path("fehlt.ini")}, 2, "no such file"},
        {"wuppdi into a missing catalogue", {"import-wuppdi", path("fehlt.dat"), catalogue()}, 2, "no such file"},
    };
    // Usage errors exit 1, missing files, folders and headings 2, and the damaged catalogue 3.
    // After each case the catalogue is unchanged, no backup exists and no missing catalogue has
    // been created.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QuarnRun run = quarn(QStringList{"catalogue"} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.constData();
        EXPECT_EQ(readFile(catalogue()), before);
        EXPECT_FALSE(QFile::exists(path("WPProjekteD12.bak")));
        EXPECT_FALSE(QFile::exists(path("fehlt.dat")));
    }
    // The damaged file itself is also left as it was written.
    EXPECT_EQ(readFile(path("damaged.dat")), before.left(before.size() - 7));
}

TEST_F(CatalogueImportCommands, MissingProjectsAreAddedAndNamedOnStandardError)
{
    // Without --under the project lands directly below the first heading, "Aktuelle Projekte".
    const QuarnRun run = quarn({"--json", "catalogue", "add", catalogue(), path("Neu/Projekt.dproj")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // With --json stdout is one object whose message carries no trailing newline, and the warning
    // about the missing file is a separate object on stderr.
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(answer["imported"].toInt(), 1);
    EXPECT_EQ(answer["filter"].toString(), "Alle Framework-Typen");
    EXPECT_EQ(answer["message"].toString(), "1 projects ( Alle Framework-Typen ) imported!");
    const QJsonObject warning = QJsonDocument::fromJson(run.err).object();
    EXPECT_EQ(warning["file"].toString(), path("Neu/Projekt.dproj"));
    EXPECT_TRUE(warning["warning"].toString().startsWith("no such file"));
    // The dialog's defaults: VCL and the last IDE of the list.
    EXPECT_EQ(fieldsOf(catalogue(), "Aktuelle Projekte\\Projekt").mid(0, 3),
              (QStringList{path("Neu/Projekt.dproj"), "Delphi 12 Athens", "VCL"}));
}

TEST_F(CatalogueImportCommands, ImportsTheWuppdiGroupsWithPathsOfTheWinePrefix)
{
    // A prefix with a drive_c folder and a user.reg header, so that C:\Projekte\... in the INI
    // file maps to files inside it.
    const QString prefix = path("wine");
    QDir().mkpath(prefix + "/drive_c/Projekte");
    ASSERT_TRUE(writeFile(prefix + "/user.reg", "WINE REGISTRY Version 2\n"));
    for (const char *name : {"Orders.dproj", "Orders.dpr"})
        QFile::copy(Generations + "xe2/" + name, prefix + "/drive_c/Projekte/" + name);
    const QString ini = path("wuppdiwp.ini");
    // favoritecount says 3, but only favorite0 and favorite2 exist. The first has a Readme.txt
    // that is not imported, and the second has no Name and becomes "Gruppe". Its E: path is kept
    // as written, while the C: path is turned into a path inside the prefix.
    ASSERT_TRUE(writeFile(ini, "[general]\r\nfavoritecount=3\r\n[favorite0]\r\nName=Kunden\r\nitemcount=2\r\n"
                               "item0=C:\\Projekte\\Orders.dproj\r\nitem1=C:\\Projekte\\Readme.txt\r\n"
                               "[favorite2]\r\nitemcount=1\r\nitem0=E:\\Weg\\Lager.dpr\r\n"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", prefix);
    // Removed so that a value from the test's own environment cannot reach the run.
    environment.remove("QUARN_REGISTRY");
    // runProgram is called directly because only it takes the prepared environment.
    const QuarnRun run = runProgram(QStringLiteral(QUARN_CLI),
                                    {"catalogue", "import-wuppdi", catalogue(), ini, "--under", "Archiv"}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "2 groups with 2 projects imported!\n");
    EXPECT_EQ(pathsBelow(catalogue(), "Archiv"), (QStringList{"Kunden", "Kunden\\Orders", "Gruppe", "Gruppe\\Lager"}));
    EXPECT_EQ(fieldsOf(catalogue(), "Archiv\\Kunden\\Orders").mid(0, 3),
              (QStringList{prefix + "/drive_c/Projekte/Orders.dproj", "Delphi XE2", "VCL"}));
    EXPECT_EQ(fieldsOf(catalogue(), "Archiv\\Gruppe\\Lager").first(), "E:\\Weg\\Lager.dpr");
    // The imported group node must carry image 0.
    for (const Node &node : nodesOf(catalogue()))
        if (node.path == "Archiv\\Kunden") {
            EXPECT_EQ(node.record.image, 0);
        }
}
