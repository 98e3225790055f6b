/*
 * Tests finding projects by name across all catalogue lists. ProjectBaseName strips the folder,
 * with either slash kind as separator, and only the last extension. ProjectFilesNamed compares
 * that base name with the requested name, ignoring case, and returns every matching ProjFile.
 */
#include "catalogue/ProjectFileSearch.h"
#include "catalogue/ProjectLists.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// An entry under the list's first heading ("Aktuelle Projekte").
void addEntry(CatalogueTree &list, const QString &projectFile)
{
    // list.first() is the list's first heading; the search reads only the record's ProjFile.
    CatalogueNode *node = list.addChild(list.first(), QStringLiteral("entry"), NodeKind::Entry);
    auto record = std::make_unique<TDataInfo>();
    record->ProjFile = projectFile;
    node->setData(std::move(record));
}

} // namespace

// Both slash kinds count as separators, so a dot in a folder name is ignored and only the file
// name's last dot is cut: My.App.dproj gives My.App.
TEST(ProjectFileSearch, BaseNameIsWithoutFolderAndLastExtension)
{
    const struct {
        const char *path, *base;
    } cases[] = {
        {"C:\\X\\App.dproj", "App"},
        {"/home/u/App/Main.dpr", "Main"},
        {"D:/mixed\\dir/Tool.lpr", "Tool"},
        {"C:\\X\\My.App.dproj", "My.App"},
        {"App", "App"},
        {"C:\\X.dir\\App", "App"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ProjectBaseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.base));
    }
}

TEST(ProjectFileSearch, FindsEveryEntryOfAllListsByBaseNameIgnoringCase)
{
    // Entries go into lists 0, 2 and 4, and a group heading with a record goes into list 1.
    ProjectLists lists;
    addEntry(lists.list(0), QStringLiteral("C:\\X\\app.dproj"));
    addEntry(lists.list(0), QStringLiteral("C:\\App\\Other.dproj")); // a folder named App is not the file
    addEntry(lists.list(0), QStringLiteral("C:\\X\\Apple.dproj"));
    addEntry(lists.list(2), QStringLiteral("/home/u/App.Old.dproj"));
    addEntry(lists.list(2), QStringLiteral("D:\\Y\\App.dpr"));
    addEntry(lists.list(4), QStringLiteral("C:\\X\\app.dproj")); // the same project kept in another list
    addEntry(lists.list(4), QString());
    // A heading with a record (a project group) counts like an entry.
    CatalogueNode *group = lists.list(1).addTopLevel(QStringLiteral("Gruppe"));
    auto groupRecord = std::make_unique<TDataInfo>();
    groupRecord->ProjFile = QStringLiteral("/home/u/Group/APP.groupproj");
    group->setData(std::move(groupRecord));

    // Results come in list order (list 0, the group in list 1, list 2, then list 4), and the same
    // file kept in two lists appears twice. Apple.dproj and App.Old.dproj are not "App", and
    // neither a prefix such as Ap nor an empty name matches.
    const struct {
        const char *name;
        QStringList found;
    } cases[] = {
        {"App", {"C:\\X\\app.dproj", "/home/u/Group/APP.groupproj", "D:\\Y\\App.dpr", "C:\\X\\app.dproj"}},
        {"aPP", {"C:\\X\\app.dproj", "/home/u/Group/APP.groupproj", "D:\\Y\\App.dpr", "C:\\X\\app.dproj"}},
        {"Apple", {"C:\\X\\Apple.dproj"}},
        {"App.Old", {"/home/u/App.Old.dproj"}},
        {"Ap", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectFilesNamed(lists, QString::fromUtf8(c.name)), c.found);
    }
}
