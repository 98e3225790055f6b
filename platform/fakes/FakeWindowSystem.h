#pragma once

#include "platform/WindowSystem.h"

#include <QStringList>

// A scripted list of top-level windows; shown windows, atoms and messages are recorded.
class FakeWindowSystem final : public WindowSystem
{
public:
    struct PostedMessage {
        WindowHandle window;
        quint32 message;
        quint32 wParam;
        qint64 lParam;
    };
    struct DataMessage {
        WindowHandle window;
        quint64 dwData;
        QByteArray data;
    };
    struct WindowClass {
        WindowHandle window;
        QString instanceName;
        QString className;
    };

    QList<TopLevelWindow> windows; // topmost first
    QList<QPair<WindowHandle, int>> shown;
    QStringList atoms; // atom n is atoms[n - 0xC000]
    QList<PostedMessage> posted;
    QList<DataMessage> sent;
    QList<WindowClass> classesSet;

    QList<TopLevelWindow> topLevelWindows() const override { return windows; }
    bool isWindow(WindowHandle window) const override
    {
        for (const TopLevelWindow &w : windows)
            if (w.handle == window)
                return true;
        return false;
    }
    bool showWindow(WindowHandle window, int showCommand) override
    {
        shown.append({window, showCommand});
        return isWindow(window);
    }
    quint16 addAtom(const QString &text) override
    {
        if (text.isEmpty() || text.size() > 255)
            return 0;
        const qsizetype existing = atoms.indexOf(text);
        if (existing >= 0)
            return quint16(0xC000 + existing);
        atoms << text;
        return quint16(0xC000 + atoms.size() - 1);
    }
    QString atomText(qint64 atom) const
    {
        const qint64 index = atom - 0xC000;
        return index >= 0 && index < atoms.size() ? atoms.at(index) : QString();
    }
    bool postMessage(WindowHandle window, quint32 message, quint32 wParam, qint64 lParam) override
    {
        posted.append({window, message, wParam, lParam});
        return window == 0 || isWindow(window);
    }
    bool sendDataMessage(WindowHandle window, quint64 dwData, const QByteArray &data) override
    {
        sent.append({window, dwData, data});
        return isWindow(window);
    }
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
    QList<WindowHandle> hiddenFromTaskbar;
    bool hideFromTaskbar(WindowHandle window) override
    {
        hiddenFromTaskbar.append(window);
        return true;
    }
};
