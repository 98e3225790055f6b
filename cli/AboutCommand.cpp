/*
 * Answers the about command: it refuses any argument, starts the units that the directory list
 * reads, then writes the version, build date, build tools, Qt version, host IDE and every program
 * folder with its presence. The output is either one compact JSON object on one line or plain text
 * lines.
 */
#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"

#include "app/Directories.h"
#include "settings/DataUnit.h"
#include "settings/ProgramValues.h"
#include "shared/BuildInfo.h"
#include "shared/ToolsUnit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// What the About box and the directories dialog show: version, build and the program's places.
int runAboutCommand(CommandContext &context)
{
    if (!context.args.isEmpty())
        return usageError(context);
    useProgramFolders();
    startToolsUnit();
    startDataUnit();

    // The build date as an ISO text, the same in both output forms.
    const QString built = BuildDate().toString(Qt::ISODate);
    const QString qt = QString::fromLatin1(qVersion());
    const QList<DirectoryRow> rows = DirectoryRows();
    if (context.json) {
        QJsonArray folders;
        for (const DirectoryRow &row : rows)
            folders.append(QJsonObject{{QStringLiteral("name"), row.name},
                                       {QStringLiteral("path"), row.path},
                                       {QStringLiteral("present"), row.present}});
        const QJsonObject object{
            {QStringLiteral("version"), ProgramVersion},         {QStringLiteral("built"), built},
            {QStringLiteral("compiler"), BuildCompiler()},       {QStringLiteral("qt"), qt},
            {QStringLiteral("runningIn"), program().CurrentIDE}, {QStringLiteral("folders"), folders}};
        // JSON output ends after this line.
        context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
        return ExitOk;
    }
    context.out << "Quarn Manager " << ProgramVersion << "\n"
                << "built " << built << " with " << BuildTools() << "\n"
                << "running in " << program().CurrentIDE << "\n";
    // A folder that is absent is still listed, marked "(not present)".
    for (const DirectoryRow &row : rows)
        context.out << row.name << ": " << (row.present ? row.path : row.path + QStringLiteral(" (not present)"))
                    << "\n";
    return ExitOk;
}
