#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Size in bytes of the first entry matching `path` (wildcards "*" and "?" in the file-name part
// match too; a folder counts 0); -1 when nothing matches.
qint64 GetFileSizeOf(const QString &path);
// Last-write time (local) of the first entry matching `path`; the current time when nothing matches.
QDateTime GetFileDate(const QString &path);
// "1,50 MB", "2 kb", "0,01 kb", ... with the program-wide decimal separator.
QString FormatFileSize(qint64 size);

// Copies `source` over `target` and gives the copy the source's permissions and last-write time.
// The target's folder is created with all missing parents. The data goes to a temporary file in the
// target's folder that is renamed over the target, so an interrupted copy never leaves a damaged
// target. False when the source is not an existing file or anything fails.
bool CopyFileKeepAttributes(const QString &source, const QString &target);

// The program associated with the document; empty when there is none.
QString GetExecutableFor(const QString &document);

// Splits `command` into a file and a parameter text and opens it through the shell; when that fails
// the user is told in German (the message has no English form).
void OpenFileByType(const QString &command);
// How OpenFileByType splits a command; `file` is empty for an empty command.
struct FileAndParameters {
    QString file;
    QString parameters;
};
FileAndParameters SplitFileCommand(const QString &command);

// Shows a file or folder in the file manager: the program `fileManager` (the setting FileMan) with
// the quoted path as its parameter, or, without one, the quoted path opened by the shell.
void ShowInFileManager(const QString &path, const QString &fileManager);

// Shows a help topic ("Optionen.htm"): with the Windows help viewer "Pagewise.exe" when it lies
// beside the program (the help file and the topic as its parameters), otherwise the topic's page of
// the current language (HelpPages.h) in the desktop's browser. A missing page is told to the user.
void OpenHelpTopic(const QString &topic);

// Appends the files on the clipboard to `list`. False when the clipboard holds no file list;
// otherwise true when `list` holds at least one line afterwards.
bool GetClipboardFiles(QStringList &list);
