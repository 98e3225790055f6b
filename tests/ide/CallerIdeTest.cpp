/*
 * Tests the record sent to the IDE that called: the path as UTF-16 little-endian code units
 * followed by one zero byte. It also tests how SendToCallerIDE delivers that record. A fake window
 * system records each sent message and can be told which windows never answer. On a private X
 * server a second thread plays the add-in, waiting for the announcing client message and then
 * reading the property it names, and a silent receiver must make the send return false after the
 * set timeout.
 */
#include "ide/CallerIde.h"
#include "platform/fakes/FakeWindowSystem.h"
#include "platform/x11/X11WindowSystem.h"

#include "tests/platform/X11TestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtEndian>

#include <optional>
#include <thread>

namespace
{

TEST(CallerIde, RecordIsThePathInUtf16LeWithHalfItsTerminatingZero)
{
    const struct {
        const char *what;
        QString path;
        QByteArray bytes;
    } cases[] = {
        {"plain", QStringLiteral("C:\\A.dpr"), QByteArray("C\0:\0\\\0A\0.\0d\0p\0r\0\0", 17)},
        {"umlaut", QStringLiteral("Ä"), QByteArray("\xc4\0\0", 3)},
        {"beyond Latin-1", QStringLiteral("Δ"), QByteArray("\x94\x03\0", 3)},
        {"surrogate pair", QStringLiteral("\U0001D11E"), QByteArray("\x34\xd8\x1e\xdd\0", 5)},
        {"empty", QString(), QByteArray("\0", 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray record = CallerIdeRecord(c.path);
        EXPECT_EQ(record, c.bytes);
        // Two bytes per UTF-16 unit plus one. 'C:\A.dpr' has 8 units and gives 17 bytes, the
        // surrogate pair counts as 2 units and gives 5, and the empty path gives 1.
        EXPECT_EQ(record.size(), 2 * c.path.size() + 1);
    }
}

TEST(CallerIde, SendsTheRecordWithTheSenderAndTellsWhetherItWasHandled)
{
    FakeWindowSystem windows;
    TopLevelWindow addIn;
    addIn.handle = 0x2a00005;
    windows.windows = {addIn};
    const QString path = QStringLiteral("/home/ana/Grüße.dproj");

    // A zero caller sends nothing. An unknown window or an unanswering add-in still gets the
    // message, but the result is false.
    const struct {
        const char *what;
        WindowHandle caller;
        bool answering;
        bool sent, handled;
    } cases[] = {
        {"answering add-in", addIn.handle, true, true, true},
        {"add-in that does not answer", addIn.handle, false, true, false},
        {"window gone", 0x2a00009, true, true, false},
        {"no caller", 0, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        windows.sent.clear();
        // Reset for each case, so only the second row has a silent add-in.
        windows.unanswering = c.answering ? QList<WindowHandle>{} : QList<WindowHandle>{addIn.handle};
        EXPECT_EQ(SendToCallerIDE(windows, c.caller, 0x1600003, path), c.handled);
        ASSERT_EQ(windows.sent.size(), c.sent ? 1 : 0);
        if (!c.sent)
            continue;
        EXPECT_EQ(windows.sent.first().window, c.caller);
        EXPECT_EQ(windows.sent.first().kind, 10023u);
        EXPECT_EQ(windows.sent.first().data, CallerIdeRecord(path));
        EXPECT_EQ(windows.sent.first().sender, 0x1600003u);
    }
}

// The add-in's side on a private X server: a window of its own that takes the data message.
using CallerIdeOnX11Test = PrivateDisplayTest;

TEST_F(CallerIdeOnX11Test, TheAddInReceivesTheExactBytesTheKindAndTheSender)
{
    const xcb_window_t addInWindow = client->createWindow();
    const xcb_window_t ownWindow = client->createWindow();
    client->sync();
    const QString path = QStringLiteral("C:\\Projekte\\Grüße\\App.dproj");

    // As an add-in does it: wait for the announcement, then read the property with delete.
    xcb_client_message_event_t announcement{};
    QByteArray received;
    std::thread receiver([&] {
        const xcb_atom_t type = client->atom("_QUARN_COPYDATA");
        const bool announced = client->waitForEvent(
            [&](const xcb_generic_event_t &event) {
                // The mask ignores the top bit, which X sets on events delivered through
                // SendEvent.
                if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                    return false;
                std::memcpy(&announcement, &event, sizeof announcement);
                return announcement.type == type;
            },
            10000);
        if (announced)
            received = client->property(announcement.window, announcement.data.data32[3], true);
        client->sync();
    });
    // The send runs on this thread while the receiver waits; join waits until the receiver has
    // filled announcement and received.
    const bool handled = SendToCallerIDE(*windows, addInWindow, ownWindow, path);
    receiver.join();

    EXPECT_TRUE(handled);
    EXPECT_EQ(announcement.window, addInWindow);
    // Announcement layout: the kind in data32[0], zero in [1], the record's byte length in [2],
    // the property in [3] and the sender's window in [4].
    EXPECT_EQ(announcement.data.data32[0], 10023u);
    EXPECT_EQ(announcement.data.data32[1], 0u);
    EXPECT_EQ(announcement.data.data32[2], quint32(2 * path.size() + 1));
    EXPECT_EQ(announcement.data.data32[4], ownWindow);
    EXPECT_EQ(received, CallerIdeRecord(path));
    EXPECT_EQ(received.size(), 2 * path.size() + 1);
    QString units;
    // Rebuilds the path from little-endian pairs; the loop stops before the odd final byte, the
    // zero.
    for (qsizetype i = 0; i + 1 < received.size(); i += 2)
        units += QChar(qFromLittleEndian<quint16>(received.constData() + i));
    EXPECT_EQ(units, path);
    EXPECT_EQ(received.back(), '\0');
}

TEST_F(CallerIdeOnX11Test, AnAddInThatNeverAnswersGivesFalseAfterTheTimeout)
{
    const xcb_window_t addInWindow = client->createWindow();
    client->sync();
    // Nobody reads the property here, so the send waits out the 300 ms timeout and returns false;
    // the 5000 ms bound checks that it did not wait much longer.
    windows->setDataMessageTimeout(300);

    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(SendToCallerIDE(*windows, addInWindow, 0, QStringLiteral("C:\\App.dproj")));
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_LT(waited.elapsed(), 5000);
    // The message did arrive; only the answer was missing.
    client->sync();
    EXPECT_EQ(client->eventsOf<xcb_client_message_event_t>(XCB_CLIENT_MESSAGE).size(), 1);
}

} // namespace
