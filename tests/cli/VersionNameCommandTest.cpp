/*
 * Checks `quarn version-name` for each version in a table, once with --json and once as plain
 * text, against a temporary home whose settings file adds the user's own names. The JSON answer
 * has exactly the keys ide, update and source, with source null when the version is unknown; the
 * text answer is one line. HOME and XDG_CONFIG_HOME point at the temporary folder, so the case for
 * 13.0 can only pass through the names written there.
 */
#include "tests/ScopedEnv.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The answer is printed either way; the exit code tells whether the version is known.
TEST(VersionNameCommand, NamesTheIdeAndUpdate)
{
    const struct {
        const char *version, *ide, *update, *source, *text;
        int exitCode;
    } cases[] = {
        {"19.5", "Delphi 11 Alexandria", " ( Update 2 or 3 )", "table", "Delphi 11 Alexandria ( Update 2 or 3 )\n", 0},
        {"18.1", "Delphi 10.1 Berlin", "", "table", "Delphi 10.1 Berlin\n", 0},
        {"20.2", "Delphi 12 Athens", "", "table", "Delphi 12 Athens\n", 0},
        {"13.0", "Delphi XE", "", "settings", "Delphi XE  (named in the settings, section ProjectVersions)\n", 0},
        {"20.0", "", "", nullptr, "(unknown version)\n", 1},
        {"", "", "", nullptr, "(unknown version)\n", 1},
    };
    // The user's own names in the program's settings file.
    QTemporaryDir home;
    QDir().mkpath(home.filePath(".config/orvane/QuarnPlugIn"));
    QFile settings(home.filePath(".config/orvane/QuarnPlugIn/quarn-manager.INI"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[ProjectVersions]\r\n13.0=Delphi XE\r\n20.0=Delphi 13\r\n");
    settings.close();
    // These are set in the test's own environment, which each started program inherits because
    // quarn() passes no environment of its own.
    const ScopedEnv homeEnv("HOME", home.path().toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());

    // 20.0 also appears in the settings file, yet the table expects it to be unknown with exit 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const QuarnRun json = quarn({"--json", "version-name", c.version});
        EXPECT_EQ(json.exitCode, c.exitCode);
        EXPECT_TRUE(json.err.isEmpty()) << json.err.constData();
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        EXPECT_EQ(object.value("ide").toString("missing"), QLatin1String(c.ide));
        EXPECT_EQ(object.value("update").toString("missing"), QLatin1String(c.update));
        EXPECT_EQ(object.value("source"), c.source ? QJsonValue(QLatin1String(c.source)) : QJsonValue());
        EXPECT_EQ(object.size(), 3);

        const QuarnRun text = quarn({"version-name", c.version});
        EXPECT_EQ(text.exitCode, c.exitCode);
        EXPECT_EQ(text.out, QByteArray(c.text));
    }
    EXPECT_EQ(quarn({"version-name"}).exitCode, 1);
}
