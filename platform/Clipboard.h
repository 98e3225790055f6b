/*
 * An abstract clipboard holding plain text or a list of files; every member is pure virtual for a
 * backend to supply.
 */
#pragma once

#include <QString>
#include <QStringList>

class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual bool hasFiles() const = 0;
    virtual QStringList files() const = 0;
    virtual void setFiles(const QStringList &files) = 0;
};
