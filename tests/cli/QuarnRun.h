#pragma once

#include <QProcess>
#include <QStringList>

// Runs the built companion program and collects what it printed.
struct QuarnRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QuarnRun quarn(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QUARN_CLI), args);
    QuarnRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
