/*
 * Tests for the path helpers. ParentDir and ExpandProjFile are checked against case tables under
 * Windows path rules, and ExpandProjFile is also checked against real files on disk, where case
 * differs. RegKeyExists is checked through a fake platform whose registry holds a single key. In
 * the tables, backslash steps climb folders and forward slashes do not.
 */
#include "projects/ProjectPaths.h"
#include "platform/fakes/FakePlatform.h"
#include "projects/Project.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Only Path is set, because ExpandProjFile takes the folder that names are resolved against from
// the project.
TProject analysedProjectIn(const QString &folder)
{
    TProject project;
    project.Path = folder;
    return project;
}

} // namespace

TEST(ProjectPaths, ParentDirWindowsRules)
{
    // A trailing separator is dropped before climbing, so "C:\a\b\" and "C:\a\b" both give
    // "C:\a\". A root, a bare word and an empty string come back unchanged.
    const struct {
        const char *folder, *parent;
    } cases[] = {
        {"C:\\", "C:\\"},        {"word", "word"},  {"C:\\a\\b\\", "C:\\a\\"},
        {"C:\\a\\b", "C:\\a\\"}, {"C:\\a", "C:\\"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParentDir(QLatin1String(c.folder), PathStyle::Windows), QLatin1String(c.parent)) << c.folder;
    // Without a style argument, forward slashes act as separators: "/home/u/p/" climbs to
    // "/home/u/".
    EXPECT_EQ(ParentDir(QStringLiteral("/home/u/p/")), QStringLiteral("/home/u/"));
}

TEST(ProjectPaths, ExpandProjFileWindowsRules)
{
    // A null project leaves the name exactly as given.
    EXPECT_EQ(ExpandProjFile(QStringLiteral("Unit1.pas"), nullptr, PathStyle::Windows), QStringLiteral("Unit1.pas"));

    // For "..\..\Lib\U.pas" in "C:\A\B\C\", each "..\" climbs one folder (C to B to A), giving
    // "C:\A\Lib\U.pas". Drive and UNC names stay as written, and at "C:\" a climb stays at the
    // root.
    const struct {
        const char *folder, *name, *expanded;
    } cases[] = {
        {"C:\\P\\", "Unit1.pas", "C:\\P\\Unit1.pas"},
        {"C:\\A\\B\\C\\", "..\\..\\Lib\\U.pas", "C:\\A\\Lib\\U.pas"},
        {"C:\\A\\B\\C\\", "Sub\\U.pas", "C:\\A\\B\\C\\Sub\\U.pas"},
        {"C:\\A\\B\\C\\", "../U.pas", "C:\\A\\B\\C\\../U.pas"}, // a "/" parent step climbs nothing
        {"C:\\P\\", "D:\\X\\U.pas", "D:\\X\\U.pas"},
        {"C:\\P\\", "\\\\server\\share\\U.pas", "\\\\server\\share\\U.pas"},
        {"C:\\", "..\\U.pas", "C:\\U.pas"},
    };
    for (const auto &c : cases) {
        const TProject project = analysedProjectIn(QLatin1String(c.folder));
        EXPECT_EQ(ExpandProjFile(QLatin1String(c.name), &project, PathStyle::Windows), QLatin1String(c.expanded))
            << c.name;
    }
}

TEST(ProjectPaths, ExpandProjFileFindsWindowsNamesHere)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("A/Lib"));
    QDir(dir.path()).mkpath(QStringLiteral("A/B/C"));
    // Opening for writing creates the empty file, and it closes when the temporary QFile is
    // destroyed.
    QFile(dir.filePath(QStringLiteral("A/Lib/Tools.pas"))).open(QIODevice::WriteOnly);

    const TProject project = analysedProjectIn(dir.filePath(QStringLiteral("A/B/C/")));
    // The wrongly cased backslash name resolves to the spelling that exists on disk. A name with
    // no file behind it, like New.pas, is simply joined to the folder.
    EXPECT_EQ(ExpandProjFile(QStringLiteral("..\\..\\LIB\\tools.PAS"), &project),
              dir.filePath(QStringLiteral("A/Lib/Tools.pas")));
    EXPECT_EQ(ExpandProjFile(QStringLiteral("New.pas"), &project), dir.filePath(QStringLiteral("A/B/C/New.pas")));
}

TEST(ProjectPaths, RegKeyExistsAsksThePlatformRegistry)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    // The key is stored without a leading backslash, while the queries carry one; only the same
    // root and the same version must match.
    fake.registry().addKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Embarcadero\\BDS\\23.0"));
    EXPECT_TRUE(RegKeyExists(QStringLiteral("\\Software\\Embarcadero\\BDS\\23.0"), RegistryRoot::CurrentUser));
    EXPECT_FALSE(RegKeyExists(QStringLiteral("\\Software\\Embarcadero\\BDS\\23.0"), RegistryRoot::LocalMachine));
    EXPECT_FALSE(RegKeyExists(QStringLiteral("\\Software\\Embarcadero\\BDS\\22.0"), RegistryRoot::CurrentUser));
}
