#pragma once

#include "platform/WindowSystem.h"

#include <QByteArray>

#include <memory>
#include <optional>

struct xcb_connection_t;

// Top-level windows and messages between programs on an X11 display, over a connection of its own
// (never the toolkit's). Without a display, for a window that is gone, or once the X server went
// away, every call gives the neutral result (empty list, false, 0).
//
// Windows: with a window manager (a valid _NET_SUPPORTING_WM_CHECK on the root) the root's
// _NET_CLIENT_LIST_STACKING, else _NET_CLIENT_LIST, topmost first; without one the root's children,
// topmost first, where a frame without WM_CLASS stands for the client inside it (the descendant with
// WM_STATE). A listed window that is destroyed before all of it was read is left out. What is read:
//   title         _NET_WM_NAME (UTF-8), else WM_NAME (Latin-1, or UTF-8 when so typed); the first
//                 string, read whole up to 256 KiB;
//   instanceName  the first string of WM_CLASS; className the second;
//   transient     WM_TRANSIENT_FOR names a window;
//   width, height the window's own size (without a frame);
//   visible       mapped and viewable and, with a window manager, not _NET_WM_STATE_HIDDEN;
//   processFile   /proc/<_NET_WM_PID>/exe when the window's WM_CLIENT_MACHINE is this machine (or
//                 unset) and the link is readable.
//
// postText() wire format: a ClientMessage event, format 32, sent to the window with an empty event
// mask (so it reaches the client that created the window) and flushed at once:
//   message_type = the atom "_QUARN_MESSAGE"
//   data32[0]    = message
//   data32[1]    = wParam
//   data32[2]    = the X atom whose name (xcb_get_atom_name) is the text in UTF-8, standing in for the
//                  global atom of Windows; 0 for an empty text or one of more than 255 characters
//   data32[3]    = 0
//   data32[4]    = 0
// Window 0 sends the event to every top-level window listed by topLevelWindows().
//
// sendData() wire format, the counterpart of WM_COPYDATA (modelled on ICCCM selection transfers).
// The receiver is the client that created the target window, for instance an IDE add-in:
//   1. The sender selects PropertyChange and StructureNotify on the target window, then stores the
//      bytes as a property of its own on it: "_QUARN_COPYDATA_" followed by its connection's
//      resource-id base in hexadecimal (type "_QUARN_COPYDATA", format 8), replacing an earlier
//      value. Senders that run at the same time so never overwrite each other's bytes.
//   2. It sends a ClientMessage to the window as postText() does:
//        message_type = the atom "_QUARN_COPYDATA"
//        data32[0]    = kind, low 32 bits  (WM_COPYDATA's dwData)
//        data32[1]    = kind, high 32 bits
//        data32[2]    = byte count          (cbData)
//        data32[3]    = the property's atom (the sender's "_QUARN_COPYDATA_...")
//        data32[4]    = the sender's window (WM_COPYDATA's wParam); 0 when none was given
//   3. The receiver reads the property data32[3] of the event's window with delete = True (any type,
//      offset 0, a length of at least (count + 3) / 4 units), and does so also for a kind it does
//      not know. That deletion is the answer "handled"; there is no other reply.
//   4. The sender waits for the deletion (a PropertyNotify with state Delete) up to
//      dataMessageTimeout() milliseconds, 5 s unless changed, and returns true only when it came. A
//      window destroyed meanwhile, or no deletion in time, gives false; in the second case the sender
//      deletes the property itself, so a receiver that reads it late finds none (type None) and
//      must ignore the message.
// receiveData() is the receiving end for the program's own windows: it watches the toolkit's
// events for the announcement, reads the bytes with delete on this object's connection, and hands
// them on from the event loop.
class X11WindowSystem final : public WindowSystem
{
public:
    static constexpr const char *MessageAtomName = "_QUARN_MESSAGE";
    static constexpr const char *CopyDataAtomName = "_QUARN_COPYDATA";

    // Connects to `displayName`; an empty name means $DISPLAY.
    explicit X11WindowSystem(const QByteArray &displayName = QByteArray());
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem &) = delete;
    X11WindowSystem &operator=(const X11WindowSystem &) = delete;

    bool isConnected() const;

    QList<TopLevelWindow> topLevelWindows() const override;
    bool isWindow(WindowHandle window) const override;
    // Maps the window and, with a window manager, asks it (EWMH _NET_ACTIVE_WINDOW) to activate it.
    bool activateWindow(WindowHandle window) override;
    bool postText(WindowHandle window, quint32 message, quint32 wParam, const QString &text) override;
    // `sender` must be an X11 window id (32 bits) or 0.
    bool sendData(WindowHandle window, quint64 kind, const QByteArray &data, WindowHandle sender = 0) override;
    bool setWindowClass(WindowHandle window, const QString &instanceName, const QString &className) override;
    // Needs the toolkit's X11 connection (QT_QPA_PLATFORM xcb); `window` is one of its windows.
    bool receiveData(WindowHandle window, DataReceiver receiver) override;
    // With a window manager, asks it (EWMH _NET_WM_STATE, action add) for _NET_WM_STATE_SKIP_TASKBAR and
    // _NET_WM_STATE_SKIP_PAGER; without one there is no taskbar and nothing is done.
    bool hideFromTaskbar(WindowHandle window) override;

    static constexpr int DefaultDataMessageTimeout = 5000; // milliseconds
    int dataMessageTimeout() const { return dataTimeoutMs; }
    void setDataMessageTimeout(int milliseconds) { dataTimeoutMs = milliseconds; }

private:
    struct Atoms {
        quint32 utf8String = 0;
        quint32 netWmName = 0;
        quint32 netWmPid = 0;
        quint32 netWmState = 0;
        quint32 netWmStateHidden = 0;
        quint32 netWmStateSkipTaskbar = 0;
        quint32 netWmStateSkipPager = 0;
        quint32 netClientListStacking = 0;
        quint32 netClientList = 0;
        quint32 netSupportingWmCheck = 0;
        quint32 netActiveWindow = 0;
        quint32 wmState = 0;
        quint32 quarnMessage = 0;
        quint32 quarnCopyData = 0;
        quint32 quarnCopyDataProperty = 0; // this connection's own, see sendData()
    };
    class DataFilter;

    bool windowManagerRunning() const;
    QList<quint32> windowsFromClientList() const;
    QList<quint32> windowsFromTree() const;
    QList<quint32> clientsOfFrames(const QList<quint32> &frames) const;
    QList<TopLevelWindow> describe(const QList<quint32> &windows, bool withWindowManager) const;
    bool sendClientMessage(quint32 window, quint32 type, const quint32 (&data)[5]) const;
    quint32 textAtom(const QString &text) const;
    bool waitForPropertyDeletion(quint32 window, quint32 property) const;
    // The first `count` bytes of the window's property, read with delete; nullopt when it is gone.
    std::optional<QByteArray> takeData(quint32 window, quint32 property, quint32 count) const;

    xcb_connection_t *connection = nullptr;
    quint32 root = 0;
    Atoms atoms;
    int dataTimeoutMs = DefaultDataMessageTimeout;
    QByteArray copyDataPropertyName;
    std::unique_ptr<DataFilter> dataFilter;
};
