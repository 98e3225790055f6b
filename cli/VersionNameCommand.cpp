#include "cli/Commands.h"
#include "cli/Report.h"

#include "projects/VersionTables.h"

#include <QJsonDocument>
#include <QJsonObject>

int runVersionNameCommand(CommandContext &context)
{
    if (context.args.size() != 1)
        return usageError(context);
    const QString version = context.args.first();
    const QString ide = ProjVersionToIDE(version);
    const QString update = ProjVersionToUpdateInfo(version);
    if (context.json) {
        const QJsonObject object{{QStringLiteral("ide"), ide}, {QStringLiteral("update"), update}};
        context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    } else {
        context.out << (ide.isEmpty() ? QStringLiteral("(unknown version)") : ide + update) << "\n";
    }
    // The answer stands either way; the exit code tells a script whether the version is known.
    return ide.isEmpty() ? ExitUnknownValue : ExitOk;
}
