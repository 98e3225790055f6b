#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

QStringList folderEntryNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        names << QFile::decodeName(name);
    }
    closedir(dir);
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
    DIR *dir = opendir(base.constData());
    if (!dir)
        return entries;
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // Only these need a look at the entry itself; most file systems tell the kind at once.
            struct stat info;
            const QByteArray path = base + '/' + name;
            isFolder = stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        entries.append({QFile::decodeName(name), isFolder});
    }
    closedir(dir);
#else
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : infos)
        entries.append({info.fileName(), info.isDir()});
#endif
    return entries;
}
