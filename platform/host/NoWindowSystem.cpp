#include "platform/HostBackends.h"

namespace {

// Stands in until the X11 backend exists, and wherever no X11 display is reachable: there are no
// other windows to find, and nothing can be posted.
class NoWindowSystem final : public WindowSystem
{
public:
    QList<TopLevelWindow> topLevelWindows() const override { return {}; }
    bool isWindow(WindowHandle) const override { return false; }
    bool showWindow(WindowHandle, int) override { return false; }
    quint16 addAtom(const QString &) override { return 0; }
    bool postMessage(WindowHandle, quint32, quint32, qint64) override { return false; }
    bool sendDataMessage(WindowHandle, quint64, const QByteArray &) override { return false; }
};

} // namespace

std::unique_ptr<WindowSystem> makeHostWindowSystem()
{
    return std::make_unique<NoWindowSystem>();
}
