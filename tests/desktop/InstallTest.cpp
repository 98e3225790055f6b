// `cmake --install` of this build into a temporary prefix, checked file by file with the tools a
// desktop uses: desktop-file-validate, appstreamcli, update-mime-database, the icon and man readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

namespace
{

// Base name shared by the installed desktop entry, MIME package, metainfo and icons.
const QString AppId = QStringLiteral("io.github.orvane.QuarnManager");

// exitCode stays -1 when the program timed out or crashed, and out and err then stay empty too.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program without a display, as a package build or a terminal on a server would.
Finished run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // The child gets the test's environment minus every display setting, so a program that needs a
    // display fails here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Two minutes covers a whole install. On timeout or crash any output is dropped and the
    // default Finished comes back.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray contentOf(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened reads as empty, so callers' comparisons fail instead of the
    // test stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Empty when the XML is well-formed; else the parser's complaint.
QString xmlProblem(const QString &file)
{
    QXmlStreamReader reader(contentOf(file));
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Installs once for the whole suite, and every test reads the same prefix. SetUp fails each test
// with the install's error output when the install did not exit 0. If the temporary folder is
// unusable, SetUpTestSuite returns before installing, installed keeps exit code -1, and every test
// fails in SetUp.
class InstallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefix = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(prefix->isValid());
        installed = run(QStringLiteral(QUARN_CMAKE), {QStringLiteral("--install"), QStringLiteral(QUARN_BUILD_DIR),
                                                      QStringLiteral("--prefix"), prefix->path()});
    }
    // Deleting the QTemporaryDir removes the prefix with everything installed in it.
    static void TearDownTestSuite() { prefix.reset(); }

    void SetUp() override { ASSERT_EQ(installed.exitCode, 0) << installed.err.constData(); }

    static QString path(const QString &relative) { return prefix->path() + QLatin1Char('/') + relative; }
    // Empty when the tool is not on PATH; tests that need it then skip.
    static QString tool(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

    static inline std::unique_ptr<QTemporaryDir> prefix;
    static inline Finished installed;
};

} // namespace

// Both programs must print their name, a space and the build's version, and a usage line, with no
// display available.
TEST_F(InstallTest, BothProgramsAnswerHelpAndVersionWithoutADisplay)
{
    for (const char *name : {"quarn", "quarn-manager"}) {
        SCOPED_TRACE(name);
        const QString program = path(QStringLiteral("bin/") + QLatin1String(name));
        ASSERT_TRUE(QFileInfo(program).isExecutable());
        const Finished version = run(program, {QStringLiteral("--version")});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, QByteArray(name) + " " QUARN_VERSION_TEXT "\n");
        const Finished help = run(program, {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("usage: " + QByteArray(name) + ' ')) << help.out.constData();
    }
}

// The companion finds the help pages from its installed place and prints the path of the English
// page; the German page must be installed too.
TEST_F(InstallTest, TheInstalledCompanionFindsTheHelpPagesBesideItself)
{
    const Finished page =
        run(path(QStringLiteral("bin/quarn")), {QStringLiteral("help-page"), QStringLiteral("--language"),
                                                QStringLiteral("en"), QStringLiteral("Optionen.htm")});
    EXPECT_EQ(page.exitCode, 0) << page.err.constData();
    EXPECT_EQ(QString::fromUtf8(page.out.trimmed()), path(QStringLiteral("share/quarn-manager/help/en/Optionen.htm")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("share/quarn-manager/help/de/Optionen.htm"))).isFile());
}

TEST_F(InstallTest, TheDesktopEntryIsValidAndOpensTheProjectFileTypes)
{
    const QString entry = path(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop"));
    ASSERT_TRUE(QFileInfo(entry).isFile());
    if (tool("desktop-file-validate").isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup-deps installs it)";
    const Finished validated = run(tool("desktop-file-validate"), {entry});
    EXPECT_EQ(validated.exitCode, 0);
    // The validator must print nothing, not even hints, besides exiting 0.
    EXPECT_EQ(validated.out + validated.err, QByteArray()) << validated.out.constData();

    const QStringList lines = QString::fromUtf8(contentOf(entry)).split(QLatin1Char('\n'));
    for (const char *line : {"Exec=quarn-manager %F", "Categories=Development;IDE;",
                             "Icon=io.github.orvane.QuarnManager", "Type=Application"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    QString mimeTypes;
    // The last MimeType= line counts. mid(9) drops the nine characters of 'MimeType=', and
    // SkipEmptyParts drops the empty piece after a trailing ';'.
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("MimeType=")))
            mimeTypes = line.mid(9);
    EXPECT_EQ(
        mimeTypes.split(QLatin1Char(';'), Qt::SkipEmptyParts),
        QStringList({"application/x-delphi-project", "application/x-delphi-source", "application/x-lazarus-project",
                     "application/x-lazarus-source", "application/x-delphi-group"}));
}

TEST_F(InstallTest, TheMimePackageDefinesEachTypeWithItsGlobAndParent)
{
    const QString package = path(QStringLiteral("share/mime/packages/") + AppId + QStringLiteral(".xml"));
    ASSERT_TRUE(QFileInfo(package).isFile());
    EXPECT_EQ(xmlProblem(package), QString());
    if (tool("update-mime-database").isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";

    // The database shared-mime-info builds from the package alone, in a folder of its own: the
    // installation itself never touches the system's database.
    QTemporaryDir data;
    // update-mime-database reads packages from mime/packages under the folder it is given, so the
    // package is copied there alone.
    ASSERT_TRUE(QDir().mkpath(data.path() + QStringLiteral("/mime/packages")));
    ASSERT_TRUE(QFile::copy(package, data.path() + QStringLiteral("/mime/packages/") + AppId + QStringLiteral(".xml")));
    ASSERT_EQ(run(tool("update-mime-database"), {data.path() + QStringLiteral("/mime")}).exitCode, 0);
    // globs2 lines read weight:type:glob and subclasses lines read type and parent. Each type
    // below must appear with weight 50 and with its parent.
    const QList<QByteArray> globs = contentOf(data.path() + QStringLiteral("/mime/globs2")).split('\n');
    const QList<QByteArray> parents = contentOf(data.path() + QStringLiteral("/mime/subclasses")).split('\n');
    const struct {
        const char *type;
        const char *glob;
        const char *parent;
    } cases[] = {
        {"application/x-delphi-project", "*.dproj", "application/xml"},
        {"application/x-delphi-source", "*.dpr", "text/x-pascal"},
        {"application/x-lazarus-project", "*.lpi", "application/xml"},
        {"application/x-lazarus-source", "*.lpr", "text/x-pascal"},
        {"application/x-delphi-group", "*.groupproj", "application/xml"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(globs.contains("50:" + QByteArray(c.type) + ':' + c.glob));
        EXPECT_TRUE(parents.contains(QByteArray(c.type) + ' ' + c.parent));
    }
    // Installing must not have built a MIME database inside the prefix.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("share/mime/globs2"))));
}

TEST_F(InstallTest, TheMetainfoIsValidAndNamesThisRelease)
{
    const QString metainfo = path(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml"));
    ASSERT_TRUE(QFileInfo(metainfo).isFile());
    EXPECT_EQ(xmlProblem(metainfo), QString());
    const QByteArray text = contentOf(metainfo);
    EXPECT_TRUE(text.contains("<id>" + AppId.toUtf8() + "</id>"));
    EXPECT_TRUE(text.contains("<launchable type=\"desktop-id\">" + AppId.toUtf8() + ".desktop</launchable>"));
    // Adjacent string literals join the version into the tag; the date's value is not checked.
    EXPECT_TRUE(text.contains("<release version=\"" QUARN_VERSION_TEXT "\" date=\""));
    if (tool("appstreamcli").isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed (scripts/setup-deps installs it)";
    const Finished validated =
        run(tool("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(validated.exitCode, 0) << validated.out.constData();
}

TEST_F(InstallTest, TheIconComesAsSvgAndAsPngOfEverySize)
{
    QSvgRenderer svg(path(QStringLiteral("share/icons/hicolor/scalable/apps/") + AppId + QStringLiteral(".svg")));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 32, 32));
    // Every listed hicolor size must exist at exactly that size. For 16 the probes read pixels (8,
    // 8) and (0, 0).
    for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png(
            path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + AppId + QStringLiteral(".png")));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(size, size));
        // The picture fills the middle and leaves the corner clear.
        EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    }
}

TEST_F(InstallTest, TheManPagesAreMadeFromTheProgramsHelp)
{
    // Each page must start with its .TH header naming the version and contain the listed lines,
    // with '-' written as '\-' as roff expects.
    const struct {
        const char *name;
        const char *header;
        QList<QByteArray> lines; // as written in the page (minus signs escaped)
    } cases[] = {
        {"quarn",
         ".TH QUARN 1 \"\" \"quarn " QUARN_VERSION_TEXT "\" \"User Commands\"",
         {"quarn \\- command\\-line companion of Quarn Manager", "quarn [\\-\\-json] COMMAND ...",
          "  catalogue show FILE               the catalogue tree in file order", ".SH SEE ALSO",
          "quarn\\-manager(1)"}},
        {"quarn-manager",
         ".TH QUARN\\-MANAGER 1 \"\" \"quarn\\-manager " QUARN_VERSION_TEXT "\" \"User Commands\"",
         {"quarn\\-manager FILE...", "quarn\\-manager [Slave IDE\\-NAME WINDOW\\-HANDLE]", "quarn(1)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> page =
            contentOf(path(QStringLiteral("share/man/man1/") + QLatin1String(c.name) + QStringLiteral(".1")))
                .split('\n');
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(page.first(), QByteArray(c.header));
        for (const QByteArray &line : c.lines)
            EXPECT_TRUE(page.contains(line)) << line.constData();
        // No text line may start a roff request by accident.
        for (const QByteArray &line : page) {
            // A line starting with '.' or an apostrophe is a roff control line; only .TH, .SH, .nf
            // and .fi are allowed.
            const bool request = line.startsWith('.') || line.startsWith('\'');
            EXPECT_TRUE(!request || line.startsWith(".TH ") || line.startsWith(".SH ") || line == ".nf" ||
                        line == ".fi")
                << line.constData();
        }
    }
}
