#include "cli/Commands.h"

#include "projects/VersionTables.h"

#include <QJsonDocument>
#include <QJsonObject>

int runVersionNameCommand(CommandContext &context)
{
    if (context.args.size() != 1) {
        context.err << "usage: quarn [--json] version-name VERSION\n";
        return ExitUsage;
    }
    const QString version = context.args.first();
    const QString ide = ProjVersionToIDE(version);
    const QString update = ProjVersionToUpdateInfo(version);
    if (context.json) {
        const QJsonObject object{{QStringLiteral("ide"), ide}, {QStringLiteral("update"), update}};
        context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    } else {
        context.out << (ide.isEmpty() ? QStringLiteral("(unknown version)") : ide + update) << "\n";
    }
    return ExitOk;
}
