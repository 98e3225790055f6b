/*
 * Checks how command-line arguments become files and how those files reach an instance that is
 * already running. FileArguments takes the arguments, program path first, plus a working folder,
 * and yields absolute paths. EncodeFileList and DecodeFileList carry such a list as bytes.
 * HandOffFiles finds a target window through a FakeWindowSystem, sends it the encoded list and
 * activates it. Each test walks a table of cases, and SCOPED_TRACE names the failing one.
 */
#include "app/OpenFiles.h"
#include "platform/fakes/FakeWindowSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

// Creates an empty file, making its folders first since QFile does not create them; a failing
// ASSERT_TRUE here ends only this helper, not the calling test.
void touch(const QString &file)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(OpenFiles, TheFilesAmongTheArguments)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    touch(d + "/Projekte/App.dproj");
    touch(d + "/Projekte/Grüße Welt.dpr");
    touch(d + "/Laz/Tool.lpi");
    // Differs in case from Tool.lpi in both name and extension, so the .lpi case below shows the
    // program source is found without regard to case.
    touch(d + "/Laz/tool.LPR"); // the program source in another case
    touch(d + "/Laz/Alone.lpi");
    touch(d + "/notes.txt");

    const struct {
        const char *name;
        QStringList arguments; // after the program file
        QStringList expected;  // relative to the temporary folder
    } cases[] = {
        {"no arguments", {}, {}},
        {"relative, from the working folder", {"Projekte/App.dproj"}, {"/Projekte/App.dproj"}},
        {"absolute, spaces and umlauts", {d + "/Projekte/Grüße Welt.dpr"}, {"/Projekte/Grüße Welt.dpr"}},
        {"a file: address",
         {QUrl::fromLocalFile(d + "/Projekte/Grüße Welt.dpr").toString()},
         {"/Projekte/Grüße Welt.dpr"}},
        {"an .lpi stands for its .lpr", {"Laz/Tool.lpi"}, {"/Laz/tool.LPR"}},
        {"an .lpi without a program source stays", {"Laz/Alone.lpi"}, {"/Laz/Alone.lpi"}},
        {"each file once, in order",
         {"Projekte/App.dproj", "Laz/Tool.lpi", "./Projekte/App.dproj"},
         {"/Projekte/App.dproj", "/Laz/tool.LPR"}},
        {"a missing project file, so it can be told", {"Weg/Gone.dproj"}, {"/Weg/Gone.dproj"}},
        {"any existing file (the window says what it cannot take)", {"notes.txt"}, {"/notes.txt"}},
        {"a plain text is no file", {"Hello"}, {}},
        {"a Windows path is a text for an add-in's instance", {"C:\\P\\App.dproj"}, {}},
        {"the Slave form has no files", {"Slave", "Delphi 12 Athens", "Projekte/App.dproj"}, {}},
        {"lower-case slave is a plain text", {"slave", "Projekte/App.dproj"}, {"/Projekte/App.dproj"}},
        {"empty arguments are skipped", {"", "Projekte/App.dproj"}, {"/Projekte/App.dproj"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const QString &file : c.expected)
            expected << d + file;
        // The program path comes first and never counts as a file; relative arguments resolve
        // against d, so "./Projekte/App.dproj" matches the earlier entry and appears once.
        EXPECT_EQ(FileArguments(QStringList{"/usr/bin/quarn-manager"} + c.arguments, d), expected);
    }
}

TEST(OpenFiles, AFileListSurvivesTheWire)
{
    // The name with a line break shows the encoding cannot use newlines as separators.
    const QList<QStringList> lists = {
        {},
        {"/p/App.dproj"},
        {"/home/anä/Grüße.dpr", "/p/Zeile\nUmbruch.lpr", "/p/a b/Gruppe.groupproj"},
    };
    for (const QStringList &files : lists)
        EXPECT_EQ(DecodeFileList(EncodeFileList(files)), files);
    // Every name, the last included, is followed by a NUL byte, so two names give six bytes; the
    // explicit length keeps the embedded NULs.
    EXPECT_EQ(EncodeFileList({"/a", "/b"}), QByteArray("/a\0/b\0", 6));
    // Whatever arrives is read without harm: empty parts are no files.
    EXPECT_EQ(DecodeFileList(QByteArray("\0\0/x\0\0/y", 8)), QStringList({"/x", "/y"}));
}

TEST(OpenFiles, HandedToTheRunningInstanceWhenOneTakesThem)
{
    const QStringList files = {"/p/App.dproj", "/p/Tool.lpr"};
    const struct {
        const char *name;
        QList<TopLevelWindow> windows;
        QList<WindowHandle> unanswering;
        WindowHandle target; // 0: not handed over
    } cases[] = {
        {"no instance", {{5, "Editor", "TEditForm", true, {}, "editor"}}, {}, 0},
        {"the program's window is hidden", {{5, "Quarn Manager  5.1", "TMainForm", false, {}, "quarn-manager"}}, {}, 0},
        {"another program's TMainForm", {{5, "Quarn Manager  5.1", "TMainForm", true, {}, "otherapp"}}, {}, 0},
        {"a normal instance", {{5, "Quarn Manager  5.1", "TMainForm", true, {}, "quarn-manager"}}, {}, 5},
        {"an add-in's instance, topmost first",
         {{7, "QuarnPlugIn Slave Delphi 12 Athens", "TMAINFORM", true, {}, "quarn-manager"},
          {5, "Quarn Manager  5.1", "TMainForm", true, {}, "quarn-manager"}},
         {},
         7},
        {"an instance that does not answer",
         {{5, "Quarn Manager  5.1", "TMainForm", true, {}, "quarn-manager"}},
         {5},
         0},
    };
    // The cases take a window only when it is visible, has class TMainForm in any case and belongs
    // to the quarn-manager process; the title does not decide, and with two such windows the first
    // in the list wins.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindowSystem windows;
        windows.windows = c.windows;
        windows.unanswering = c.unanswering;
        EXPECT_EQ(HandOffFiles(windows, files), c.target != 0);
        EXPECT_EQ(windows.activated, c.target ? QList<WindowHandle>{c.target} : QList<WindowHandle>{});
        // A window that does not answer still receives exactly one send, but it is not activated
        // and the call returns false.
        if (c.target == 0 && c.unanswering.isEmpty()) {
            EXPECT_TRUE(windows.sent.isEmpty());
            continue;
        }
        ASSERT_EQ(windows.sent.size(), 1);
        EXPECT_EQ(windows.sent[0].kind, 10024u);
        EXPECT_EQ(DecodeFileList(windows.sent[0].data), files);
    }
}
