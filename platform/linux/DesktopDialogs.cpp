#include "platform/linux/DesktopDialogs.h"

#include <QFileInfo>
#include <QLibraryInfo>

namespace
{

const QString PortalTheme = QStringLiteral("xdgdesktopportal");

} // namespace

QString desktopDialogTheme(const DesktopDialogFacts &facts)
{
    if (!facts.chosenTheme.isEmpty() || !facts.sessionBus || !facts.portalTheme)
        return {};
    // only on a real display: tests and console runs keep Qt's own
    const bool desktop = facts.platform.isEmpty() || facts.platform.startsWith(QLatin1String("xcb")) ||
                         facts.platform.startsWith(QLatin1String("wayland"));
    return desktop ? PortalTheme : QString();
}

void preferDesktopDialogs()
{
    DesktopDialogFacts facts;
    facts.chosenTheme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    facts.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // the bus is named in the environment, or lies at its standard place in the runtime folder
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    facts.sessionBus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                       (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")));
    // QLibraryInfo answers before the application object exists
    facts.portalTheme = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                          QStringLiteral("/platformthemes/libqxdgdesktopportal.so"));
    const QString theme = desktopDialogTheme(facts);
    if (!theme.isEmpty())
        qputenv("QT_QPA_PLATFORMTHEME", theme.toUtf8());
}
