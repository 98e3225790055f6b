#pragma once

#include "platform/WindowSystem.h"

#include <QHash>

// A scripted list of top-level windows; activations, texts, data and class changes are recorded.
class FakeWindowSystem final : public WindowSystem
{
public:
    struct PostedText {
        WindowHandle window;
        quint32 message;
        quint32 wParam;
        QString text;
    };
    struct SentData {
        WindowHandle window;
        quint64 kind;
        QByteArray data;
        WindowHandle sender;
    };
    struct WindowClass {
        WindowHandle window;
        QString instanceName;
        QString className;
    };

    QList<TopLevelWindow> windows; // topmost first
    QList<WindowHandle> activated;
    QList<PostedText> posted;
    QList<SentData> sent;
    QList<WindowClass> classesSet;
    QList<WindowHandle> hiddenFromTaskbar;
    QList<WindowHandle> unanswering; // windows whose program does not handle sent data

    QList<TopLevelWindow> topLevelWindows() const override { return windows; }
    bool isWindow(WindowHandle window) const override
    {
        for (const TopLevelWindow &w : windows)
            if (w.handle == window)
                return true;
        return false;
    }
    bool activateWindow(WindowHandle window) override
    {
        activated.append(window);
        return isWindow(window);
    }
    bool postText(WindowHandle window, quint32 message, quint32 wParam, const QString &text) override
    {
        posted.append({window, message, wParam, text});
        return window == 0 || isWindow(window);
    }
    // Recorded; a listed window handles it unless it is in `unanswering`. A window with a receiver
    // (receiveData) gets the data at once.
    bool sendData(WindowHandle window, quint64 kind, const QByteArray &data, WindowHandle sender = 0) override
    {
        sent.append({window, kind, data, sender});
        const bool handled = isWindow(window) && !unanswering.contains(window);
        if (handled && receivers.contains(window))
            receivers.value(window)(kind, data, sender);
        return handled;
    }
    bool receiveData(WindowHandle window, DataReceiver receiver) override
    {
        receivers.insert(window, std::move(receiver));
        return true;
    }
    QHash<WindowHandle, DataReceiver> receivers;
    // Recorded; a listed window takes the class, so a later search finds it by that class.
    bool setWindowClass(WindowHandle window, const QString &instanceName, const QString &className) override
    {
        classesSet.append({window, instanceName, className});
        for (TopLevelWindow &w : windows)
            if (w.handle == window) {
                w.className = className;
                return true;
            }
        return false;
    }
    bool hideFromTaskbar(WindowHandle window) override
    {
        hiddenFromTaskbar.append(window);
        return true;
    }
};
