/*
 * Serves the file list frame: lists one folder's files into owned TFR_FileInfo records, collects
 * the extensions seen, builds per-column sort keys and sorts record pointers by them, formats
 * sizes, moves files and names copies. SortFileRecords reorders only a vector of raw pointers; the
 * records stay where they are.
 */
#include "shared/FileBoxTools.h"

#include "shared/FileTools.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/TextSort.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

QString FrameSizeText(qint64 size)
{
    constexpr qint64 G = 1073741824;
    constexpr qint64 M = 1048576;
    // Strictly above 1 GiB, so exactly 1073741824 bytes shows as 1024.00 MB.
    if (size > G)
        return FormatFixed(double(size) / G, 2) + QStringLiteral(" GB");
    if (size > M)
        return FormatFixed(double(size) / M, 2) + QStringLiteral(" MB");
    // Below 1024 bytes the size is a fraction of a kb: 512 bytes gives 0.50 kb.
    if (size < 1024)
        return FormatFixed(double(size) / 1024, 2) + QStringLiteral(" kb");
    // From 1024 bytes up to 1 MiB, whole kb rounded half to even: 2560 bytes = 2.5 → 2 kb.
    return QStringLiteral("%1 kb").arg(qint64(std::nearbyint(double(size) / 1024)));
}

FileRecords frFindAllFiles(const QString &pattern, const FindOptions &options, QStringList *fileTypes)
{
    FileRecords found;
    const QString folder = ExtractFilePath(pattern);
    const QString mask = ExtractFileName(pattern);
    QDir::Filters filters = QDir::Files;
    if (options.showHidden)
        filters |= QDir::Hidden;
    // "*.*" means every file, also those without a dot.
    const QStringList names{mask == QLatin1String("*.*") ? QStringLiteral("*") : mask};
    const QString filter = options.filter.toLower();
    const QFileInfoList entries = QDir(folder).entryInfoList(names, filters, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // Extensions are collected before the filter test, so files the filter drops still add
        // their type.
        if (mask == QLatin1String("*.*") && fileTypes) {
            const QString extension = ExtractFileExt(entry.fileName()).toLower().trimmed();
            if (!extension.isEmpty() && !fileTypes->contains(extension))
                fileTypes->append(extension);
        }
        if (!filter.isEmpty() && !entry.fileName().toLower().contains(filter))
            continue;
        found.push_back(FileInfoFromEntry(entry, folder));
    }
    if (fileTypes)
        SortTextList(*fileTypes);
    return found;
}

QString SortKeyOf(const TFR_FileInfo &record, const QString &sortType)
{
    // German and English column names each; "Datei"/"File" and unknown names fall through to the
    // lower-cased file name.
    if (sortType == QLatin1String("Typ") || sortType == QLatin1String("Type"))
        return record.frFileType;
    if (sortType == QLatin1String("Datum") || sortType == QLatin1String("Date"))
        return FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"), record.srcdt);
    if (sortType == QString::fromUtf8("Größe") || sortType == QLatin1String("Size"))
        return QString::number(record.frFileSize).rightJustified(15, QLatin1Char('0'));
    return record.frFileName.toLower();
}

void SortFileRecords(std::vector<TFR_FileInfo *> &records, const QString &sortType, bool ascending)
{
    // Sort keys of the collator, made once per record: a folder of 50,000 files sorts in a blink.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, TFR_FileInfo *>> keyed;
    keyed.reserve(records.size());
    for (TFR_FileInfo *record : records)
        keyed.emplace_back(collator.sortKey(SortKeyOf(*record, sortType)), record);
    // stable_sort keeps the folder order among equal keys; descending only reverses the
    // comparison, so ties keep that order either way.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        return ascending ? order < 0 : order > 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        records[i] = keyed[i].second;
}

bool MoveFileKeepAttributes(const QString &source, const QString &target)
{
    const QString folder = ExtractFilePath(target);
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return false;
    // The source must be a plain file and the target must not exist, so nothing is ever
    // overwritten.
    if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
        return false;
    if (QFile::rename(source, target))
        return true;
    // Another file system: copy with the attributes, then delete the source.
    if (!CopyFileKeepAttributes(source, target))
        return false;
    // After the copy, success depends on deleting the source; if that fails the copy stays and
    // false is returned.
    return QFile::remove(source);
}

QString CopyNameFor(const QString &fileName, const std::function<bool(const QString &)> &exists)
{
    const QString extension = ExtractFileExt(fileName);
    // The stem is the name without its extension: "Bild.jpg" gives "Bild" + " - Kopie" + ".jpg".
    const QString stem = fileName.left(fileName.size() - extension.size());
    QString name = stem + QStringLiteral(" - Kopie") + extension;
    // Numbering starts at 2; after 99999 the last name is returned even if it still exists.
    for (int n = 2; exists(name) && n < 100000; ++n)
        name = stem + QStringLiteral(" - Kopie (%1)").arg(n) + extension;
    return name;
}
