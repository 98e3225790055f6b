/*
 * Maps a drive-letter Windows path to a local path inside a Wine prefix. It uses the prefix's
 * dosdevices link for that letter, or drive_c for C when no link exists. The rest of the path is
 * converted to slashes and resolved ignoring case; any failed check returns an empty string.
 */
#include "platform/registryfiles/WineDrives.h"

#include "platform/Paths.h"

#include <QFileInfo>

QString wineDrivePath(const QString &windowsPath, const QString &prefix)
{
    if (prefix.isEmpty() || windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':'))
        return {};
    const QChar letter = windowsPath[0].toLower();
    if (letter < QLatin1Char('a') || letter > QLatin1Char('z'))
        return {};
    const QString rest = windowsPath.mid(2);
    if (!rest.isEmpty() && !isPathDelim(rest[0], PathStyle::Windows))
        return {}; // "C:relative" names a folder only Windows knows: the drive's current one

    QString drive = prefix + QStringLiteral("/dosdevices/") + letter + QLatin1Char(':');
    if (!QFileInfo(drive).isDir()) {
        drive = prefix + QStringLiteral("/drive_c");
        // drive_c serves only drive C; other letters need their dosdevices link.
        if (letter != QLatin1Char('c') || !QFileInfo(drive).isDir())
            return {};
    }
    QString local = fromWindowsPath(rest);
    while (local.startsWith(QLatin1Char('/')))
        local.remove(0, 1);
    // "C:" or "C:\" alone yields the drive folder itself.
    return local.isEmpty() ? drive : resolvePathIgnoringCase(drive + QLatin1Char('/') + local);
}
