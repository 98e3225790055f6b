#pragma once

#include "platform/Clipboard.h"

class FakeClipboard final : public Clipboard
{
public:
    QString text() const override { return plainText; }
    void setText(const QString &text) override
    {
        plainText = text;
        fileList.clear();
    }
    bool hasFiles() const override { return !fileList.isEmpty(); }
    QStringList files() const override { return fileList; }
    void setFiles(const QStringList &files) override { fileList = files; }

private:
    QString plainText;
    QStringList fileList;
};
