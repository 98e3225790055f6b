/*
 * Drives X11WindowSystem against a private X server, with a plain xcb client playing the other
 * programs and, where needed, the window manager. The tests cover listing top-level windows with
 * their titles, classes, visibility and process files, in stacking order with or without a
 * manager. They also cover posting text as an atom in a client message, handing bytes over through
 * a property the receiver deletes, activation and taskbar hints, and neutral answers once windows,
 * displays or the server are gone. Each test makes its windows and syncs the client before asking
 * the window system.
 */
#include "platform/x11/X11WindowSystem.h"
#include "platform/HostBackends.h"

#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

namespace
{

// Adds lookups over the window system's current top-level list, and helpers that set up what a
// window manager leaves on the display.
class X11WindowSystemTest : public PrivateDisplayTest
{
protected:
    // Scans a fresh topLevelWindows() listing for the handle, and gives nullopt when the window is
    // not listed.
    std::optional<TopLevelWindow> listed(xcb_window_t window) const
    {
        for (const TopLevelWindow &each : windows->topLevelWindows())
            if (each.handle == window)
                return each;
        return std::nullopt;
    }
    // Handles only, in listing order, so tests can compare the order directly.
    QList<WindowHandle> listedHandles() const
    {
        QList<WindowHandle> handles;
        for (const TopLevelWindow &each : windows->topLevelWindows())
            handles << each.handle;
        return handles;
    }

    // What a window manager announces: a check window naming itself, named by the root.
    void playWindowManager(const QList<quint32> &clientList, const QList<quint32> &stacking = {})
    {
        // The check window stays unmapped and names itself, and the root property points at it.
        // Both are needed before the root's client lists are honoured, as the stale-list test
        // shows.
        const xcb_window_t check = client->createWindow(0, false);
        client->setNumbers(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
        client->setNumbers(client->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
        // Both client lists run bottom to top, which is why every listing in these tests comes out
        // reversed.
        client->setNumbers(client->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, clientList);
        if (!stacking.isEmpty())
            client->setNumbers(client->root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, stacking);
        // The sync makes sure the properties reach the server before the window system reads them.
        client->sync();
    }

    // A frame as a reparenting window manager makes it: no WM_CLASS; the client inside has WM_STATE.
    xcb_window_t frameAround(xcb_window_t clientWindow)
    {
        // The frame is a mapped root child, and the client is reparented into it at offset 2,20.
        const xcb_window_t frame = client->createWindow();
        xcb_reparent_window(client->connection, clientWindow, frame, 2, 20);
        // The decoration child carries an unrelated property, so finding the client must depend on
        // WM_STATE rather than on any child with properties.
        const xcb_window_t decoration = client->createWindow(frame); // a title bar above the client
        // WM_STATE with state 1 and no icon window marks the client as a managed window in normal
        // state.
        client->setNumbers(clientWindow, "WM_STATE", client->atom("WM_STATE"), {1, 0});
        client->setNumbers(decoration, "_UNRELATED", XCB_ATOM_CARDINAL, {7});
        client->sync();
        return frame;
    }
};

TEST_F(X11WindowSystemTest, WithoutWindowManagerListsRootChildrenTopmostFirstWithTheirProperties)
{
    // The test's own executable path, which a window naming this process by _NET_WM_PID should
    // report as its processFile.
    const QByteArray selfExe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toLatin1();
    const quint32 pid = quint32(getpid());
    // Each case sets up one root child, maps it or not, and gives the title, class, visibility and
    // process file expected back.
    struct Case {
        const char *name;
        std::function<void(TestXClient &, xcb_window_t)> setUp;
        bool mapped;
        QString title;
        QString className;
        bool visible;
        QString processFile;
    };
    const QList<Case> cases = {
        {"UTF-8 name wins over WM_NAME",
         [](TestXClient &c, xcb_window_t w) {
             c.setText(w, "_NET_WM_NAME", "UTF8_STRING", "Grüße – Δelphi ✓");
             c.setText(w, "WM_NAME", "STRING", "old name");
         },
         true,
         QStringLiteral("Grüße – Δelphi ✓"),
         {},
         true,
         {}},
        {"WM_NAME is Latin-1",
         [](TestXClient &c, xcb_window_t w) {
             // A WM_NAME typed STRING is read as Latin-1, so single bytes become the umlauts of
             // the expected title.
             c.setText(w, "WM_NAME", "STRING",
                       "M\xfcller Stra\xdf"
                       "e");
         },
         true,
         QStringLiteral("Müller Straße"),
         {},
         true,
         {}},
        {"WM_NAME typed UTF-8",
         [](TestXClient &c, xcb_window_t w) {
             // The same property typed UTF8_STRING is read as UTF-8 instead.
             c.setText(w, "WM_NAME", "UTF8_STRING",
                       "Gr\xc3\xbc\xc3\x9f"
                       "e");
         },
         true,
         QStringLiteral("Grüße"),
         {},
         true,
         {}},
        {"class is the second string of WM_CLASS",
         [](TestXClient &c, xcb_window_t w) {
             c.setText(w, "WM_NAME", "STRING", "QuarnPlugIn Slave Delphi 12 Athens");
             // WM_CLASS holds the instance, then the class, each NUL-terminated, and only the
             // class is reported.
             c.setWindowClass(w, "quarn-manager", "TMainForm");
         },
         true,
         QStringLiteral("QuarnPlugIn Slave Delphi 12 Athens"),
         QStringLiteral("TMainForm"),
         true,
         {}},
        {"WM_CLASS without the class part",
         [](TestXClient &c, xcb_window_t w) { c.setText(w, "WM_CLASS", "STRING", "only"); },
         true,
         {},
         {},
         true,
         {}},
        {"unmapped window is hidden",
         [](TestXClient &c, xcb_window_t w) { c.setText(w, "_NET_WM_NAME", "UTF8_STRING", "Hidden"); },
         false,
         QStringLiteral("Hidden"),
         {},
         false,
         {}},
        {"_NET_WM_PID of this machine names the program",
         [&](TestXClient &c, xcb_window_t w) {
             // pid is this test process and host is this machine's name, so the process can be
             // looked up locally.
             c.setNumbers(w, "_NET_WM_PID", XCB_ATOM_CARDINAL, {pid});
             c.setText(w, "WM_CLIENT_MACHINE", "STRING", host);
         },
         true,
         {},
         {},
         true,
         QString::fromUtf8(selfExe)},
        {"_NET_WM_PID without WM_CLIENT_MACHINE",
         [&](TestXClient &c, xcb_window_t w) { c.setNumbers(w, "_NET_WM_PID", XCB_ATOM_CARDINAL, {pid}); },
         true,
         {},
         {},
         true,
         QString::fromUtf8(selfExe)},
        {"_NET_WM_PID of another machine means nothing here",
         [&](TestXClient &c, xcb_window_t w) {
             c.setNumbers(w, "_NET_WM_PID", XCB_ATOM_CARDINAL, {pid});
             // A foreign WM_CLIENT_MACHINE stops the lookup, even though the pid exists here.
             c.setText(w, "WM_CLIENT_MACHINE", "STRING", "elsewhere.invalid");
         },
         true,
         {},
         {},
         true,
         {}},
        {"_NET_WM_PID of no process",
         [&](TestXClient &c, xcb_window_t w) { c.setNumbers(w, "_NET_WM_PID", XCB_ATOM_CARDINAL, {0x7FFFFFF0}); },
         true,
         {},
         {},
         true,
         {}},
    };
    // made keeps the handles in creation order, so cases can be matched by index.
    QList<xcb_window_t> made;
    for (const Case &each : cases) {
        const xcb_window_t window = client->createWindow(0, each.mapped);
        each.setUp(*client, window);
        made << window;
    }
    client->sync();

    // No manager runs, so the listing is the root's children, one per case.
    const QList<TopLevelWindow> listedWindows = windows->topLevelWindows();
    ASSERT_EQ(listedWindows.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases.at(i).name);
        // New windows go on top: the last made comes first.
        const TopLevelWindow &window = listedWindows.at(cases.size() - 1 - i);
        EXPECT_EQ(window.handle, made.at(i));
        EXPECT_EQ(window.title, cases.at(i).title);
        EXPECT_EQ(window.className, cases.at(i).className);
        EXPECT_EQ(window.visible, cases.at(i).visible);
        EXPECT_EQ(window.processFile, cases.at(i).processFile);
        // isWindow must agree with the listing for each handle.
        EXPECT_TRUE(windows->isWindow(window.handle));
    }

    // Raising the bottom window makes it the first listed.
    const quint32 above = XCB_STACK_MODE_ABOVE;
    // Restacking the first-made window above the rest must show in the next listing, so each
    // listing follows the current stacking.
    xcb_configure_window(client->connection, made.first(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    client->sync();
    EXPECT_EQ(listedHandles().first(), made.first());
}

TEST_F(X11WindowSystemTest, FrameWithoutClassStandsForTheClientInside)
{
    // The client window carries the class, while the frame that frameAround makes has none.
    const xcb_window_t inside = client->createWindow();
    client->setText(inside, "_NET_WM_NAME", "UTF8_STRING", "QuarnPlugIn Slave Delphi 12 Athens");
    client->setWindowClass(inside, "quarn", "TMainForm");
    const xcb_window_t frame = frameAround(inside);
    // A root child with a class of its own is the window itself, children or not.
    const xcb_window_t classed = client->createWindow();
    client->setWindowClass(classed, "panel", "Panel");
    // This child under classed must not take its place in the listing.
    client->createWindow(classed);
    client->sync();

    // The frame is listed as the client inside it, and classed comes first because it was made
    // last.
    EXPECT_EQ(listedHandles(), (QList<WindowHandle>{classed, inside}));
    const std::optional<TopLevelWindow> found = listed(inside);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->className, QStringLiteral("TMainForm"));
    EXPECT_TRUE(found->visible);

    // An unmapped frame hides its client.
    xcb_unmap_window(client->connection, frame);
    client->sync();
    // Visibility follows the frame's map state, since the client itself stays mapped.
    EXPECT_FALSE(listed(inside)->visible);
}

TEST_F(X11WindowSystemTest, WithWindowManagerListsItsClientsTopmostFirst)
{
    const xcb_window_t first = client->createWindow();
    const xcb_window_t second = client->createWindow();
    const xcb_window_t hidden = client->createWindow();
    const xcb_window_t unlisted = client->createWindow();
    client->setText(first, "_NET_WM_NAME", "UTF8_STRING", "First");
    // second is framed, so the manager's list names the client while the tree holds the frame.
    frameAround(second);
    // HIDDEN among the states should mark the window invisible once a manager runs.
    client->setNumbers(hidden, "_NET_WM_STATE", XCB_ATOM_ATOM,
                       {client->atom("_NET_WM_STATE_ABOVE"), client->atom("_NET_WM_STATE_HIDDEN")});
    client->sync();

    // Root properties without a living manager behind them are stale: the tree counts.
    client->setNumbers(client->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, {first});
    client->sync();
    // No check window exists yet, so the client list is ignored and all four root children are
    // listed.
    EXPECT_EQ(listedHandles().size(), 4);
    EXPECT_TRUE(listed(hidden)->visible) << "_NET_WM_STATE means nothing without a window manager";

    // With a check window in place the client list decides: unlisted drops out, and the order
    // reverses.
    playWindowManager({first, second, hidden});
    EXPECT_EQ(listedHandles(), (QList<WindowHandle>{hidden, second, first}));
    EXPECT_FALSE(listed(hidden)->visible);
    EXPECT_TRUE(listed(second)->visible);
    EXPECT_EQ(listed(first)->title, QStringLiteral("First"));
    EXPECT_FALSE(listed(unlisted));

    // The stacking order, when announced, wins over the mapping order.
    playWindowManager({first, second, hidden}, {second, hidden, first});
    EXPECT_EQ(listedHandles(), (QList<WindowHandle>{first, hidden, second}));
}

TEST_F(X11WindowSystemTest, PostedMessageCarriesTheFullAtomOfTheText)
{
    const xcb_window_t receiver = client->createWindow();
    client->sync();

    struct Case {
        QString text;
        QByteArray atomName; // empty: no atom
    };
    // 255 x characters pass as an atom, while 256 do not. An empty text sends atom 0.
    const QList<Case> cases = {
        {QStringLiteral("Hello"), "Hello"},
        {QStringLiteral("C:\\Projekte\\Grüße.dproj"), "C:\\Projekte\\Gr\xc3\xbc\xc3\x9f"
                                                      "e.dproj"},
        {QString(255, QLatin1Char('x')), QByteArray(255, 'x')},
        {QString(256, QLatin1Char('x')), {}},
        {QString(), {}},
    };
    const xcb_atom_t messageType = client->atom(X11WindowSystem::MessageAtomName);
    for (const Case &each : cases) {
        SCOPED_TRACE(each.text.left(40).toStdString());
        // Collected events are never cleared, so counting before and after separates this case's
        // message from earlier ones.
        const qsizetype before = client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE).size();
        // 7024 and 9999 come back unchanged as the first two data words.
        ASSERT_TRUE(windows->postText(receiver, 7024, 9999, each.text));
        client->sync();
        const auto messages = client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE);
        ASSERT_EQ(messages.size(), before + 1);
        const xcb_client_message_event_t &message = messages.last();
        EXPECT_EQ(message.window, receiver);
        EXPECT_EQ(message.type, messageType);
        EXPECT_EQ(message.format, 32);
        EXPECT_EQ(message.data.data32[0], 7024u);
        EXPECT_EQ(message.data.data32[1], 9999u);
        EXPECT_EQ(message.data.data32[3], 0u);
        EXPECT_EQ(message.data.data32[4], 0u);
        if (each.atomName.isEmpty())
            EXPECT_EQ(message.data.data32[2], 0u);
        else
            EXPECT_EQ(client->atomName(message.data.data32[2]), each.atomName);
    }

    // Atoms beyond 16 bits travel whole.
    for (int batch = 0; batch < 64; ++batch) {
        // Interns 65536 new atoms in batches of 1024, sending a whole batch's requests before
        // reading its replies, so later atom numbers exceed 16 bits.
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (int i = 0; i < 1024; ++i) {
            const QByteArray name = "filler" + QByteArray::number(batch * 1024 + i);
            cookies.push_back(xcb_intern_atom(client->connection, 0, quint16(name.size()), name.constData()));
        }
        for (const xcb_intern_atom_cookie_t cookie : cookies)
            std::free(xcb_intern_atom_reply(client->connection, cookie, nullptr));
    }
    ASSERT_TRUE(windows->postText(receiver, 7024, 9999, QStringLiteral("Hello again")));
    client->sync();
    const xcb_atom_t fullAtom = client->atom("Hello again");
    // Confirms the atom numbers went past 0xFFFF, so the check below would fail if the atom were
    // cut to 16 bits.
    ASSERT_GT(fullAtom, 0xFFFFu);
    EXPECT_EQ(client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE).last().data.data32[2], fullAtom);

    // Window 0 reaches every top-level window.
    const xcb_window_t another = client->createWindow();
    client->sync();
    const qsizetype before = client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE).size();
    // Handle 0 broadcasts to every top-level window, in listing order, so the window made last is
    // reached first.
    EXPECT_TRUE(windows->postText(0, 7024, 1, QString()));
    client->sync();
    QList<xcb_window_t> reached;
    for (const auto &message : client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE).mid(before))
        reached << message.window;
    EXPECT_EQ(reached, (QList<xcb_window_t>{another, receiver}));
}

TEST_F(X11WindowSystemTest, SetWindowClassIsReadThroughWmClass)
{
    const xcb_window_t window = client->createWindow();
    client->setText(window, "_NET_WM_NAME", "UTF8_STRING", "QuarnPlugIn Slave Delphi 12 Athens");
    client->setWindowClass(window, "quarn-manager", "quarn-manager");
    client->sync();

    // The window system replaces the class and keeps the given instance, written as instance NUL
    // class NUL.
    EXPECT_TRUE(windows->setWindowClass(window, QStringLiteral("quarn-manager"), QStringLiteral("TMainForm")));
    EXPECT_EQ(client->property(window, XCB_ATOM_WM_CLASS), QByteArray("quarn-manager\0TMainForm\0", 24));
    // The listing reads the class back from that property.
    EXPECT_EQ(listed(window)->className, QStringLiteral("TMainForm"));
}

TEST_F(X11WindowSystemTest, DataMessageIsHandedOverAsAPropertyTheReceiverDeletes)
{
    const xcb_window_t receiverWindow = client->createWindow();
    const xcb_window_t senderWindow = client->createWindow();
    client->sync();
    const QByteArray path = QStringLiteral("/home/ana/Projekte/Grüße.dproj").toUtf8();

    // The receiver runs on its own connection and thread, as the other program would.
    xcb_client_message_event_t announcement{};
    // announcement and received are written only by the receiver thread, and read after join.
    QByteArray received;
    // While it runs, the receiver thread alone uses the test client's connection, and the main
    // thread uses windows.
    std::thread receiver([&] {
        const xcb_atom_t type = client->atom(X11WindowSystem::CopyDataAtomName);
        if (!client->waitForEvent(
                [&](const xcb_generic_event_t &event) {
                    if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                        return false;
                    // The event is copied out before its type is checked, so announcement holds
                    // the last client message seen.
                    std::memcpy(&announcement, &event, sizeof announcement);
                    return announcement.type == type;
                },
                10000))
            return;
        // Data word 3 names the property that holds the bytes. Reading it with delete is what the
        // sender can observe as the data being taken.
        received = client->property(receiverWindow, announcement.data.data32[3], true);
        client->sync();
    });
    // sendData reports whether the bytes were taken, so the receiver has to run on its own thread
    // meanwhile.
    const bool handled = windows->sendData(receiverWindow, 10023, path, senderWindow);
    receiver.join();

    EXPECT_TRUE(handled);
    EXPECT_EQ(received, path);
    EXPECT_EQ(announcement.window, receiverWindow);
    // The data words are the message code, 0, the byte count, the property atom and the sender's
    // window.
    EXPECT_EQ(announcement.data.data32[0], 10023u);
    EXPECT_EQ(announcement.data.data32[1], 0u);
    EXPECT_EQ(announcement.data.data32[2], quint32(path.size()));
    // The bytes lie in a property of the sender's own ("_QUARN_COPYDATA_" and its connection's id base).
    EXPECT_TRUE(
        client->atomName(announcement.data.data32[3]).startsWith(QByteArray(X11WindowSystem::CopyDataAtomName) + '_'));
    EXPECT_EQ(announcement.data.data32[4], senderWindow);

    // Nobody takes it: not handled, the wait ends, and nothing is left for a late reader.
    EXPECT_EQ(windows->dataMessageTimeout(), X11WindowSystem::DefaultDataMessageTimeout);
    // A 200 ms timeout keeps the unanswered send short, and limit checks that it returns within
    // five seconds.
    windows->setDataMessageTimeout(200);
    const QDeadlineTimer limit(5000);
    EXPECT_FALSE(windows->sendData(receiverWindow, 10023, path));
    EXPECT_FALSE(limit.hasExpired());
    client->sync();
    // After the timeout the sender has removed its property, so nothing remains to read.
    EXPECT_TRUE(client->property(receiverWindow, announcement.data.data32[3]).isEmpty());
    // A sender beyond X11's window ids is refused before anything is sent.
    EXPECT_FALSE(windows->sendData(receiverWindow, 10023, path, 0x100000000ULL));
}

TEST_F(X11WindowSystemTest, SendersAtTheSameMomentEachDeliverTheirOwnBytes)
{
    const xcb_window_t receiverWindow = client->createWindow();
    client->sync();
    const QList<QByteArray> payloads = {QByteArray("/p/Alpha.dpr"), QByteArray("/p/Beta.dpr"),
                                        QByteArray("/p/Gamma.dpr")};

    // Every sender writes its bytes before the receiver reads any, the worst order there is.
    QList<QByteArray> received;
    QList<xcb_atom_t> properties;
    // The receiver collects every announcement's property atom first, and reads the properties
    // only once all three have arrived.
    std::thread receiver([&] {
        const xcb_atom_t type = client->atom(X11WindowSystem::CopyDataAtomName);
        client->waitForEvent(
            [&](const xcb_generic_event_t &event) {
                if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                    return false;
                xcb_client_message_event_t announcement;
                std::memcpy(&announcement, &event, sizeof announcement);
                if (announcement.type == type)
                    properties << announcement.data.data32[3];
                // The predicate keeps waiting until it has seen as many announcements as there are
                // payloads.
                return properties.size() == payloads.size();
            },
            10000);
        for (xcb_atom_t property : properties)
            received << client->property(receiverWindow, property, true);
        client->sync();
    });
    // Each sender has its own X11WindowSystem and so its own connection, whose id base gives it a
    // distinct property name.
    std::vector<std::unique_ptr<X11WindowSystem>> senders;
    for (qsizetype i = 0; i < payloads.size(); ++i)
        senders.push_back(std::make_unique<X11WindowSystem>(server->displayName()));
    QList<bool> handled(payloads.size(), false);
    std::vector<std::thread> sending;
    for (qsizetype i = 0; i < payloads.size(); ++i)
        sending.emplace_back([&, i] { handled[i] = senders[size_t(i)]->sendData(receiverWindow, 10024, payloads[i]); });
    for (std::thread &each : sending)
        each.join();
    receiver.join();

    EXPECT_EQ(handled, QList<bool>(payloads.size(), true));
    ASSERT_EQ(properties.size(), payloads.size());
    // Three distinct atoms show that no sender reused another's property.
    EXPECT_EQ(QSet<xcb_atom_t>(properties.cbegin(), properties.cend()).size(), payloads.size());
    QList<QByteArray> sorted = received;
    // Arrival order is not fixed, so the received bytes are compared sorted, and payloads are
    // already in sorted order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, payloads);
}

TEST_F(X11WindowSystemTest, ActivateWindowMapsAndAsksTheWindowManagerToActivate)
{
    const xcb_window_t window = client->createWindow(0, false);
    client->sync();
    // Without a manager, activateWindow maps the window itself.
    EXPECT_TRUE(windows->activateWindow(window));
    EXPECT_TRUE(client->isViewable(window));
    xcb_unmap_window(client->connection, window);
    client->sync();

    // With a manager, mapping a top-level window is its business; activation is asked of the root.
    playWindowManager({window});
    // Substructure redirect on the root makes the client act as the manager, so a map arrives as a
    // MapRequest event instead of mapping the window.
    client->selectEvents(client->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    client->sync();
    EXPECT_TRUE(windows->activateWindow(window));
    client->sync();
    const auto requests = client->eventsOf<xcb_map_request_event_t>(XCB_MAP_REQUEST);
    // Exactly one map request and one _NET_ACTIVE_WINDOW message, both for the window, show that
    // the request went through the manager.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().window, window);
    const auto messages = client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().window, window);
    EXPECT_EQ(messages.first().type, client->atom("_NET_ACTIVE_WINDOW"));
}

TEST_F(X11WindowSystemTest, TheWindowManagerIsAskedToKeepAWindowOffTheTaskbar)
{
    const xcb_window_t window = client->createWindow();
    client->sync();
    EXPECT_FALSE(windows->hideFromTaskbar(window)) << "without a manager there is no taskbar";

    playWindowManager({window});
    // As above, the client intercepts what is sent to the root.
    client->selectEvents(client->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    client->sync();
    EXPECT_TRUE(windows->hideFromTaskbar(window));
    client->sync();
    const auto messages = client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().window, window);
    EXPECT_EQ(messages.first().type, client->atom("_NET_WM_STATE"));
    EXPECT_EQ(messages.first().data.data32[0], 1u); // add
    // The taskbar and pager skip states are both asked for in one message.
    EXPECT_EQ(messages.first().data.data32[1], client->atom("_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_EQ(messages.first().data.data32[2], client->atom("_NET_WM_STATE_SKIP_PAGER"));
}

TEST_F(X11WindowSystemTest, LongTitlesAreReadWhole)
{
    const QString umlauts(10000, QChar(0xC4)); // two bytes each in UTF-8
    const QString letters(10000, QLatin1Char('x'));
    struct Case {
        const char *what;
        QByteArray property, type, bytes;
        QString title;
    };
    const QList<Case> cases = {
        {"_NET_WM_NAME", "_NET_WM_NAME", "UTF8_STRING", umlauts.toUtf8(), umlauts},
        {"WM_NAME", "WM_NAME", "STRING", letters.toLatin1(), letters},
    };
    // Each title is 10000 characters: 20000 UTF-8 bytes in _NET_WM_NAME and 10000 Latin-1 bytes in
    // WM_NAME, and all of them must come back.
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        const xcb_window_t window = client->createWindow();
        client->setText(window, each.property, each.type, each.bytes);
        client->sync();
        const std::optional<TopLevelWindow> found = listed(window);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->title.size(), 10000);
        EXPECT_EQ(found->title, each.title);
    }
}

TEST_F(X11WindowSystemTest, WindowsGoneBeforeTheyWereReadAreLeftOut)
{
    const xcb_window_t alive = client->createWindow();
    const xcb_window_t destroyed = client->createWindow();
    client->sync();
    xcb_destroy_window(client->connection, destroyed);
    client->sync();
    // Sets the low 16 bits of alive's id and takes one off, giving an id from the same client's
    // range that no window of this test was given.
    const xcb_window_t neverMade = (alive | 0xFFFF) - 1;
    // A window manager's list that lags behind.
    playWindowManager({alive, destroyed, neverMade});
    // Listed ids that no longer exist or never existed are dropped, not reported with empty
    // properties.
    EXPECT_EQ(listedHandles(), QList<WindowHandle>{alive});
}

TEST_F(X11WindowSystemTest, GoneWindowsAndMissingDisplaysGiveNeutralResults)
{
    const xcb_window_t window = client->createWindow();
    client->sync();
    xcb_destroy_window(client->connection, window);
    client->sync();

    // Every call on a destroyed window answers false or empty.
    EXPECT_FALSE(windows->isWindow(window));
    EXPECT_FALSE(windows->activateWindow(window));
    EXPECT_FALSE(windows->postText(window, 7024, 9999, QStringLiteral("Hello")));
    EXPECT_FALSE(windows->sendData(window, 10023, "x"));
    EXPECT_FALSE(windows->setWindowClass(window, QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_FALSE(windows->hideFromTaskbar(window));
    EXPECT_TRUE(windows->topLevelWindows().isEmpty());
    // Handles that need more than 32 bits are refused outright.
    const WindowHandle beyondX11 = 0x100000000ULL | window;
    EXPECT_FALSE(windows->isWindow(beyondX11));
    EXPECT_FALSE(windows->postText(beyondX11, 7024, 9999, QStringLiteral("Hello")));

    // Display 65000 is expected to have no server, so nowhere never connects and every call
    // answers false or empty.
    X11WindowSystem nowhere(":65000");
    EXPECT_FALSE(nowhere.isConnected());
    EXPECT_TRUE(nowhere.topLevelWindows().isEmpty());
    EXPECT_FALSE(nowhere.isWindow(client->root));
    EXPECT_FALSE(nowhere.activateWindow(client->root));
    EXPECT_FALSE(nowhere.postText(0, 7024, 9999, QStringLiteral("Hello")));
    EXPECT_FALSE(nowhere.sendData(client->root, 10023, "x"));
    EXPECT_FALSE(nowhere.setWindowClass(client->root, QStringLiteral("a"), QStringLiteral("b")));

    // A server that goes away leaves a connection that answers nothing.
    const xcb_window_t lastWindow = client->createWindow();
    client->sync();
    // Resetting server stops the X server while both connections stay open, and the window system
    // must then treat its connection as broken.
    server.reset();
    EXPECT_TRUE(windows->topLevelWindows().isEmpty());
    EXPECT_FALSE(windows->isWindow(client->root));
    EXPECT_FALSE(windows->activateWindow(lastWindow));
    EXPECT_FALSE(windows->postText(lastWindow, 7024, 9999, QStringLiteral("Hello")));
    EXPECT_FALSE(windows->sendData(lastWindow, 10023, "x", lastWindow));
    // findWindow gives 0 when nothing can be found, even with a predicate that accepts any window.
    EXPECT_EQ(windows->findWindow([](const TopLevelWindow &) { return true; }), 0u);
}

TEST(HostWindowSystemTest, OffscreenProgramsGetNoX11Backend)
{
    // The test programs run on the offscreen platform, where no other window can be found.
    const std::unique_ptr<WindowSystem> host = makeHostWindowSystem();
    // makeHostWindowSystem picks its backend by the running platform. Offscreen gives something
    // other than X11WindowSystem, which lists nothing and posts nothing.
    EXPECT_EQ(dynamic_cast<X11WindowSystem *>(host.get()), nullptr);
    EXPECT_TRUE(host->topLevelWindows().isEmpty());
    EXPECT_FALSE(host->postText(0, 7024, 9999, QStringLiteral("Hello")));
    EXPECT_FALSE(host->setWindowClass(1, QStringLiteral("a"), QStringLiteral("b")));
}

} // namespace
