#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

// The answer is printed either way; the exit code tells whether the version is known.
TEST(VersionNameCommand, NamesTheIdeAndUpdate)
{
    const struct {
        const char *version, *ide, *update, *text;
        int exitCode;
    } cases[] = {
        {"19.5", "Delphi 11 Alexandria", " ( Update 2 or 3 )", "Delphi 11 Alexandria ( Update 2 or 3 )\n", 0},
        {"18.1", "Delphi 10.1 Berlin", "", "Delphi 10.1 Berlin\n", 0},
        {"20.2", "", "", "(unknown version)\n", 1},
        {"", "", "", "(unknown version)\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const QuarnRun json = quarn({"--json", "version-name", c.version});
        EXPECT_EQ(json.exitCode, c.exitCode);
        EXPECT_TRUE(json.err.isEmpty()) << json.err.constData();
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        EXPECT_EQ(object.value("ide").toString("missing"), QLatin1String(c.ide));
        EXPECT_EQ(object.value("update").toString("missing"), QLatin1String(c.update));
        EXPECT_EQ(object.size(), 2);

        const QuarnRun text = quarn({"version-name", c.version});
        EXPECT_EQ(text.exitCode, c.exitCode);
        EXPECT_EQ(text.out, QByteArray(c.text));
    }
    EXPECT_EQ(quarn({"version-name"}).exitCode, 1);
}
