#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

using WindowHandle = quint64;

struct TopLevelWindow {
    WindowHandle handle = 0;
    QString title;
    QString className; // X11: the second part of WM_CLASS
    bool visible = false;
    QString processFile{};  // full path of the program that owns the window, when known
    QString instanceName{}; // X11: the first part of WM_CLASS; empty where there is none
    bool transient = false; // a dialog or helper window of another window
    int width = -1;         // size in pixels; -1 when unknown
    int height = -1;
};

// The desktop's top-level windows and what the program hands other programs through them: find a
// window by class and title, bring it to the front, post it a text, send it data. Message numbers
// stay the Windows ones (7024 = WM_USER + 6000) on every backend's wire, so both ends understand
// each other. Backends: x11/X11WindowSystem.h, host/NoWindowSystem.cpp; fake: fakes/FakeWindowSystem.h.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // All top-level windows, topmost first.
    virtual QList<TopLevelWindow> topLevelWindows() const = 0;
    // Whether the window still exists.
    virtual bool isWindow(WindowHandle window) const = 0;
    // The topmost window that `matches` accepts and that still exists; 0 when there is none.
    WindowHandle findWindow(const std::function<bool(const TopLevelWindow &)> &matches) const;

    // Shows the window and brings it to the front.
    virtual bool activateWindow(WindowHandle window) = 0;
    // Posts `message` with `wParam` and `text` to the window and does not wait; window 0 posts to
    // every top-level window. A text of 1 to 255 characters travels (as a global atom would carry
    // it); an empty or longer text travels as nothing.
    virtual bool postText(WindowHandle window, quint32 message, quint32 wParam, const QString &text) = 0;
    // Sends `data` tagged `kind` (WM_COPYDATA's dwData) to the window, naming `sender` (WM_COPYDATA's
    // wParam, the sending program's window; 0 for none), and waits until it was handled. False when
    // the receiver did not answer in time.
    virtual bool sendData(WindowHandle window, quint64 kind, const QByteArray &data, WindowHandle sender = 0) = 0;
    // Sets the window's class (instance and class name, as X11's WM_CLASS carries them), so other
    // programs can find it by class; false when the window system has no such notion or the window is gone.
    virtual bool setWindowClass(WindowHandle window, const QString &instanceName, const QString &className) = 0;
    // Keeps the window off the taskbar and the pager (a window another program embeds).
    virtual bool hideFromTaskbar(WindowHandle window) = 0;

    // What sendData() delivers: the kind, the bytes and the sending window.
    using DataReceiver = std::function<void(quint64 kind, const QByteArray &data, WindowHandle sender)>;
    // Takes the data sent to `window`, one of this program's own windows: each message is answered
    // "handled" as it arrives and handed to `receiver` from the event loop afterwards, so the
    // receiver may open dialogs. A later call for the same window replaces the receiver. False
    // where the window system cannot deliver data to this program.
    virtual bool receiveData(WindowHandle, DataReceiver) { return false; }
};
