/*
 * Maps a Windows version record to a display name, with "Unknown" as the fallback, and gives
 * registry reads and the host name through the platform layer and Qt. Only the exact combinations
 * tested below get a name, and the argument-free GetOSName always answers "Unknown".
 */
#include "shared/SystemInfo.h"

#include "platform/Platform.h"

#include <QSysInfo>

namespace
{
constexpr int Windows9x = 1;
constexpr int WindowsNT = 2;
} // namespace

QString GetOSName(int platformId, int major, int minor, int build, const QString &serviceText)
{
    if (platformId == Windows9x && major == 4) {
        switch (minor) {
        case 0:
            return QStringLiteral("Windows 95");
        case 10:
            // The second character of the service text decides: an "A" there gives Windows 98SE,
            // while a shorter text or any other character gives Windows 98.
            return serviceText.size() >= 2 && serviceText.at(1) == QLatin1Char('A') ? QStringLiteral("Windows 98SE")
                                                                                    : QStringLiteral("Windows 98");
        case 90:
            return QStringLiteral("Windows ME");
        }
    }
    if (platformId == WindowsNT) {
        // Every NT record with major 4 or lower is plain Windows NT, whatever the minor.
        if (major <= 4)
            return QStringLiteral("Windows NT");
        if (major == 5 && minor == 0)
            return QStringLiteral("Windows 2000");
        if (major == 5 && (minor == 1 || minor == 2))
            return QStringLiteral("Windows XP");
        if (major == 6 && minor == 0)
            return QStringLiteral("Windows Vista");
        if (major == 6 && minor == 1)
            return QStringLiteral("Windows Seven");
        if (major == 6 && (minor == 2 || minor == 3))
            return QStringLiteral("Windows Eight");
        if (major == 10 && minor == 0)
            return build < 22000 ? QStringLiteral("Windows Ten") : QStringLiteral("Windows 11");
    }
    // Unmatched 9x minors, NT records such as 6.4 or 10.1, and any other platform id all end here.
    return QStringLiteral("Unknown");
}

QString GetOSName()
{
    // The version record exists on Windows only.
    return QStringLiteral("Unknown");
}

bool ReadRegString(const QString &key, const QString &valueName, QString &value, RegistryRoot root)
{
    const Registry &registry = Platform::current().registry();
    // A false result leaves value as it was, so a default the caller put there survives a missing
    // key.
    if (!registry.keyExists(root, key))
        return false;
    value = registry.readString(root, key, valueName).value_or(QString());
    return true;
}

QString GetComputerNameText()
{
    return QSysInfo::machineHostName();
}
