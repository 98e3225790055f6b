/*
 * Runs the about command in JSON and in text form and checks what it reports: version 5.1, an ISO
 * build date, a non-empty compiler, the Qt version in use and five folders. An extra argument is
 * wrong usage, with exit code 1.
 */
#include "tests/cli/QuarnRun.h"

#include "settings/ProgramValues.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST(AboutCommand, TellsVersionBuildAndFolders)
{
    const QuarnRun json = quarn({"--json", "about"});
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(object.value("version").toString(), ProgramVersion);
    EXPECT_EQ(ProgramVersion, QStringLiteral("5.1"));
    EXPECT_TRUE(QDate::fromString(object.value("built").toString(), Qt::ISODate).isValid());
    EXPECT_FALSE(object.value("compiler").toString().isEmpty());
    EXPECT_EQ(object.value("qt").toString(), QLatin1String(qVersion()));
    const QJsonArray folders = object.value("folders").toArray();
    ASSERT_EQ(folders.size(), 5);
    for (const QJsonValue &value : folders) {
        const QJsonObject folder = value.toObject();
        SCOPED_TRACE(folder.value("name").toString().toStdString());
        const QString path = folder.value("path").toString();
        // An empty path must be reported as absent; otherwise present must agree with whether the
        // path exists right now.
        EXPECT_EQ(folder.value("present").toBool(), !path.isEmpty() && QFileInfo::exists(path));
    }

    const QuarnRun text = quarn({"about"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith("Quarn Manager 5.1\nbuilt ")) << text.out.constData();
    EXPECT_EQ(quarn({"about", "extra"}).exitCode, 1);
}
