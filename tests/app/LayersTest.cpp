// The source folders form layers: a folder includes only folders below it, and the operating system
// is reached only through platform/. This test reads the sources and names every include that
// breaks the order.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace
{

// Low to high; folders of the same rank must not include each other.
const QHash<QString, int> &ranks()
{
    static const QHash<QString, int> table{
        {QStringLiteral("platform"), 0},  {QStringLiteral("shared"), 1}, {QStringLiteral("settings"), 2},
        {QStringLiteral("projects"), 3},  {QStringLiteral("ide"), 4},    {QStringLiteral("catalogue"), 5},
        {QStringLiteral("importing"), 6}, {QStringLiteral("search"), 6}, {QStringLiteral("options"), 6},
        {QStringLiteral("app"), 7},       {QStringLiteral("cli"), 8},
    };
    return table;
}

struct SourceFile {
    QString folder; // the top folder
    QString path;   // relative to the source root
    QString text;
};

QList<SourceFile> sources()
{
    QList<SourceFile> files;
    const QString root = QStringLiteral(QUARN_SOURCE_DIR);
    for (auto it = ranks().cbegin(); it != ranks().cend(); ++it) {
        QDirIterator dir(root + QLatin1Char('/') + it.key(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
        while (dir.hasNext()) {
            QFile file(dir.next());
            if (file.open(QIODevice::ReadOnly))
                files << SourceFile{it.key(), file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll())};
        }
    }
    return files;
}

} // namespace

TEST(Layers, EveryFolderIncludesOnlyFoldersBelowIt)
{
    const QList<SourceFile> files = sources();
    ASSERT_GT(files.size(), 50);
    static const QRegularExpression include(QStringLiteral("^#include \"([a-z]+)/"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    for (const SourceFile &file : files) {
        for (auto match = include.globalMatch(file.text); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (!ranks().contains(target) || target == file.folder)
                continue;
            if (ranks().value(target) >= ranks().value(file.folder))
                wrong << file.path + QStringLiteral(" includes ") + target;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST(Layers, OnlyThePlatformLayerTalksToTheSystem)
{
    static const QRegularExpression systemCall(
        QStringLiteral("#include <unistd\\.h>|#include <sys/|\\bQProcess\\b|\\bQStandardPaths\\b"));
    QStringList wrong;
    for (const SourceFile &file : sources())
        if (file.folder != QLatin1String("platform") && systemCall.match(file.text).hasMatch())
            wrong << file.path;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}
