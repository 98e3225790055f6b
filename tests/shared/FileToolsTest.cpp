/*
 * Checks the file helpers: copying a file with its permissions and modification time, formatting a
 * byte count with the program-wide decimal separator, reading size and date through a wildcard
 * pattern, handing a command line to the shell, starting the help viewer, and reading file names
 * from the clipboard. Tests that need the shell, dialogs or clipboard run against a FakePlatform,
 * which records each shell call and each message text for comparison. Program-wide settings that a
 * test changes are put back afterwards, either by the DecimalSeparator guard or by saving and
 * restoring toolsUnit().
 */
#include "shared/FileTools.h"

#include "platform/fakes/FakePlatform.h"
#include "shared/FormatSettings.h"
#include "shared/ToolsUnit.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // True only when the file opened and every byte went out in the one write.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as empty, so a missing target fails the content comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owner, group and other bits only: the "user" bits depend on who runs the test.
int modeBits(const QString &path)
{
    return int(QFileInfo(path).permissions()) & 0x7077;
}

} // namespace

TEST(CopyFileKeepAttributes, CopiesDataPermissionsAndLastWriteTimeIntoNewFolders)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("WPProjekte.dat"));
    ASSERT_TRUE(writeFile(source, "catalogue data"));
    const QDateTime written = QDateTime(QDate(2019, 3, 14), QTime(15, 9, 26));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(source, readOnly));

    // Neither backup nor deeper exists yet, so the copy must create both folders.
    const QString target = dir.filePath(QStringLiteral("backup/deeper/WPProjekte.bak"));
    ASSERT_TRUE(CopyFileKeepAttributes(source, target));

    EXPECT_EQ(readFile(target), "catalogue data");
    EXPECT_EQ(modeBits(target), int(readOnly));
    EXPECT_EQ(QFileInfo(target).lastModified(), written);
    EXPECT_EQ(modeBits(source), int(readOnly)); // the source keeps its attributes
    // QDir::Hidden is included, so a leftover temporary file with a leading dot would also show up
    // in the list.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("backup/deeper"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("WPProjekte.bak")}); // no temporary file left behind
}

TEST(CopyFileKeepAttributes, ReplacesAnExistingReadOnlyTarget)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("new.dat"));
    const QString target = dir.filePath(QStringLiteral("old.bak"));
    ASSERT_TRUE(writeFile(source, "new"));
    ASSERT_TRUE(writeFile(target, "old and longer"));
    // The target is read-only for its owner, and the copy still has to replace it with the new,
    // shorter content.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner));

    ASSERT_TRUE(CopyFileKeepAttributes(source, target));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeBits(target), modeBits(source));
}

TEST(CopyFileKeepAttributes, FailsWithoutAnExistingSourceFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.bak"));
    ASSERT_TRUE(writeFile(target, "kept"));

    EXPECT_FALSE(CopyFileKeepAttributes(dir.filePath(QStringLiteral("missing.dat")), target));
    EXPECT_FALSE(CopyFileKeepAttributes(dir.path(), target)); // a folder is no file
    EXPECT_FALSE(CopyFileKeepAttributes(QString(), target));
    EXPECT_EQ(readFile(target), "kept");
}

TEST(CopyFileKeepAttributes, FailsWhenTheTargetFolderCannotBeMade)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.dat"));
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(writeFile(source, "data"));
    ASSERT_TRUE(writeFile(blocker, "a file where a folder should be"));

    // The path runs through an ordinary file named blocker, so the sub folder cannot be created
    // there.
    EXPECT_FALSE(CopyFileKeepAttributes(source, blocker + QStringLiteral("/sub/target.bak")));
}

namespace
{

// Sets the program-wide decimal separator for one test.
class DecimalSeparator
{
public:
    // The previous separator is saved before the new one is set and is written back in the
    // destructor, so a test's separator lasts only for its scope.
    explicit DecimalSeparator(QChar separator) : previous(ProgramFormat().DecimalSeparator)
    {
        ProgramFormat().DecimalSeparator = separator;
    }
    ~DecimalSeparator() { ProgramFormat().DecimalSeparator = previous; }

private:
    QChar previous;
};

} // namespace

TEST(FormatFileSize, ChoosesTheUnitByTheDescribedBoundaries)
{
    const DecimalSeparator comma(QLatin1Char(','));
    constexpr qint64 K = 1024, M = 1048576, G = 1073741824;
    // Below 1 KB two decimals are shown, and any positive size shows at least 0,01. From 1 KB up
    // to 1 MB inclusive the size is shown in whole kb, rounded half to even: 1536 gives 2, 2560
    // gives 2 and 3584 gives 4. Above 1 MB two decimals are shown, in MB up to 1 GB inclusive,
    // then in GB up to 1000 GB, then in TB. So 1001 GB is 1001 / 1024 = 0.9775, shown as 0,98 TB.
    const struct {
        qint64 size;
        const char *text;
    } cases[] = {
        {0, "0,00 kb"},     {1, "0,01 kb"},           {5, "0,01 kb"},        {6, "0,01 kb"},         {512, "0,50 kb"},
        {1023, "1,00 kb"},  {-5, "-0,00 kb"},         {K, "1 kb"},           {1536, "2 kb"},         {2560, "2 kb"},
        {3584, "4 kb"},     {M, "1024 kb"},           {M + 1, "1,00 MB"},    {3 * M / 2, "1,50 MB"}, {G, "1024,00 MB"},
        {G + 1, "1,00 GB"}, {1000 * G, "1000,00 GB"}, {1001 * G, "0,98 TB"}, {K * G, "1,00 TB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(c.size), QString::fromUtf8(c.text)) << c.size;
}

TEST(FormatFileSize, UsesTheProgramWideDecimalSeparator)
{
    const DecimalSeparator point(QLatin1Char('.'));
    EXPECT_EQ(FormatFileSize(1572864), QStringLiteral("1.50 MB"));
    EXPECT_EQ(FormatFileSize(3), QStringLiteral("0.01 kb"));
}

TEST(FileTools, SizeAndDateOfTheFirstMatchingEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("b.pas")), "12345"));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("a.dpr")), "123"));
    const QDateTime written(QDate(2021, 6, 1), QTime(8, 30));
    {
        QFile file(dir.filePath(QStringLiteral("a.dpr")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("b.pas"))), 5);
    // A wildcard pattern is matched against the folder's entries and the size is that of the
    // matching entry; no match, a missing name or an empty path all give -1.
    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("*.dpr"))), 3);
    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("?.pas"))), 5);
    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("*.res"))), -1);
    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("missing.pas"))), -1);
    EXPECT_EQ(GetFileSizeOf(QString()), -1);

    EXPECT_EQ(GetFileDate(dir.filePath(QStringLiteral("a.*"))), written);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // For a missing file the test expects a date no earlier than one second before the call, that
    // is, about the current time.
    EXPECT_GE(GetFileDate(dir.filePath(QStringLiteral("missing.pas"))), before);
}

TEST(OpenFileByType, SplitsTheCommandIntoFileAndParameters)
{
    // A quoted first part becomes the file and the trimmed rest becomes the parameters, put in
    // quotes unless they already are, and a quoted file with nothing after it still gets an empty
    // quoted pair. An unquoted path with spaces stays whole, while a bare name followed by a
    // quoted argument is split at the space. An unclosed quote takes the whole rest as the file.
    const struct {
        const char *command;
        const char *file;
        const char *parameters;
    } cases[] = {
        {"\"C:\\Tools\\Edit.exe\" -p", "C:\\Tools\\Edit.exe", "\"-p\""},
        {"\"C:\\Tools\\Edit.exe\"", "C:\\Tools\\Edit.exe", "\"\""},
        {"\"C:\\Tools\\Edit.exe\"  \"a b.pas\" ", "C:\\Tools\\Edit.exe", "\"a b.pas\""},
        {"C:\\My Files\\notes.txt", "C:\\My Files\\notes.txt", ""},
        {"  Edit.exe \"a b.pas\"", "Edit.exe", "\"a b.pas\""},
        {"\"C:\\no closing quote", "C:\\no closing quote", ""},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        FakePlatform fake(dir.path());
        OpenFileByType(QString::fromUtf8(c.command));
        ASSERT_EQ(fake.shell().calls.size(), 1) << c.command;
        const FakeShell::Call expected{QStringLiteral("open"), QString::fromUtf8(c.file),
                                       QString::fromUtf8(c.parameters), QString()};
        EXPECT_EQ(fake.shell().calls.first(), expected) << c.command;
        // None of these commands fails, so no message may have been shown.
        EXPECT_TRUE(fake.dialogs().shownTexts.isEmpty());
    }
}

TEST(OpenFileByType, AnEmptyCommandDoesNothingAndAFailureIsReportedInGerman)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    OpenFileByType(QString());
    EXPECT_TRUE(fake.shell().calls.isEmpty());

    // From here the fake shell reports failure, so both of the following opens fail.
    fake.shell().nextResult = false;
    OpenFileByType(QStringLiteral("/data/file.xyz"));
    ASSERT_EQ(fake.dialogs().shownTexts.size(), 1);
    EXPECT_EQ(fake.dialogs().shownTexts.first(),
              QStringLiteral("Konnte Datei \r\r/data/file.xyz\r\r nicht öffnen, Dateityp unbekannt!"));

    // With parameters the message shows the file as written, in its quotes.
    OpenFileByType(QStringLiteral("\"/data/viewer\" -p"));
    ASSERT_EQ(fake.dialogs().shownTexts.size(), 2);
    EXPECT_EQ(fake.dialogs().shownTexts.last(),
              QStringLiteral("Konnte Datei \r\r\"/data/viewer\"\r\r nicht öffnen, Dateityp unbekannt!"));
}

TEST(FileTools, OpenHelpTopicStartsTheViewerBesideTheProgram)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/bin")));
    QFile viewer(dir.path() + QStringLiteral("/bin/Pagewise.exe"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.close();
    const ToolsUnitValues previous = toolsUnit();
    toolsUnit().HelpFileName = QStringLiteral("/opt/quarn/Hilfe D.chm");
    // The expected call starts the viewer from the bin folder of the fake program and passes the
    // help file name and the topic, each in its own quotes.
    OpenHelpTopic(QStringLiteral("Optionen.htm"));
    // The setting is restored right after the call, before any assertion can end the test early.
    toolsUnit() = previous;

    ASSERT_EQ(fake.shell().calls.size(), 1);
    const FakeShell::Call expected{QStringLiteral("open"), dir.path() + QStringLiteral("/bin/Pagewise.exe"),
                                   QStringLiteral("\"/opt/quarn/Hilfe D.chm\" \"Optionen.htm\""), QString()};
    EXPECT_EQ(fake.shell().calls.first(), expected);
}

TEST(FileTools, GetClipboardFilesAppendsTheFileList)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    QStringList list{QStringLiteral("kept")};
    // With no files on the clipboard the call returns false and leaves the list as it was.
    EXPECT_FALSE(GetClipboardFiles(list));
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});

    fake.clipboard().setFiles({QStringLiteral("/a/One.dproj"), QStringLiteral("/b/Two.lpi")});
    EXPECT_TRUE(GetClipboardFiles(list));
    EXPECT_EQ(list,
              (QStringList{QStringLiteral("kept"), QStringLiteral("/a/One.dproj"), QStringLiteral("/b/Two.lpi")}));
}
