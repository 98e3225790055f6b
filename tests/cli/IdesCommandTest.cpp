#include "tests/ScopedEnv.h"
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

const QString Prefix = QStringLiteral(QUARN_FIXTURES "/ides/prefix");
const QString Studio = Prefix + QStringLiteral("/drive_c/Program Files (x86)/Embarcadero/Studio/");

QString makeProgram(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

struct Found {
    QString executable;
    const char *source;
};

} // namespace

// The companion reads the program's settings file in the user's folder and the registry sources
// of the environment, as the program does.
TEST(IdesCommand, ReportsWhatTheProgramWouldOffer)
{
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    const QString settingsFile = home.filePath(".config/orvane/QuarnPlugIn/quarn-manager.INI");
    const QString own2007 = makeProgram(home.filePath("D2007/bin/bds.exe"));
    const QString ownLazarus = makeProgram(home.filePath("own/lazarus"));
    const QString pathLazarus = makeProgram(home.filePath("path/3.0/lazarus"));
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QFile settings(settingsFile);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        QStringLiteral("[Delphi]\r\nDelphi 2007=%1\r\nDelphi 10.3 Rio=%2\r\n[Lazarus]\r\nLazarus 2.2.6=%3\r\n")
            .arg(own2007, home.filePath("gone/bds.exe"), ownLazarus)
            .toUtf8());
    settings.close();

    const ScopedEnv homeEnv("HOME", root);
    const ScopedEnv config("XDG_CONFIG_HOME", root + "/.config");
    const ScopedEnv path("PATH", QFileInfo(pathLazarus).absolutePath().toLocal8Bit());

    const Found rioUser{Studio + "20.0/bin/bds.exe", "HKEY_CURRENT_USER"};
    const Found settings2007{own2007, "settings"};
    const struct {
        const char *what;
        QByteArray registry, winePrefix;
        QMap<int, Found> delphi;
    } cases[] = {
        {"export",
         QUARN_FIXTURES "/ides/delphi.reg",
         Prefix.toLocal8Bit(),
         {{6, {Prefix + "/drive_c/Program Files/Borland/Delphi7/Bin/delphi32.exe", "HKEY_LOCAL_MACHINE"}},
          {10, settings2007},
          {24, rioUser},
          {26, {Studio + "22.0/bin/bds.exe", "HKEY_LOCAL_MACHINE"}},
          {27, {Studio + "23.0/bin/bds.exe", "HKEY_CURRENT_USER"}}}},
        {"prefix",
         QByteArray(),
         Prefix.toLocal8Bit(),
         {{10, settings2007}, {24, rioUser}, {25, {Studio + "21.0/bin/bds.exe", "HKEY_LOCAL_MACHINE"}}}},
        {"settings only", QByteArray(), QByteArray(), {{10, settings2007}}},
    };
    for (const auto &c : cases) {
        const ScopedEnv registry("QUARN_REGISTRY", c.registry);
        const ScopedEnv prefix("WINEPREFIX", c.winePrefix);

        const QuarnRun json = quarn({"--json", "ides"});
        ASSERT_EQ(json.exitCode, 0) << c.what << json.err.toStdString();
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        const QJsonArray delphi = object.value("delphi").toArray();
        ASSERT_EQ(delphi.size(), 28) << c.what;
        for (int i = 0; i < delphi.size(); ++i) {
            const QJsonObject ide = delphi[i].toObject();
            EXPECT_EQ(ide.value("index").toInt(-1), i);
            EXPECT_FALSE(ide.value("name").toString().isEmpty());
            if (c.delphi.contains(i)) {
                EXPECT_EQ(ide.value("executable").toString(), c.delphi[i].executable) << c.what << " " << i;
                EXPECT_EQ(ide.value("source").toString(), QLatin1String(c.delphi[i].source)) << c.what << " " << i;
            } else {
                EXPECT_TRUE(ide.value("executable").isNull()) << c.what << " " << i;
                EXPECT_TRUE(ide.value("source").isNull()) << c.what << " " << i;
            }
        }
        EXPECT_EQ(delphi[24].toObject().value("name").toString(), "Delphi 10.3 Rio");

        // The user's Lazarus first, then the one on PATH, named after its installation folder.
        const QJsonArray lazarus = object.value("lazarus").toArray();
        ASSERT_GE(lazarus.size(), 2) << c.what;
        EXPECT_EQ(lazarus[0].toObject(), (QJsonObject{{"name", "Lazarus 2.2.6"}, {"executable", ownLazarus}}));
        EXPECT_EQ(lazarus[1].toObject(), (QJsonObject{{"name", "Lazarus 3.0"}, {"executable", pathLazarus}}));

        const QuarnRun text = quarn({"ides"});
        ASSERT_EQ(text.exitCode, 0);
        const QString out = QString::fromUtf8(text.out);
        EXPECT_TRUE(out.contains(QRegularExpression("\n  Delphi 1 +-\n"))) << out.toStdString();
        EXPECT_TRUE(out.contains(
            QRegularExpression("\n  Delphi 2007 +" + QRegularExpression::escape(own2007) + "  \\(settings\\)\n")))
            << out.toStdString();
        EXPECT_TRUE(out.contains(QRegularExpression("\n  Lazarus 3.0 +" + QRegularExpression::escape(pathLazarus))))
            << out.toStdString();
    }

    EXPECT_EQ(quarn({"ides", "extra"}).exitCode, 1);
}
