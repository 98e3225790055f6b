#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

TEST(VersionNameCommand, NamesTheIdeAndUpdate)
{
    const struct {
        const char *version, *ide, *update, *text;
    } cases[] = {
        {"19.5", "Delphi 11 Alexandria", " ( Update 2 or 3 )", "Delphi 11 Alexandria ( Update 2 or 3 )\n"},
        {"18.1", "Delphi 10.1 Berlin", "", "Delphi 10.1 Berlin\n"},
        {"20.2", "", "", "(unknown version)\n"},
    };
    for (const auto &c : cases) {
        const QuarnRun json = quarn({"--json", "version-name", c.version});
        ASSERT_EQ(json.exitCode, 0) << c.version;
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        EXPECT_EQ(object.value("ide").toString(), QLatin1String(c.ide)) << c.version;
        EXPECT_EQ(object.value("update").toString(), QLatin1String(c.update)) << c.version;
        EXPECT_EQ(object.size(), 2);

        const QuarnRun text = quarn({"version-name", c.version});
        EXPECT_EQ(text.out, QByteArray(c.text));
    }
    EXPECT_EQ(quarn({"version-name"}).exitCode, 1);
}
