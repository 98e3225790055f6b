#include "shared/forms/WinPos.h"

#include "platform/Platform.h"
#include "shared/SystemInfo.h"

#include <QScreen>
#include <QWidget>

namespace
{

QString sectionOf(const QScreen *screen)
{
    return WinPosSection(screen->geometry().size(), GetComputerNameText());
}

// The form's client rectangle in its normal state. Qt keeps the normal geometry of a maximized
// or minimized window as a client rectangle, and a window's frame is unknown until it is shown, so
// records hold client rectangles: every state then comes back exactly, with no drift by the frame.
QRect normalRect(const QWidget *form)
{
    if (form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QRect normal = form->normalGeometry();
        if (normal.isValid())
            return normal;
    }
    return form->geometry();
}

int showCommandOf(const QWidget *form)
{
    if (form->isMinimized())
        return ShowMinimized;
    if (form->isMaximized())
        return ShowMaximized;
    return ShowNormal;
}

// The state the record asks for; `current` for show commands other than 1, 2 and 3.
Qt::WindowStates stateFor(int showCommand, Qt::WindowStates current, bool minimizedAsNormal)
{
    const Qt::WindowStates plain = current & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    switch (showCommand) {
    case ShowNormal:
        return plain;
    case ShowMinimized:
        return minimizedAsNormal ? plain : plain | Qt::WindowMinimized;
    case ShowMaximized:
        return plain | Qt::WindowMaximized;
    default:
        return current;
    }
}

bool restore(QWidget *form, const QScreen *sectionScreen, const QString &iniFile, const QString &key, bool restoreState,
             bool minimizedAsNormal, WinPosStatus *status)
{
    WinPosRead read;
    if (form && sectionScreen)
        read = ReadWinPosRecord(iniFile, sectionOf(sectionScreen), key);
    if (status)
        *status = read.status;
    if (read.status != WinPosStatus::Valid)
        return false;

    // Setting the geometry ends a maximized or full-screen state; the state is set again afterwards.
    const Qt::WindowStates before = form->windowState();
    form->setGeometry(RestoredWinPosBounds(read.record, CurrentDesktopLayout()));
    const Qt::WindowStates state = restoreState ? stateFor(read.record.showCommand, before, minimizedAsNormal) : before;
    if (form->windowState() != state)
        form->setWindowState(state);
    return true;
}

} // namespace

bool StoreWinPos(QWidget *form, const QString &iniFile, const QString &key)
{
    const QScreen *primary = GetPrimaryMonitor();
    if (!form || !primary)
        return true;
    const QRect normal = normalRect(form);
    const WinPosRecord record{normal.left(), normal.top(), normal.left() + normal.width(),
                              normal.top() + normal.height(), showCommandOf(form)};
    return WriteWinPosRecord(iniFile, sectionOf(primary), key, record);
}

void SaveWinPos(QWidget *form, const QString &iniFile, const QString &key)
{
    if (!StoreWinPos(form, iniFile, key))
        Platform::current().dialogs().showMessage(QStringLiteral("Nach ") + iniFile +
                                                  QStringLiteral(" konnte nicht geschrieben werden!\r\r"
                                                                 "Möglicherweise bestehen keine Schreibrechte "
                                                                 "des Anwenders."));
}

bool LoadWinPos(QWidget *form, const QString &iniFile, const QString &key, bool restoreState, WinPosStatus *status)
{
    return restore(form, GetPrimaryMonitor(), iniFile, key, restoreState, false, status);
}

bool LoadWinPosOnMonitor(QWidget *form, const QString &iniFile, const QString &key, WinPosStatus *status)
{
    const QScreen *screen = form ? form->screen() : nullptr;
    return restore(form, screen ? screen : GetPrimaryMonitor(), iniFile, key, true, true, status);
}

void CentreWindow(QWidget *form, const QWidget *over)
{
    if (!form)
        return;
    QRect area;
    if (over && over->isVisible()) {
        area = over->window()->frameGeometry();
    } else if (const QScreen *screen = form->screen() ? form->screen() : GetPrimaryMonitor()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    const QSize frameSize = form->isVisible() ? form->frameGeometry().size() : form->size();
    form->move(CentredTopLeft(frameSize, area));
}
