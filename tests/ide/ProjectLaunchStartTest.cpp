// Starts real programs: stand-ins for wine and Lazarus that write what they were given to a file.
#include "ide/ProjectLaunch.h"
#include "tests/ScopedEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// A program that writes its arguments (one a line), its working folder and WINEPREFIX to `output`.
void makeRecorder(const QString &path, const QString &output)
{
    // The script may sit in a folder not made yet, such as bin or lazarus under the temporary
    // root.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Everything is written to a ".new" file first and then moved into place, so once output
    // exists it is complete. pwd -P gives the folder with links resolved, and each argument lands
    // on its own line however many blanks it holds.
    file.write(QStringLiteral("#!/bin/sh\n"
                              "{ for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done\n"
                              "  printf 'folder=%s\\n' \"$(pwd -P)\"\n"
                              "  printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\"; } > '%1.new' && mv '%1.new' '%1'\n")
                   .arg(output)
                   .toUtf8());
    file.close();
    // Without the owner's execute bit the launcher could not start the script.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// What the detached program wrote, once it has: its lines, or none after five seconds.
QStringList linesWritten(const QString &output)
{
    // The program runs detached, so this polls for the file in 20 ms slices of event processing
    // for up to 5000 ms; if the file never appears, the open fails and the list is empty.
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(output) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(ProjectLaunchStart, TheProgramGetsExactlyTheArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The canonical path is compared with what pwd -P prints, so a temporary folder reached
    // through a link still matches.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString prefix = root + "/prefix";
    const QString output = root + "/written";
    makeRecorder(root + "/bin/wine", output);
    makeRecorder(root + "/lazarus/lazarus", output);
    const QString bds = prefix + "/drive_c/Studio/bin/bds.exe";
    QDir().mkpath(QFileInfo(bds).path());
    // The IDE executable only has to exist; it stays empty.
    QFile(bds).open(QIODevice::WriteOnly);
    const QString windowsProject = prefix + "/drive_c/Proj Dir/App.dproj";
    const QString nativeProject = root + "/My \"Projects\"/-Note #1 $x;y.lpi";
    QDir().mkpath(QFileInfo(windowsProject).path());
    QDir().mkpath(QFileInfo(nativeProject).path());

    // The recorder's folder goes first so that it is found as wine, and the rest of PATH remains.
    const ScopedEnv path("PATH", (root + "/bin:").toLocal8Bit() + qgetenv("PATH")); // the recorder needs mv
    LaunchEnvironment environment = DefaultLaunchEnvironment();
    ASSERT_EQ(environment.wineProgram, root + "/bin/wine");
    environment.winePrefix = prefix;
    // With no window source, no running IDE is seen, so a new IDE is started through wine.
    environment.windows = nullptr; // no IDE runs

    const struct {
        const char *what;
        std::function<LaunchOutcome(ProjectLauncher &)> call;
        QStringList lines;
    } cases[] = {
        {"a Windows IDE through wine",
         [&](ProjectLauncher &l) { return l.launchInIde("Delphi 11 Alexandria", bds, windowsProject); },
         {bds, R"(C:\Proj Dir\App.dproj)", "folder=" + QFileInfo(windowsProject).path(), "WINEPREFIX=" + prefix}},
        {"a native Lazarus",
         [&](ProjectLauncher &l) { return l.launchLazarus(root + "/lazarus/lazarus", nativeProject); },
         {nativeProject, "folder=" + QFileInfo(nativeProject).path(), "WINEPREFIX="}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first keeps a previous case's output from being read.
        QFile::remove(output);
        ProjectLauncher launcher(environment);
        const LaunchOutcome outcome = c.call(launcher);
        ASSERT_TRUE(outcome.started) << outcome.message.toStdString();
        EXPECT_EQ(linesWritten(output), c.lines);
    }
}
