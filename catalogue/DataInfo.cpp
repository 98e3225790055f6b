#include "catalogue/DataInfo.h"

#include "shared/TextTrim.h"

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

const QLatin1StringView CrLf("\r\n");

} // namespace

TDataInfo::TDataInfo(const TDataInfo &other)
    : ProjFile(other.ProjFile), DevVersion(other.DevVersion), Info(other.Info), FrameWork(other.FrameWork),
      TI(other.TI ? std::make_unique<EntryPicture>(*other.TI) : nullptr), StoredFlag(other.StoredFlag)
{
}

TDataInfo &TDataInfo::operator=(const TDataInfo &other)
{
    if (this != &other) {
        TDataInfo copy(other);
        ProjFile = std::move(copy.ProjFile);
        DevVersion = std::move(copy.DevVersion);
        Info = std::move(copy.Info);
        FrameWork = std::move(copy.FrameWork);
        TI = std::move(copy.TI);
        StoredFlag = copy.StoredFlag;
    }
    return *this;
}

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
    const QString picture = ImageToText(info->TI.get());
    QString text;
    text.reserve(info->ProjFile.size() + info->DevVersion.size() + info->FrameWork.size() + info->Info.size()
                 + picture.size() + 4);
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

std::unique_ptr<TDataInfo> TextToDataInfo(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isTrimmed(text[from]) && text[from] != RecordFieldSeparator)
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    if (from == to)
        return nullptr;

    QString *fields[4];
    auto info = std::make_unique<TDataInfo>();
    fields[0] = &info->ProjFile;
    fields[1] = &info->DevVersion;
    fields[2] = &info->FrameWork;
    fields[3] = &info->Info;
    qsizetype start = from;
    for (QString *field : fields) {
        const qsizetype separator = text.indexOf(RecordFieldSeparator, start);
        if (separator < 0 || separator >= to) {
            *field = text.sliced(start, to - start).toString();
            return info;
        }
        *field = text.sliced(start, separator - start).toString();
        start = separator + 1;
    }
    // The fifth field runs to the end; it is not empty, or the trimming would have removed the
    // separator before it. It is kept untrimmed at the end, as it stood in the file.
    info->TI = std::make_unique<EntryPicture>(EntryPicture::fromText(text.sliced(start).toString()));
    return info;
}

QString ImageToText(const EntryPicture *picture)
{
    return picture ? picture->text() : QString();
}

std::unique_ptr<EntryPicture> TextToImage(const QString &text)
{
    if (TrimControls(text).isEmpty())
        return nullptr;
    return std::make_unique<EntryPicture>(EntryPicture::fromText(text));
}
