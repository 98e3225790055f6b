#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A temporary project folder that tests fill with small project files.
class ProjectFolder
{
public:
    // Some rules look for "d1" ... "d5" and "delphi" in a project's path: the random part of a
    // temporary folder must not hold them.
    ProjectFolder()
    {
        for (int attempt = 0; attempt < 50 && !isNeutral(dir->path()); ++attempt)
            dir.emplace();
    }

    QString path(const QString &name) const { return dir->filePath(name); }

    // Writes `text` as UTF-8 (or the given bytes); missing folders are made.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return file;
    }
    QString write(const QString &name, const char *text) { return write(name, QByteArray(text)); }

    void setDate(const QString &name, const QDateTime &date)
    {
        QFile file(path(name));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(date, QFileDevice::FileModificationTime);
    }

private:
    static bool isNeutral(const QString &path)
    {
        const QString lower = path.toLower();
        for (const char *word : {"d1", "d2", "d3", "d4", "d5", "delphi"})
            if (lower.contains(QLatin1String(word)))
                return false;
        return true;
    }

    std::optional<QTemporaryDir> dir{std::in_place};
};
