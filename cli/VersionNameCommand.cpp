#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"
#include "settings/DataUnit.h"
#include "shared/ToolsUnit.h"

#include "projects/VersionTables.h"

#include <QJsonDocument>
#include <QJsonObject>

int runVersionNameCommand(CommandContext &context)
{
    // The user's own version names (section ProjectVersions) are in the program's settings file.
    useProgramFolders();
    startToolsUnit();
    startDataUnit();
    if (context.args.size() != 1)
        return usageError(context);
    const QString version = context.args.first();
    const ProjectVersionName named = NameProjectVersion(version);
    const QString &ide = named.ide;
    const QString update = ProjVersionToUpdateInfo(version);
    if (context.json) {
        QJsonValue source; // null: nothing names the version
        if (named.source == ProjectVersionName::Source::Table)
            source = QStringLiteral("table");
        else if (named.source == ProjectVersionName::Source::Settings)
            source = QStringLiteral("settings");
        const QJsonObject object{
            {QStringLiteral("ide"), ide}, {QStringLiteral("update"), update}, {QStringLiteral("source"), source}};
        context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    } else if (ide.isEmpty()) {
        context.out << "(unknown version)\n";
    } else {
        context.out << ide + update;
        if (named.source == ProjectVersionName::Source::Settings)
            context.out << "  (named in the settings, section ProjectVersions)";
        context.out << "\n";
    }
    // The answer stands either way; the exit code tells a script whether the version is known.
    return ide.isEmpty() ? ExitUnknownValue : ExitOk;
}
