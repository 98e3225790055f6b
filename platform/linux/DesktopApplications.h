#pragma once

#include "platform/Shell.h"

#include <QStringList>

// The installed programs of a freedesktop desktop, as desktop entry files and the "mimeapps.list"
// files name them. Everything here reads files only; nothing is started.

// The words of a desktop entry's Exec value: blanks separate, double quotes group, and a backslash
// inside quotes takes the next character literally.
QStringList DesktopExecWords(QStringView value);

// The programs that open files of the MIME types `types` (the file's own type first, then its
// parents): the defaults of the mimeapps.list files first, then their added associations, then every
// desktop entry of `applicationFolders` whose MimeType= names one of the types. Entries a
// mimeapps.list removes, hidden entries and entries without an Exec line are left out; each program
// once. `mimeappsFiles` in the order of precedence (the user's first).
QList<Shell::Application> ApplicationsForMimeTypes(const QStringList &types, const QStringList &applicationFolders,
                                                   const QStringList &mimeappsFiles);

// The program line that opens `file` with the desktop entry `desktopFile`: its Exec words with the
// field codes replaced (%f %F %u %U by the file, %c by the name, %k by the entry's path, %% by %,
// %i by "--icon" and the icon when there is one, the others dropped); "env NAME=value" in front is
// left out. Empty when the entry has no Exec line.
QStringList DesktopEntryCommand(const QString &desktopFile, const QString &file);

// Where this machine keeps desktop entries and mimeapps.list files, in their order of precedence.
QStringList DesktopApplicationFolders();
QStringList DesktopMimeappsFiles();
