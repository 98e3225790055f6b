/*
 * Writes small Delphi, Lazarus, group and unrelated files into one temporary folder, then passes
 * each to RecognizeProject in turn. Each case checks the kind, the program and project file names,
 * the version name, the framework and the file list.
 */
#include "ProjectFolder.h"

#include "projects/ProjectRecognition.h"

#include <gtest/gtest.h>

TEST(ProjectRecognition, EveryFileOfAProjectGoesToItsReader)
{
    ProjectFolder folder;
    folder.write("d/App.dpr", "program App;\r\nuses\r\n  Main in 'Main.pas' {Form1};\r\nbegin\r\nend.\r\n");
    // ProjectVersion 13.4 is what yields "Delphi XE2". Files without a version keep the "Caller"
    // text passed as the second argument.
    folder.write("d/App.dproj", "<ProjectVersion>13.4</ProjectVersion>\r\n<MainSource>App.dpr</MainSource>\r\n");
    folder.write("d/App.dof", "[FileVersion]\r\nVersion=7.0\r\n");
    folder.write("d/App.bdsproj", "<BorlandProject/>\r\n");
    folder.write("l/p.lpr", "program p;\r\n");
    // Only a unit marked IsPartOfProject True is expected in the Lazarus file list.
    folder.write("l/p.lpi", "<Unit0>\n<Filename Value=\"unit1.pas\"/>\n<IsPartOfProject Value=\"True\"/>\n");
    // The member is named by its .dproj and a backslash relative path. The expected entry is the
    // matching .dpr, joined to the group's folder without being normalised.
    folder.write("g/Suite.groupproj", "<ItemGroup>\r\n<Projects Include=\"..\\d\\App.dproj\">\r\n</ItemGroup>\r\n");
    folder.write("o/Notes.txt", "program Notes;\r\n");

    // In this order, so a Delphi project read after a Lazarus one shows that nothing is carried over.
    const struct {
        const char *file;
        ProjectKind kind;
        const char *dpr, *dproj, *dversion, *framework;
        // Group entries are relative to the temporary folder and are made absolute at the
        // comparison; the other kinds list names as read.
        QStringList files;
    } cases[] = {
        {"l/p.lpr", ProjectKind::Lazarus, "p.lpr", "p.lpi", "Caller", "LCL", {"unit1.pas"}},
        {"d/App.dproj", ProjectKind::Delphi, "App.dpr", "App.dproj", "Delphi XE2", "VCL", {}},
        {"l/p.lpi", ProjectKind::Lazarus, "p.lpr", "p.lpi", "Caller", "LCL", {"unit1.pas"}},
        {"d/App.dpr", ProjectKind::Delphi, "App.dpr", "App.dproj", "Delphi XE2", "VCL", {}},
        // companions stand for the program source beside them, in any case of the extension
        {"d/App.dof", ProjectKind::Delphi, "App.dpr", "App.dproj", "Delphi XE2", "VCL", {}},
        {"d/App.BDSPROJ", ProjectKind::Delphi, "App.dpr", "App.dproj", "Delphi XE2", "VCL", {}},
        {"l/p.LPI", ProjectKind::Lazarus, "p.lpr", "p.lpi", "Caller", "LCL", {"unit1.pas"}},
        // a group gives its members and nothing else
        {"g/Suite.groupproj", ProjectKind::Group, "", "", "Caller", "", {"g/../d/App.dpr"}},
        // any other file is read as a Delphi program source
        {"o/Notes.txt", ProjectKind::Delphi, "Notes.txt", "", "Caller", "VCL", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const ProjectRecognition found = RecognizeProject(folder.path(QLatin1String(c.file)), QStringLiteral("Caller"));
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.project.DPR, QLatin1String(c.dpr));
        EXPECT_EQ(found.project.DPROJ, QLatin1String(c.dproj));
        EXPECT_EQ(found.DVersion, QLatin1String(c.dversion));
        EXPECT_EQ(found.project.FrameWork, QLatin1String(c.framework));
        QStringList expectedFiles;
        for (const QString &file : c.files)
            expectedFiles << (c.kind == ProjectKind::Group ? folder.path(file) : file);
        EXPECT_EQ(found.files, expectedFiles);
    }
}
