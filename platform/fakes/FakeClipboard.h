#pragma once

#include "platform/Clipboard.h"
#include "platform/CopiedFiles.h"

#include <QMap>

// The clipboard of a scripted desktop: a test puts text, a file list, or the bytes a file manager
// offers in one of its forms ("text/uri-list", "x-special/gnome-copied-files"), which are read
// back by the same rules as the desktop's clipboard.
class FakeClipboard final : public Clipboard
{
public:
    QString text() const override { return plainText; }
    void setText(const QString &text) override
    {
        plainText = text;
        fileList.clear();
        forms.clear();
    }
    bool hasFiles() const override { return !files().isEmpty(); }
    QStringList files() const override
    {
        if (!fileList.isEmpty())
            return fileList;
        return FilesOfClipboardForms(forms.value(QLatin1String(UriListMimeType)),
                                     forms.value(QLatin1String(GnomeCopiedFilesMimeType)));
    }
    void setFiles(const QStringList &files) override { fileList = files; }
    // Adds what a program offers in the form `mimeType`, beside the text and the other forms.
    void setData(const QString &mimeType, const QByteArray &bytes) { forms.insert(mimeType, bytes); }

private:
    QString plainText;
    QStringList fileList;
    QMap<QString, QByteArray> forms;
};
