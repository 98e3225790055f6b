#pragma once

#include "ide/IdeDetails.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// The IDE manager's tools: style files and their folders, the PAServer installers, the Delphi 2007
// build-target files with their backup and restore job, and the IDE's own tools.

// The masks of the style list: FMX styles, VCL styles (also the KSDEV folder's), PAServer files.
inline const QString FmxStyleMask = QStringLiteral("*.style;*.fsf");
inline const QString VclStyleMask = QStringLiteral("*.vsf");
inline const QString PAServerMask = QStringLiteral("*.exe;*.gz;*.pkg");
// The style list's picture for each of these extensions, in this order.
inline const QString StyleExtensions = QStringLiteral(".vsf.style.fsf");

enum class StyleKind { Fmx, Vcl };
// The style folder of an IDE: the first choice is the public documents' style folder (publicDoc,
// with trailing separator), the second the installation's Redist/styles/Fmx or .../vcl.
QString StyleFolder(const IdeFolders &folders, StyleKind kind, int choice);
// What "Zeige Ordner" beside a style folder shows: the field's text without its last element (for
// a text ending with a separator, the folder above that folder).
QString StyleFolderToShow(const QString &fieldText);

// One line of the platform folder menu: "Android", "iOS", "MacOS", "Win" when that folder of
// publicDoc exists (picture 0 to 3), then "Styles" for publicDoc itself (picture -1).
struct PlatformStyleFolder {
    QString name;
    QString folder;
    int picture = -1;
    bool operator==(const PlatformStyleFolder &) const = default;
};
QList<PlatformStyleFolder> PlatformStyleFolders(const QString &publicDoc);

// The style file's path for the macro tool's "Open_VSF": every "(" written "{(}" and every ")"
// written "{)}", since the macro tool reads parentheses as its own signs.
QString EscapeStyleMacroPath(const QString &path);

// The tool beside the IDE's executable ("BDSSetLang.exe", "migrationtool.exe"), in any letter
// case; empty when it is not there.
QString IdeToolFile(const QString &ideExecutable, const QString &toolName);

// The Delphi 2007 build-target files, as Windows names them, in their fixed order.
QStringList DelphiTargetFiles();
// Their folder as Windows names it, with trailing backslash.
QString DelphiTargetsFolder();
// That folder inside the Wine prefix (its drive_c/windows/...), found ignoring letter case; empty
// without a prefix.
QString DelphiTargetsHostFolder(const QString &winePrefix);

// What one copy of target files came to: the names copied, and for each file that could not be
// copied its name and why.
struct TargetsCopy {
    QStringList copied;
    QStringList failed; // "Borland.Common.Targets: is a folder"
};
// Copies each target file present in the prefix into the backup folder, overwriting older copies.
TargetsCopy SaveDelphiTargets(const QString &winePrefix, const QString &backupFolder);
// The target files present (as files) in the backup folder, in the fixed order.
QStringList DelphiTargetsInBackup(const QString &backupFolder);
// Copies the target files of the backup folder into the prefix's target folder, each through a
// temporary file renamed over the target; a target that is a folder is left alone and told.
TargetsCopy RestoreDelphiTargets(const QString &backupFolder, const QString &winePrefix);

// The lines of the copy tool's restore job: "copy", the backup folder, the target folder, the
// tool's fixed "0", "117000", "4", the window position "x,y", then one line per file present:
// backup folder, U+0001, name, U+0001, "2". `backupSeen` is the backup folder as the tool sees it.
QStringList RestoreJobLines(const QString &backupSeen, const QStringList &presentNames, QPoint toolPosition);
// The job file's bytes: UTF-8 with its byte-order mark, every line ended by CR LF, so a path with
// letters beyond ASCII reaches the tool whole.
QByteArray RestoreJobFile(const QStringList &lines);
// Writes the job to a new temporary file ("tmp" + letters + ".tmp" in the system's temporary
// folder); its path, or empty when it could not be written (`error` says why).
QString WriteRestoreJob(const QStringList &lines, QString *error = nullptr);
