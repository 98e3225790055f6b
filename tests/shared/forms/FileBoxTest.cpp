/*
 * Checks the file list frame TFrame_FileBoxExt1: size texts, masks, sorting, filtering and
 * refilling, picture thumbnails with their cache store, shell actions, clipboard copy and paste,
 * and renaming. The fixture creates a temporary folder with a "files" subfolder and a FakePlatform
 * rooted at it. The fake records shell calls and hands out scripted dialog answers and clipboard
 * contents. SetUp and TearDown both call ForgetPictureCacheDB, so no test sees a picture cache
 * left by another. Tests write files, point the frame at the folder with SetDirectory, call its
 * handlers directly, and compare the names shown in Files.
 */
#include "shared/forms/FileBoxExt1.h"

#include "platform/fakes/FakePlatform.h"
#include "shared/FormatSettings.h"
#include "shared/FrameVars.h"
#include "shared/PictureCodecs.h"
#include "shared/forms/FrameInput.h"
#include "tests/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{

// True only when the file opens and every byte of data is written.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Members are built in declaration order: dir comes first because platform takes its path, and the
// frame is built last.
class FileBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Asserting in SetUp stops the test before any file is written if the temporary folder
        // could not be made.
        ASSERT_TRUE(dir.isValid());
        ForgetPictureCacheDB();
        folder = dir.path() + "/files";
        ASSERT_TRUE(QDir().mkpath(folder));
        frame.resize(700, 400);
    }
    void TearDown() override { ForgetPictureCacheDB(); }
    // The displayed names in list order, duplicates included.
    QStringList shown() const
    {
        QStringList names;
        for (int i = 0; i < frame.Files->count(); ++i)
            names << frame.Files->item(i)->text();
        return names;
    }
    QString file(const QString &name) const { return folder + "/" + name; }
    // setCurrentRow may also select the row, so the selection is cleared and then exactly this row
    // is selected again.
    void selectOnly(int row)
    {
        frame.Files->setCurrentRow(row);
        frame.Files->clearSelection();
        frame.Files->item(row)->setSelected(true);
    }

    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    QString folder;
    TFrame_FileBoxExt1 frame;
};

} // namespace

TEST(FrameSizeText, SizesAsTheFrameShowsThem)
{
    // The comma comes from DecimalSeparator. Below 1 kb two decimals are shown; from 1024 bytes
    // whole kb are rounded, so 1536 gives "2 kb". Exactly 1048576 still shows as "1024 kb", and
    // one byte more switches to "1,00 MB".
    ProgramFormat().DecimalSeparator = ',';
    const struct {
        qint64 size;
        const char *text;
    } cases[] = {{0, "0,00 kb"},       {512, "0,50 kb"},     {1024, "1 kb"},         {1536, "2 kb"},
                 {1048576, "1024 kb"}, {1048577, "1,00 MB"}, {1073741825, "1,00 GB"}};
    for (const auto &c : cases)
        EXPECT_EQ(FrameSizeText(c.size), c.text) << c.size;
}

TEST_F(FileBoxTest, MasksSortingAndFilter)
{
    const struct {
        const char *name;
        int size;
    } files[] = {{"ab1.exe", 10}, {"b.gz", 9}, {"Cab.pkg", 300}, {"d.txt", 1}, {"e.tar.gz", 50}};
    for (const auto &f : files)
        ASSERT_TRUE(writeFile(file(f.name), QByteArray(f.size, 'x')));

    // Masks are separated by ';' and each match is listed. "*.g*" also matches b.gz and e.tar.gz,
    // so each appears twice and the count reads 6.
    frame.SetMask("*.exe;*.gz;*.pkg;*.g*");
    frame.SetDirectory(folder);
    EXPECT_EQ(shown(), (QStringList{"ab1.exe", "b.gz", "b.gz", "Cab.pkg", "e.tar.gz", "e.tar.gz"}))
        << "the union of the masks, a file matching two of them twice";
    EXPECT_EQ(frame.lbFileCount->text(), "6 Files");

    frame.SetMask("*.*");
    // Section 3 sorts by size ascending: 1, 9, 10, 50, 300 bytes.
    frame.hcFilesSectionClick(3); // "Größe": 9 before 10
    EXPECT_EQ(shown(), (QStringList{"d.txt", "b.gz", "ab1.exe", "e.tar.gz", "Cab.pkg"}));
    frame.hcFilesSectionClick(3); // the same section again: the largest first
    EXPECT_EQ(shown(), (QStringList{"Cab.pkg", "e.tar.gz", "ab1.exe", "b.gz", "d.txt"}));
    frame.hcFilesSectionClick(0); // another section keeps the direction
    // Name order descending and case-insensitive puts Cab.pkg between d.txt and b.gz.
    EXPECT_EQ(shown(), (QStringList{"e.tar.gz", "d.txt", "Cab.pkg", "b.gz", "ab1.exe"}));
    // 10 + 9 + 300 + 1 + 50 = 370 bytes over the five files.
    EXPECT_EQ(frame.frATotalSize, 370);

    frame.frDownSort = true;
    frame.edFilter->setEditText("a");
    // Filtering needs at least two characters; "AB" then matches "ab1.exe" and "Cab.pkg"
    // regardless of case.
    EXPECT_EQ(shown().size(), 5) << "one character filters nothing";
    frame.edFilter->setEditText("AB");
    EXPECT_EQ(shown(), (QStringList{"ab1.exe", "Cab.pkg"}));
    frame.bnClearClick();
    EXPECT_EQ(shown().size(), 5);
    QStringList offered;
    for (int i = 0; i < frame.edFilter->count(); ++i)
        offered << frame.edFilter->itemText(i);
    // The filter list offers each shown extension once and sorted; e.tar.gz adds just ".gz".
    EXPECT_EQ(offered, (QStringList{".exe", ".gz", ".pkg", ".txt"}));
}

TEST_F(FileBoxTest, RefillOnlyWhenAskedAndSizesOnlyInThePictureView)
{
    // b.txt is created after the first listing, so only an explicit UpdateFiles shows it. A
    // missing folder is ignored and Directory keeps the old path.
    ASSERT_TRUE(writeFile(file("a.txt"), "a"));
    frame.SetDirectory(folder);
    ASSERT_TRUE(writeFile(file("b.txt"), "b"));
    frame.SetDirectory(folder);
    EXPECT_EQ(shown().size(), 1) << "the same folder again does not refill";
    frame.SetDirectory(folder + "/gone");
    EXPECT_EQ(frame.Directory(), folder);
    frame.UpdateFiles();
    EXPECT_EQ(shown().size(), 2);

    // The picture size is ignored outside the "Imagelist" view, and 40 is refused there too, so 96
    // stays. 64 is taken, and a row is that height plus Scaled(20).
    frame.SetImageSize(64);
    EXPECT_EQ(frame.ImageSize(), 96) << "not in the view Details";
    frame.SetViewType("Imagelist");
    frame.SetImageSize(40);
    EXPECT_EQ(frame.ImageSize(), 96);
    frame.SetImageSize(64);
    EXPECT_EQ(frame.ImageSize(), 64);
    EXPECT_EQ(frame.itemHeight(), 64 + Scaled(20));
}

TEST_F(FileBoxTest, ChoosingAPictureSizeShowsThumbnailsAndASecondShowingReusesThem)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(writeFile(file("red.jpg"), EncodeJpeg(picture)));
    ASSERT_TRUE(writeFile(file("broken.png"), "not a png"));
    ASSERT_TRUE(writeFile(file("notes.txt"), "text"));
    frame.SetDirectory(folder);
    frame.show();

    // Picking a size switches to the picture view. A 400 × 200 picture gives a 128 × 64 thumbnail
    // (same 2:1 shape at height 64), while the unreadable PNG gets none.
    frame.PopPicSizeItemClick(64);
    EXPECT_TRUE(frame.bnImageList->isChecked());
    EXPECT_EQ(frame.ViewType(), "Imagelist");
    EXPECT_EQ(frame.ImageSize(), 64);
    ASSERT_TRUE(PictureCacheDB());
    // The cache index lies in the parent of the program folder: section('/', 0, -2) drops the last
    // path part.
    EXPECT_EQ(PictureCacheDB()->BildDbName, platform.folders().programPath.section('/', 0, -2) + "/PictureCache.index");
    const int red = int(shown().indexOf("red.jpg"));
    EXPECT_EQ(frame.GetFileObject(red)->minipic.size(), QSize(128, 64));
    EXPECT_TRUE(frame.GetFileObject(int(shown().indexOf("broken.png")))->minipic.isNull());
    const QImage drawn = frame.grab().toImage(); // draws every view's item without a fault
    EXPECT_FALSE(drawn.isNull());

    const qint64 stored = QFileInfo(PictureCacheDB()->BildDBDataName).size();
    // On a refill the thumbnail comes from the store: PixInfo stays empty and the data file does
    // not grow.
    frame.UpdateFiles();
    EXPECT_EQ(frame.GetFileObject(red)->minipic.size(), QSize(128, 64));
    EXPECT_TRUE(frame.GetFileObject(red)->PixInfo.isEmpty()) << "read back from the store";
    EXPECT_EQ(QFileInfo(PictureCacheDB()->BildDBDataName).size(), stored);
    for (const char *view : {"Details", "List", "Biglist"}) {
        frame.SetViewType(view);
        EXPECT_FALSE(frame.grab().toImage().isNull()) << view;
    }
}

TEST_F(FileBoxTest, OpenOpenWithPropertiesAndDeleteGoThroughTheShell)
{
    ASSERT_TRUE(writeFile(file("a.txt"), "a"));
    ASSERT_TRUE(writeFile(file("b.txt"), "b"));
    frame.SetDirectory(folder);
    FakeShell &shell = platform.shell();

    // With no row chosen, opening uses the first file, a.txt.
    frame.mnu_OpenFileClick();
    EXPECT_EQ(shell.calls.takeFirst(), (FakeShell::Call{"open", file("a.txt"), "", ""}));

    // Opening fails: the programs for the type are offered; none: the message.
    shell.nextResult = false;
    shell.applications = {{"editor.desktop", "Editor"}, {"viewer.desktop", "Viewer"}};
    // Choice 1 picks "Viewer", so the file is opened with viewer.desktop. With no programs to
    // offer, the next attempt shows the error text instead.
    platform.dialogs().itemChoices << 1;
    frame.mnu_OpenFileClick();
    EXPECT_EQ(platform.dialogs().choiceItems.last(), (QStringList{"Editor", "Viewer"}));
    EXPECT_EQ(shell.calls.last(), (FakeShell::Call{"openwithapp", file("a.txt"), "viewer.desktop", ""}));
    shell.applications.clear();
    frame.mnu_OpenFileWithClick();
    EXPECT_EQ(platform.dialogs().shownTexts.last(),
              QString::fromUtf8("Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!"));
    shell.nextResult = true;
    shell.calls.clear();

    selectOnly(1);
    frame.mnu_ShowPropertiesClick();
    EXPECT_EQ(shell.calls.takeFirst(), (FakeShell::Call{"properties", file("b.txt"), "", ""}));

    frame.Files->selectAll();
    // The first delete finds no queued yes, so nothing reaches the shell. Each later delete uses
    // one queued yes and sends all selected paths joined by '|': the recycle call for false and
    // the permanent one for true.
    frame.DeleteSelectedFiles(false); // answered No
    EXPECT_TRUE(shell.calls.isEmpty());
    platform.dialogs().yesNoAnswers << true << true;
    frame.DeleteSelectedFiles(false);
    frame.Files->selectAll();
    frame.DeleteSelectedFiles(true);
    EXPECT_EQ(shell.calls, (QList<FakeShell::Call>{{"delete", file("a.txt") + "|" + file("b.txt"), "", ""},
                                                   {"deleteforgood", file("a.txt") + "|" + file("b.txt"), "", ""}}));
}

TEST_F(FileBoxTest, CopyPasteRenameAndNamesOnTheClipboard)
{
    const QString other = dir.path() + "/other";
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(writeFile(file("Bild.jpg"), "mine"));
    ASSERT_TRUE(writeFile(other + "/Bild.jpg", "theirs"));
    ASSERT_TRUE(writeFile(other + "/new.txt", "new"));
    frame.SetDirectory(folder);
    FakeClipboard &clipboard = platform.clipboard();

    selectOnly(0);
    frame.mnu_CopyFileClick();
    EXPECT_EQ(clipboard.files(), QStringList{file("Bild.jpg")});
    // Pasting a file into its own folder adds " - Kopie" before the extension instead of replacing
    // it.
    frame.mnu_InsertFileClick(); // into the folder it came from: a copy beside it
    EXPECT_EQ(shown(), (QStringList{"Bild - Kopie.jpg", "Bild.jpg"}));

    clipboard.setFiles({other + "/Bild.jpg", other + "/new.txt"});
    // The other folder's Bild.jpg clashes and brings up a three-button question; choice 1 skips it
    // while new.txt is still copied.
    platform.dialogs().choices << 1; // "Überspringen"
    frame.mnu_InsertFileClick();
    EXPECT_EQ(shown(), (QStringList{"Bild - Kopie.jpg", "Bild.jpg", "new.txt"}));
    QFile kept(file("Bild.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine") << "nothing is overwritten without asking";
    EXPECT_EQ(platform.dialogs().choiceButtons.last(),
              (QStringList{"Ersetzen", QString::fromUtf8("Überspringen"), "Abbrechen"}));

    selectOnly(2);
    // answerNext scripts the next TFrameInput: it checks the rename texts, enters the new name and
    // confirms.
    answerNext<TFrameInput>([](TFrameInput *input) {
        EXPECT_EQ(input->windowTitle(), "Rename file...");
        EXPECT_EQ(input->lbPrompt->text(), "Enter a new name:");
        EXPECT_EQ(input->edInput->text(), "new.txt");
        input->edInput->setText("renamed.txt");
        input->accept();
    });
    frame.mnu_RenameFileClick();
    EXPECT_EQ(shown(), (QStringList{"Bild - Kopie.jpg", "Bild.jpg", "renamed.txt"}));
    // After the rename the current row stays on the renamed file, at row 2.
    EXPECT_EQ(frame.Files->currentRow(), 2);

    // Renaming to a name that is already taken leaves the file as it was.
    answerNext<TFrameInput>([](TFrameInput *input) {
        input->edInput->setText("Bild.jpg");
        input->accept();
    });
    frame.mnu_RenameFileClick();
    EXPECT_TRUE(QFileInfo::exists(file("renamed.txt"))) << "a rename never replaces another file";

    frame.Files->selectAll();
    frame.DateinameinZwischenablage1Click();
    // Names are joined with CRLF: full paths first, then names only.
    EXPECT_EQ(clipboard.text(), file("Bild - Kopie.jpg") + "\r\n" + file("Bild.jpg") + "\r\n" + file("renamed.txt"));
    frame.NurDateinameinZwischenablagekopieren1Click();
    EXPECT_EQ(clipboard.text(), "Bild - Kopie.jpg\r\nBild.jpg\r\nrenamed.txt");
}
