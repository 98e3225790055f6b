#pragma once

#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Project files named on the command line ("Open with Quarn Manager" in a file manager runs
// `quarn-manager FILE...`): each is added to the catalogue through the entry dialog, below the
// selected heading, as a drop of the files would. When an instance of the program already runs on
// the display, the files are handed to it and this process ends.

// The data message that carries a list of files to a running instance (WM_COPYDATA's dwData).
inline constexpr quint64 OpenFilesKind = 10024;

// The files among the arguments (arguments[0] is the program file), in their order and each once:
// nothing in SlaveMode; otherwise every argument that is a "file:" address, names an existing file,
// or names a project file (.dpr .dproj .lpr .lpi .groupproj) of this machine's form that may be
// missing, so its absence can be told. Relative names are taken from `workingFolder`. A Lazarus
// project (.lpi) stands for its program source (.lpr) beside it, which is what the catalogue keeps,
// when there is one.
// Other arguments (a text for an add-in's instance) are no files.
QStringList FileArguments(const QStringList &arguments, const QString &workingFolder);

// The list on the wire: each file in UTF-8, followed by a NUL (file names hold no NUL).
QByteArray EncodeFileList(const QStringList &files);
QStringList DecodeFileList(const QByteArray &data);

// The main window of a running instance that takes files: visible, of the program's window class;
// 0 when there is none.
WindowHandle FindRunningInstance(const WindowSystem &windows);

// Hands the files to a running instance and brings it to the front. True when one took them; false
// when there is none or it did not answer in time (then this process opens them itself).
bool HandOffFiles(WindowSystem &windows, const QStringList &files);
// The same to an instance already found (0: none).
bool HandOffFilesTo(WindowSystem &windows, WindowHandle target, const QStringList &files);
