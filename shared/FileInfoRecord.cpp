/*
 * Builds TFR_FileInfo records for listed files. FileInfoFromPath turns away a missing path or a
 * folder and passes the entry, with its folder, to FileInfoFromEntry. That function fills the
 * name, folder, size, local last-write date and time in program-format text, and the type from
 * FileTypeOf.
 */
#include "shared/FileInfoRecord.h"

#include "shared/FormatSettings.h"
#include "shared/PathTools.h"

#include <QFileInfo>

QString TFR_FileInfo::FullName() const
{
    return AddBackslash(frFilePath) + frFileName;
}

QString FileTypeOf(const QString &fileName)
{
    // mid(1) drops the extension's first character, the dot in the header's ".jpeg" example,
    // before lower-casing and cutting to three letters.
    return ExtractFileExt(fileName).mid(1).toLower().left(3);
}

std::unique_ptr<TFR_FileInfo> FileInfoFromEntry(const QFileInfo &entry, const QString &folder)
{
    auto record = std::make_unique<TFR_FileInfo>();
    record->frFileName = entry.fileName();
    record->frFilePath = AddBackslash(folder);
    record->frFileSize = entry.size();
    const QDateTime written = entry.lastModified();
    // An invalid time leaves srcdt, frFileDate and frFileTime empty; the size and type are still
    // filled.
    if (written.isValid()) {
        record->srcdt = written.toLocalTime();
        // Here "mm" is the month, because an "m" means minutes only right after an "h".
        record->frFileDate = FormatDateTime(QStringLiteral("dd.mm.yyyy"), record->srcdt);
        record->frFileTime = FormatDateTime(ProgramFormat().LongTimeFormat, record->srcdt);
    }
    record->frFileType = FileTypeOf(record->frFileName);
    return record;
}

std::unique_ptr<TFR_FileInfo> FileInfoFromPath(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() || entry.isDir())
        return nullptr;
    return FileInfoFromEntry(entry, ExtractFilePath(path));
}
