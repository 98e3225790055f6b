/*
 * Checks a Delphi entry's project file against the disk for the details page. CheckProj derives
 * the .dproj name from the entry's file and looks it up ignoring case; only when it is found are
 * its lines, date and version text loaded.
 */
#include "projects/ProjectCheck.h"

#include "projects/ProjectFileFinder.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectTextFile.h"
#include "projects/VersionTables.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"

#include <QFileInfo>

ProjectCheck CheckProj(const QString &projectFile, const QString &devVersion, const QDate &today)
{
    ProjectCheck check;
    // A substring test: both .dpr and .dproj names pass, a Lazarus .lpr does not.
    if (!projectFile.toLower().contains(QLatin1String(".dpr")))
        return check;
    check.delphi = true;
    const QString written = ChangeFileExt(projectFile, QStringLiteral(".dproj"));
    ProjectFileFinder finder;
    const QString found = finder.existing(written);
    check.exists = !found.isEmpty() && QFileInfo(found).isFile();
    // Keeps the written name when nothing is found, so the message names the file that was looked
    // for.
    check.dprojFile = check.exists ? found : written;
    if (!check.exists) {
        // The same German text in both languages.
        check.buildType = QStringLiteral("Datei ") + ExtractFileName(written) + QStringLiteral(" existiert nicht!");
        return check;
    }
    check.buildType = QStringLiteral("-");
    check.lines = LoadProjectLines(found);
    const QDateTime date = QFileInfo(found).lastModified();
    check.dateText = FormatDateTime(QStringLiteral("dd.mm.yyyy, hh:mm"), date, GermanFormat());
    check.dateMark = DateMarkOf(date, today);
    check.delphiInfos = QStringLiteral("  ") + devVersion +
                        ProjVersionToUpdateInfo(GetTagValue(check.lines, QStringLiteral("<ProjectVersion>")));
    check.projPath = ExtractFilePath(found);
    return check;
}
