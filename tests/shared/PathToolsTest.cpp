/*
 * Table-driven checks of the path helpers under both Windows and host path styles, plus checks
 * that folder lookups and the folder browser are answered by a FakePlatform rooted in a temporary
 * directory. Each row pairs an input path with its expected result, and the input is streamed into
 * the failure message to name the failing row. In the last two tests the FakePlatform is created
 * before any lookup, so GetProgramFolder, GetSpecialFolder, GetDriveKind and BrowseForFolder are
 * served by the fake's folders and dialogs while it lives.
 */
#include "shared/PathTools.h"

#include "platform/fakes/FakePlatform.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// AddBackslash appends the style's separator unless the last character already is one. An empty
// path stays empty. Under Windows style a trailing '/' does not count, so "E:/Work/" still gains a
// backslash.
TEST(PathTools, AddBackslashLooksAtTheLastCharacterOnly)
{
    const struct {
        PathStyle style;
        const char *path;
        const char *result;
    } cases[] = {
        {PathStyle::Windows, "", ""},
        {PathStyle::Windows, "E:\\", "E:\\"},
        {PathStyle::Windows, "E:\\Work", "E:\\Work\\"},
        {PathStyle::Windows, "E:/Work/", "E:/Work/\\"},
        {PathStyle::Host, "/home/user", "/home/user/"},
        {PathStyle::Host, "/", "/"},
    };
    // The input path is streamed into the message so a failure names its row.
    for (const auto &c : cases)
        EXPECT_EQ(AddBackslash(QString::fromUtf8(c.path), c.style), QString::fromUtf8(c.result)) << c.path;
}

// The folder keeps its trailing separator, or the bare "C:" for a drive-relative path. The
// extension comes from the last dot in the name only, so "Work.1\\Readme" has none. ChangeFileExt
// replaces only the last extension ("a.b.c" becomes "a.b.INI") and appends one where there is
// none. Under host style a backslash is an ordinary character of the name.
TEST(PathTools, FolderNameAndExtensionOfAPath)
{
    const struct {
        PathStyle style;
        const char *path;
        const char *folder;
        const char *name;
        const char *asIni;
        const char *extension;
    } cases[] = {
        {PathStyle::Windows, "C:\\Work.1\\Proj.dpr", "C:\\Work.1\\", "Proj.dpr", "C:\\Work.1\\Proj.INI", ".dpr"},
        {PathStyle::Windows, "C:\\Work.1\\Readme", "C:\\Work.1\\", "Readme", "C:\\Work.1\\Readme.INI", ""},
        {PathStyle::Windows, "C:Proj.dpr", "C:", "Proj.dpr", "C:Proj.INI", ".dpr"},
        {PathStyle::Windows, "a.b.c", "", "a.b.c", "a.b.INI", ".c"},
        {PathStyle::Host, "/opt/quarn.d/quarn-manager", "/opt/quarn.d/", "quarn-manager",
         "/opt/quarn.d/quarn-manager.INI", ""},
        {PathStyle::Host, "/opt/back\\slash.exe", "/opt/", "back\\slash.exe", "/opt/back\\slash.INI", ".exe"},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(ExtractFilePath(path, c.style), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(ExtractFileName(path, c.style), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(ChangeFileExt(path, QStringLiteral(".INI"), c.style), QString::fromUtf8(c.asIni)) << c.path;
        EXPECT_EQ(ExtractFileExt(path, c.style), QString::fromUtf8(c.extension)) << c.path;
    }
}

// A trailing separator is dropped except on a root ("E:\\", "/"), and a bare drive "D:" is
// completed to its root "D:\\".
TEST(PathTools, PickerStartFolderKeepsRootsAndCompletesBareDrives)
{
    const struct {
        PathStyle style;
        const char *start;
        const char *preselected;
    } cases[] = {
        {PathStyle::Windows, "E:\\", "E:\\"},           {PathStyle::Windows, "D:", "D:\\"},
        {PathStyle::Windows, "E:\\Work\\", "E:\\Work"}, {PathStyle::Windows, "E:\\Work", "E:\\Work"},
        {PathStyle::Host, "/home/user/", "/home/user"}, {PathStyle::Host, "/", "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PickerStartFolder(QString::fromUtf8(c.start), c.style), QString::fromUtf8(c.preselected)) << c.start;
}

// The program folder is the fake's programPath minus its last component, with the trailing '/'
// kept. Each known CSIDL maps to a fixed folder below the fake's root, and an unknown value gives
// an empty QString.
TEST(PathTools, FoldersComeFromThePlatform)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    fake.folders().programPath = dir.path() + QStringLiteral("/portable/quarn-manager");

    EXPECT_EQ(GetProgramFolder(), dir.path() + QStringLiteral("/portable/"));
    const struct {
        int csidl;
        const char *folder; // below the fake's root; nullptr: unknown
    } cases[] = {
        {Csidl::AppData, "/config"},    {Csidl::Personal, "/Documents"},
        {Csidl::ProgramFiles, "/opt"},  {Csidl::ProgramFilesX86, "/opt"},
        {Csidl::Desktop, "/Desktop"},   {Csidl::LocalAppData, "/local"},
        {Csidl::Profile, "/home"},      {Csidl::CommonDocuments, "/Public"},
        {Csidl::CommonAppData, "/etc"}, {0x7777, nullptr},
    };
    for (const auto &c : cases) {
        // The CSIDL value is traced so a failing row can be told apart in the loop.
        SCOPED_TRACE(c.csidl);
        EXPECT_EQ(GetSpecialFolder(c.csidl), c.folder ? dir.path() + QLatin1String(c.folder) : QString());
    }
    EXPECT_EQ(GetDriveKind(), QStringLiteral("Fixed"));
}

// The fake dialog answers from the folderAnswers queue and records each prompt in shownTexts. With
// the queue empty the dialog counts as cancelled.
TEST(PathTools, BrowseForFolderChangesTheFolderOnlyOnAChoice)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    QString folder = QStringLiteral("/kept");

    // No answer is queued, so the dialog is shown and cancelled, and the folder keeps its old
    // value.
    BrowseForFolderFrom(QStringLiteral("/start/"), Csidl::Desktop, QStringLiteral("Bitte Verzeichnis wählen"), folder);
    EXPECT_EQ(folder, QStringLiteral("/kept")); // cancelled
    EXPECT_EQ(fake.dialogs().shownTexts, QStringList{QStringLiteral("Bitte Verzeichnis wählen")});

    fake.dialogs().folderAnswers.enqueue(QStringLiteral("/chosen"));
    BrowseForFolder(Csidl::Desktop, QStringLiteral("Wählen Sie ein Verzeichnis aus:"), folder);
    EXPECT_EQ(folder, QStringLiteral("/chosen"));

    fake.dialogs().folderAnswers.enqueue(QStringLiteral("/never"));
    BrowseForFolder(0x7777, QStringLiteral("no root"), folder); // the root cannot be resolved
    EXPECT_EQ(folder, QStringLiteral("/chosen"));
    // The queued "/never" is still waiting, which shows the dialog was not shown for the
    // unresolvable root.
    EXPECT_EQ(fake.dialogs().folderAnswers.size(), 1);
}
