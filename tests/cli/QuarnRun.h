#pragma once

#include <QProcess>
#include <QStringList>

#include <optional>

// Runs a built program and collects what it printed.
struct QuarnRun {
    int exitCode = -1; // -1 also when the program crashed or did not end
    QByteArray out;
    QByteArray err;
};

// `environment`: the program's whole environment; the test's own when not given.
inline QuarnRun runProgram(const QString &program, const QStringList &args,
                           const std::optional<QProcessEnvironment> &environment = std::nullopt)
{
    QProcess process;
    if (environment)
        process.setProcessEnvironment(*environment);
    process.start(program, args);
    QuarnRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The companion program.
inline QuarnRun quarn(const QStringList &args)
{
    return runProgram(QStringLiteral(QUARN_CLI), args);
}
