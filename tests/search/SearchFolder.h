#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary folder the tests fill with projects; kept when a test fails.
class SearchFolder
{
public:
    SearchFolder() { EXPECT_TRUE(dir.isValid()); }
    ~SearchFolder() { dir.setAutoRemove(!::testing::Test::HasFailure()); }

    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + relative;
    }

    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        out.write(bytes);
        return file;
    }

    // A program source whose uses clause names `units` ('name in ''file''' lines).
    QString writeDpr(const QString &relative, const QStringList &units) const
    {
        QByteArray text = "program P;\r\n\r\nuses\r\n  Forms,\r\n";
        for (const QString &unit : units)
            text += "  " + QFileInfo(QString(unit).replace(QLatin1Char('\\'), QLatin1Char('/'))).baseName().toUtf8() +
                    " in '" + unit.toUtf8() + "',\r\n";
        text += "  Last;\r\n\r\nbegin\r\nend.\r\n";
        return write(relative, text);
    }

private:
    QTemporaryDir dir;
};
