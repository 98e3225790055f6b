/*
 * Records each shell request instead of acting on it. Most requests go into calls as a verb with
 * file, parameters and folder, startDetached goes into starts, and each returns nextResult. The
 * lookups answer from fields the test fills: associations, applications and desktopIcon.
 */
#include "platform/fakes/FakeShell.h"

#include <QFileInfo>

bool FakeShell::open(const QString &file, const QString &parameters, const QString &workingFolder)
{
    calls.append({QStringLiteral("open"), file, parameters, workingFolder});
    return nextResult;
}

bool FakeShell::startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                              const QStringList &extraEnvironment)
{
    starts.append({program, arguments, workingFolder, extraEnvironment});
    return nextResult;
}

bool FakeShell::runAsAdministrator(const QString &file, const QString &parameters, const QString &workingFolder)
{
    calls.append({QStringLiteral("runas"), file, parameters, workingFolder});
    return nextResult;
}

bool FakeShell::showProperties(const QString &file)
{
    calls.append({QStringLiteral("properties"), file, {}, {}});
    return nextResult;
}

bool FakeShell::openWith(const QString &file)
{
    calls.append({QStringLiteral("openwith"), file, {}, {}});
    return nextResult;
}

QString FakeShell::findExecutable(const QString &document)
{
    // Only the lowered suffix after the last dot is used: "Report.PDF" looks up ".pdf". A name
    // without a suffix looks up "." and gets an empty string unless the test mapped that key.
    const QString suffix = QLatin1Char('.') + QFileInfo(document).suffix().toLower();
    return associations.value(suffix);
}

bool FakeShell::copyFiles(const QStringList &sources, const QString &targetFolder)
{
    // The sources are joined with '|' into the file field so a test can compare one string; the
    // target folder goes in the working-folder slot.
    calls.append({QStringLiteral("copy"), sources.join(QLatin1Char('|')), {}, targetFolder});
    return nextResult;
}

bool FakeShell::deleteFiles(const QStringList &files)
{
    calls.append({QStringLiteral("delete"), files.join(QLatin1Char('|')), {}, {}});
    return nextResult;
}

bool FakeShell::deleteFilesForGood(const QStringList &files)
{
    calls.append({QStringLiteral("deleteforgood"), files.join(QLatin1Char('|')), {}, {}});
    return nextResult;
}

QList<Shell::Application> FakeShell::applicationsFor(const QString &)
{
    return applications;
}

bool FakeShell::openWithApplication(const QString &file, const QString &applicationId)
{
    calls.append({QStringLiteral("openwithapp"), file, applicationId, {}});
    return nextResult;
}

QIcon FakeShell::fileIcon(const QString &fileName, bool large)
{
    iconRequests << fileName + (large ? QStringLiteral(" large") : QStringLiteral(" small"));
    return desktopIcon;
}
