// Filter speed of a project list: 50,000 entries under 600 headings, filtered with a two-character
// text and shown in a result list, against `grep -c -i` over the same names in a text file (the
// peer does the same substring test without building a list). Goal: well under a second per filter.
#include "catalogue/CatalogueEditing.h"
#include "catalogue/forms/FilterResults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int Entries = 50000;
constexpr int Rounds = 7;

qint64 bestOf(const std::function<void()> &run)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;

    CatalogueTree tree;
    QByteArray names;
    int made = 0;
    for (int h = 0; made < Entries; ++h) {
        CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Kunde %1 – Über").arg(h));
        for (int s = 0; s < 5 && made < Entries; ++s) {
            CatalogueNode *sub = tree.addChild(heading, QStringLiteral("Bereich %1").arg(s), NodeKind::SubHeading);
            for (int e = 0; e < 100 && made < Entries; ++e, ++made) {
                const QString name = QStringLiteral("Projekt %1-%2-%3 Äöü").arg(h).arg(s).arg(e);
                tree.addChild(sub, name, NodeKind::Entry);
                names += name.toUtf8() + '\n';
            }
        }
    }
    const QString namesFile = folder.filePath(QStringLiteral("names.txt"));
    QFile file(namesFile);
    file.open(QIODevice::WriteOnly);
    file.write(names);
    file.close();

    FilterResultModel results;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&results);
    view.setItemDelegate(new FilterResultDelegate(&view));
    view.resize(300, 600);
    view.show();

    size_t found = 0;
    const qint64 filter = bestOf([&] {
        results.setNodes(FilterEntries(tree, QStringLiteral("12")));
        found = results.nodes().size();
        QCoreApplication::processEvents(); // the list lays out and paints its first page
    });
    QString grepCount;
    const qint64 grep = bestOf([&] {
        QProcess process;
        process.start(QStringLiteral("grep"),
                      {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("12"), namesFile});
        process.waitForFinished();
        grepCount = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    });

    std::printf("filter %d entries with \"12\": %zu found, %.1f ms (best of %d)\n", Entries, found, filter / 1e6,
                Rounds);
    std::printf("grep -c -i 12 over the names: %s lines, %.1f ms\n", qPrintable(grepCount), grep / 1e6);
    std::printf("filter / grep = %.2f\n", double(filter) / double(grep));
    return found == size_t(grepCount.toLongLong()) ? 0 : 1;
}
