/*
 * Checks ProjectFileFinder::existing, which matches each part of a path against the names on disk
 * without regard to case and returns the spelling found there, or an empty string when some part
 * does not exist. One finder is reused across all questions and asked twice, because it keeps the
 * folders it has listed between calls.
 */
#include "ProjectFolder.h"

#include "projects/ProjectFileFinder.h"

#include <gtest/gtest.h>

TEST(ProjectFileFinder, FindsNamesInAnyCaseAndNothingElse)
{
    ProjectFolder folder;
    folder.write("App/App.dproj", "x");
    folder.write("App/Win32/Release/App.exe", "x");
    folder.write("App/Forms/Main.DFM", "x");
    const QString root = folder.path("App");

    // Only Release has an App.exe; Debug and the whole Win64 branch are absent. The ".." case is
    // answered as written, after resolving through Forms.
    const struct {
        const char *asked;
        const char *found; // below root; nullptr: nothing
    } cases[] = {
        {"App.dproj", "App.dproj"},
        {"app.DPROJ", "App.dproj"},
        {"WIN32/release/app.exe", "Win32/Release/App.exe"},
        {"Win32/Debug/App.exe", nullptr},
        {"Win64/Release/App.exe", nullptr},
        {"Win64/Debug/App.exe", nullptr},
        {"forms/main.dfm", "Forms/Main.DFM"},
        {"Forms/Main.dfm", "Forms/Main.DFM"},
        {"Forms/Other.dfm", nullptr},
        {"App.res", nullptr},
        {"Forms/../App.dproj", "Forms/../App.dproj"},
    };
    // One finder asked everything in turn: what it learned on the way must not change the answers.
    ProjectFileFinder finder;
    // The second pass asks everything again after the finder has seen every folder, so the
    // remembered listings must give the same answers.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &c : cases) {
            const QString expected = c.found ? root + "/" + QLatin1String(c.found) : QString();
            EXPECT_EQ(finder.existing(root + "/" + QLatin1String(c.asked)), expected) << c.asked << " pass " << pass;
        }
    }
    // An empty path and a path below a folder that does not exist both give an empty string.
    EXPECT_EQ(ProjectFileFinder().existing(QString()), QString());
    EXPECT_EQ(ProjectFileFinder().existing(folder.path("Gone/App.dproj")), QString());
}

TEST(ProjectFileFinder, AnExactNameWinsOverOtherSpellings)
{
    ProjectFolder folder;
    folder.write("P/A.pas", "upper");
    // The two files differ only in case, which needs a case-sensitive file system. An exact
    // spelling returns its own file, while a third spelling only has to find one of them.
    folder.write("P/a.pas", "lower");
    ProjectFileFinder finder;
    EXPECT_EQ(finder.existing(folder.path("P/missing.pas")), QString()); // the folder is listed now
    EXPECT_EQ(finder.existing(folder.path("P/a.pas")), folder.path("P/a.pas"));
    EXPECT_EQ(finder.existing(folder.path("P/A.pas")), folder.path("P/A.pas"));
    EXPECT_FALSE(finder.existing(folder.path("P/A.PAS")).isEmpty());
}
