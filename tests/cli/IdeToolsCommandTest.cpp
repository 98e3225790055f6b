/*
 * Drives `quarn --json ide-tools` against the fixture Wine prefix that PrefixHome puts in
 * WINEPREFIX, creating files in the prefix or the home folder just before each subcommand reads
 * them. It covers listing style files, saving, listing and restoring the framework target files,
 * and counting a folder's files and bytes, then checks the exit codes of bad input. Every JSON run
 * goes through answer, which checks the exit code and parses the output.
 */
#include "tests/cli/PrefixHome.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// Prepends the JSON flag and the subcommand, and checks the exit code with the arguments and
// stderr in the failure message. Output that is not JSON yields an empty object, so later value
// checks fail instead of crashing.
QJsonObject answer(const QStringList &args, int exitCode = 0)
{
    const QuarnRun run = quarn(QStringList{"--json", "ide-tools"} + args);
    EXPECT_EQ(run.exitCode, exitCode) << qPrintable(args.join(' ')) << run.err.constData();
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace

// quarn ide-tools works in the Wine prefix of WINEPREFIX, as the program's pages do.
TEST(IdeToolsCommand, StylesTargetsAndCount)
{
    const PrefixHome fixture;
    const IdeManagerPrefix &wine = fixture.wine;
    const QString c = wine.prefix + "/drive_c/";
    const QString styles = c + "users/Public/Documents/Embarcadero/Studio/23.0/Styles/";
    IdeManagerPrefix::makeFile(styles + "b.fsf");
    IdeManagerPrefix::makeFile(styles + "A.style");
    IdeManagerPrefix::makeFile(styles + "c.vsf");

    // Without --vcl only the .style and .fsf files are listed, with A.style before b.fsf; the .vsf
    // file shows up only with --vcl.
    const QJsonObject fmx = answer({"styles", "Delphi 12 Athens"});
    EXPECT_EQ(fmx.value("folder").toString(), styles);
    EXPECT_EQ(fmx.value("files").toArray(), (QJsonArray{"A.style", "b.fsf"}));
    EXPECT_EQ(answer({"styles", "Delphi 12 Athens", "--vcl"}).value("files").toArray(), QJsonArray{"c.vsf"});

    // Back up the target files the prefix has, then restore them straight into it (no copy tool).
    const QString targets = c + "windows/Microsoft.NET/Framework/v2.0.50727/";
    IdeManagerPrefix::makeFile(targets + "Borland.Group.Targets", "group");
    const QString backup = fixture.home.path() + "/backup";
    QDir().mkpath(backup);
    // Only Borland.Group.Targets exists in the prefix, so it is the only file copied.
    const QJsonObject saved = answer({"save-targets", backup});
    EXPECT_EQ(saved.value("copied").toArray(), QJsonArray{"Borland.Group.Targets"});
    const QJsonArray listed = answer({"targets", backup}).value("files").toArray();
    // Four target files are listed even though only one exists. The saved one is the last entry
    // and is in the backup; the first is absent from the prefix.
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[3].toObject().value("inBackup").toBool(), true);
    EXPECT_EQ(listed[0].toObject().value("inPrefix").toBool(), false);
    // Removing the file gives restore something to put back; the dry run must report "copy" and
    // still leave it absent.
    QFile::remove(targets + "Borland.Group.Targets");
    const QJsonObject dry = answer({"restore", backup, "--dry-run"});
    EXPECT_EQ(dry.value("how").toString(), "copy");
    EXPECT_FALSE(QFile::exists(targets + "Borland.Group.Targets"));
    const QJsonObject restored = answer({"restore", backup});
    EXPECT_EQ(restored.value("copied").toArray(), QJsonArray{"Borland.Group.Targets"});
    EXPECT_TRUE(QFile::exists(targets + "Borland.Group.Targets"));

    // Counting: the sizes as 64-bit numbers.
    const QString tree = fixture.home.path() + "/tree";
    IdeManagerPrefix::makeFile(tree + "/a/one.pas", "12345");
    QFile big(tree + "/big.bin");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 5 GiB is 5368709120 bytes, beyond the 32-bit range, so a 32-bit total would wrap; with
    // one.pas's 5 bytes the total must be 5368709125.
    ASSERT_TRUE(big.resize(5LL * 1024 * 1024 * 1024));
    big.close();
    const QJsonObject counted = answer({"count", tree});
    EXPECT_EQ(counted.value("files").toInteger(), 2);
    EXPECT_EQ(counted.value("bytes").toInteger(), 5LL * 1024 * 1024 * 1024 + 5);
    const QuarnRun text = quarn({"ide-tools", "count", tree});
    // The user's decimal separator, whichever it is.
    EXPECT_TRUE(text.out.startsWith("Project folder contains 2 files; Used space: 5")) << text.out.constData();
    EXPECT_TRUE(text.out.endsWith("00 GB.\n")) << text.out.constData();

    // Exit code 1 marks usage faults (no IDE name, an unknown name, an unknown subcommand); 2
    // marks a known IDE that is not installed, a missing folder, or a folder with nothing backed
    // up.
    const struct {
        QStringList args;
        int exitCode;
    } errors[] = {
        {{"styles"}, 1},
        {{"styles", "Delphi 99"}, 1},
        {{"paserver", "Delphi 2010"}, 2},
        {{"count", fixture.home.path() + "/none"}, 2},
        {{"restore", fixture.home.path() + "/none"}, 2},
        {{"restore", tree}, 2}, // nothing backed up there
        {{"juggle"}, 1},
    };
    // Only the exit code matters here, and answer checks it itself.
    for (const auto &e : errors)
        answer(e.args, e.exitCode);
}
