/*
 * Path text helpers and folder lookups. The split functions scan back from the end for the last
 * character that ends a folder part and cut the path there, so folder, name and extension always
 * meet at that one position. Special folders are looked up by CSIDL number in the platform's
 * system folders, and the folder picker goes through the platform dialogs. BrowseForFolderFrom
 * hands its start folder to BrowseForFolder through a file-scoped value that is set only for that
 * one call.
 */
#include "shared/PathTools.h"

#include "platform/Platform.h"

namespace
{

// Characters that end a folder part: the separator, and in the Windows style the drive colon.
bool endsFolderPart(QChar c, PathStyle style)
{
    return c == pathDelim(style) || (style == PathStyle::Windows && c == QLatin1Char(':'));
}

// Gives the index of the last folder-ending character, or -1 when there is none, so index + 1 is
// always where the file name starts. For "C:\Work\A.dpr" in the Windows style it is 7, and
// ExtractFilePath keeps the first 8 characters, "C:\Work\". For "C:A.txt" it is the colon at 1,
// giving "C:".
qsizetype lastFolderEnd(const QString &path, PathStyle style)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (endsFolderPart(path.at(i), style))
            return i;
    return -1;
}

// Set only while one BrowseForFolderFrom call runs.
QString pendingStartFolder;

} // namespace

QString AddBackslash(const QString &path, PathStyle style)
{
    if (path.isEmpty() || path.back() == pathDelim(style))
        return path;
    return path + pathDelim(style);
}

QString ExtractFilePath(const QString &path, PathStyle style)
{
    return path.left(lastFolderEnd(path, style) + 1);
}

QString ExtractFileName(const QString &path, PathStyle style)
{
    return path.mid(lastFolderEnd(path, style) + 1);
}

// The last dot of the whole path counts only when it lies in the name part. A missing dot (-1)
// always lies before nameStart. For "/a.b/c" the dot at 2 lies before the name at 5, so the result
// is empty.
QString ExtractFileExt(const QString &path, PathStyle style)
{
    const qsizetype nameStart = lastFolderEnd(path, style) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < nameStart ? QString() : path.mid(dot);
}

// Uses the same dot test as ExtractFileExt. "/a.b/c" with ".INI" gives "/a.b/c.INI", and
// "/a.b/c.txt" gives the same.
QString ChangeFileExt(const QString &path, const QString &extension, PathStyle style)
{
    const qsizetype nameStart = lastFolderEnd(path, style) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return path + extension;
    return path.left(dot) + extension;
}

QString GetProgramFolder()
{
    return AddBackslash(ExtractFilePath(Platform::current().folders().programFile()));
}

QString GetSpecialFolder(int csidl)
{
    const SystemFolders &folders = Platform::current().folders();
    // ProgramFiles and ProgramFilesX86 give the same folder; numbers not listed give an empty
    // path.
    switch (csidl) {
    case Csidl::AppData:
        return folders.appData();
    case Csidl::Personal:
        return folders.documents();
    case Csidl::ProgramFiles:
    case Csidl::ProgramFilesX86:
        return folders.programFiles();
    case Csidl::Desktop:
        return folders.desktop();
    case Csidl::LocalAppData:
        return folders.localAppData();
    case Csidl::Profile:
        return folders.profile();
    case Csidl::CommonDocuments:
        return folders.commonDocuments();
    case Csidl::CommonAppData:
        return folders.commonAppData();
    default:
        return {};
    }
}

QString GetDriveKind()
{
    return QStringLiteral("Fixed");
}

QString PickerStartFolder(const QString &startFolder, PathStyle style)
{
    QString folder = startFolder;
    if (folder.size() > 3 && folder.back() == pathDelim(style))
        folder.chop(1);
    if (folder.size() == 2)
        folder += pathDelim(style);
    return folder;
}

void BrowseForFolder(int rootCsidl, const QString &title, QString &folder)
{
    const QString root = GetSpecialFolder(rootCsidl);
    if (root.isEmpty())
        return;
    // The root must still resolve even when a start folder is pending, because an unknown root
    // returns above before any picker is shown.
    const QString start = pendingStartFolder.isEmpty() ? root : PickerStartFolder(pendingStartFolder);
    const QString chosen = Platform::current().dialogs().chooseFolder(title, start);
    if (!chosen.isEmpty())
        folder = chosen;
}

void BrowseForFolderFrom(const QString &startFolder, int rootCsidl, const QString &title, QString &folder)
{
    // The start folder must be cleared after the call, or a later plain BrowseForFolder would open
    // there instead of at its root.
    pendingStartFolder = startFolder;
    BrowseForFolder(rootCsidl, title, folder);
    pendingStartFolder.clear();
}
