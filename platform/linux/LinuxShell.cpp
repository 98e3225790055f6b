/*
 * Turns the project's file texts, which may be Windows-style and quoted, into local paths and
 * decides in commandFor what each one names: a web address, a bare program name on PATH, a Windows
 * program run through wine, a native executable, or a document for xdg-open. open,
 * runAsAdministrator, openWith and openWithApplication all end in launch, which hands the program
 * line to the Launcher chosen at construction, so a substitute Launcher sees every line instead of
 * starting it. The remaining members work on files directly: copying through a temporary file,
 * trashing or removing, and finding associated programs through xdg-mime and desktop entries.
 */
#include "platform/linux/LinuxShell.h"

#include "platform/CommandLine.h"
#include "platform/HostBackends.h"
#include "platform/Paths.h"
#include "platform/TextDecoding.h"
#include "platform/linux/DesktopApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#ifdef QUARN_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

namespace
{

// Windows passes names in double quotes so blanks survive; the quotes are no part of the name.
QString unquoted(const QString &text)
{
    // Only one pair of quotes around the whole text is taken off: "\"a b.exe\"" gives a b.exe,
    // while a lone quote (size 1) or quotes inside the text stay as they are.
    QString name = text.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

bool isWebAddress(const QString &text)
{
    for (const char *scheme : {"http://", "https://", "mailto:"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

bool isWindowsProgram(const QString &path)
{
    // Judged by the name alone, so a batch file also goes to wine, and an .exe is a Windows
    // program even when its executable bit is set.
    for (const char *suffix : {".exe", ".com", ".bat"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

QString onPath(const QString &program)
{
    // Empty when the program is not on PATH; every caller takes empty to mean the tool is not
    // there.
    return QStandardPaths::findExecutable(program);
}

// The data goes in 1 MiB chunks (1 << 20 = 1048576 bytes) into a QSaveFile, so an existing target
// is replaced only when the whole copy succeeded.
bool copyOneFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target); // a temporary file renamed over the target when complete
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // read() returns empty both at the end and on an error, so the loop alone cannot tell them
    // apart; the error check below does.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    // The permissions are set after commit, on the renamed target; when that fails the data is
    // already in place but false is reported.
    return out.commit() && QFile::setPermissions(target, in.permissions());
}

} // namespace

// The default Launcher starts the program detached; an empty working folder leaves QProcess at the
// current one.
LinuxShell::LinuxShell()
    : LinuxShell([](const QString &program, const QStringList &arguments, const QString &workingFolder) {
          return QProcess::startDetached(program, arguments, workingFolder);
      })
{
}

LinuxShell::LinuxShell(Launcher launcher) : launcher(std::move(launcher)) {}

// The order of the checks decides the kind: web addresses are never looked for on disk, a missing
// file may still be a bare program name, and the Windows suffix is tested before the executable
// bit.
LinuxShell::Command LinuxShell::commandFor(const QString &file, const QString &parameters) const
{
    const QString text = unquoted(file);
    if (text.isEmpty())
        return {};
    // Looked up once, since both web addresses and documents need it; without xdg-open those two
    // kinds become Nothing.
    const QString xdgOpen = onPath(QStringLiteral("xdg-open"));
    if (isWebAddress(text))
        return xdgOpen.isEmpty() ? Command{} : Command{Command::Document, xdgOpen, {text}};

    // Everything below works on the local path, not on the text as the project wrote it.
    const QFileInfo info(localPathFromProjectFile(text));
    if (!info.exists()) {
        // A bare program name is looked for on PATH, as Windows does.
        if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')) && !isWindowsProgram(text))
            if (const QString program = onPath(text); !program.isEmpty())
                return {Command::Program, program, splitWindowsCommandLine(parameters)};
        // Missing and not a plain program name (it has a slash or backslash, or a Windows suffix):
        // Nothing, so launch returns false.
        return {};
    }
    // Absolute, so a name starting with "-" cannot pass for an option.
    const QString path = info.absoluteFilePath();
    // For example /home/u/setup.exe with parameters "/S" becomes wine /home/u/setup.exe /S.
    if (!info.isDir() && isWindowsProgram(path)) {
        const QString wine = onPath(QStringLiteral("wine"));
        // Without wine a Windows program cannot start at all, rather than going to xdg-open.
        if (wine.isEmpty())
            return {};
        return {Command::WindowsProgram, wine, QStringList{path} + splitWindowsCommandLine(parameters)};
    }
    // Folders carry the executable bit too; the isDir test sends them to xdg-open instead of
    // trying to run them.
    if (!info.isDir() && info.isExecutable())
        return {Command::Program, path, splitWindowsCommandLine(parameters)};
    // Documents open with their associated program; parameters have no place there.
    return xdgOpen.isEmpty() ? Command{} : Command{Command::Document, xdgOpen, {path}};
}

// A Nothing command never reaches the Launcher, so a failed lookup reads as a failed start.
bool LinuxShell::launch(const Command &command, const QString &workingFolder)
{
    if (command.kind == Command::Nothing)
        return false;
    // The working folder is unquoted and converted like the file; empty stays empty so the
    // Launcher uses the current folder.
    const QString folder = workingFolder.isEmpty() ? QString() : localPathFromProjectFile(unquoted(workingFolder));
    return launcher(command.program, command.arguments, folder);
}

bool LinuxShell::open(const QString &file, const QString &parameters, const QString &workingFolder)
{
    return launch(commandFor(file, parameters), workingFolder);
}

// Does not go through the Launcher: the program starts at once, even with a substitute Launcher.
bool LinuxShell::startDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                               const QStringList &extraEnvironment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // Without extra entries the child simply inherits the environment; with them the whole system
    // environment is copied and then amended.
    if (!extraEnvironment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each entry is split at its first "=": "A=b=c" sets A to "b=c"; entries without "=" or
        // starting with it (equals is 0) are skipped.
        for (const QString &entry : extraEnvironment)
            if (const qsizetype equals = entry.indexOf(QLatin1Char('=')); equals > 0)
                environment.insert(entry.left(equals), entry.mid(equals + 1));
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}

bool LinuxShell::runAsAdministrator(const QString &file, const QString &parameters, const QString &workingFolder)
{
    Command command = commandFor(file, parameters);
    // Only native programs are raised. Wine has no administrators (its programs already run as
    // one), and running it as root would use root's prefix instead of the user's.
    const QString pkexec = onPath(QStringLiteral("pkexec"));
    // Documents and Windows programs go out unchanged; without pkexec a native program starts
    // unraised rather than failing.
    if (command.kind == Command::Program && !pkexec.isEmpty()) {
        // The program becomes pkexec's first argument: pkexec /usr/bin/tool followed by the
        // parameters.
        command.arguments.prepend(command.program);
        command.program = pkexec;
    }
    return launch(command, workingFolder);
}

bool LinuxShell::showProperties(const QString &file)
{
    // File managers that offer the freedesktop FileManager1 interface show a file's properties
    // window; without one there is nothing to show.
    const QFileInfo info(localPathFromProjectFile(unquoted(file)));
    if (!info.exists())
        return false;
#ifdef QUARN_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    // interface() may be null even on a connected bus; both cases mean no file manager can be
    // asked.
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A service counts when it runs now or when the bus can start it on demand.
    const bool offered = bus.interface()->isServiceRegistered(service).value() ||
                         bus.interface()->activatableServiceNames().value().contains(service);
    if (!offered)
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       service, QStringLiteral("ShowItemProperties"));
    // The method takes a list of file URLs and a startup id, left empty here.
    call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()} << QString();
    // true only means the message was queued, not that a window appeared.
    return bus.send(call); // not waited for, as every launch
#else
    return false;
#endif
}

bool LinuxShell::openWith(const QString &file)
{
    // Linux desktops have no common "open with" dialog that a program can call; xdg-open hands the
    // file to the program the user chose for its type.
    return openExistingWithXdg(file, false);
}

bool LinuxShell::openExistingWithXdg(const QString &file, bool folderOnly)
{
    const QFileInfo info(localPathFromProjectFile(unquoted(file)));
    const QString xdgOpen = onPath(QStringLiteral("xdg-open"));
    if (!info.exists() || xdgOpen.isEmpty())
        return false;
    // No working folder is given, so the Launcher uses the current one.
    return launch({Command::Document, xdgOpen, {folderOnly ? info.absolutePath() : info.absoluteFilePath()}}, {});
}

QString LinuxShell::findExecutable(const QString &document)
{
    const QFileInfo info(localPathFromProjectFile(unquoted(document)));
    if (!info.isFile())
        return {};
    // A Windows program counts even without the executable bit, because it is judged by name.
    if (isWindowsProgram(info.fileName()) || info.isExecutable())
        return info.absoluteFilePath(); // a program is its own program

    const QString xdgMime = onPath(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    // The type comes from the file's name and content; xdg-mime answers with a desktop file id for
    // it.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type.name()}, QIODevice::ReadOnly);
    // A query that hangs for 3 seconds is killed and reported as no program.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    // Only the first line of the answer counts, e.g. "org.example.Editor.desktop".
    const QString entry =
        QString::fromLocal8Bit(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    // An id with a slash is no plain desktop file name and is not looked up.
    if (entry.isEmpty() || entry.contains(QLatin1Char('/')))
        return {};
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return desktopFile.isEmpty() ? QString() : desktopEntryProgram(desktopFile);
}

// Only the [Desktop Entry] group is searched, and its first plain Exec= line decides even when it
// yields no program; later Exec lines are never tried.
QString desktopEntryProgram(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inEntry = false;
    // Only the first MiB of the file is read.
    for (const QString &line : splitLines(decodeText(file.read(1 << 20)))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header switches the flag, so Exec lines of [Desktop Action ...] groups
            // are ignored.
            inEntry = line.trimmed() == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !line.startsWith(QLatin1String("Exec")))
            continue;
        // Past "Exec"; the trimming allows "Exec = x", while "ExecFoo=" or "Exec[de]=" do not
        // start with "=" here and are skipped.
        const QStringView rest = QStringView(line).mid(4).trimmed();
        if (!rest.startsWith(QLatin1Char('=')))
            continue; // Exec[de]= and the like
        QStringList words = DesktopExecWords(rest.mid(1));
        // "env NAME=value program ..." starts the program after the settings.
        if (!words.isEmpty() && words.first() == QLatin1String("env")) {
            words.removeFirst();
            while (!words.isEmpty() && words.first().contains(QLatin1Char('=')))
                words.removeFirst();
        }
        // An Exec value that is empty or only env settings ends the search with no program.
        if (words.isEmpty())
            return {};
        const QString &program = words.first();
        // A word with a slash must be an executable file as written; a bare name is searched on
        // PATH.
        if (program.contains(QLatin1Char('/'))) {
            const QFileInfo info(program);
            return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
        }
        return onPath(program);
    }
    return {};
}

// Each file goes to the target folder under its own name; a failure does not stop the others, and
// the result is false if any failed.
bool LinuxShell::copyFiles(const QStringList &sources, const QString &targetFolder)
{
    const QString folder = localPathFromProjectFile(unquoted(targetFolder));
    if (!QFileInfo(folder).isDir())
        return false;
    bool allCopied = true;
    for (const QString &source : sources) {
        const QFileInfo info(localPathFromProjectFile(unquoted(source)));
        const QString target = QDir(folder).filePath(info.fileName());
        // Folders and missing files are counted as failures.
        if (!info.isFile()) {
            allCopied = false;
            continue;
        }
        // The file already lies at the target: nothing is copied and it counts as done, so it is
        // never truncated by copying onto itself.
        if (info.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            continue; // already there
        // The copy is evaluated first so that an earlier failure never skips it.
        allCopied = copyOneFile(info.filePath(), target) && allCopied;
    }
    return allCopied;
}

bool LinuxShell::deleteFiles(const QStringList &files)
{
    // allTrashed comes last in the expression, so every file is still tried after a failure.
    bool allTrashed = true;
    for (const QString &file : files) {
        const QString path = localPathFromProjectFile(unquoted(file));
        allTrashed = !path.isEmpty() && QFile::moveToTrash(path) && allTrashed;
    }
    return allTrashed;
}

bool LinuxShell::deleteFilesForGood(const QStringList &files)
{
    // Same order as in deleteFiles: each file is removed even after an earlier one failed.
    bool allDeleted = true;
    for (const QString &file : files) {
        const QString path = localPathFromProjectFile(unquoted(file));
        const QFileInfo info(path);
        // A link goes, never what it points to; folders are not this command's business.
        allDeleted = !path.isEmpty() && (info.isFile() || info.isSymLink()) && QFile::remove(path) && allDeleted;
    }
    return allDeleted;
}

// The list holds the file's own type, its aliases and its ancestors, without
// application/octet-stream, which is the parent of most binary types.
QList<Shell::Application> LinuxShell::applicationsFor(const QString &file)
{
    const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFile(localPathFromProjectFile(unquoted(file)));
    QStringList names{type.name()};
    names += type.aliases();
    for (const QString &parent : type.allAncestors())
        if (parent != QLatin1String("application/octet-stream"))
            names << parent;
    return ApplicationsForMimeTypes(names, DesktopApplicationFolders(), DesktopMimeappsFiles());
}

// The id is located first and then rejected when it contains a slash; a missing file or entry also
// gives false.
bool LinuxShell::openWithApplication(const QString &file, const QString &applicationId)
{
    const QFileInfo info(localPathFromProjectFile(unquoted(file)));
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, applicationId);
    if (!info.exists() || entry.isEmpty() || applicationId.contains(QLatin1Char('/')))
        return false;
    // The entry's Exec words with the file put in for its field codes; empty when the entry has no
    // Exec line.
    QStringList command = DesktopEntryCommand(entry, info.absoluteFilePath());
    if (command.isEmpty())
        return false;
    QString program = command.takeFirst();
    // A bare program word is searched on PATH; not found gives false.
    if (!program.contains(QLatin1Char('/')))
        program = onPath(program);
    if (program.isEmpty())
        return false;
    // Launched as a native program: the remaining Exec words are its arguments, with no working
    // folder.
    return launch({Command::Program, program, command}, {});
}

QIcon LinuxShell::fileIcon(const QString &fileName, bool)
{
    // A theme icon carries every size; the caller's drawing picks the large or the small one.
    const QMimeDatabase types;
    // Folders get inode/directory; files are matched by name only, so no content is read and names
    // of missing files still get an icon.
    const QMimeType type = QFileInfo(fileName).isDir() ? types.mimeTypeForName(QStringLiteral("inode/directory"))
                                                       : types.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    // The generic icon of the type stands in when the theme has none for the exact type.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

std::unique_ptr<Shell> makeHostShell()
{
    return std::make_unique<LinuxShell>();
}
