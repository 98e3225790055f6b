/*
 * Exercises DescribeEntry, which turns a catalogue node into an EntryInfo for display, together
 * with the helpers that open web links, documentation files and project folders through the
 * platform shell. Entry tests create files with chosen modification times in the fixture's
 * temporary folder and add entries under its single heading. They then compare the described
 * facts, captions, picture indices, dates and links. Shell-facing tests construct a FakePlatform
 * whose shell records the calls made by OpenWebLink, the OpenDocu functions and ShowFolderCommand,
 * and they compare those records instead of starting programs. Tests that change shared state,
 * such as the system date format or the settings file name, put it back before their checks.
 */
#include "EntryFolder.h"

#include "catalogue/EntryInfo.h"
#include "tests/EnglishTexts.h"

#include "catalogue/CatalogueTree.h"
#include "ide/IdeVersions.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/Settings.h"
#include "shared/FormatSettings.h"
#include "shared/ToolsUnit.h"

#include "settings/SettingsFile.h"
#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Passed as the current IDE to every describe() call; warnings are measured against its place in
// the IDE name list, so the row naming this same IDE expects warning 0.
const QString CurrentIde = QStringLiteral("Delphi 11 Alexandria");

class EntryInfoTest : public EntryFolderFixture
{
protected:
    // Describes the node with the real IDE name list and CurrentIde, with German texts unless
    // english is set. treeName stands for the list the node is said to come from, and
    // FileCheckAndDateFile shows that this decides whether a missing file turns the facts red.
    EntryInfo describe(const CatalogueNode *node, bool english = false,
                       const QString &treeName = QStringLiteral("TVProj"))
    {
        return inLanguage(english, [&] { return DescribeEntry(node, treeName, delphiVersionNameList(), CurrentIde); });
    }
};

} // namespace

// A null node gives hasNode false. A heading gives hasNode but not isEntry, and every entry-only
// field stays empty or zero.
TEST_F(EntryInfoTest, NoNodeAndHeadingsShowNothing)
{
    const EntryInfo none = describe(nullptr);
    EXPECT_FALSE(none.hasNode);
    EXPECT_FALSE(none.isEntry);

    touch(QStringLiteral("DOCU/HTML/index.htm")); // a heading has no folder, so no links either
    const EntryInfo info = describe(heading, false, QStringLiteral("TVProj3"));
    EXPECT_TRUE(info.hasNode);
    EXPECT_FALSE(info.isEntry);
    // A top-level heading's path is just its caption; an entry below it adds a backslash and its
    // own caption, as the next test shows.
    EXPECT_EQ(info.nodePath, QStringLiteral("Aktuelle Projekte"));
    EXPECT_EQ(info.treeName, QStringLiteral("TVProj3"));
    EXPECT_TRUE(info.projectName.isEmpty());
    EXPECT_TRUE(info.facts.isEmpty());
    EXPECT_TRUE(info.htmlLink.isEmpty());
    EXPECT_FALSE(info.docuCaptionVisible);
    EXPECT_EQ(info.warningPicture, 0);
}

// Facts are tab-separated label and value lines in a fixed order: name, IDE, framework, project
// file. The labels follow the language flag while the values stay as stored.
TEST_F(EntryInfoTest, FactsAndNoteInBothLanguages)
{
    const QString file = path(QStringLiteral("Billing.dproj"));
    const CatalogueNode *node = addEntry(QStringLiteral("Billing"), file, QStringLiteral("Delphi 7"),
                                         QStringLiteral("VCL"), QStringLiteral("Zeile 1") + QChar(2) + "Zeile 2");
    const EntryInfo german = describe(node);
    EXPECT_TRUE(german.isEntry);
    EXPECT_EQ(german.nodePath, QStringLiteral("Aktuelle Projekte\\Billing"));
    EXPECT_EQ(german.projectName, QStringLiteral("Billing"));
    EXPECT_EQ(german.devVersion, QStringLiteral("Delphi 7"));
    EXPECT_EQ(german.facts,
              QStringList({QStringLiteral("Projekt-Name: \tBilling"), QStringLiteral("Entwickelt mit: \tDelphi 7"),
                           QStringLiteral("FrameWork: \tVCL"), "Projektdatei: \t" + file}));
    // The stored U+0002 separator comes back as CR LF in the described note.
    EXPECT_EQ(german.note, QStringLiteral("Zeile 1\r\nZeile 2"));
    // The open-in-IDE caption puts the entry's own IDE name, spelled as stored, in parentheses.
    EXPECT_EQ(german.openInIdeCaption, QStringLiteral("Öffne in Delphi-IDE ( Delphi 7 )"));

    const EntryInfo english = describe(node, true);
    EXPECT_EQ(english.facts,
              QStringList({QStringLiteral("Project name: \tBilling"), QStringLiteral("Developed with: \tDelphi 7"),
                           QStringLiteral("FrameWork: \tVCL"), "Project file: \t" + file}));
    EXPECT_EQ(english.openInIdeCaption, QStringLiteral("Open in Delphi-IDE ( Delphi 7 )"));
}

// Each row describes one entry. The warning comes from where the entry's IDE name stands in
// delphiVersionNameList relative to CurrentIde, and the framework decides the IDE word in the
// command caption.
TEST_F(EntryInfoTest, IdeWordingWarningAndPictures)
{
    struct Case {
        const char *devVersion;
        const char *frameWork;
        int warning;         // 0, 17 older, 16 newer
        int image;           // context-menu image
        const char *caption; // German
        int delphiPicture;   // pb1's tag
        bool lazarusFramework;
        int lazarusPicture;
    };
    // Traced examples: "Delphi 12 Athens" comes after CurrentIde, giving warning 16, image 10 and
    // picture 27. "Delphi 99" is not in the list, so it is treated as older (17) and its picture
    // index is -1. The Lazarus rows get no warning, image 11, and picture 1 or 0 depending on the
    // version.
    const Case cases[] = {
        {"Delphi 7", "VCL", 17, 10, "Öffne in Delphi-IDE ( Delphi 7 )", 6, false, 0},
        {"delphi 7", "VCL", 17, 10, "Öffne in Delphi-IDE ( delphi 7 )", 6, false, 0}, // names match ignoring case
        {"Delphi 12 Athens", "FMX", 16, 10, "Öffne in Delphi-IDE ( Delphi 12 Athens )", 27, false, 0},
        {"Delphi 11 Alexandria", "VCL", 0, 10, "Öffne in Delphi-IDE ( Delphi 11 Alexandria )", 26, false, 0},
        // An IDE name outside the list counts as older than any known current IDE.
        {"Delphi 99", "VCL", 17, 10, "Öffne in Delphi-IDE ( Delphi 99 )", -1, false, 0},
        {"Lazarus 0.9.4", "LCL", 0, 11, "Öffne in Lazarus-IDE ( Lazarus 0.9.4 )", -1, true, 1},
        {"Lazarus 2.0", "LCL", 0, 11, "Öffne in Lazarus-IDE ( Lazarus 2.0 )", -1, true, 0},
        {"Lazarus 0.9.2", "LCL", 0, 11, "Öffne in Lazarus-IDE ( Lazarus 0.9.2 )", -1, true, 1},
        // A framework that merely contains "LCL" words the command for Lazarus but keeps the Delphi picture.
        {"Delphi 7", "VCL+LCL", 0, 11, "Öffne in Lazarus-IDE ( Delphi 7 )", 6, false, 0},
    };
    // Every row adds a fresh node named P under the same heading, and only the node just added is
    // described.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.devVersion + std::string(" / ") + c.frameWork);
        const CatalogueNode *node = addEntry(QStringLiteral("P"), path(QStringLiteral("P.dproj")),
                                             QString::fromUtf8(c.devVersion), QString::fromUtf8(c.frameWork));
        const EntryInfo info = describe(node);
        EXPECT_EQ(info.warningPicture, c.warning);
        EXPECT_EQ(info.openInIdeImage, c.image);
        // The lazarus flag is expected exactly when the context-menu image is 11, so the two must
        // change together.
        EXPECT_EQ(info.lazarus, c.image == 11);
        EXPECT_EQ(info.openInIdeCaption, QString::fromUtf8(c.caption));
        EXPECT_EQ(info.delphiPictureIndex, c.delphiPicture);
        // In the VCL+LCL row the lazarus flag is set but lazarusFramework stays false, so the two
        // flags are worked out separately.
        EXPECT_EQ(info.lazarusFramework, c.lazarusFramework);
        EXPECT_EQ(info.lazarusPictureIndex, c.lazarusPicture);
    }

    // Neither name known: nothing to compare, no warning.
    const CatalogueNode *node = addEntry(QStringLiteral("P"), path(QStringLiteral("P.dproj")),
                                         QStringLiteral("Delphi 99"), QStringLiteral("VCL"));
    // With an empty name list, neither "Delphi 99" nor "Delphi 98" can be placed, so the warning
    // is 0. Compare the 17 that the unknown "Delphi 99" gets against a listed CurrentIde above.
    EXPECT_EQ(DescribeEntry(node, QStringLiteral("TVProj"), {}, QStringLiteral("Delphi 98")).warningPicture, 0);
}

// The date is read from a companion file when one of the matching kind sits beside the project, a
// .dproj beside a .dpr or an .lpi beside an .lpr. Otherwise it comes from the project file itself.
TEST_F(EntryInfoTest, FileCheckAndDateFile)
{
    // Three distinct times, so each expected date shows which file it was read from.
    const QDateTime projectDate(QDate(2020, 1, 2), QTime(12, 0));
    const QDateTime dprojDate(QDate(2021, 3, 4), QTime(12, 0));
    const QDateTime lpiDate(QDate(2022, 5, 6), QTime(12, 0));
    touch(QStringLiteral("a/P.dpr"), projectDate);
    touch(QStringLiteral("a/P.dproj"), dprojDate);
    touch(QStringLiteral("b/P.dpr"), projectDate);
    touch(QStringLiteral("b/P.lpi"), lpiDate); // an .lpi says nothing about a Delphi project
    touch(QStringLiteral("c/L.lpr"), projectDate);
    touch(QStringLiteral("c/L.lpi"), lpiDate);
    touch(QStringLiteral("d/L.lpr"), projectDate);
    touch(QStringLiteral("d/L.dproj"), dprojDate); // nor a .dproj about a Lazarus one

    struct Case {
        const char *file;
        const char *frameWork;
        const char *tree;
        const char *date;
        bool red;
    };
    // German dates are dd.MM.yyyy. For example, the .dproj written on 4 March 2021 shows as
    // 04.03.2021 for a/P.dpr, because that companion outranks the .dpr's own 2020 date.
    const Case cases[] = {
        {"a/P.dpr", "VCL", "TVProj", "04.03.2021", false},
        {"a/P.dproj", "FMX", "TVProj2", "04.03.2021", false},
        {"b/P.dpr", "VCL", "TVProj", "02.01.2020", false},
        {"c/L.lpr", "LCL", "TVProj5", "06.05.2022", false},
        {"d/L.lpr", "LCL", "TVProj", "02.01.2020", false},
        {"a/Missing.dpr", "VCL", "TVProj", "", true},
        {"a", "VCL", "TVProj", "", true}, // a folder is no project file
        // Only the project lists check their files.
        {"a/Missing.dpr", "VCL", "TVHistory", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " in " + c.tree);
        const CatalogueNode *node = addEntry(QStringLiteral("P"), path(QString::fromUtf8(c.file)),
                                             QStringLiteral("Delphi 7"), QString::fromUtf8(c.frameWork));
        const EntryInfo info = describe(node, false, QString::fromUtf8(c.tree));
        EXPECT_EQ(info.dateText, QString::fromUtf8(c.date));
        EXPECT_EQ(info.factsRed, c.red);
    }

    // A network path is never looked at: not red, no date.
    const CatalogueNode *network = addEntry(QStringLiteral("N"), QStringLiteral("\\\\server\\share\\N.dproj"),
                                            QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
    // The path starts with two backslashes and is described in the default list, which does check
    // local files (see the Missing.dpr row), yet it is neither marked red nor dated.
    const EntryInfo info = describe(network);
    EXPECT_FALSE(info.factsRed);
    EXPECT_TRUE(info.dateText.isEmpty());
}

// English dates follow SystemFormat's ShortDateFormat and DateSeparator, while German dates keep
// dd.MM.yyyy whatever the system format is.
TEST_F(EntryInfoTest, EnglishDatesUseTheSystemShortDateFormat)
{
    // SystemFormat() returns a writable shared object, so the old value is saved here and assigned
    // back after both descriptions, leaving the original format for later tests.
    const TFormatSettings saved = SystemFormat();
    SystemFormat().ShortDateFormat = QStringLiteral("M/d/yyyy");
    SystemFormat().DateSeparator = QLatin1Char('/');
    touch(QStringLiteral("P.dproj"), QDateTime(QDate(2021, 3, 14), QTime(12, 0)));
    const CatalogueNode *node = addEntry(QStringLiteral("P"), path(QStringLiteral("P.dproj")),
                                         QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
    const QString english = describe(node, true).dateText;
    const QString german = describe(node, false).dateText;
    SystemFormat() = saved;
    // 14 March 2021 through M/d/yyyy gives 3/14/2021, with no leading zero on the month.
    EXPECT_EQ(english, QStringLiteral("3/14/2021"));
    EXPECT_EQ(german, QStringLiteral("14.03.2021"));
}

// A link is filled only when its exact file exists. The FOLIO and PDF names are built from the
// project base name plus _DOC, so the Other_DOC files in the last row count for nothing.
TEST_F(EntryInfoTest, DocumentationLinksOnlyForFilesThatExist)
{
    struct Case {
        const char *folder;
        QStringList files; // below the project folder
        bool html, folio, pdf, caption;
    };
    const Case cases[] = {
        {"none", {}, false, false, false, false},
        {"empty", {"DOCU/"}, false, false, false, false},
        {"pdf", {"DOCU/PDF/Billing_DOC.pdf"}, false, false, true, false},
        {"html", {"DOCU/HTML/index.htm"}, true, false, false, true},
        {"folio", {"DOCU/FOLIO/Billing_DOC.Folio"}, false, true, false, true},
        {"all",
         {"DOCU/HTML/index.htm", "DOCU/FOLIO/Billing_DOC.Folio", "DOCU/PDF/Billing_DOC.pdf"},
         true,
         true,
         true,
         true},
        // Files of another project's name do not count.
        {"other", {"DOCU/PDF/Other_DOC.pdf", "DOCU/FOLIO/Other_DOC.Folio"}, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        // Each case gets its own subfolder, so one case's files cannot satisfy another case's
        // checks.
        const QString folder = QString::fromUtf8(c.folder) + QLatin1Char('/');
        QDir().mkpath(path(folder));
        for (const QString &file : c.files) {
            // A trailing slash marks an empty folder to create rather than a file; the "empty" row
            // shows that a DOCU folder alone yields no links.
            if (file.endsWith(QLatin1Char('/')))
                QDir().mkpath(path(folder + file));
            else
                touch(folder + file);
        }
        const QString projFile = path(folder + QStringLiteral("Billing.dproj"));
        const CatalogueNode *node =
            addEntry(QStringLiteral("Billing"), projFile, QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
        const EntryInfo info = describe(node);
        EXPECT_EQ(info.htmlLink, c.html ? path(folder + QStringLiteral("DOCU/HTML/index.htm")) : QString());
        EXPECT_EQ(info.folioLink, c.folio ? path(folder + QStringLiteral("DOCU/FOLIO/Billing_DOC.Folio")) : QString());
        EXPECT_EQ(info.pdfLink, c.pdf ? path(folder + QStringLiteral("DOCU/PDF/Billing_DOC.pdf")) : QString());
        // The documentation caption shows for an HTML or FOLIO link but not for a PDF link alone,
        // as the "pdf" row expects.
        EXPECT_EQ(info.docuCaptionVisible, c.caption);
    }
}

TEST_F(EntryInfoTest, EntryAndGroupPictures)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    CatalogueNode *withPicture = addEntry(QStringLiteral("P"), path(QStringLiteral("P.dproj")),
                                          QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
    // fromNewImage wraps the 8×8 image as the record's TI picture. The description returns it
    // scaled to 32×32, which the centre pixel colour confirms.
    withPicture->data()->TI = EntryPicture::fromNewImage(red);
    const EntryInfo pictured = describe(withPicture);
    ASSERT_FALSE(pictured.picture.isNull());
    EXPECT_EQ(pictured.picture.size(), QSize(32, 32));
    EXPECT_EQ(QColor(pictured.picture.pixel(16, 16)), QColor(Qt::red));
    EXPECT_FALSE(pictured.projectGroupPicture);

    // Apart from its file ending in .GroupProj, this entry matches the one above, yet it gets the
    // group flag and no picture.
    const CatalogueNode *group = addEntry(QStringLiteral("G"), path(QStringLiteral("All.GroupProj")),
                                          QStringLiteral("Delphi 7"), QStringLiteral("VCL"));
    const EntryInfo groupInfo = describe(group);
    EXPECT_TRUE(groupInfo.projectGroupPicture);
    EXPECT_TRUE(groupInfo.picture.isNull());
}

TEST(WebLink, OnlyWebAddressesAreOpened)
{
    const struct {
        const char *selection;
        const char *link;
    } cases[] = {
        {"http://example.org/a?b=1", "http://example.org/a?b=1"},
        {"  HTTPS://Example.org \r\n", "HTTPS://Example.org"},
        {"www.example.org", "http://www.example.org"},
        {"WWW.Example.org/x", "http://WWW.Example.org/x"},
        {"Siehe http://example.org", ""},   // more than an address
        {"/usr/local/bin/http-server", ""}, // a program is never started from a note
        {"C:\\Tools\\www\\setup.exe", ""},
        {"http://example.org/\"x", ""},
        {"ftp://example.org", ""},
        {"Kein Link", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection);
        EXPECT_EQ(WebLinkOf(QString::fromUtf8(c.selection)), QString::fromUtf8(c.link));
    }

    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    // OpenWebLink reports whether the text was a link and, if so, asks the shell to open the
    // quoted address. The non-link makes no call, so exactly one call is recorded.
    EXPECT_TRUE(OpenWebLink(QStringLiteral("www.example.org")));
    EXPECT_FALSE(OpenWebLink(QStringLiteral("Kein Link")));
    EXPECT_EQ(fake.shell().calls,
              QList<FakeShell::Call>({{QStringLiteral("open"), QStringLiteral("\"http://www.example.org\""), {}, {}}}));
}

// HTML opens by its unquoted path. FOLIO is handed to a separate program with the quoted file and
// index.htm as parameters. PDF opens by its quoted path. The calls are recorded in that order.
TEST(DocuLinks, ShellCommands)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    OpenDocuHtml(QStringLiteral("/w/My App/DOCU/HTML/index.htm"));
    OpenDocuFolio(QStringLiteral("/w/My App/DOCU/FOLIO/App_DOC.Folio"));
    OpenDocuPdf(QStringLiteral("/w/My App/DOCU/PDF/App_DOC.pdf"));
    const QList<FakeShell::Call> expected = {
        {QStringLiteral("open"), QStringLiteral("/w/My App/DOCU/HTML/index.htm"), {}, {}},
        {QStringLiteral("open"),
         QStringLiteral("Pagewise.exe"),
         QStringLiteral("\"/w/My App/DOCU/FOLIO/App_DOC.Folio\" index.htm"),
         {}},
        {QStringLiteral("open"), QStringLiteral("\"/w/My App/DOCU/PDF/App_DOC.pdf\""), {}, {}},
    };
    EXPECT_EQ(fake.shell().calls, expected);
}

// ShowFolderCommand takes the folder part of ProjFile, including the trailing slash. With a file
// manager it starts that program with the quoted folder; without one it opens the quoted folder
// itself. A missing folder gives a German message and no call, and a path with no folder part, or
// an empty path, gives Nothing.
TEST(ShowFolder, FileManagerFolderOrMessage)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    const QString folder = dir.path() + QStringLiteral("/My Project/");
    QDir().mkpath(folder);
    using Outcome = ShowFolderResult::Outcome;
    const struct {
        QString projFile;
        QString fileManager;
        Outcome outcome;
        QList<FakeShell::Call> calls;
        QString message;
    } cases[] = {
        {folder + "P.dproj",
         "/opt/fm/commander",
         Outcome::FileManagerStarted,
         {{"open", "/opt/fm/commander", '"' + folder + '"', {}}},
         {}},
        {folder + "P.dproj", {}, Outcome::FolderOpened, {{"open", '"' + folder + '"', {}, {}}}, {}},
        {dir.path() + "/Gone/P.dproj",
         "/opt/fm/commander",
         Outcome::FolderMissing,
         {},
         "Verzeichnis " + dir.path() + "/Gone/ existiert nicht!"},
        {"P.dproj", {}, Outcome::Nothing, {}, {}}, // no folder part
        {{}, {}, Outcome::Nothing, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.projFile.toStdString());
        // The fake shell keeps calls from earlier rows, so they are cleared before each case.
        fake.shell().calls.clear();
        TDataInfo info;
        info.ProjFile = c.projFile;
        const ShowFolderResult result = ShowFolderCommand(info, c.fileManager);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(fake.shell().calls, c.calls);
    }
}

// Without a file manager argument, ShowFolderCommand reads FileMan from section Optionen of the
// settings file. That file is pointed at a temporary INI, so the first call finds no entry and the
// second finds the written path.
TEST(ShowFolder, FileManagerComesFromTheSettings)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    const QString previous = SettingsFileName();
    setSettingsFileName(dir.filePath(QStringLiteral("quarn-manager.INI")));
    TDataInfo info;
    info.ProjFile = dir.path() + QStringLiteral("/P.dproj");

    ShowFolderCommand(info);
    WriteSettingString(QStringLiteral("Optionen"), QStringLiteral("FileMan"), QStringLiteral("/opt/fm/commander"));
    ShowFolderCommand(info);
    setSettingsFileName(previous);

    // dir.path() has no trailing slash, so the folder of P.dproj is dir.path() plus '/', and the
    // quotes wrap that.
    const QString quotedFolder = '"' + dir.path() + "/\"";
    const QList<FakeShell::Call> expected = {{"open", quotedFolder, {}, {}},
                                             {"open", "/opt/fm/commander", quotedFolder, {}}};
    EXPECT_EQ(fake.shell().calls, expected);
}
