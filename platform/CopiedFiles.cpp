/*
 * Converts between file lists and the two clipboard and drag forms, text/uri-list and the GNOME
 * copied-files form. Reading goes line by line through LocalFileOfAddress, which accepts only
 * local file: addresses. Writing builds the uri-list first, and the GNOME form reuses its encoded
 * addresses.
 */
#include "platform/CopiedFiles.h"

#include <QUrl>

namespace
{

QList<QByteArray> lines(const QByteArray &text)
{
    QByteArray normalised = text;
    // CR LF is replaced first; otherwise each CR of a pair would become a break of its own and
    // leave an empty line between addresses.
    normalised.replace("\r\n", "\n");
    normalised.replace('\r', '\n');
    return normalised.split('\n');
}

} // namespace

QString LocalFileOfAddress(const QByteArray &address)
{
    const QByteArray trimmed = address.trimmed();
    // The scheme is compared without regard to case.
    if (trimmed.left(5).toLower() != "file:")
        return {};
    const QUrl url = QUrl::fromEncoded(trimmed);
    if (!url.isValid() || !url.isLocalFile())
        return {};
    // "file://server/share" names a file of another machine.
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

QStringList FilesOfUriList(const QByteArray &uriList)
{
    QStringList files;
    for (const QByteArray &line : lines(uriList)) {
        if (line.startsWith('#'))
            continue;
        const QString file = LocalFileOfAddress(line);
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

QStringList FilesOfGnomeCopiedFiles(const QByteArray &copiedFiles)
{
    const qsizetype end = copiedFiles.indexOf('\n');
    // Without a line break the whole text is the action, so a bare "copy" gives no files.
    const QByteArray action = (end < 0 ? copiedFiles : copiedFiles.left(end)).trimmed();
    if (action != "copy" && action != "cut")
        return {};
    return end < 0 ? QStringList() : FilesOfUriList(copiedFiles.mid(end + 1));
}

QByteArray UriListOfFiles(const QStringList &files)
{
    QByteArray list;
    for (const QString &file : files)
        list += QUrl::fromLocalFile(file).toEncoded() + "\r\n";
    return list;
}

QStringList FilesOfClipboardForms(const QByteArray &uriList, const QByteArray &gnomeCopiedFiles)
{
    const QStringList files = FilesOfUriList(uriList);
    return files.isEmpty() ? FilesOfGnomeCopiedFiles(gnomeCopiedFiles) : files;
}

QByteArray GnomeCopiedFilesOfFiles(const QStringList &files)
{
    QByteArray form("copy");
    // The CR LF endings of the uri-list are trimmed away, and the empty piece after the last break
    // is skipped.
    for (const QByteArray &line : UriListOfFiles(files).split('\n'))
        if (const QByteArray address = line.trimmed(); !address.isEmpty())
            form += '\n' + address;
    return form;
}
