#pragma once

#include <QChar>
#include <QString>

// Path rules can be asked for in the Windows form (as the Windows program and its files write paths)
// or in the form of the machine we run on. Routines that take a PathStyle let tests state Windows
// behaviour exactly while the program itself uses the host form.
enum class PathStyle { Windows, Unix, Host };

// The separator of the running platform.
inline constexpr QChar PathDelim = QLatin1Char('/');

QChar pathDelim(PathStyle style = PathStyle::Host);
bool isPathDelim(QChar c, PathStyle style = PathStyle::Host);

// The path with its trailing separators removed; the root "/" stays as it is.
QString withoutTrailingSeparator(QString path);

// Whether a Windows path begins with a drive letter and colon ("C:\X", "c:x").
bool hasDriveLetter(const QString &path);

// Turns a name written by a Windows IDE ("..\Lib\Tools.pas") into this platform's form.
QString fromWindowsPath(const QString &name);

// Returns `path` when it exists; otherwise the existing path that matches it when every part is
// compared ignoring case (a project made on Windows and copied here); otherwise `path` unchanged.
QString resolvePathIgnoringCase(const QString &path);

// fromWindowsPath followed by resolvePathIgnoringCase: the form to use before touching the disk.
QString localPathFromProjectFile(const QString &name);
