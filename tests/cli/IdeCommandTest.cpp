#include "tests/cli/PrefixHome.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// quarn ide reads the Wine prefix of WINEPREFIX as the program does, with its own registry files.
TEST(IdeCommand, ReportsOneIdeOfThePrefix)
{
    const PrefixHome fixture;
    const IdeManagerPrefix &wine = fixture.wine;

    const QuarnRun xe7 = quarn({"--json", "ide", "Delphi XE7", "--platform", "win64"});
    ASSERT_EQ(xe7.exitCode, 0) << xe7.err.constData();
    const QJsonObject object = QJsonDocument::fromJson(xe7.out).object();
    EXPECT_EQ(object.value("name").toString(), "Delphi XE7");
    EXPECT_EQ(object.value("executable").toString(),
              wine.host(R"(C:\Program Files (x86)\Embarcadero\Studio\15.0\bin\bds.exe)"));
    EXPECT_FALSE(object.value("registryKey").toString().isEmpty());
    // Win64's own key, in lower case, and not the key of Delphi XE whose name begins XE7's.
    const QJsonObject paths = object.value("paths").toObject();
    EXPECT_EQ(paths.value("Search Path").toArray(), (QJsonArray{"$(bdslib)\\win64\\release", "c:\\comps\\vcl64"}));
    EXPECT_EQ(paths.value("Debug DCU Path").toArray(), (QJsonArray{"$(bdslib)\\win64\\debug"}));

    // The favourite projects key of Delphi 11, read up to its first empty value; the paths as the
    // registry holds them, with "-" for a project that is not there.
    const QuarnRun d11 = quarn({"--json", "ide", "Delphi 11 Alexandria"});
    ASSERT_EQ(d11.exitCode, 0) << d11.err.constData();
    const QJsonArray favourites = QJsonDocument::fromJson(d11.out).object().value("favourites").toArray();
    ASSERT_EQ(favourites.size(), 2);
    EXPECT_EQ(favourites[0].toObject().value("path").toString(), R"(C:\Projects\Eleven\A.dproj)");
    EXPECT_EQ(favourites[0].toObject().value("date").toString(), "-");
    EXPECT_EQ(favourites[1].toObject().value("path").toString(), R"(C:\Projects\Eleven\B.dproj)");

    const struct {
        QStringList args;
        int exitCode;
    } errors[] = {
        {{"--json", "ide", "Delphi 99"}, 1},   // no IDE of that name
        {{"--json", "ide", "Delphi 2010"}, 2}, // known, not installed here
        {{"--json", "ide"}, 1},                // no name
        {{"--json", "ide", "Delphi 7", "--platform", "Amiga"}, 1},
    };
    for (const auto &e : errors) {
        const QuarnRun run = quarn(e.args);
        EXPECT_EQ(run.exitCode, e.exitCode) << qPrintable(e.args.join(' '));
        EXPECT_TRUE(QJsonDocument::fromJson(run.err.trimmed()).isObject() ||
                    QJsonDocument::fromJson(run.out.trimmed()).isObject())
            << run.err.constData();
    }
}
