#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>

class QFileInfo;

// One listed file of the file list frame; the frame fills it, the thumbnail store reads and
// completes it.
struct TFR_FileInfo {
    QString frFileName; // without folder
    QString frFilePath; // the folder of the search pattern, with trailing separator
    QString frFileTime; // last-write time as the long time text of the program-wide format settings
    QString frFileDate; // last-write date "dd.mm.yyyy"
    qint64 frFileSize = 0;
    QDateTime srcdt;        // last-write time, local
    QString frFileType;     // lower-cased extension without the dot, at most three characters
    bool bTmp = false;      // scratch flag of the frame
    int picIdx = -1;        // number of the thumbnail in the current pass; -1 when none
    int picW = 0, picH = 0; // size of the full picture
    bool hasRead = false;
    QString DiaDirection;
    QString PixInfo; // "( w x h )" of the full picture
    QImage minipic;  // the thumbnail; null when there is none

    QString FullName() const;
};

// The record of a directory entry found in `folder` (a trailing separator is added).
std::unique_ptr<TFR_FileInfo> FileInfoFromEntry(const QFileInfo &entry, const QString &folder);
// The record of the file at `path`; none when no directory entry matches.
std::unique_ptr<TFR_FileInfo> FileInfoFromPath(const QString &path);
// frFileType of a file name: ".jpeg" gives "jpe", no extension gives "".
QString FileTypeOf(const QString &fileName);
