// `quarn hand-over` against a private X server where a stand-in plays the running program.
#include "app/OpenFiles.h"
#include "tests/cli/QuarnRun.h"
#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <thread>

namespace
{

// Drops WAYLAND_DISPLAY and points DISPLAY at the private server, so the program can only find
// windows there.
QProcessEnvironment onDisplay(const QByteArray &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    return environment;
}

using HandOverCommandTest = PrivateDisplayTest;

} // namespace

TEST_F(HandOverCommandTest, HandsTheFilesToTheRunningProgramOrSaysThatNoneTookThem)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Grüße.dproj");
    QFile(file).open(QIODevice::WriteOnly);
    const QString missing = dir.path() + QStringLiteral("/Weg.lpr");

    // Nobody runs: nothing taken, exit 2.
    const QuarnRun none =
        runProgram(QStringLiteral(QUARN_CLI), {"--json", "hand-over", file}, onDisplay(server->displayName()));
    // With no matching window, exit 2 and "taken": false.
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(QJsonDocument::fromJson(none.out).object().value("taken"), QJsonValue(false));
    EXPECT_TRUE(none.err.contains("no Quarn Manager runs on this display")) << none.err.constData();

    // The stand-in takes the data as the program does: the announcement, then the bytes read with delete.
    const xcb_window_t standIn = client->createWindow();
    // The window's instance and class names are what the command looks for; the sync makes sure
    // the server knows them before the command runs.
    client->setWindowClass(standIn, "quarn-manager", "TMainForm");
    client->sync();
    QByteArray received;
    quint32 kind = 0;
    // Started before the command because runProgram returns only once the program has exited. The
    // thread waits up to 10000 ms for the _QUARN_COPYDATA client message, masking off the
    // sent-event bit of response_type. It then reads the property named in data32[3] and deletes
    // it, and the sync lets the deletion reach the server before join.
    std::thread receiver([&] {
        const xcb_atom_t type = client->atom("_QUARN_COPYDATA");
        xcb_client_message_event_t announcement{};
        if (client->waitForEvent(
                [&](const xcb_generic_event_t &event) {
                    std::memcpy(&announcement, &event, sizeof announcement);
                    return (event.response_type & 0x7F) == XCB_CLIENT_MESSAGE && announcement.type == type;
                },
                10000)) {
            kind = announcement.data.data32[0];
            received = client->property(standIn, announcement.data.data32[3], true);
        }
        client->sync();
    });
    const QuarnRun taken =
        runProgram(QStringLiteral(QUARN_CLI), {"--json", "hand-over", file, missing}, onDisplay(server->displayName()));
    receiver.join();
    EXPECT_EQ(taken.exitCode, 0) << taken.err.constData();
    const QJsonObject report = QJsonDocument::fromJson(taken.out).object();
    EXPECT_EQ(report.value("taken"), QJsonValue(true));
    EXPECT_EQ(report.value("window"), QJsonValue(double(standIn)));
    EXPECT_EQ(kind, 10024u);
    // Both files arrive in the order given, including the one that does not exist.
    EXPECT_EQ(DecodeFileList(received), QStringList({file, missing}));
    // The missing file goes along (the program tells it) and is named on stderr.
    EXPECT_TRUE(taken.err.contains("no such file")) << taken.err.constData();

    // No file named: wrong usage.
    EXPECT_EQ(runProgram(QStringLiteral(QUARN_CLI), {"hand-over"}).exitCode, 1);
    EXPECT_EQ(runProgram(QStringLiteral(QUARN_CLI), {"hand-over", "Hello"}).exitCode, 1);
}
