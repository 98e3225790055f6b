/*
 * Shows the help pages of one language, German by default or English with --language. The command
 * takes at most one topic word. Without a topic it lists the .htm pages that pagesOf finds, sorted
 * by name, as "page<tab>path" lines or as one JSON object. With a topic it prints only the path
 * that HelpPageFor gives. A missing page or folder ends with exit code 2.
 */
#include "cli/Commands.h"
#include "cli/OptionValue.h"
#include "cli/Report.h"

#include "shared/HelpPages.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// The pages of a language, from the first root that holds any.
QStringList pagesOf(const QString &language, QString &folder)
{
    // Roots are tried in HelpPageRoots order, and a root whose language folder holds no .htm page
    // is skipped. `folder` is set only on success, so it stays untouched when the list comes back
    // empty.
    for (const QString &root : HelpPageRoots()) {
        const QDir dir(root + QLatin1Char('/') + language);
        const QStringList pages = dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
        if (!pages.isEmpty()) {
            folder = dir.path();
            return pages;
        }
    }
    return {};
}

} // namespace

int runHelpPageCommand(CommandContext &context)
{
    QString language = QStringLiteral("de");
    QString topic;
    QString problem;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        // When the word at `i` is not --language, optionValue returns false. It may still have set
        // `problem`, which the next test turns into a usage error.
        if (optionValue(context.args, i, QStringLiteral("--language"), language, problem))
            continue;
        if (!problem.isEmpty())
            return usageError(context, problem);
        // An unknown option or a second topic gives the plain usage. For example, `help-page a b`
        // fails at "b" because `topic` already holds "a".
        if (context.args.at(i).startsWith(QLatin1String("--")) || !topic.isEmpty())
            return usageError(context);
        topic = context.args.at(i);
    }
    if (language != QLatin1String("de") && language != QLatin1String("en"))
        return usageError(context, QStringLiteral("--language is de or en"));

    if (topic.isEmpty()) {
        QString folder;
        const QStringList pages = pagesOf(language, folder);
        if (pages.isEmpty()) {
            reportError(context, QString(), QStringLiteral("no help pages found"));
            return ExitFileError;
        }
        if (context.json) {
            QJsonArray list;
            for (const QString &page : pages)
                list.append(QJsonObject{{QStringLiteral("topic"), page},
                                        {QStringLiteral("page"), folder + QLatin1Char('/') + page}});
            context.out << QJsonDocument(
                               QJsonObject{{QStringLiteral("language"), language}, {QStringLiteral("pages"), list}})
                               .toJson(QJsonDocument::Compact)
                        << "\n";
        } else {
            for (const QString &page : pages)
                context.out << page << "\t" << folder << "/" << page << "\n";
        }
        return ExitOk;
    }

    // An empty result means the topic has no page in this language, and it is reported under the
    // topic's name.
    const QString page = HelpPageFor(topic, language);
    if (page.isEmpty()) {
        reportError(context, topic, QStringLiteral("no help page for this topic"));
        return ExitFileError;
    }
    if (context.json)
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("topic"), topic},
                                                 {QStringLiteral("language"), language},
                                                 {QStringLiteral("page"), page}})
                           .toJson(QJsonDocument::Compact)
                    << "\n";
    else
        context.out << page << "\n";
    return ExitOk;
}
