/*
 * Turns command-line arguments into a list of absolute project file names and hands that list to a
 * running instance. FileArguments filters and resolves the arguments with the local helpers.
 * EncodeFileList and DecodeFileList are the two halves of the message body that HandOffFilesTo
 * sends through the WindowSystem after FindRunningInstance picks the receiving window.
 */
#include "app/OpenFiles.h"

#include "app/StartUp.h"
#include "platform/CopiedFiles.h"
#include "projects/ProjectFileFinder.h"
#include "shared/PathTools.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool namesProjectFile(const QString &file)
{
    // The entries carry the dot, so ExtractFileExt must return it too; the lowered extension makes
    // "App.DPROJ" match as well.
    static const QStringList extensions = {QStringLiteral(".dpr"), QStringLiteral(".dproj"), QStringLiteral(".lpr"),
                                           QStringLiteral(".lpi"), QStringLiteral(".groupproj")};
    return extensions.contains(ExtractFileExt(file).toLower());
}

// "C:\P\App.dproj" or "\\server\App.dpr": a text for an add-in's instance, not a file here.
bool windowsForm(const QString &argument)
{
    // Any backslash counts, as does a drive letter before a colon, e.g. "C:App.dpr"; a single
    // character is never treated as a drive form.
    return argument.contains(QLatin1Char('\\')) ||
           (argument.size() >= 2 && argument.at(1) == QLatin1Char(':') && argument.at(0).isLetter());
}

// The .lpr beside an .lpi (in any case), when there is one.
QString lazarusSourceOf(const QString &file)
{
    // Only an .lpi is mapped; every other name, including a missing .lpi, comes back unchanged.
    if (ExtractFileExt(file).toLower() != QLatin1String(".lpi"))
        return file;
    ProjectFileFinder finder;
    const QString source = finder.existing(ChangeFileExt(file, QStringLiteral(".lpr")));
    // An empty answer from the finder means no .lpr exists, so the .lpi itself is kept.
    return source.isEmpty() ? file : source;
}

} // namespace

QStringList FileArguments(const QStringList &arguments, const QString &workingFolder)
{
    // SlaveMode arguments are the mode, the IDE and a window handle, so none of them is taken as a
    // file.
    if (parseCommandLine(arguments).slaveMode())
        return {};
    const QDir base(workingFolder);
    QStringList files;
    for (const QString &argument : arguments.mid(1)) {
        if (argument.isEmpty())
            continue;
        QString file;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            file = LocalFileOfAddress(argument.toUtf8());
        else if (QFileInfo(base, argument).isFile() || (namesProjectFile(argument) && !windowsForm(argument)))
            file = argument;
        if (file.isEmpty())
            continue;
        // The name is made absolute and cleaned before the Lazarus mapping and the duplicate
        // check, so "App.lpi" and "./App.lpr" in one folder that holds App.lpr end as one entry.
        file = lazarusSourceOf(QDir::cleanPath(base.absoluteFilePath(file)));
        if (!files.contains(file))
            files << file;
    }
    return files;
}

QByteArray EncodeFileList(const QStringList &files)
{
    QByteArray data;
    for (const QString &file : files) {
        data += file.toUtf8();
        // The NUL follows every name, the last one too, so an empty list encodes to no bytes.
        data += '\0';
    }
    return data;
}

QStringList DecodeFileList(const QByteArray &data)
{
    QStringList files;
    // The trailing NUL leaves an empty last part, and empty parts are skipped, so an empty name
    // never comes back.
    for (const QByteArray &part : data.split('\0'))
        if (!part.isEmpty())
            files << QString::fromUtf8(part);
    return files;
}

WindowHandle FindRunningInstance(const WindowSystem &windows)
{
    return windows.findWindow([](const TopLevelWindow &window) {
        // The class name is compared without case, the instance name exactly, and hidden windows
        // never count.
        return window.visible && window.className.compare(QLatin1String(SlaveWindowClass), Qt::CaseInsensitive) == 0 &&
               window.instanceName == QLatin1String(ProgramWindowInstance);
    });
}

bool HandOffFiles(WindowSystem &windows, const QStringList &files)
{
    return HandOffFilesTo(windows, FindRunningInstance(windows), files);
}

bool HandOffFilesTo(WindowSystem &windows, WindowHandle target, const QStringList &files)
{
    if (target == 0 || !windows.sendData(target, OpenFilesKind, EncodeFileList(files)))
        return false;
    // The window is brought forward only after it has taken the data.
    windows.activateWindow(target);
    return true;
}
