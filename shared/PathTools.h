#pragma once

#include "platform/Paths.h"

#include <QString>

// Special folders by their Windows CSIDL numbers, as the program names them.
namespace Csidl
{
inline constexpr int Desktop = 0x00;
inline constexpr int Personal = 0x05; // the user's documents
inline constexpr int AppData = 0x1A;
inline constexpr int LocalAppData = 0x1C;
inline constexpr int CommonAppData = 0x23;
inline constexpr int ProgramFiles = 0x26;
inline constexpr int ProgramFilesX86 = 0x2A;
inline constexpr int Profile = 0x28;
inline constexpr int CommonDocuments = 0x2E;
} // namespace Csidl

// Empty stays empty; a path whose last character is the separator is returned unchanged; otherwise
// the separator is appended. Only the last character is looked at.
QString AddBackslash(const QString &path, PathStyle style = PathStyle::Host);

// The folder of a path with its trailing separator ("C:\Work\A.dpr" -> "C:\Work\"); empty when
// the path has no folder part. In the Windows style the drive colon also ends a folder ("C:").
QString ExtractFilePath(const QString &path, PathStyle style = PathStyle::Host);
// The part after the last separator.
QString ExtractFileName(const QString &path, PathStyle style = PathStyle::Host);
// The file-name part from its last "." on (".dproj"); empty when the name has no dot.
QString ExtractFileExt(const QString &path, PathStyle style = PathStyle::Host);
// Replaces the text from the last "." of the file-name part on by `extension` (".INI"); adds it
// when the name has no dot. Dots in folder names are never touched.
QString ChangeFileExt(const QString &path, const QString &extension, PathStyle style = PathStyle::Host);

// The folder of the running program file, ending with the separator.
QString GetProgramFolder();
// The path of a special folder by CSIDL number, without trailing separator; empty when unknown.
QString GetSpecialFolder(int csidl);
// "Mobile" for a portable installation on a removable drive, else "Fixed". Removable drives are not
// told apart on this platform, so the answer is "Fixed"; a portable installation says so in its INI.
QString GetDriveKind();

// The folder a picker opened by BrowseForFolderFrom preselects: one trailing separator removed when
// the text is longer than three characters (E:\ stays, E:\Work\ becomes E:\Work); a bare drive of
// exactly two characters (D:) gets the separator appended.
QString PickerStartFolder(const QString &startFolder, PathStyle style = PathStyle::Host);

// Shows the folder picker with `title` as its prompt. The pending start folder of
// BrowseForFolderFrom is preselected, otherwise the root folder. `folder` receives the chosen folder;
// on cancel, or when the root cannot be resolved, it is left unchanged.
void BrowseForFolder(int rootCsidl, const QString &title, QString &folder);
void BrowseForFolderFrom(const QString &startFolder, int rootCsidl, const QString &title, QString &folder);
