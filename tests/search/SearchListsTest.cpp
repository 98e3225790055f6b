/*
 * Tests the helpers behind the search dialog's lists. The find history is capped at 25 texts,
 * newest first, with no repeats regardless of case. Result tree nodes get their texts, and a node
 * text can be turned back into its path. Catalogued projects are chosen from CatalogueTree objects
 * built in memory, each entry carrying a TDataInfo with a project file and a framework.
 */
#include "search/SearchLists.h"
#include "catalogue/CatalogueTree.h"

#include <gtest/gtest.h>

namespace
{

TEST(FindHistory, KeepsTwentyFiveTextsNewestFirst)
{
    QStringList history;
    for (int i = 1; i <= 25; ++i)
        AddToFindHistory(history, QStringLiteral("t%1").arg(i));
    ASSERT_EQ(history.size(), 25);
    EXPECT_EQ(history.first(), QStringLiteral("t25"));
    EXPECT_EQ(history.last(), QStringLiteral("t1"));

    // A 26th text pushes out the oldest, t1, leaving t2 last.
    AddToFindHistory(history, QStringLiteral("new"));
    EXPECT_EQ(history.size(), 25);
    EXPECT_EQ(history.first(), QStringLiteral("new"));
    EXPECT_EQ(history.last(), QStringLiteral("t2"));

    AddToFindHistory(history, QStringLiteral("T5")); // held already, ignoring case
    EXPECT_EQ(history.first(), QStringLiteral("new"));
}

TEST(ResultTexts, NodesNameTheirPathWithTheCountsCutOff)
{
    // Project nodes wrap their count in ( -- n -- ) and file nodes in (n); a hit shows only the
    // file name and line, then the line text unchanged, so its two leading spaces follow the colon
    // and space.
    EXPECT_EQ(ProjectResultText(QStringLiteral("/w/A.dproj"), 3), QStringLiteral("/w/A.dproj ( -- 3 -- )"));
    EXPECT_EQ(FileResultText(QStringLiteral("/w/U.pas"), 2), QStringLiteral("/w/U.pas (2)"));
    EXPECT_EQ(HitResultText(QStringLiteral("/w/U.pas"), 12, QStringLiteral("  x := 1;")),
              QStringLiteral("U.pas(12):   x := 1;"));
    // Only the trailing count is cut: the parentheses inside Work (old) stay, and a text without a
    // count comes back whole.
    const struct {
        const char *text;
        const char *path;
    } cases[] = {
        {"C:\\Work (old)\\Unit1.pas (4)", "C:\\Work (old)\\Unit1.pas"},
        {"/w/A.dproj ( -- 3 -- )", "/w/A.dproj"},
        {"/w/U.pas", "/w/U.pas"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResultNodePath(QString::fromUtf8(c.text)).toStdString(), c.path);
}

TEST(SelectProjects, EntriesOfTheChosenListsFilteredAndSorted)
{
    CatalogueTree first, second;
    const auto entry = [](CatalogueTree &tree, CatalogueNode *under, const char *text, const char *framework) {
        CatalogueNode *node = tree.addChild(under, QString::fromUtf8(text), NodeKind::Entry);
        auto info = std::make_unique<TDataInfo>();
        info->ProjFile = QStringLiteral("/p/") + QString::fromUtf8(text) + QStringLiteral(".dproj");
        info->FrameWork = QString::fromUtf8(framework);
        node->setData(std::move(info));
    };
    CatalogueNode *heading = first.addTopLevel(QStringLiteral("Aktuelle Projekte"));
    entry(first, heading, "zeta", "VCL");
    entry(first, heading, "Alpha", "fmx");
    // beta sits under a SubHeading and is still selected, so selection reaches below the heading's
    // direct children.
    entry(first, first.addChild(heading, QStringLiteral("VCL"), NodeKind::SubHeading), "beta", "VCL");
    entry(second, nullptr, "Gamma", "LCL");

    const auto texts = [](const QList<ProjectChoice> &choices) {
        QStringList list;
        for (const ProjectChoice &choice : choices)
            list << choice.text;
        return list;
    };
    EXPECT_EQ(texts(SelectProjects({&first}, 0, {})),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("zeta")}));
    EXPECT_EQ(texts(SelectProjects({&first}, 2, {})), QStringList{QStringLiteral("Alpha")}); // upper-cased
    EXPECT_EQ(texts(SelectProjects({&first}, 1, QStringLiteral("BET"))), QStringList{QStringLiteral("beta")});
    // With this data index 3 keeps only the LCL entry, which lives in the second tree, so every
    // given tree is searched.
    EXPECT_EQ(texts(SelectProjects({&first, &second}, 3, {})), QStringList{QStringLiteral("Gamma")});
}

} // namespace
