/*
 * Builds the path record that SendToCallerIDE sends to the caller IDE's window, and sends nothing
 * when there is no caller window.
 */
#include "ide/CallerIde.h"

#include <QtEndian>

QByteArray CallerIdeRecord(const QString &path)
{
    QByteArray bytes(2 * path.size() + 2, '\0');
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<quint16>(path.at(i).unicode(), bytes.data() + 2 * i);
    // For "C:\a", 4 characters: 10 bytes allocated, 9 sent.
    bytes.chop(1); // cbData = 2 * length + 1
    return bytes;
}

bool SendToCallerIDE(WindowSystem &windows, WindowHandle callerWindow, WindowHandle ownWindow, const QString &path)
{
    if (callerWindow == 0)
        return false;
    return windows.sendData(callerWindow, OpenProjectDataKind, CallerIdeRecord(path), ownWindow);
}
