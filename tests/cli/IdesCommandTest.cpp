/*
 * Runs `quarn ides` in JSON and text form under controlled environments and checks which Delphi
 * and Lazarus installations it reports and where it says it looked. Each run gets a temporary home
 * with a settings INI and small executable scripts, and the environment is set through ScopedEnv:
 * HOME, XDG_CONFIG_HOME, PATH, QUARN_REGISTRY and WINEPREFIX. The first test compares the Delphi
 * list entry by entry, the leading Lazarus entries and the ordered "searched" places. The second
 * names unreadable registry places and matches each stderr warning against the "error" of its
 * "searched" entry.
 */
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

#include <unistd.h>

namespace
{

// The fixture Wine prefix; Studio ends in a slash so version folders such as "20.0/" append
// directly.
const QString Prefix = QStringLiteral(QUARN_FIXTURES "/ides/prefix");
const QString Studio = Prefix + QStringLiteral("/drive_c/Program Files (x86)/Embarcadero/Studio/");

// Creates the parent folders, writes a shell header and adds owner execute, so the file passes as
// a runnable program. It returns the path so it can be used inline; the open and write results go
// unchecked.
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

// The expected executable and "source" text of one Delphi entry, compared through QLatin1String.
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
    // CRLF INI text. Delphi 2007 points at a real script and Delphi 10.3 Rio at a file that does
    // not exist. The cases expect Rio from HKEY_CURRENT_USER, so a settings entry whose file is
    // gone does not win over the registry.
    settings.write(
        QStringLiteral("[Delphi]\r\nDelphi 2007=%1\r\nDelphi 10.3 Rio=%2\r\n[Lazarus]\r\nLazarus 2.2.6=%3\r\n")
            .arg(own2007, home.filePath("gone/bds.exe"), ownLazarus)
            .toUtf8());
    settings.close();

    const ScopedEnv homeEnv("HOME", root);
    const ScopedEnv config("XDG_CONFIG_HOME", root + "/.config");
    // PATH holds only the folder of pathLazarus, so that script is the only lazarus found there.
    const ScopedEnv path("PATH", QFileInfo(pathLazarus).absolutePath().toLocal8Bit());

    const Found rioUser{Studio + "20.0/bin/bds.exe", "HKEY_CURRENT_USER"};
    const Found settings2007{own2007, "settings"};
    const QString exportFile = QStringLiteral(QUARN_FIXTURES "/ides/delphi.reg");
    // The default ~/.wine under the temporary home is never created.
    const QString noPrefix = home.filePath(".wine");
    // registry and winePrefix are the values for QUARN_REGISTRY and WINEPREFIX. delphi maps a list
    // index to its expected entry, and every other index must have a null executable and source.
    // The two lists give the expected registry places in JSON and in text.
    const struct {
        const char *what;
        QByteArray registry, winePrefix;
        QMap<int, Found> delphi;
        QJsonArray registryPlaces; // the "registry" entries of "searched"
        QStringList registryLines; // as the text says them
    } cases[] = {
        {"export",
         exportFile.toLocal8Bit(),
         Prefix.toLocal8Bit(),
         {{6, {Prefix + "/drive_c/Program Files/Borland/Delphi7/Bin/delphi32.exe", "HKEY_LOCAL_MACHINE"}},
          {10, settings2007},
          {24, rioUser},
          {26, {Studio + "22.0/bin/bds.exe", "HKEY_LOCAL_MACHINE"}},
          {27, {Studio + "23.0/bin/bds.exe", "HKEY_CURRENT_USER"}}},
         {QJsonObject{{"kind", "registry"}, {"file", exportFile}, {"prefix", QJsonValue()}}},
         {"searched: registry " + exportFile}},
        {"prefix",
         QByteArray(),
         Prefix.toLocal8Bit(),
         {{10, settings2007}, {24, rioUser}, {25, {Studio + "21.0/bin/bds.exe", "HKEY_LOCAL_MACHINE"}}},
         {QJsonObject{{"kind", "registry"}, {"file", Prefix + "/system.reg"}, {"prefix", Prefix}},
          QJsonObject{{"kind", "registry"}, {"file", Prefix + "/user.reg"}, {"prefix", Prefix}}},
         {"searched: registry " + Prefix + "/system.reg (Wine prefix " + Prefix + ")",
          "searched: registry " + Prefix + "/user.reg (Wine prefix " + Prefix + ")"}},
        // the default prefix ~/.wine is not there; no one named it, so nothing is warned about
        {"settings only",
         QByteArray(),
         QByteArray(),
         {{10, settings2007}},
         {QJsonObject{{"kind", "registry"}, {"file", QJsonValue()}, {"prefix", noPrefix}, {"error", "no such folder"}}},
         {"searched: registry in Wine prefix " + noPrefix + ": no such folder"}},
    };
    // The registry variables change per case, while home, settings and PATH stay the same across
    // cases.
    for (const auto &c : cases) {
        const ScopedEnv registry("QUARN_REGISTRY", c.registry);
        const ScopedEnv prefix("WINEPREFIX", c.winePrefix);

        SCOPED_TRACE(c.what);
        const QuarnRun json = quarn({"--json", "ides"});
        ASSERT_EQ(json.exitCode, 0) << c.what << json.err.toStdString();
        EXPECT_TRUE(json.err.isEmpty()) << json.err.constData();
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        const QJsonArray delphi = object.value("delphi").toArray();
        // The list keeps 28 entries, each index equal to its position, however many are installed.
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
        // Ties index 24, used by rioUser, to the Rio name in each case.
        EXPECT_EQ(delphi[24].toObject().value("name").toString(), "Delphi 10.3 Rio");

        // The user's Lazarus first, then the one on PATH, named after its installation folder.
        const QJsonArray lazarus = object.value("lazarus").toArray();
        // Only the first two Lazarus entries are fixed; any further ones are not checked.
        ASSERT_GE(lazarus.size(), 2) << c.what;
        EXPECT_EQ(lazarus[0].toObject(), (QJsonObject{{"name", "Lazarus 2.2.6"}, {"executable", ownLazarus}}));
        EXPECT_EQ(lazarus[1].toObject(), (QJsonObject{{"name", "Lazarus 3.0"}, {"executable", pathLazarus}}));

        // Where it looked: the settings file, the registry, PATH, then the Lazarus installation folders.
        QJsonArray searched = object.value("searched").toArray();
        // Trailing "install" places are dropped, so the comparison covers only the settings,
        // registry and PATH places in that order.
        while (!searched.isEmpty() && searched.last()["kind"] == "install")
            searched.removeLast();
        QJsonArray expected{QJsonObject{{"kind", "settings"}, {"file", settingsFile}}};
        for (const QJsonValue &place : c.registryPlaces)
            expected.append(place);
        // The PATH place names the folder of the found program, home/path/3.0, not the PATH value.
        expected.append(QJsonObject{{"kind", "path"}, {"file", QFileInfo(pathLazarus).path()}});
        EXPECT_EQ(searched, expected) << QJsonDocument(searched).toJson().constData();

        const QuarnRun text = quarn({"ides"});
        ASSERT_EQ(text.exitCode, 0);
        EXPECT_TRUE(text.err.isEmpty()) << text.err.constData();
        const QString out = QString::fromUtf8(text.out);
        const QStringList lines = out.split('\n');
        // Keeps the "searched: " lines in order, except the Lazarus installations line.
        const QStringList searchedLines = lines.filter(QRegularExpression("^searched: (?!Lazarus installations )"));
        EXPECT_EQ(searchedLines, QStringList{"searched: settings " + settingsFile} + c.registryLines +
                                     QStringList{"searched: PATH " + QFileInfo(pathLazarus).path()});
        // An IDE that is not installed shows "-". The 2007 line has two blanks before
        // "(settings)", and the path is escaped because a temporary path may hold regex
        // characters.
        EXPECT_TRUE(out.contains(QRegularExpression("\n  Delphi 1 +-\n"))) << out.toStdString();
        EXPECT_TRUE(out.contains(
            QRegularExpression("\n  Delphi 2007 +" + QRegularExpression::escape(own2007) + "  \\(settings\\)\n")))
            << out.toStdString();
        EXPECT_TRUE(out.contains(QRegularExpression("\n  Lazarus 3.0 +" + QRegularExpression::escape(pathLazarus))))
            << out.toStdString();
    }

    // An extra argument is a usage error.
    EXPECT_EQ(quarn({"ides", "extra"}).exitCode, 1);
}

// A Wine prefix or registry file the user named that cannot be read is warned about, and discovery
// goes on without it; the default ~/.wine missing is no news.
TEST(IdesCommand, WarnsAboutNamedRegistryPlacesThatCannotBeRead)
{
    QTemporaryDir home;
    const QString exportFile = QStringLiteral(QUARN_FIXTURES "/ides/delphi.reg");
    const QString emptyPrefix = home.filePath("empty-prefix");
    ASSERT_TRUE(QDir().mkdir(emptyPrefix));
    const QString locked = home.filePath("locked.reg");
    ASSERT_TRUE(QFile::copy(exportFile, locked));
    // Owner write only, so reading fails for a non-root user; root reads it anyway, hence
    // needsNonRoot.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const ScopedEnv homeEnv("HOME", home.path().toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());

    const struct {
        QString registry, winePrefix;                // null: not set
        QList<std::pair<QString, QString>> problems; // place named, reason
        bool needsNonRoot;
    } cases[] = {
        {QString(), home.filePath("no-prefix"), {{home.filePath("no-prefix"), "no such folder"}}, false},
        {QString(), exportFile, {{exportFile, "not a folder"}}, false},
        {QString(),
         emptyPrefix,
         {{emptyPrefix + "/system.reg", "no such file"}, {emptyPrefix + "/user.reg", "no such file"}},
         false},
        {home.filePath("gone.reg") + ":" + exportFile, QString(), {{home.filePath("gone.reg"), "no such file"}}, false},
        {home.path(), QString(), {{home.path(), "is a folder"}}, false},
        {locked, QString(), {{locked, "permission denied"}}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.registry + " " + c.winePrefix).toStdString());
        if (c.needsNonRoot && geteuid() == 0)
            continue; // no permission keeps root out
        const ScopedEnv registry("QUARN_REGISTRY", c.registry.isNull() ? QByteArray() : c.registry.toLocal8Bit());
        const ScopedEnv prefix("WINEPREFIX", c.winePrefix.isNull() ? QByteArray() : c.winePrefix.toLocal8Bit());
        // Each case sets exactly one variable, so the suffix names that one.
        const QString namedBy = c.registry.isNull() ? " (named by WINEPREFIX)" : " (named by QUARN_REGISTRY)";

        const QuarnRun text = quarn({"ides"});
        EXPECT_EQ(text.exitCode, 0);
        QString warnings;
        for (const auto &[place, reason] : c.problems)
            warnings += "quarn: ides: " + place + ": " + reason + namedBy + "\n";
        EXPECT_EQ(QString::fromUtf8(text.err), warnings);

        const QuarnRun json = quarn({"--json", "ides"});
        EXPECT_EQ(json.exitCode, 0);
        const QList<QByteArray> lines = json.err.split('\n');
        // Every JSON warning ends in a newline, so splitting gives one extra empty piece. With no
        // problems, stderr is empty and split still returns one element: 0 + 1.
        ASSERT_EQ(lines.size(), c.problems.size() + 1) << json.err.constData();
        const QJsonObject answer = QJsonDocument::fromJson(json.out).object();
        EXPECT_EQ(answer.value("delphi").toArray().size(), 28);
        // A place whose "file" is null failed as a prefix folder, so it is keyed by "prefix"
        // instead.
        QMap<QString, QString> errors; // of the registry places in "searched"
        for (const QJsonValue &place : answer.value("searched").toArray())
            if (place["kind"] == "registry" && place.toObject().contains("error"))
                errors[place["file"].isNull() ? place["prefix"].toString() : place["file"].toString()] =
                    place["error"].toString();
        for (qsizetype i = 0; i < c.problems.size(); ++i) {
            const auto &[place, reason] = c.problems.at(i);
            EXPECT_EQ(QJsonDocument::fromJson(lines.at(i)).object(),
                      (QJsonObject{{"warning", reason + namedBy}, {"file", place}}));
            EXPECT_EQ(errors.value(place), reason);
        }
        // No registry place besides the named ones may carry an error.
        EXPECT_EQ(errors.size(), c.problems.size());
    }
}
