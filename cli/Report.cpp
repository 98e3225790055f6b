/*
 * Formats every message the commands write to the error stream. `report` builds either one compact
 * JSON object or a "quarn: COMMAND: FILE: TEXT" line, and `reportError` and `reportWarning` differ
 * only in the key they pass. `usageError` turns the context's usage text, one form per line, into
 * a "usage:" block, or into a single error object under --json.
 */
#include "cli/Report.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace
{

void report(CommandContext &context, const QString &kind, const QString &file, const QString &text)
{
    if (context.json) {
        // The kind is the object's key, so an error becomes {"error": TEXT, "file": FILE}. An
        // empty file name is written as JSON null, not as "".
        const QJsonObject object{{kind, text},
                                 {QStringLiteral("file"), file.isEmpty() ? QJsonValue() : QJsonValue(file)}};
        context.err << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
    } else {
        context.err << "quarn: ";
        // An empty command name or an empty file leaves out its part: with neither, the line is
        // just "quarn: TEXT".
        if (!context.name.isEmpty())
            context.err << context.name << ": ";
        if (!file.isEmpty())
            context.err << file << ": ";
        context.err << text << "\n";
    }
    // Each line stands on its own even when the output that follows is large or the program ends.
    context.err.flush();
}

} // namespace

void reportError(CommandContext &context, const QString &file, const QString &text)
{
    report(context, QStringLiteral("error"), file, text);
}

void reportWarning(CommandContext &context, const QString &file, const QString &text)
{
    report(context, QStringLiteral("warning"), file, text);
}

int usageError(CommandContext &context, const QString &problem)
{
    // Empty lines of the usage text are dropped. In plain output the first form follows "usage: "
    // and the rest are indented seven spaces so they line up under it.
    const QStringList forms = context.usage.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (context.json) {
        const QString usage = QStringLiteral("usage: ") + forms.join(QStringLiteral(" | "));
        // With a problem the JSON text reads "PROBLEM; usage: FORM1 | FORM2". Without one it is
        // the usage alone.
        reportError(context, QString(), problem.isEmpty() ? usage : problem + QStringLiteral("; ") + usage);
        return ExitUsage;
    }
    if (!problem.isEmpty())
        reportError(context, QString(), problem);
    for (qsizetype i = 0; i < forms.size(); ++i)
        context.err << (i == 0 ? "usage: " : "       ") << forms.at(i) << "\n";
    context.err.flush();
    return ExitUsage;
}
