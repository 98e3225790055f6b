#pragma once

#include <QByteArray>
#include <QStringList>

// The forms in which file managers hand over a list of files, by drag and drop or the clipboard.

// The clipboard and drag forms of a file list.
inline constexpr char UriListMimeType[] = "text/uri-list";
inline constexpr char GnomeCopiedFilesMimeType[] = "x-special/gnome-copied-files";

// The local files of a "text/uri-list": one address a line (CR LF, also a bare LF or CR), lines
// beginning with "#" are comments. Only "file:" addresses of this machine count (no host, or
// "localhost"); their percent-encoding is decoded, so a name may hold blanks or even line breaks.
// In the order given; anything else is left out.
QStringList FilesOfUriList(const QByteArray &uriList);

// The local files of "x-special/gnome-copied-files": a first line "copy" or "cut", then the
// addresses as in a uri-list. Empty when the first line is neither.
QStringList FilesOfGnomeCopiedFiles(const QByteArray &copiedFiles);

// The local file one "file:" address names; empty when it names none here.
QString LocalFileOfAddress(const QByteArray &address);

// The uri-list of local files, each line ending with CR LF.
QByteArray UriListOfFiles(const QStringList &files);

// The "x-special/gnome-copied-files" form of local files put on the clipboard by a copy: "copy",
// then one address a line, lines separated by LF.
QByteArray GnomeCopiedFilesOfFiles(const QStringList &files);

// The file list of a clipboard that offers these forms (empty bytes: not offered): the uri-list,
// or the GNOME form when the uri-list names no file.
QStringList FilesOfClipboardForms(const QByteArray &uriList, const QByteArray &gnomeCopiedFiles);
