/*
 * Keeps the settings file's path in one function-local string and prints at most one stderr line
 * per path when a write to it fails.
 */
#include "settings/SettingsFile.h"

#include "platform/FileProblems.h"

#include <QDir>

#include <cstdio>

namespace
{

QString &fileName()
{
    static QString name;
    return name;
}

} // namespace

const QString &SettingsFileName()
{
    return fileName();
}

void setSettingsFileName(const QString &name)
{
    fileName() = name;
}

void reportSettingsNotWritten()
{
    static QString reportedFor; // once per settings file, and a run has one
    // Compared with the current name, so a file set later by setSettingsFileName gets its own
    // single report.
    if (reportedFor == fileName())
        return;
    reportedFor = fileName();
    QString why = writeProblem(fileName());
    if (why.isEmpty())
        why = QStringLiteral("write failed");
    std::fprintf(stderr, "quarn-manager: settings not saved to %s: %s\n",
                 qUtf8Printable(QDir::toNativeSeparators(fileName())), qUtf8Printable(why));
}
