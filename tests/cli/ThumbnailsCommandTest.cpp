/*
 * Drives `quarn thumbnails` in three steps over one temporary folder. The first run stores a
 * thumbnail of a 400 by 300 JPEG and reports the empty b.png as not stored. A second run limited
 * by --mask to *.jpg finds the thumbnail reused, and --dump then lists the store's index.
 * jsonLines turns the --json output, one object per line, into a list, and the last checks give
 * the exit codes for missing folders and a missing argument.
 */
#include "tests/cli/QuarnRun.h"

#include "shared/PictureCodecs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

// Empty pieces, such as the one after the final newline, are skipped; a line that is not a JSON
// object becomes an empty object.
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

} // namespace

TEST(ThumbnailsCommand, StoresThenReusesAndDumpsTheIndex)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pics = dir.path() + "/pics";
    ASSERT_TRUE(QDir().mkpath(pics));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QFile jpeg(pics + "/a.jpg");
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    jpeg.write(EncodeJpeg(picture));
    jpeg.close();
    QFile empty(pics + "/b.png");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString store = dir.path() + "/PictureCache";

    QuarnRun run = quarn({"--json", "thumbnails", pics, "--store", store});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QList<QJsonObject> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 2);
    // The thumbnail is the picture scaled by 128/400, so 400 by 300 becomes 128 by 96.
    EXPECT_EQ(lines[0], QJsonObject({{"file", pics + "/a.jpg"}, {"stored", true}, {"reused", false},
                                     {"width", 400}, {"height", 300}, {"thumbWidth", 128}, {"thumbHeight", 96}}));
    EXPECT_EQ(lines[1]["stored"], false);
    EXPECT_EQ(lines[1]["thumbWidth"], 0);

    run = quarn({"--json", "thumbnails", pics, "--store", store, "--mask", "*.jpg"});
    lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]["reused"], true);
    EXPECT_EQ(lines[0]["thumbHeight"], 96);

    run = quarn({"--json", "thumbnails", "--dump", store});
    ASSERT_EQ(run.exitCode, 0);
    lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]["key"], (pics + "/a.jpg").toLower());
    EXPECT_EQ(lines[0]["offset"], 4);
    EXPECT_GT(lines[0]["length"].toInt(), 0);

    EXPECT_EQ(quarn({"thumbnails", dir.path() + "/gone"}).exitCode, 2);
    EXPECT_EQ(quarn({"thumbnails", "--dump", dir.path() + "/gone"}).exitCode, 2);
    EXPECT_EQ(quarn({"thumbnails"}).exitCode, 1);
}
