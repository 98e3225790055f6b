// The hand-off between two instances of the built program, end to end on a private X server.
#include "platform/x11/X11WindowSystem.h"

#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// How long a started program may take to end, or to show a window, before the test gives up.
constexpr int ProgramDeadlineMs = 15000;
const QByteArray SlaveTitle = "QuarnPlugIn Slave Delphi 12 Athens";

class HandOffTest : public ::testing::Test
{
protected:
    // Each test gets its own X server and client; without Xvfb the whole test is skipped rather
    // than failed.
    void SetUp() override
    {
        if (PrivateXServer::program().isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(home.isValid());
        startServer();
    }
    // Kills any program still running so that none outlives the test or its X server.
    void TearDown() override
    {
        for (const std::unique_ptr<QProcess> &process : processes) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // The client is dropped first so its connection closes before emplace destroys the old server
    // and starts a new one.
    void startServer()
    {
        client.reset();
        server.emplace();
        ASSERT_TRUE(server->isRunning());
        client.emplace(server->displayName());
        ASSERT_TRUE(client->isConnected());
    }

    // The environment sends the program to the private display through xcb, with HOME and the XDG
    // folders in the test's temporary folder. WAYLAND_DISPLAY is removed so the toolkit cannot
    // choose Wayland. The returned reference stays valid because the vector owns the process
    // through a unique_ptr.
    QProcess &startProgram(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server->displayName()));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // Merged channels let one readAll in a failure message show both standard output and
        // errors.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(QUARN_MANAGER_EXE), arguments);
        processes.push_back(std::move(process));
        return *processes.back();
    }

    // The exit code when the program ended by itself in time; nullopt while it keeps running.
    static std::optional<int> endOf(QProcess &process)
    {
        // A timeout or a crash both give nullopt, so a crash never passes as exit code 0.
        if (!process.waitForFinished(ProgramDeadlineMs) || process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process.exitCode();
    }

    static bool waitUntil(const std::function<bool()> &condition, int milliseconds = ProgramDeadlineMs)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            // Waiting through qWait keeps this process's event loop running between checks.
            QTest::qWait(20);
        }
        return true;
    }

    // The visible top-level windows of one process, by the _NET_WM_PID the toolkit sets.
    QList<TopLevelWindow> visibleWindowsOf(const QProcess &process)
    {
        X11WindowSystem windows(server->displayName());
        const xcb_atom_t pidAtom = client->atom("_NET_WM_PID");
        QList<TopLevelWindow> found;
        for (const TopLevelWindow &window : windows.topLevelWindows()) {
            const QByteArray pid = client->property(xcb_window_t(window.handle), pidAtom);
            // _NET_WM_PID must be exactly one 32-bit value; it is read in host byte order and
            // compared with the process id.
            if (window.visible && pid.size() == 4 &&
                *reinterpret_cast<const quint32 *>(pid.constData()) == quint32(process.processId()))
                found << window;
        }
        return found;
    }

    static QString describe(const QList<TopLevelWindow> &windows)
    {
        QStringList lines;
        for (const TopLevelWindow &window : windows)
            lines << QStringLiteral("\"%1\" class \"%2\"").arg(window.title, window.className);
        return lines.join(QStringLiteral(", "));
    }

    // Waits for the entry dialogs of `process` one after another and closes each as a window
    // manager's close button does; the number seen, up to `wanted`.
    int closeEntryDialogs(QProcess &process, int wanted)
    {
        const xcb_atom_t protocols = client->atom("WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = client->atom("WM_DELETE_WINDOW");
        int seen = 0;
        while (seen < wanted) {
            WindowHandle dialog = 0;
            // Polls until any visible window of the process has the entry dialog's German title;
            // with several, the last one listed is taken.
            const bool shown = waitUntil([&] {
                for (const TopLevelWindow &window : visibleWindowsOf(process))
                    if (window.title.startsWith(QStringLiteral("Projekt hinzufügen zu: ")))
                        dialog = window.handle;
                return dialog != 0;
            });
            if (!shown)
                break;
            ++seen;
            // A WM_PROTOCOLS message with WM_DELETE_WINDOW asks the program to close the window,
            // just as a window manager's close button would.
            xcb_client_message_event_t close{};
            close.response_type = XCB_CLIENT_MESSAGE;
            close.format = 32;
            close.window = xcb_window_t(dialog);
            close.type = protocols;
            close.data.data32[0] = deleteWindow;
            close.data.data32[1] = XCB_CURRENT_TIME;
            // Propagate 0 with an empty event mask delivers the message only to the client that
            // owns the window.
            xcb_send_event(client->connection, 0, close.window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&close));
            // The sync makes sure the server has the message before polling starts.
            client->sync();
            // Waits for this dialog to disappear before looking for the next one; otherwise the
            // same dialog could be counted twice.
            if (!waitUntil([&] {
                    for (const TopLevelWindow &window : visibleWindowsOf(process))
                        if (window.handle == dialog)
                            return false;
                    return true;
                }))
                break;
        }
        return seen;
    }

    QTemporaryDir home;
    std::optional<PrivateXServer> server;
    std::optional<TestXClient> client;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(HandOffTest, NormalStartHandsItsArgumentToTheSlaveWindowAndEnds)
{
    struct Case {
        const char *name;
        QStringList arguments;
        bool windowManager;
        QByteArray posted; // the atom's name; empty: nothing posted
    };
    // A lower-case "slave" is not slave mode: it is treated as an ordinary argument and posted
    // like "Hello".
    const QList<Case> cases = {
        {"argument, no window manager", {QStringLiteral("Hello")}, false, "Hello"},
        {"argument, window manager asked to show the window", {QStringLiteral("Hello")}, true, "Hello"},
        {"no argument: shown, nothing posted", {}, true, {}},
        {"lower-case slave is a normal start", {QStringLiteral("slave")}, false, "slave"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh server per case keeps one case's recorded events out of the next.
        startServer();
        // The stand-in of the running instance lies below a hidden window and a window of another
        // class that carry the same title.
        const xcb_window_t standIn = client->createWindow();
        client->setWindowClass(standIn, "quarn-manager", "TMainForm");
        client->setText(standIn, "_NET_WM_NAME", "UTF8_STRING", SlaveTitle);
        const xcb_window_t otherClass = client->createWindow();
        client->setWindowClass(otherClass, "bds", "TAppBuilder");
        client->setText(otherClass, "_NET_WM_NAME", "UTF8_STRING", SlaveTitle);
        const xcb_window_t hidden = client->createWindow(0, false);
        client->setWindowClass(hidden, "quarn-manager", "TMainForm");
        client->setText(hidden, "_NET_WM_NAME", "UTF8_STRING", SlaveTitle);
        quint32 rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // With a window manager faked, a supporting-check window and the client list are set on
        // the root. The test client also takes substructure redirect, so any map request from the
        // program comes to it instead of being carried out.
        if (each.windowManager) {
            const xcb_window_t check = client->createWindow(0, false);
            client->setNumbers(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
            client->setNumbers(client->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
            client->setNumbers(client->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, {standIn, otherClass, hidden});
            rootEvents |= XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        }
        // Substructure events on the root record map notifications as well as client messages sent
        // to the root, such as the _NET_ACTIVE_WINDOW request.
        client->selectEvents(client->root, rootEvents);
        client->sync();

        QProcess &program = startProgram(each.arguments);
        const std::optional<int> exitCode = endOf(program);
        ASSERT_TRUE(exitCode) << "the program kept running:\n" << program.readAll().toStdString();
        EXPECT_EQ(*exitCode, 0) << program.readAll().toStdString();
        client->sync();

        const xcb_atom_t handOffType = client->atom(X11WindowSystem::MessageAtomName);
        const xcb_atom_t activation = client->atom("_NET_ACTIVE_WINDOW");
        QList<xcb_client_message_event_t> handOffs;
        QList<xcb_window_t> activated;
        for (const auto &message : client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE)) {
            if (message.type == handOffType)
                handOffs << message;
            else if (message.type == activation)
                activated << message.window;
        }
        if (each.posted.isEmpty()) {
            EXPECT_TRUE(handOffs.isEmpty());
        } else {
            ASSERT_EQ(handOffs.size(), 1);
            const xcb_client_message_event_t &message = handOffs.first();
            EXPECT_EQ(message.window, standIn);
            EXPECT_EQ(message.data.data32[0], 7024u);
            EXPECT_EQ(message.data.data32[1], 9999u);
            // The third word is an atom whose name must equal the posted argument.
            EXPECT_EQ(client->atomName(message.data.data32[2]), each.posted);
        }
        if (each.windowManager) {
            EXPECT_EQ(activated, QList<xcb_window_t>{standIn});
        }
        // No window of the ending program was mapped, nor asked to be.
        EXPECT_TRUE(client->eventsOf<xcb_map_notify_event_t>(XCB_MAP_NOTIFY).isEmpty());
        EXPECT_TRUE(client->eventsOf<xcb_map_request_event_t>(XCB_MAP_REQUEST).isEmpty());
    }
}

TEST_F(HandOffTest, RealSlaveInstanceTakesOverNormalStartsOnly)
{
    // The canonical path lets the window's process file be compared despite links or relative
    // parts in the built program's path.
    const QString programFile = QFileInfo(QStringLiteral(QUARN_MANAGER_EXE)).canonicalFilePath();
    // Started as a slave for this IDE, with a final "0" argument.
    QProcess &slave = startProgram({QStringLiteral("Slave"), QStringLiteral("Delphi 12 Athens"), QStringLiteral("0")});
    const auto slaveWindowShown = [&] {
        for (const TopLevelWindow &window : visibleWindowsOf(slave))
            if (window.className == QLatin1String("TMainForm") &&
                window.title.contains(QLatin1String("QuarnPlugIn Slave"), Qt::CaseInsensitive))
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(slaveWindowShown))
        << "windows of the slave instance: " << describe(visibleWindowsOf(slave)).toStdString() << "\n"
        << slave.readAll().toStdString();
    EXPECT_EQ(visibleWindowsOf(slave).first().processFile, programFile);

    // Both a start without arguments and one with lower-case "slave" must end with 0 while the
    // slave keeps running.
    for (const QString &argument : {QString(), QStringLiteral("slave")}) {
        SCOPED_TRACE(argument.toStdString());
        QProcess &normal = startProgram(argument.isEmpty() ? QStringList() : QStringList{argument});
        EXPECT_EQ(endOf(normal), 0) << normal.readAll().toStdString();
        EXPECT_EQ(slave.state(), QProcess::Running);
    }
    // The slave is killed and waited for so that the next starts find no slave window.
    slave.kill();
    ASSERT_TRUE(slave.waitForFinished(5000));

    // Without a slave, normal starts run side by side.
    QProcess &first = startProgram({});
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsOf(first).isEmpty(); })) << first.readAll().toStdString();
    QProcess &second = startProgram({QStringLiteral("Hello")});
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsOf(second).isEmpty(); })) << second.readAll().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(second.state(), QProcess::Running);
}

TEST_F(HandOffTest, FilesGoToTheRunningInstanceAndNoneIsLostWhenTwoAskAtOnce)
{
    // Two folders give the two handed-over files different paths.
    QDir projects(home.path());
    ASSERT_TRUE(projects.mkpath(QStringLiteral("a")) && projects.mkpath(QStringLiteral("b")));
    const QString source = QStringLiteral(QUARN_FIXTURES "/projects/generations/xe2/Orders.dpr");
    const QString alpha = home.path() + QStringLiteral("/a/Alpha.dpr");
    const QString beta = home.path() + QStringLiteral("/b/Beta.dpr");
    ASSERT_TRUE(QFile::copy(source, alpha) && QFile::copy(source, beta));

    QProcess &running = startProgram({});
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsOf(running).isEmpty(); })) << running.readAll().toStdString();

    // Two starts at the same moment, one file each: both hand over and end without a window.
    QProcess &first = startProgram({alpha});
    QProcess &second = startProgram({beta});
    EXPECT_EQ(endOf(first), 0) << first.readAll().toStdString();
    EXPECT_EQ(endOf(second), 0) << second.readAll().toStdString();

    // The running instance asks for each file in turn.
    EXPECT_EQ(closeEntryDialogs(running, 2), 2) << running.readAll().toStdString();
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST_F(HandOffTest, WithoutARunningInstanceTheFilesOpenInANewWindow)
{
    const QString file = home.path() + QStringLiteral("/Alpha.dpr");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_FIXTURES "/projects/generations/xe2/Orders.dpr"), file));
    // With no instance running, the start with a file keeps running, shows its main window and
    // opens the file's entry dialog itself.
    QProcess &program = startProgram({file});
    ASSERT_TRUE(waitUntil([&] {
        for (const TopLevelWindow &window : visibleWindowsOf(program))
            if (window.className == QLatin1String("TMainForm"))
                return true;
        return false;
    })) << program.readAll().toStdString();
    EXPECT_EQ(closeEntryDialogs(program, 1), 1) << program.readAll().toStdString();
}

} // namespace
