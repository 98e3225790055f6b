#pragma once

#include "platform/HostPrograms.h"

#include <QMap>

// Programs of a scripted machine: the test sets the folders and the version answers, and reads
// which programs were asked.
class FakePrograms final : public HostPrograms
{
public:
    QString prefix;                       // the Wine prefix of every registry
    QStringList pathFolders;              // the search path
    QStringList lazarusRoots;             // the Lazarus installation folders
    QMap<QString, QString> answers;       // program -> what it prints for "--version"; others: nothing
    mutable QStringList versionQuestions; // every program asked, in order

    QString winePrefix(const Registry &) const override { return prefix; }
    QStringList searchPath() const override { return pathFolders; }
    QStringList lazarusInstallRoots() const override { return lazarusRoots; }
    QString versionAnswer(const QString &program) const override
    {
        versionQuestions << program;
        return answers.value(program);
    }
};
