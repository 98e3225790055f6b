#include "catalogue/DataInfo.h"

#include "shared/TextTrim.h"

namespace
{

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

const QLatin1StringView CrLf("\r\n");

// Most entries name one of a few IDEs and frameworks; reusing the text of the previous record
// spares an allocation per field when a large catalogue is loaded.
QString sharedText(QStringView text, QString &previous)
{
    if (previous != text)
        previous = text.toString();
    return previous;
}

} // namespace

QString TDataInfo::NoteToInfo(const QString &note)
{
    QString info = note;
    info.replace(CrLf, QString(StoredLineBreak));
    return info;
}

QString TDataInfo::InfoToNote(const QString &info)
{
    QString note = info;
    note.replace(StoredLineBreak, CrLf);
    return note;
}

QString DataInfoToText(const TDataInfo *info)
{
    if (!info)
        return QString();
    const QString picture = ImageToText(info->TI);
    QString text;
    text.reserve(info->ProjFile.size() + info->DevVersion.size() + info->FrameWork.size() + info->Info.size() +
                 picture.size() + 4);
    text += info->ProjFile;
    text += RecordFieldSeparator;
    text += info->DevVersion;
    text += RecordFieldSeparator;
    text += info->FrameWork;
    text += RecordFieldSeparator;
    text += info->Info;
    if (!picture.isEmpty()) {
        text += RecordFieldSeparator;
        text += picture;
    }
    return text;
}

std::unique_ptr<TDataInfo> TextToDataInfo(QStringView text, const QByteArray *storage)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isTrimmed(text[from]) && text[from] != RecordFieldSeparator)
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    if (from == to)
        return nullptr;

    static QString previousDevVersion, previousFrameWork;
    auto info = std::make_unique<TDataInfo>();
    qsizetype start = from;
    for (int field = 0; field < 4; ++field) {
        qsizetype separator = text.indexOf(RecordFieldSeparator, start);
        const bool last = separator < 0 || separator >= to;
        if (last)
            separator = to;
        const QStringView value = text.sliced(start, separator - start);
        switch (field) {
        case 0:
            info->ProjFile = value.toString();
            break;
        case 1:
            info->DevVersion = sharedText(value, previousDevVersion);
            break;
        case 2:
            info->FrameWork = sharedText(value, previousFrameWork);
            break;
        default:
            info->Info = value.toString();
        }
        if (last)
            return info;
        start = separator + 1;
    }
    // The fifth field runs to the end; it is not empty, or the trimming would have removed the
    // separator before it. It is kept untrimmed at the end, as it stood in the file.
    const QStringView picture = text.sliced(start);
    const auto *first = reinterpret_cast<const char *>(picture.data());
    if (storage && first >= storage->constData() &&
        first + picture.size() * 2 <= storage->constData() + storage->size())
        info->TI = EntryPicture::fromStoredText(picture, *storage);
    else
        info->TI = EntryPicture::fromText(picture.toString());
    return info;
}

QString ImageToText(const std::optional<EntryPicture> &picture)
{
    return picture ? picture->text() : QString();
}

std::optional<EntryPicture> TextToImage(const QString &text)
{
    if (TrimControls(text).isEmpty())
        return std::nullopt;
    return EntryPicture::fromText(text);
}
