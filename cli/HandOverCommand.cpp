// quarn hand-over FILE...   hands project files to the Quarn Manager that runs on the display, as
//                           `quarn-manager FILE...` does, without ever starting one
#include "app/OpenFiles.h"
#include "cli/Commands.h"
#include "cli/Report.h"
#include "platform/HostBackends.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

int runHandOverCommand(CommandContext &context)
{
    const QStringList files = FileArguments(QStringList{QStringLiteral("quarn")} + context.args, QDir::currentPath());
    if (context.args.isEmpty() || files.isEmpty())
        return usageError(context, context.args.isEmpty() ? QString() : QStringLiteral("no file named"));
    // The running program tells about files it cannot take; said here too, for scripts.
    for (const QString &file : files)
        if (!QFileInfo(file).isFile())
            reportWarning(context, file, QStringLiteral("no such file"));

    const std::unique_ptr<WindowSystem> windows = makeHostWindowSystem();
    const WindowHandle target = FindRunningInstance(*windows);
    const bool taken = HandOffFilesTo(*windows, target, files);
    if (context.json) {
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("files"), QJsonArray::fromStringList(files)},
                                                 {QStringLiteral("window"),
                                                  taken ? QJsonValue(double(target)) : QJsonValue(QJsonValue::Null)},
                                                 {QStringLiteral("taken"), taken}})
                           .toJson(QJsonDocument::Compact)
                    << "\n";
    } else if (taken) {
        for (const QString &file : files)
            context.out << file << "\n";
    }
    if (taken)
        return ExitOk;
    reportError(context, QString(),
                target == 0 ? QStringLiteral("no Quarn Manager runs on this display")
                            : QStringLiteral("the running Quarn Manager did not answer"));
    return ExitFileError;
}
