// quarn analyse over hand-written projects of several IDE generations
// (tests/fixtures/projects/generations, see its README.txt).
#include "tests/cli/QuarnRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <unistd.h>

namespace
{

const QString Generations = QStringLiteral(QUARN_FIXTURES "/projects/generations");

// Some version rules look for "d1".."d5" and "delphi" in a project's path, so the random part of
// the temporary folder must hold neither.
std::unique_ptr<QTemporaryDir> neutralTempDir()
{
    auto dir = std::make_unique<QTemporaryDir>();
    const auto neutral = [](const QString &path) {
        static const QRegularExpression versionWord(QStringLiteral("d[1-5]|delphi"));
        return !path.toLower().contains(versionWord);
    };
    for (int attempt = 0; attempt < 50 && !neutral(dir->path()); ++attempt)
        dir = std::make_unique<QTemporaryDir>();
    return dir;
}

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool setDate(const QString &file, const QDateTime &date)
{
    QFile f(file);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(date, QFileDevice::FileModificationTime);
}

bool touch(const QString &file)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write("MZ") == 2;
}

// A fresh copy of the fixture folder, so tests can set dates and add built programs.
struct Workspace {
    std::unique_ptr<QTemporaryDir> dir = neutralTempDir();
    QString root = dir->path() + QStringLiteral("/generations");
    bool ready = dir->isValid() && copyTree(Generations, root);

    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }
};

// The JSON objects printed, by their "file" value; the raw lines alongside.
struct JsonRun {
    QuarnRun run;
    std::map<QString, QJsonObject> byFile;
    std::map<QString, QByteArray> lineOf;
};

JsonRun analyseJson(const QStringList &files, const QString &callerVersion = QString())
{
    QStringList args{QStringLiteral("--json"), QStringLiteral("analyse")};
    if (!callerVersion.isNull())
        args << QStringLiteral("--dversion") << callerVersion;
    JsonRun result;
    result.run = quarn(args + files);
    for (const QByteArray &line : result.run.out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        result.byFile[object.value(QStringLiteral("file")).toString()] = object;
        result.lineOf[object.value(QStringLiteral("file")).toString()] = line;
    }
    return result;
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

} // namespace

TEST(AnalyseCommand, DelphiProjectsOfEachGeneration)
{
    const Workspace ws;
    ASSERT_TRUE(ws.ready);
    const struct {
        const char *file, *dversion, *framework, *appType, *exeOutput, *dpr, *dproj;
        int pasFiles, frmFiles;
    } cases[] = {
        // .dof [FileVersion] Version=7.0
        {"delphi7/Inventory.dpr", "Delphi 7", "VCL", "", "", "Inventory.dpr", "", 3, 2},
        // the .dof stands for its program source
        {"delphi7/Inventory.dof", "Delphi 7", "VCL", "", "", "Inventory.dpr", "", 3, 2},
        // no [FileVersion]: Packages naming Vcl40; the comment " in " the begin block counts as a unit
        {"ledger/Ledger.dpr", "Delphi 4", "VCL", "", "", "Ledger.dpr", "", 3, 1},
        // a .dof without Version and Packages, a recent date, a neutral path: "Delphi 5" stands
        {"oldtools/Tools.dpr", "Delphi 5", "VCL", "", "", "Tools.dpr", "", 1, 1},
        // nothing names a version: the caller's (empty) value stays
        {"win16/Calc.dpr", "", "VCL", "", "", "Calc.dpr", "", 2, 1},
        // the .bdsproj's version option line as Delphi 2005 writes it
        {"bds2005/Scanner.dpr", "Delphi 2005", "VCL", "", "", "Scanner.dpr", "", 2, 1},
        // no ProjectVersion; VCL only from <Borland.ProjectType>VCLApplication
        {"rad2007/Reports.dproj", "Delphi 2007", "VCL", "", "", "Reports.dpr", "Reports.dproj", 3, 2},
        // 12.0 is Delphi 2010 unless the excluded packages name ...120.bpl
        {"rad2009/Contacts.dproj", "Delphi 2009", "VCL", "", "..\\bin\\Contacts.exe", "Contacts.dpr", "Contacts.dproj",
         3, 2},
        // library without AppType: the dependency-check output ends ".dll"; the comment before the
        // uses clause holds "uses" and " in " and counts as a unit line
        {"rad2010/Hooks.dproj", "Delphi 2010", "VCL", "Library", "..\\..\\Bin\\Hooks.dll", "Hooks.dpr", "Hooks.dproj",
         2, 0},
        // every DCC_ExeOutput holds $(Platform)\$(Config): the last one stands
        {"xe2/Orders.dproj", "Delphi XE2", "VCL", "Application", ".\\$(Platform)\\$(Config)\\Orders.exe", "Orders.dpr",
         "Orders.dproj", 3, 2},
        // the source finds its .dproj beside it
        {"xe2/Orders.dpr", "Delphi XE2", "VCL", "Application", ".\\$(Platform)\\$(Config)\\Orders.exe", "Orders.dpr",
         "Orders.dproj", 3, 2},
        // 18.1 with ...230.bpl excluded
        {"seattle/Billing.dproj", "Delphi 10 Seattle", "VCL", "Application", ".\\$(Platform)\\$(Config)\\Billing.exe",
         "Billing.dpr", "Billing.dproj", 2, 1},
        // 18.2 (Tokyo by the table) with ...240.bpl excluded; the Release output C:\Deploy\Stock wins
        {"berlin/Stock.dproj", "Delphi 10.1 Berlin", "VCL", "Application", "C:\\Deploy\\Stock\\Stock.exe", "Stock.dpr",
         "Stock.dproj", 3, 3},
        // UTF-16 LE with byte-order mark
        {"alexandria/Weather.dproj", "Delphi 11 Alexandria", "VCL", "Application",
         ".\\$(Platform)\\$(Config)\\Weather.exe", "Weather.dpr", "Weather.dproj", 3, 1},
        // {$IFDEF ...} lines: the one holding a unit and "}" counts as a form
        {"athens/Dashboard.dproj", "Delphi 12 Athens", "VCL", "Application", ".\\$(Platform)\\$(Config)\\Dashboard.exe",
         "Dashboard.dpr", "Dashboard.dproj", 6, 4},
        {"fmx/Viewer.dproj", "Delphi 10.3 Rio", "FMX", "Application", ".\\$(Platform)\\$(Config)\\Viewer.exe",
         "Viewer.dpr", "Viewer.dproj", 2, 2},
        // None, and the forms exist only as .fmx files
        {"fmxnone/Gallery.dproj", "Delphi 10 Seattle", "FMX", "Application", ".\\$(Platform)\\$(Config)\\Gallery.exe",
         "Gallery.dpr", "Gallery.dproj", 3, 2},
        // "none" is not "None"
        {"lowernone/Convert.dproj", "Delphi XE8", "none", "Console", ".\\$(Platform)\\$(Config)\\Convert.exe",
         "Convert.dpr", "Convert.dproj", 2, 0},
    };
    QStringList files;
    for (const auto &c : cases)
        files << ws.path(QLatin1String(c.file));
    const JsonRun result = analyseJson(files);
    ASSERT_EQ(result.run.exitCode, 0) << result.run.err.constData();
    EXPECT_TRUE(result.run.err.isEmpty()) << result.run.err.constData();
    EXPECT_EQ(result.byFile.size(), std::size(cases));

    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = ws.path(QLatin1String(c.file));
        ASSERT_TRUE(result.byFile.count(file));
        const QJsonObject o = result.byFile.at(file);
        EXPECT_EQ(o.value("DVersion").toString(), QLatin1String(c.dversion));
        EXPECT_EQ(o.value("FrameWork").toString(), QLatin1String(c.framework));
        EXPECT_EQ(o.value("AppType").toString(), QLatin1String(c.appType));
        EXPECT_EQ(o.value("ExeOutput").toString(), QLatin1String(c.exeOutput));
        EXPECT_EQ(o.value("DPR").toString(), QLatin1String(c.dpr));
        EXPECT_EQ(o.value("DPROJ").toString(), QLatin1String(c.dproj));
        EXPECT_EQ(o.value("Path").toString(), QFileInfo(file).path() + QLatin1Char('/'));
        EXPECT_EQ(o.value("PasFiles").toInt(-1), c.pasFiles);
        EXPECT_EQ(o.value("FRMFiles").toInt(-1), c.frmFiles);
        EXPECT_EQ(o.value("Executable").toString("missing"), QString());
        EXPECT_TRUE(o.value("ProjFilesList").isArray());
    }

    // The keys in their fixed order, one object per line; the icon from the .res file.
    const QByteArray line = result.lineOf.at(ws.path(QStringLiteral("delphi7/Inventory.dpr")));
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("\"(\\w+)\": "));
    for (auto it = key.globalMatch(QString::fromUtf8(line)); it.hasNext();)
        keys << it.next().captured(1);
    EXPECT_EQ(keys.join(' '), QStringLiteral("file DVersion FrameWork AppType ExeOutput DPR DPROJ Path PasFiles "
                                             "FRMFiles Executable Icon source width height ProjFilesList"));
    const QJsonObject icon =
        result.byFile.at(ws.path(QStringLiteral("delphi7/Inventory.dpr"))).value("Icon").toObject();
    EXPECT_EQ(icon.value("source").toString(), QStringLiteral("res"));
    EXPECT_EQ(icon.value("width").toInt(), 32);
    EXPECT_EQ(icon.value("height").toInt(), 32);
    EXPECT_TRUE(result.byFile.at(ws.path(QStringLiteral("ledger/Ledger.dpr"))).value("Icon").isNull());
}

TEST(AnalyseCommand, VersionFromDatesPathsAndCompanionFiles)
{
    const Workspace ws;
    ASSERT_TRUE(ws.ready);
    const auto at = [](int y, int m, int d, int h = 12) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
    const struct {
        const char *project; // folder in the fixtures
        const char *copyAs;  // folder name of the copy
        const char *source;  // file analysed, inside the copy
        QDateTime date;      // of that file
        const char *caller;
        const char *expected;
    } cases[] = {
        // .dof without Version and Packages: the dates, later tests overriding earlier ones
        {"oldtools", "tools", "Tools.dpr", at(2003, 6, 1), "", "Delphi 5"},
        {"oldtools", "tools", "Tools.dpr", at(1999, 8, 14), "", "Delphi 4"},
        {"oldtools", "tools", "Tools.dpr", at(1999, 8, 15, 0), "", "Delphi 5"},
        {"oldtools", "tools", "Tools.dpr", at(1998, 3, 1), "", "Delphi 3"},
        {"oldtools", "tools", "Tools.dpr", at(1997, 1, 20), "", "Delphi 2"},
        {"oldtools", "tools", "Tools.dpr", at(1996, 1, 10), "", "Delphi 1"},
        // the path after the dates; of several marks the last tested ("d1") wins
        {"oldtools", "D2 Archive", "Tools.dpr", at(2003, 6, 1), "", "Delphi 2"},
        {"oldtools", "Delphi 3 Tools", "Tools.dpr", at(1996, 1, 10), "", "Delphi 3"},
        {"oldtools", "d5 and d1", "Tools.dpr", at(2003, 6, 1), "", "Delphi 1"},
        // Packages decide before any date
        {"ledger", "ledger", "Ledger.dpr", at(1996, 1, 10), "", "Delphi 4"},
        // no .dof: only a date before 15 May 1997 names a version, else the caller's stays
        {"win16", "calc", "Calc.dpr", at(1996, 2, 1), "", "Delphi 1"},
        {"win16", "calc", "Calc.dpr", at(1997, 5, 14, 23), "Delphi 6", "Delphi 1"},
        {"win16", "calc", "Calc.dpr", at(1997, 5, 15, 0), "Delphi 6", "Delphi 6"},
        {"win16", "calc", "Calc.dpr", at(2001, 1, 1), "", ""},
        // the .bdsproj's marker line over the date rule; .dproj content over everything
        {"bds2005", "scan", "Scanner.dpr", at(1996, 1, 10), "Delphi 7", "Delphi 2005"},
        {"rad2007", "reports", "Reports.dproj", at(1996, 1, 10), "Delphi 7", "Delphi 2007"},
        {"athens", "dash", "Dashboard.dproj", at(1996, 1, 10), "Delphi 7", "Delphi 12 Athens"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.copyAs) + " " + c.date.toString(Qt::ISODate).toStdString());
        const QString folder = ws.dir->path() + QStringLiteral("/c%1/").arg(++n) + QLatin1String(c.copyAs);
        ASSERT_TRUE(copyTree(ws.path(QLatin1String(c.project)), folder));
        const QString file = folder + QLatin1Char('/') + QLatin1String(c.source);
        ASSERT_TRUE(setDate(file, c.date));
        const JsonRun result = analyseJson({file}, QLatin1String(c.caller));
        ASSERT_EQ(result.run.exitCode, 0) << result.run.err.constData();
        ASSERT_TRUE(result.byFile.count(file));
        EXPECT_EQ(result.byFile.at(file).value("DVersion").toString(), QLatin1String(c.expected));
    }
}

TEST(AnalyseCommand, ExecutableSearchOrder)
{
    const Workspace ws;
    ASSERT_TRUE(ws.ready);
    const struct {
        const char *file;
        QStringList built; // programs put in place, relative to the project folder
        const char *expected;
    } cases[] = {
        {"xe2/Orders.dproj", {"Win64/Debug/Orders.exe"}, "Win64/Debug/Orders.exe"},
        {"xe2/Orders.dproj", {"Win32/Debug/Orders.exe"}, "Win32/Debug/Orders.exe"},
        {"xe2/Orders.dproj", {"Win32/Release/Orders.exe"}, "Win32/Release/Orders.exe"},
        {"xe2/Orders.dproj", {"Orders.exe"}, "Orders.exe"},
        // the output path "..\bin" is taken as written, relative to the working folder, not the project
        {"rad2009/Contacts.dproj", {"../bin/Contacts.exe"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        const QString folder = QFileInfo(ws.path(QLatin1String(c.file))).path();
        for (const QString &built : c.built)
            ASSERT_TRUE(touch(folder + QLatin1Char('/') + built));
        const JsonRun result = analyseJson({ws.path(QLatin1String(c.file))});
        ASSERT_EQ(result.run.exitCode, 0);
        const QJsonObject o = result.byFile.at(ws.path(QLatin1String(c.file)));
        const QString expected = *c.expected ? QDir::cleanPath(folder + QLatin1Char('/') + c.expected) : QString();
        EXPECT_EQ(QDir::cleanPath(o.value("Executable").toString()), expected);
        // a found program is asked for the icon; it is no longer taken from the .res file
        if (!expected.isEmpty() && o.value("Icon").isObject()) {
            EXPECT_EQ(o.value("Icon").toObject().value("source").toString(), QStringLiteral("exe"));
        }
    }
}

TEST(AnalyseCommand, LazarusProjects)
{
    const Workspace ws;
    ASSERT_TRUE(ws.ready);
    const struct {
        const char *file, *dversion, *dpr, *dproj;
        int pasFiles, frmFiles;
        QStringList files;
    } cases[] = {
        // numbered entries; the C:\lazarus unit is not part of the project; the first form in list
        // order without LCLVersion is passed over
        {"lazarus09/notes.lpr",
         "Lazarus 0.9.30.4",
         "notes.lpr",
         "notes.lpi",
         3,
         2,
         {"aboutbox.lfm", "aboutbox.pas", "notesmain.lfm", "notesmain.pas", "notestore.pas"}},
        // the .lpi stands for its .lpr
        {"lazarus09/notes.lpi",
         "Lazarus 0.9.30.4",
         "notes.lpr",
         "notes.lpi",
         3,
         2,
         {"aboutbox.lfm", "aboutbox.pas", "notesmain.lfm", "notesmain.pas", "notestore.pas"}},
        // bare <Unit> entries; a frame is no form; ..\ names sort under "XXXXX"
        {"lazarus2/photos.lpr",
         "Lazarus 2.2.6.0",
         "photos.lpr",
         "photos.lpi",
         5,
         2,
         {"albumframe.pas", "exifreader.pas", "mainform.lfm", "mainform.pas", "..\\lazshared\\imagetools.pas",
          "Zoom.lfm", "Zoom.pas"}},
        // ends two lines into an entry: the unit is kept, its form line is past the end
        {"lazarus-truncated/cut.lpr",
         "Caller",
         "cut.lpr",
         "cut.lpi",
         2,
         1,
         {"cutmain.lfm", "cutmain.pas", "report.pas"}},
        // ends on a bare <Unit> line
        {"lazarus-truncated/stub.lpr", "Caller", "stub.lpr", "stub.lpi", 1, 1, {"stubmain.lfm", "stubmain.pas"}},
    };
    QStringList files;
    for (const auto &c : cases)
        files << ws.path(QLatin1String(c.file));
    files << ws.path(QStringLiteral("lazarus-big/big.lpr"));
    const JsonRun result = analyseJson(files, QStringLiteral("Caller"));
    ASSERT_EQ(result.run.exitCode, 0) << result.run.err.constData();

    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = ws.path(QLatin1String(c.file));
        ASSERT_TRUE(result.byFile.count(file));
        const QJsonObject o = result.byFile.at(file);
        EXPECT_EQ(o.value("DVersion").toString(), QLatin1String(c.dversion));
        EXPECT_EQ(o.value("FrameWork").toString(), QStringLiteral("LCL"));
        EXPECT_EQ(o.value("DPR").toString(), QLatin1String(c.dpr));
        EXPECT_EQ(o.value("DPROJ").toString(), QLatin1String(c.dproj));
        EXPECT_EQ(o.value("PasFiles").toInt(-1), c.pasFiles);
        EXPECT_EQ(o.value("FRMFiles").toInt(-1), c.frmFiles);
        EXPECT_EQ(stringsOf(o.value("ProjFilesList")), c.files);
        EXPECT_TRUE(o.value("Icon").isNull());
    }

    // 300 units, every third with a form; no form file exists, so the caller's version stays.
    const QJsonObject big = result.byFile.at(ws.path(QStringLiteral("lazarus-big/big.lpr")));
    EXPECT_EQ(big.value("PasFiles").toInt(), 300);
    EXPECT_EQ(big.value("FRMFiles").toInt(), 100);
    EXPECT_EQ(big.value("DVersion").toString(), QStringLiteral("Caller"));
    const QStringList bigFiles = stringsOf(big.value("ProjFilesList"));
    ASSERT_EQ(bigFiles.size(), 400);
    EXPECT_EQ(bigFiles.mid(0, 5), QStringList({"mod001.pas", "mod002.pas", "mod003.lfm", "mod003.pas", "mod004.pas"}));
    EXPECT_EQ(bigFiles.mid(397), QStringList({"mod299.pas", "mod300.lfm", "mod300.pas"}));
}

TEST(AnalyseCommand, GroupProjectListsItsMembersOnce)
{
    const QString group = Generations + QStringLiteral("/group/Suite.groupproj");
    const JsonRun result = analyseJson({group});
    ASSERT_EQ(result.run.exitCode, 0);
    ASSERT_TRUE(result.byFile.count(group));
    const QJsonObject o = result.byFile.at(group);
    EXPECT_EQ(o.keys(), QStringList({"file", "projects"}));
    const QString base = Generations + QStringLiteral("/group/");
    EXPECT_EQ(stringsOf(o.value("projects")),
              QStringList({base + "../xe2/Orders.dpr", base + "../berlin/Stock.dpr", base + "Tools/Importer.dpr"}));
}

TEST(AnalyseCommand, MissingFilesAreNamedAndTheRestIsReported)
{
    const QString missing = Generations + QStringLiteral("/xe2/NoSuchProject.dproj");
    const QStringList files{Generations + QStringLiteral("/xe2/Orders.dproj"), missing,
                            Generations + QStringLiteral("/group/Suite.groupproj")};
    const JsonRun json = analyseJson(files);
    EXPECT_EQ(json.run.exitCode, 2);
    EXPECT_EQ(json.byFile.size(), 2u);
    EXPECT_EQ(json.run.out.count('\n'), 2);
    EXPECT_EQ(QJsonDocument::fromJson(json.run.err).object(),
              (QJsonObject{{"error", "no such file"}, {"file", missing}}));

    // The readable form: one block per file, the missing one only on the error stream.
    const QuarnRun text = quarn(QStringList{"analyse"} + files);
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(text.err), "quarn: analyse: " + missing + ": no such file\n");
    EXPECT_TRUE(text.out.contains("Delphi XE2")) << text.out.constData();
    EXPECT_TRUE(text.out.contains("Orders.dproj")) << text.out.constData();
    EXPECT_TRUE(text.out.contains("Importer.dpr")) << text.out.constData();
    EXPECT_FALSE(text.out.contains("NoSuchProject")) << text.out.constData();

    // Nothing to analyse, or an option without its value: wrong usage.
    EXPECT_EQ(quarn({"analyse"}).exitCode, 1);
    EXPECT_EQ(quarn({"analyse", "--dversion"}).exitCode, 1);
    EXPECT_EQ(quarn({"analyse", "--frobnicate", files.first()}).exitCode, 1);
}

TEST(AnalyseCommand, FilesThatCannotBeReadAreNamedWithTheReason)
{
    const Workspace ws;
    ASSERT_TRUE(ws.ready);
    const QString locked = ws.path("xe2/Orders.dproj");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const struct {
        QString file;
        const char *reason;
        bool needsNonRoot; // no permission keeps root out
    } cases[] = {
        {ws.path("xe2/Gone.dproj"), "no such file", false},
        {ws.path("xe2"), "is a folder", false},
        {locked, "permission denied", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.needsNonRoot && geteuid() == 0)
            continue;
        const QuarnRun text = quarn({"analyse", c.file});
        EXPECT_EQ(text.exitCode, 2);
        EXPECT_TRUE(text.out.isEmpty()) << text.out.constData();
        EXPECT_EQ(QString::fromUtf8(text.err), "quarn: analyse: " + c.file + ": " + c.reason + "\n");

        const QuarnRun json = quarn({"--json", "analyse", c.file});
        EXPECT_EQ(json.exitCode, 2);
        ASSERT_EQ(json.err.count('\n'), 1);
        EXPECT_EQ(QJsonDocument::fromJson(json.err).object(), (QJsonObject{{"error", c.reason}, {"file", c.file}}));
    }
}
