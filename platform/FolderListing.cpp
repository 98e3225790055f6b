/*
 * Lists a folder's entries at three levels of detail, and gives the size of one file. On Unix
 * every listing runs through eachEntry over opendir and readdir, taking the kind from d_type and
 * calling stat only when the kind is unknown or the entry is a link; elsewhere QDir does the same
 * work. folderEntries follows links when it decides whether an entry is a folder, while
 * folderItems and plainFileSize never follow them.
 */
#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// Calls `take(dir, entry)` for each entry of the folder but "." and ".."; false when the folder
// cannot be read.
template <typename Take> bool eachEntry(const QByteArray &folder, Take take)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return false;
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        // Skips exactly "." and ".."; other names that begin with a dot, such as ".git" or "...",
        // are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        take(dir, *entry);
    }
    closedir(dir);
    return true;
}

} // namespace
#endif

QStringList folderEntryNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    eachEntry(QFile::encodeName(folder), [&](DIR *, const dirent &entry) { names << QFile::decodeName(entry.d_name); });
    // readdir returns entries in no set order; std::sort orders them by QString's case-sensitive
    // comparison.
    std::sort(names.begin(), names.end());
#else
    names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
#endif
    return names;
}

QList<FolderEntry> folderEntries(const QString &folder)
{
    QList<FolderEntry> entries;
#ifdef Q_OS_UNIX
    const QByteArray base = QFile::encodeName(folder);
    eachEntry(base, [&](DIR *, const dirent &entry) {
        bool isFolder = entry.d_type == DT_DIR;
        if (entry.d_type == DT_UNKNOWN || entry.d_type == DT_LNK) {
            // Only these need a look at the entry itself; most file systems tell the kind at once.
            struct stat info;
            const QByteArray path = base + '/' + entry.d_name;
            // stat follows the link, so a link to a folder counts as a folder and a broken link
            // counts as no folder.
            isFolder = stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        entries.append({QFile::decodeName(entry.d_name), isFolder});
    });
#else
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : infos)
        entries.append({info.fileName(), info.isDir()});
#endif
    return entries;
}

QList<FolderItem> folderItems(const QString &folder, bool *readable)
{
    // readable must point to a bool; both branches write it without checking.
    QList<FolderItem> items;
#ifdef Q_OS_UNIX
    *readable = eachEntry(QFile::encodeName(folder), [&](DIR *dir, const dirent &entry) {
        unsigned char type = entry.d_type;
        if (type == DT_UNKNOWN) {
            // Only some file systems leave the kind open; then the entry itself is asked.
            struct stat info;
            // AT_SYMLINK_NOFOLLOW keeps a link a Link rather than what it points to, and fstatat
            // relative to the open folder needs no path to be built.
            if (fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                return; // removed since the listing began
            // Sockets, pipes and devices map back to DT_UNKNOWN and end up as Other.
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                   : S_ISLNK(info.st_mode) ? DT_LNK
                   : S_ISREG(info.st_mode) ? DT_REG
                                           : DT_UNKNOWN;
        }
        const FolderItem::Kind kind = type == DT_DIR   ? FolderItem::Kind::Folder
                                      : type == DT_LNK ? FolderItem::Kind::Link
                                      : type == DT_REG ? FolderItem::Kind::File
                                                       : FolderItem::Kind::Other;
        items.append({QFile::decodeName(entry.d_name), kind});
    });
#else
    const QDir listed(folder);
    *readable = listed.isReadable();
    const QFileInfoList infos =
        listed.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : infos) {
        const FolderItem::Kind kind = info.isSymLink() ? FolderItem::Kind::Link
                                      : info.isDir()   ? FolderItem::Kind::Folder
                                      : info.isFile()  ? FolderItem::Kind::File
                                                       : FolderItem::Kind::Other;
        items.append({info.fileName(), kind});
    }
#endif
    return items;
}

qint64 plainFileSize(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    // lstat does not follow links, so a link, even one to a regular file, gives -1.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
#else
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink() ? info.size() : -1;
#endif
}
