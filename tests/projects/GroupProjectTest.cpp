/*
 * Checks ReadGroupProj, which reads a group project file and returns the program sources it lists,
 * joined by CRLF: each .dproj name becomes a .dpr path below the group's folder, with forward
 * slashes, and an unreadable file or one without an item group gives an empty string.
 */
#include "ProjectFolder.h"

#include "projects/GroupProject.h"

#include <gtest/gtest.h>

TEST(GroupProject, ProgramSourcesOfTheFirstItemGroup)
{
    ProjectFolder folder;
    const QString group = folder.write(
        "All.groupproj",
        "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
        "    <PropertyGroup>\r\n"
        "        <Projects Include=\"Before.dproj\">\r\n" // not yet inside an item group
        "    </PropertyGroup>\r\n"
        "    <ItemGroup>\r\n"
        "        <Projects Include=\"Sub\\App.dproj\">\r\n"
        "            <Dependencies/>\r\n"
        "        </Projects>\r\n"
        "        <Projects Include=\"Lib.dproj\">\r\n"
        "        <Projects Include=\"Lib.dproj\">\r\n"
        "    </ItemGroup>\r\n"
        "    <ItemGroup>\r\n"
        "        <Projects Include=\"Later.dproj\">\r\n"
        "    </ItemGroup>\r\n"
        "    <Target Name=\"App\">\r\n"
        "        <MSBuild Projects=\"Sub\\App.dproj\"/>\r\n"
        "    </Target>\r\n"
        "</Project>\r\n");
    // Dropping the last character of the path for "." leaves the folder followed by its separator,
    // the prefix every expected path starts with.
    const QString base = folder.path(".").chopped(1);
    // Only the first item group counts: Before.dproj sits outside any item group, Later.dproj is
    // in the second one, and the Target's MSBuild reference adds nothing, while the repeated Lib
    // entry is listed twice.
    EXPECT_EQ(ReadGroupProj(group), base + "Sub/App.dpr\r\n" + base + "Lib.dpr\r\n" + base + "Lib.dpr");
}

TEST(GroupProject, EdgeCases)
{
    ProjectFolder folder;
    // A file that does not exist and a file whose Projects line stands outside any ItemGroup both
    // give an empty result.
    EXPECT_EQ(ReadGroupProj(folder.path("missing.groupproj")), "");
    EXPECT_EQ(ReadGroupProj(folder.write("none.groupproj", "<Projects Include=\"A.dproj\">\r\n")), "");
    // An absolute name is still put below the group's folder, as the Windows program does.
    const QString base = folder.path(".").chopped(1);
    EXPECT_EQ(ReadGroupProj(folder.write("abs.groupproj", "<ItemGroup>\n<Projects Include=\"D:\\X\\A.dproj\">\n")),
              base + "D:/X/A.dpr");
}
