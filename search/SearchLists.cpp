/*
 * Builds the project choices the search offers, keeps the find history, and formats the result
 * tree texts and parses them back into paths.
 */
#include "search/SearchLists.h"

#include "catalogue/CatalogueTree.h"
#include "shared/PathTools.h"
#include "shared/TextSort.h"
#include "shared/TextTrim.h"

#include <algorithm>

QList<ProjectChoice> SelectProjects(const QList<const CatalogueTree *> &lists, int framework, const QString &filter)
{
    static const char *const frameworks[] = {"", "VCL", "FMX", "LCL"};
    // A framework of 0 or outside 1..3 leaves `wanted` empty and filters nothing; for example, 2
    // keeps only nodes whose upper-cased FrameWork is "FMX".
    const QString wanted = framework > 0 && framework < 4 ? QLatin1String(frameworks[framework]) : QString();
    const QString needle = filter.toLower();
    QList<ProjectChoice> choices;
    for (const CatalogueTree *tree : lists) {
        for (const CatalogueNode *node : tree->nodes()) {
            if (node->imageIndex() < NodeKind::Entry)
                continue;
            // When a framework is wanted, a node without data is dropped.
            if (!wanted.isEmpty() && (!node->data() || node->data()->FrameWork.toUpper() != wanted))
                continue;
            if (!needle.isEmpty() && !node->text().toLower().contains(needle))
                continue;
            choices.append({node->text(), node});
        }
    }
    // The stable sort keeps tree order among captions that are equal ignoring case.
    std::stable_sort(choices.begin(), choices.end(), [](const ProjectChoice &a, const ProjectChoice &b) {
        return CompareTextIgnoringCase(a.text, b.text) < 0;
    });
    return choices;
}

void AddToFindHistory(QStringList &history, const QString &text)
{
    // A repeat, even in another case, is neither added nor moved to the top.
    if (history.contains(text, Qt::CaseInsensitive))
        return;
    // Trimming to one below the limit before prepending keeps the list at MaxFindHistory or fewer,
    // even if it arrived longer.
    while (history.size() >= MaxFindHistory)
        history.removeLast();
    history.prepend(text);
}

QString ProjectResultText(const QString &projectFile, qint64 hits)
{
    return projectFile + QStringLiteral(" ( -- ") + QString::number(hits) + QStringLiteral(" -- )");
}

QString FileResultText(const QString &file, qint64 hits)
{
    return file + QStringLiteral(" (") + QString::number(hits) + QLatin1Char(')');
}

QString HitResultText(const QString &file, qint64 line, const QString &text)
{
    return ExtractFileName(file) + QLatin1Char('(') + QString::number(line) + QStringLiteral("): ") + text;
}

QString ResultNodePath(const QString &nodeText)
{
    // Cutting at the last " (" means "C:\a (b)\x.pas (3)" gives "C:\a (b)\x.pas"; project texts "
    // ( -- 5 -- )" are cut the same way.
    const qsizetype suffix = nodeText.lastIndexOf(QLatin1String(" ("));
    return TrimControls(suffix < 0 ? nodeText : nodeText.left(suffix));
}
