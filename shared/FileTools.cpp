/*
 * Provides file and shell helpers. Size and date lookups go through firstMatch, which also
 * resolves wildcards in the file-name part. Sizes are written as text in the program-wide number
 * format. Commands are split into a file and parameters before the platform shell opens them, and
 * further helpers show files in a file manager, show help topics, read clipboard file lists and
 * copy files with their attributes. The shell, dialogs and clipboard all come from
 * Platform::current(), and a failed open is told to the user through its dialogs.
 */
#include "shared/FileTools.h"

#include "platform/FileCopy.h"
#include "platform/Platform.h"
#include "shared/FormatSettings.h"
#include "shared/HelpPages.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"
#include "shared/ToolsUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace
{

// The first entry matching a path that may hold wildcards in its file-name part.
QFileInfo firstMatch(const QString &path)
{
    // An empty path gives an invalid QFileInfo, which callers read as "nothing matches".
    if (path.isEmpty())
        return {};
    // A relative path is resolved against the current directory, and cleanPath folds "." and ".."
    // parts.
    const QFileInfo info(QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(path)));
    const QString name = info.fileName();
    // Without wildcards the named entry counts only when it exists.
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return info.exists() ? info : QFileInfo();
    const QDir folder(info.absolutePath());
    const QFileInfoList matches =
        folder.entryInfoList({name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return matches.isEmpty() ? QFileInfo() : matches.first();
}

// ShellExecute takes a file name in quotes as the name itself.
QString withoutEnclosingQuotes(const QString &file)
{
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        return file.mid(1, file.size() - 2);
    return file;
}

// The parameter text of SplitFileCommand is cut to at most this many characters.
constexpr qsizetype ParameterLimit = 255;

} // namespace

qint64 GetFileSizeOf(const QString &path)
{
    const QFileInfo match = firstMatch(path);
    // No match gives an invalid QFileInfo, whose exists() is false, so the result is -1.
    if (!match.exists())
        return -1;
    return match.isDir() ? 0 : match.size();
}

QDateTime GetFileDate(const QString &path)
{
    const QFileInfo match = firstMatch(path);
    // When nothing matches, the caller gets the current time rather than an invalid date.
    return match.exists() ? match.lastModified() : QDateTime::currentDateTime();
}

QString FormatFileSize(qint64 size)
{
    constexpr qint64 G = 1073741824;
    constexpr qint64 M = 1048576;
    const TFormatSettings &fs = ProgramFormat();
    // The comparisons are strict, so exactly 1073741824 bytes is shown as "1024.00 MB", not "1.00
    // GB".
    if (size > G) {
        // The terabyte test looks at the gigabytes as shown, rounded to two places.
        const double gigabytes = QString::asprintf("%.2f", double(size) / G).toDouble();
        // A rounded count of 1000.01 is shown as 0.98 TB (1000.01 / 1024), while 1000.004 rounds
        // to 1000.00 and stays in GB.
        if (gigabytes > 1000)
            return FormatFixed(gigabytes / 1024, 2, fs) + QStringLiteral(" TB");
        return FormatFixed(double(size) / G, 2, fs) + QStringLiteral(" GB");
    }
    if (size > M)
        return FormatFixed(double(size) / M, 2, fs) + QStringLiteral(" MB");
    // Below 1024 bytes the size keeps two decimals; from 1024 bytes up to 1 MB it falls through to
    // whole kilobytes.
    if (size < 1024) {
        const QString text = FormatFixed(double(size) / 1024, 2, fs) + QStringLiteral(" kb");
        // A file of a few bytes is not shown as empty.
        if (size > 0 && text == FormatFixed(0, 2, fs) + QStringLiteral(" kb"))
            return FormatFixed(0.01, 2, fs) + QStringLiteral(" kb");
        return text;
    }
    // Halves go to the even neighbour, as the default rounding mode does.
    return QStringLiteral("%1 kb").arg(qint64(std::nearbyint(double(size) / 1024)));
}

QString GetExecutableFor(const QString &document)
{
    return Platform::current().shell().findExecutable(document);
}

FileAndParameters SplitFileCommand(const QString &command)
{
    FileAndParameters split;
    if (command.isEmpty())
        return split;
    const QChar quote = QLatin1Char('"');
    // With a leading quote, the file keeps both quotes. The rest after the closing quote, cut to
    // ParameterLimit and passed through TrimControls, becomes the parameters, and it is wrapped in
    // quotes when it holds none of its own.
    if (command.startsWith(quote)) {
        const qsizetype close = command.indexOf(quote, 1);
        if (close < 0) {
            // With an unclosed quote the whole command is the file, and the quote is removed
            // further down because there are no parameters.
            split.file = command;
        } else {
            split.file = command.left(close + 1);
            split.parameters = TrimControls(command.mid(close + 1, ParameterLimit));
            if (!split.parameters.contains(quote))
                split.parameters = quote + split.parameters + quote;
        }
    } else if (const qsizetype firstQuote = command.indexOf(quote); firstQuote >= 0) {
        // When a quote appears later in the command, the text before it is the file and everything
        // from the quote on is the parameters.
        split.parameters = command.mid(firstQuote, ParameterLimit);
        split.file = TrimControls(command.left(firstQuote));
    } else {
        split.file = command;
    }
    // Without parameters every quote is removed from the file, so "\"a.txt\"" opens as a.txt.
    if (split.parameters.isEmpty())
        split.file.remove(quote);
    return split;
}

void OpenFileByType(const QString &command)
{
    const FileAndParameters split = SplitFileCommand(command);
    // Nothing to open means no shell call and no message.
    if (split.file.isEmpty() && split.parameters.isEmpty())
        return;
    Platform &platform = Platform::current();
    // When there are parameters the file still carries its quotes, so the outer pair is stripped
    // before the shell gets it.
    if (!platform.shell().open(withoutEnclosingQuotes(split.file), split.parameters, QString()))
        platform.dialogs().showMessage(QStringLiteral("Konnte Datei \r\r") + split.file +
                                       QStringLiteral("\r\r nicht öffnen, Dateityp unbekannt!"));
}

void ShowInFileManager(const QString &path, const QString &fileManager)
{
    // The path is always quoted, so a path with spaces reaches the file manager as one argument.
    const QString quoted = QLatin1Char('"') + path + QLatin1Char('"');
    Shell &shell = Platform::current().shell();
    if (!fileManager.isEmpty())
        shell.open(fileManager, quoted);
    else
        shell.open(quoted);
}

void OpenHelpTopic(const QString &topic)
{
    Platform &platform = Platform::current();
    // The Windows help viewer, when it lies beside the program, shows the help file's topic.
    const QString viewer = GetProgramFolder() + QStringLiteral("Pagewise.exe");
    // isFile means a folder with the viewer's name does not count.
    if (QFileInfo(viewer).isFile()) {
        const QString parameters =
            QLatin1Char('"') + toolsUnit().HelpFileName + QStringLiteral("\" \"") + topic + QLatin1Char('"');
        platform.shell().open(viewer, parameters, QString());
        return;
    }
    // Otherwise the page of the current language opens in the desktop's browser.
    const QString page = HelpPageFor(topic, toolsUnit().HelpLanguage);
    // An empty page means there is no page for this topic in the current language.
    if (page.isEmpty()) {
        platform.dialogs().showMessage(
            QCoreApplication::translate("HelpPages", "Die Hilfeseite %1 wurde nicht gefunden.").arg(topic));
        return;
    }
    if (!platform.shell().open(page))
        platform.dialogs().showMessage(
            QCoreApplication::translate("HelpPages", "Die Hilfeseite %1 konnte nicht geöffnet werden.").arg(page));
}

bool GetClipboardFiles(QStringList &list)
{
    const Clipboard &clipboard = Platform::current().clipboard();
    if (!clipboard.hasFiles())
        return false;
    // The list is appended to, not cleared, so entries already in `list` also make the result
    // true.
    list << clipboard.files();
    return !list.isEmpty();
}

bool CopyFileKeepAttributes(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    // mkpath succeeds for a folder that already exists; a folder that cannot be created stops the
    // copy before it starts.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    return copyFileKeepingAttributes(source, target);
}
