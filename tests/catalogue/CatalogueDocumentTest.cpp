#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueFile.h"
#include "tests/catalogue/TreeShape.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{

using Policy = CatalogueDocument::SavePolicy;
using Outcome = CatalogueDocument::SaveOutcome;
const QString CatalogueName = QStringLiteral("WPProjekteD12.dat");
const QString OlderName = QStringLiteral("WPProjekte.dat");

QString storedShape(const QString &file)
{
    CatalogueTree tree;
    return LoadTreeFromFile(tree, file).fileRead ? shape(tree) : QStringLiteral("(none)");
}

} // namespace

TEST(CatalogueDocument, LoadsTheCatalogueOrTheOlderFileAndSavesUnderTheCatalogueName)
{
    QTemporaryDir dir;

    // Neither file: the built-in items stay, the first node is expanded.
    {
        CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
        EXPECT_TRUE(document.load().isEmpty());
        EXPECT_EQ(document.lists().TVProj().count(), 6);
        EXPECT_TRUE(document.lists().TVProj().first()->isExpanded());
    }

    // Only the older file.
    CatalogueTree older;
    older.addChild(older.addTopLevel(QStringLiteral("Old")), QStringLiteral("Kept"), NodeKind::SubHeading);
    ASSERT_TRUE(SaveTreeToFile(older, dir.filePath(OlderName)));
    CatalogueDocument document(dir.path() + QLatin1Char('/'), CatalogueName, Policy::AtClosing);
    EXPECT_TRUE(document.load().isEmpty());
    EXPECT_EQ(document.loadedFile(0), dir.filePath(OlderName));
    const CatalogueTree &list = document.lists().TVProj();
    EXPECT_EQ(shape(list), QStringLiteral("Old[Kept]"));
    EXPECT_TRUE(list.first()->isExpanded());
    EXPECT_FALSE(list.first()->firstChild()->isExpanded());

    // Saving goes to the catalogue name; the older file is left alone and wins no more.
    document.lists().TVProj().addTopLevel(QStringLiteral("New"));
    ASSERT_EQ(document.save(), Outcome::Saved);
    EXPECT_EQ(document.filePath(), dir.filePath(CatalogueName));
    CatalogueDocument again(dir.path(), CatalogueName, Policy::AtClosing);
    again.load();
    EXPECT_EQ(again.loadedFile(0), dir.filePath(CatalogueName));
    EXPECT_EQ(shape(again.lists().TVProj()), QStringLiteral("Old[Kept]New"));
    EXPECT_EQ(storedShape(dir.filePath(OlderName)), QStringLiteral("Old[Kept]"));
}

TEST(CatalogueDocument, StoresEveryChangeOrOnceAtClosingAsItsPolicySays)
{
    const struct {
        const char *what;
        Policy policy;
        bool storedAtChange, storedAtClosing;
    } cases[] = {
        {"SlaveMode", Policy::AfterEveryChange, true, false},
        {"normal mode", Policy::AtClosing, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CatalogueDocument document(dir.path(), CatalogueName, c.policy);
        document.load();
        EXPECT_FALSE(document.isChanged());
        const QString file = document.filePath();

        document.lists().TVProj().addTopLevel(QStringLiteral("Changed"));
        document.markChanged();
        EXPECT_EQ(QFile::exists(file), c.storedAtChange);
        EXPECT_EQ(document.isChanged(), !c.storedAtChange);

        QFile::remove(file);
        document.closing();
        EXPECT_EQ(QFile::exists(file), c.storedAtClosing);
        if (c.storedAtClosing) {
            EXPECT_EQ(storedShape(file), QStringLiteral("Aktuelle Projekte[VCLFMX]Archiv[VCLFMX]Changed"));
        }
        EXPECT_FALSE(document.isChanged());

        // Closing twice stores once.
        QFile::remove(file);
        document.closing();
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST(CatalogueDocument, ClosingStoresAListReadFromTheOlderFileUnderTheCatalogueName)
{
    QTemporaryDir dir;
    CatalogueTree older;
    older.addTopLevel(QStringLiteral("Old"));
    ASSERT_TRUE(SaveTreeToFile(older, dir.filePath(OlderName)));

    CatalogueDocument document(dir.path(), CatalogueName, Policy::AtClosing);
    document.load();
    document.closing(); // nothing changed
    EXPECT_EQ(storedShape(dir.filePath(CatalogueName)), QStringLiteral("Old"));
    EXPECT_EQ(storedShape(dir.filePath(OlderName)), QStringLiteral("Old"));
}

TEST(CatalogueDocument, AFailedSaveIsReportedAndTheChangeStaysPending)
{
    QTemporaryDir dir;
    CatalogueDocument document(dir.filePath(QStringLiteral("gone")), CatalogueName, Policy::AfterEveryChange);
    document.load();
    QSignalSpy failed(&document, &CatalogueDocument::saveFailed);
    document.markChanged();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), document.filePath());
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.save(), Outcome::Failed);
    EXPECT_EQ(failed.count(), 2);
}
