#include "platform/HostBackends.h"
#include "platform/x11/X11WindowSystem.h"

#include <QGuiApplication>

namespace
{

// Wherever no X11 display is reachable (offscreen, Wayland): there are no other windows to find, and
// nothing can be posted.
class NoWindowSystem final : public WindowSystem
{
public:
    QList<TopLevelWindow> topLevelWindows() const override { return {}; }
    bool isWindow(WindowHandle) const override { return false; }
    bool activateWindow(WindowHandle) override { return false; }
    bool postText(WindowHandle, quint32, quint32, const QString &) override { return false; }
    bool sendData(WindowHandle, quint64, const QByteArray &, WindowHandle) override { return false; }
    bool setWindowClass(WindowHandle, const QString &, const QString &) override { return false; }
    bool hideFromTaskbar(WindowHandle) override { return false; }
};

// The X11 backend when the program's windows live on an X11 display: the toolkit's platform is "xcb",
// or, without a GUI application, $DISPLAY names a display that answers.
bool onX11Display()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::platformName() == QLatin1String("xcb");
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

std::unique_ptr<WindowSystem> makeHostWindowSystem()
{
    if (onX11Display()) {
        auto x11 = std::make_unique<X11WindowSystem>();
        if (x11->isConnected())
            return x11;
    }
    return std::make_unique<NoWindowSystem>();
}
