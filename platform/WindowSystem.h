#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

using WindowHandle = quint64;

struct TopLevelWindow {
    WindowHandle handle = 0;
    QString title;
    QString className;
    bool visible = false;
    QString processFile; // full path of the program that owns the window, when known
};

// Top-level windows of the desktop and messages between programs.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // All top-level windows, topmost first.
    virtual QList<TopLevelWindow> topLevelWindows() const = 0;
    virtual bool isWindow(WindowHandle window) const = 0;
    virtual bool showWindow(WindowHandle window, int showCommand) = 0;
    // A global atom for the text (at most 255 characters); 0 when none can be made.
    virtual quint16 addAtom(const QString &text) = 0;
    // Posts a message; window 0 broadcasts to all top-level windows.
    virtual bool postMessage(WindowHandle window, quint32 message, quint32 wParam, qint64 lParam) = 0;
    // Sends a data message (WM_COPYDATA) and waits for it to be handled.
    virtual bool sendDataMessage(WindowHandle window, quint64 dwData, const QByteArray &data) = 0;
    // Sets the window's class (instance and class name, as X11's WM_CLASS carries them), so other
    // programs can find it by class; false when the window system has no such notion or the window is gone.
    virtual bool setWindowClass(WindowHandle window, const QString &instanceName, const QString &className) = 0;
    // Keeps the window off the taskbar and the pager (a window another program embeds).
    virtual bool hideFromTaskbar(WindowHandle window) = 0;
};
