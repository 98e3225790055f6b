// `quarn windows` against a private X server that plays two running Delphi IDEs.
#include "tests/cli/QuarnRun.h"
#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace
{

// The test's environment with DISPLAY set to `display` (removed when empty).
QProcessEnvironment withDisplay(const QByteArray &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display variables are removed first, so the program sees only the given X display, or
    // none, whatever session runs the tests.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    return environment;
}

// The fixture supplies the private server and a client connection to it. makeWindow adds an 800 by
// 600 window carrying a UTF-8 title and instance and class names.
class WindowsCommandTest : public PrivateDisplayTest
{
protected:
    xcb_window_t makeWindow(const QByteArray &title, const QByteArray &instance, const QByteArray &className)
    {
        const xcb_window_t window = client->createWindow(0, true, 800, 600);
        client->setText(window, "_NET_WM_NAME", "UTF8_STRING", title);
        client->setWindowClass(window, instance, className);
        return window;
    }
};

} // namespace

TEST_F(WindowsCommandTest, ListsTheIdeWindowsAsTheFinderDoes)
{
    // The title ends in ' [Running]', which the expected listing drops.
    const xcb_window_t appBuilder = makeWindow("Zeta - Delphi 11 - Main [Running]", "appbuilder", "TAppBuilder");
    const xcb_window_t wine = makeWindow("Alpha - Delphi 12 - MainUnit", "bds.exe", "bds.exe");
    // This test program stands in for the program that owns the Wine window.
    client->setNumbers(wine, "_NET_WM_PID", XCB_ATOM_CARDINAL, {quint32(QCoreApplication::applicationPid())});
    // A window of another program, expected to be missing from the listing.
    makeWindow("notes", "gedit", "Gedit");
    client->sync();
    // This is the path the companion should report for the bds.exe window, found through the PID
    // set on it. The other IDE window has no PID and gets a null program.
    const QString ownProgram = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();

    // runProgram is used instead of quarn() to hand over an environment whose DISPLAY names the
    // private server.
    const QuarnRun json =
        runProgram(QStringLiteral(QUARN_CLI), {"--json", "windows"}, withDisplay(server->displayName()));
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    EXPECT_TRUE(json.err.isEmpty()) << json.err.constData();
    // The bds.exe window is expected first although it was created second.
    const QJsonArray expected{
        QJsonObject{{"window", double(wine)},
                    {"title", "Alpha - Delphi 12 - MainUnit"},
                    {"class", "bds.exe"},
                    {"project", "Alpha"},
                    {"ide", "Delphi 12"},
                    {"unit", "MainUnit"},
                    {"program", ownProgram}},
        QJsonObject{{"window", double(appBuilder)},
                    {"title", "Zeta - Delphi 11 - Main"},
                    {"class", "TAppBuilder"},
                    {"project", "Zeta"},
                    {"ide", "Delphi 11"},
                    {"unit", "Main"},
                    {"program", QJsonValue()}},
    };
    EXPECT_EQ(QJsonDocument::fromJson(json.out).array(), expected) << json.out.constData();

    const QuarnRun text = runProgram(QStringLiteral(QUARN_CLI), {"windows"}, withDisplay(server->displayName()));
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    EXPECT_TRUE(text.err.isEmpty()) << text.err.constData();
    const QString wineId = QString::number(wine);
    const QString appBuilderId = QString::number(appBuilder);
    // Text form: the window id, two spaces and the title, then a line of details indented by the
    // id's width plus two, with '-' for an unknown program.
    const QStringList lines{
        wineId + "  Alpha - Delphi 12 - MainUnit",
        QString(wineId.size() + 2, ' ') + "class bds.exe; project Alpha; IDE Delphi 12; unit MainUnit; program " +
            ownProgram,
        appBuilderId + "  Zeta - Delphi 11 - Main",
        QString(appBuilderId.size() + 2, ' ') + "class TAppBuilder; project Zeta; IDE Delphi 11; unit Main; program -",
    };
    EXPECT_EQ(QString::fromUtf8(text.out), lines.join('\n') + '\n');
}

// With DISPLAY unset or naming an unserved display, the command still exits 0 with an empty list.
// It explains on the error stream, as a JSON object with a null file under --json.
TEST(WindowsCommand, WithoutDisplayListsNothingAndSaysWhy)
{
    const struct {
        const char *what;
        QByteArray display;
    } cases[] = {{"no DISPLAY", {}}, {"a display nobody serves", ":65000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QuarnRun json = runProgram(QStringLiteral(QUARN_CLI), {"--json", "windows"}, withDisplay(c.display));
        EXPECT_EQ(json.exitCode, 0);
        EXPECT_EQ(json.out, "[]\n");
        EXPECT_EQ(QJsonDocument::fromJson(json.err).object(),
                  (QJsonObject{{"warning", "no X11 display"}, {"file", QJsonValue()}}))
            << json.err.constData();

        const QuarnRun text = runProgram(QStringLiteral(QUARN_CLI), {"windows"}, withDisplay(c.display));
        EXPECT_EQ(text.exitCode, 0);
        EXPECT_TRUE(text.out.isEmpty()) << text.out.constData();
        EXPECT_EQ(text.err, "quarn: windows: no X11 display\n");
    }
    // An extra argument is a usage error, exit 1.
    EXPECT_EQ(runProgram(QStringLiteral(QUARN_CLI), {"windows", "extra"}).exitCode, 1);
}
