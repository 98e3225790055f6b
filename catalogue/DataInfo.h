#pragma once

#include "catalogue/EntryPicture.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The record of a catalogue entry (and of a project group heading).
class TDataInfo
{
public:
    QString ProjFile;               // full path of the project file
    QString DevVersion;             // name of the IDE chosen for the entry
    QString Info;                   // the user's note; its line breaks are stored as U+0002
    QString FrameWork;              // "VCL", "FMX" or "LCL"
    std::optional<EntryPicture> TI; // the entry's picture; set for kind 3 only

    // The non-zero word that stood before the record in the catalogue file. The Windows program
    // writes a memory address there; keeping it lets an unchanged catalogue be written back byte
    // for byte. Readers only test it for zero.
    quint32 StoredFlag = 1;

    // True when TI holds a graphic that can be shown.
    bool hasPicture() const { return TI && TI->hasGraphic(); }

    // The note as typed (CR LF line breaks) <-> as stored in `Info` (U+0002).
    QString note() const { return InfoToNote(Info); }
    void setNote(const QString &note) { Info = NoteToInfo(note); }
    static QString NoteToInfo(const QString &note);
    static QString InfoToNote(const QString &info);
};

// The separator of the fields of a record text.
inline constexpr QChar RecordFieldSeparator = QChar(0x0001);
// A note's line break as stored.
inline constexpr QChar StoredLineBreak = QChar(0x0002);

// Record text: ProjFile U+0001 DevVersion U+0001 FrameWork U+0001 Info, then U+0001 and the picture
// text when TI is set. (FrameWork comes before Info here, unlike the field order of the class.)
// Empty for none.
QString DataInfoToText(const TDataInfo *info);

// The record of a record text as it stands in a catalogue file; null for a text that is empty after
// trimming. Fields: 1 ProjFile, 2 DevVersion, 3 FrameWork, 4 Info, 5 picture text (to the end of the
// text); a missing field is empty. The text is trimmed of characters up to U+0020 at both ends, but
// the trimming at the start stops at the first U+0001: an empty ProjFile stays an empty first field
// instead of letting the other fields move up by one. The picture text is kept as it stood, with
// what followed it (the CR LF after "end"), so it can be written back unchanged.
// When `storage` is given and holds the text, the picture refers to it instead of copying its text.
std::unique_ptr<TDataInfo> TextToDataInfo(QStringView text, const QByteArray *storage);
inline std::unique_ptr<TDataInfo> TextToDataInfo(QStringView text)
{
    return TextToDataInfo(text, nullptr);
}
inline std::unique_ptr<TDataInfo> TextToDataInfo(const QString &text)
{
    return TextToDataInfo(QStringView(text), nullptr);
}

// The picture text of an image; empty for none.
QString ImageToText(const std::optional<EntryPicture> &picture);
// A picture holding the text (decoded on first use); none when the text is empty after trimming.
std::optional<EntryPicture> TextToImage(const QString &text);
