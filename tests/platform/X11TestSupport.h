#pragma once

// For tests of the X11 code only: a private X server and a plain xcb client that plays the other
// programs (and, when asked, the window manager). Header-only; only tests include it.

#include "platform/x11/X11WindowSystem.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <poll.h>

// An Xvfb of its own on a free display number, stopped with the object.
class PrivateXServer
{
public:
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    PrivateXServer()
    {
        if (program().isEmpty())
            return;
        // Xvfb writes the display number to the given descriptor once it takes connections.
        server.setProgram(program());
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("800x600x24")});
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        QByteArray output;
        const QDeadlineTimer deadline(15000);
        while (!output.contains('\n') && server.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            output += server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = output.trimmed().toInt(&ok);
        if (ok && output.contains('\n'))
            display = ':' + QByteArray::number(number);
    }
    ~PrivateXServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    bool isRunning() const { return !display.isEmpty(); }
    QByteArray displayName() const { return display; }

private:
    QProcess server;
    QByteArray display;
};

// A plain client on the display: makes windows and properties, reads what arrives.
class TestXClient
{
public:
    explicit TestXClient(const QByteArray &display)
    {
        connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }
    ~TestXClient() { xcb_disconnect(connection); }
    TestXClient(const TestXClient &) = delete;
    TestXClient &operator=(const TestXClient &) = delete;

    bool isConnected() const { return root != 0 && !xcb_connection_has_error(connection); }

    xcb_atom_t atom(const QByteArray &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }
    QByteArray atomName(xcb_atom_t atom)
    {
        xcb_get_atom_name_reply_t *reply =
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
        if (!reply)
            return {};
        const QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }

    xcb_window_t createWindow(xcb_window_t parent = 0, bool mapped = true, quint16 width = 40, quint16 height = 30)
    {
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent ? parent : root, 0, 0, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (mapped)
            xcb_map_window(connection, window);
        return window;
    }
    void setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint8 format, const QByteArray &bytes)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format,
                            quint32(bytes.size() / (format / 8)), bytes.constData());
    }
    void setText(xcb_window_t window, const QByteArray &property, const QByteArray &type, const QByteArray &bytes)
    {
        setProperty(window, atom(property), atom(type), 8, bytes);
    }
    void setNumbers(xcb_window_t window, const QByteArray &property, xcb_atom_t type, const QList<quint32> &numbers)
    {
        setProperty(window, atom(property), type, 32,
                    QByteArray(reinterpret_cast<const char *>(numbers.constData()),
                               numbers.size() * qsizetype(sizeof(quint32))));
    }
    void setWindowClass(xcb_window_t window, const QByteArray &instance, const QByteArray &className)
    {
        QByteArray value = instance;
        value.append('\0');
        value.append(className);
        value.append('\0');
        setProperty(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, value);
    }
    // The property's bytes, read with delete when asked (as a receiver of a data message does).
    QByteArray property(xcb_window_t window, xcb_atom_t property, bool remove = false)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, remove, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr);
        if (!reply)
            return {};
        const QByteArray bytes(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return bytes;
    }
    bool isViewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t *reply =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }
    void selectEvents(xcb_window_t window, quint32 mask)
    {
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    // A round trip: every request sent before, and every event the server made before, has arrived.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        collectEvents();
    }
    // Waits for an event the predicate accepts, up to `milliseconds`; events stay collected.
    bool waitForEvent(const std::function<bool(const xcb_generic_event_t &)> &wanted, int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        qsizetype seen = 0;
        for (;;) {
            collectEvents();
            for (; seen < qsizetype(events.size()); ++seen)
                if (wanted(*reinterpret_cast<const xcb_generic_event_t *>(events[size_t(seen)].constData())))
                    return true;
            if (deadline.hasExpired() || xcb_connection_has_error(connection))
                return false;
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&readable, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }
    // Collected events of one type (without the "sent" bit), as copies of their 32 bytes.
    template <typename Event> QList<Event> eventsOf(quint8 type) const
    {
        QList<Event> found;
        for (const QByteArray &raw : events) {
            if ((raw.at(0) & 0x7F) != type)
                continue;
            Event event;
            std::memcpy(&event, raw.constData(), sizeof event);
            found.append(event);
        }
        return found;
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

private:
    void collectEvents()
    {
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            events.push_back(QByteArray(reinterpret_cast<const char *>(event), 32));
            std::free(event);
        }
    }

    std::vector<QByteArray> events;
};

// A test on a private X server of its own: a plain client that makes windows as other programs do,
// and the program's window system on a connection of its own. Skipped where Xvfb is missing.
class PrivateDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (PrivateXServer::program().isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        server.emplace();
        ASSERT_TRUE(server->isRunning());
        client.emplace(server->displayName());
        ASSERT_TRUE(client->isConnected());
        windows.emplace(server->displayName());
        ASSERT_TRUE(windows->isConnected());
    }

    std::optional<PrivateXServer> server;
    std::optional<TestXClient> client;
    std::optional<X11WindowSystem> windows;
};
