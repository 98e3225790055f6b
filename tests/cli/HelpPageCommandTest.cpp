/*
 * Runs `quarn help-page` and checks that it prints the path of an existing help file for a topic
 * and language. An unknown topic exits 2, and an unknown language or two topics exit 1, each with
 * nothing on stdout. Given a language but no topic, with --json it lists the pages of that
 * language by topic.
 */
#include "QuarnRun.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST(HelpPageCommand, NamesThePageAHelpButtonOpens)
{
    const struct {
        QStringList args;
        int exitCode;
        const char *pageEnd; // empty: no page printed
    } cases[] = {
        {{"help-page", "Optionen.htm"}, 0, "/help/de/Optionen.htm"},
        {{"help-page", "--language", "en", "Projektdialog.htm"}, 0, "/help/en/Projektdialog.htm"},
        {{"help-page", "Nothing.htm"}, 2, ""},
        {{"help-page", "--language", "fr", "Optionen.htm"}, 1, ""},
        {{"help-page", "A.htm", "B.htm"}, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QuarnRun run = quarn(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        const QString out = QString::fromUtf8(run.out).trimmed();
        // An empty pageEnd means stdout must hold nothing.
        if (*c.pageEnd) {
            EXPECT_TRUE(out.endsWith(QLatin1String(c.pageEnd))) << out.toStdString();
            // The printed path must name a file that exists, not just end in the right name.
            EXPECT_TRUE(QFileInfo(out).isFile());
        } else {
            EXPECT_TRUE(out.isEmpty());
        }
    }

    // No topic is given here, so the answer is the page list for "en".
    const QuarnRun list = quarn({"--json", "help-page", "--language", "en"});
    ASSERT_EQ(list.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(list.out).object();
    EXPECT_EQ(object.value("language").toString(), "en");
    QStringList topics;
    for (const QJsonValue &page : object.value("pages").toArray())
        topics << page.toObject().value("topic").toString();
    EXPECT_TRUE(topics.contains("Index.htm"));
    EXPECT_TRUE(topics.contains("SearchInAllProjects.htm"));
}
