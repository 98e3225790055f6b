/*
 * Runs ExtractLazarusProjectInfos on .lpr sources that have an .lpi written beside them, and
 * checks several things: which unit entries become files and counts, the order of the file list,
 * which form file supplies the version text, and how cut-off or malformed .lpi text is read.
 * unitEntry and lpi build the XML line by line, so each test controls exactly which lines exist
 * and where they fall. analyse first checks that the result is recognised as a Lazarus project and
 * then copies out the fields the tests compare.
 */
#include "ProjectFolder.h"

#include "projects/LazarusProjectReader.h"

#include <gtest/gtest.h>

namespace
{

// One unit entry as Lazarus writes it: the name on the next line, the project marker two lines
// down, the form marker five lines down.
QByteArray unitEntry(int n, const QByteArray &file, bool partOfProject, bool form)
{
    const QByteArray tag = "Unit" + QByteArray::number(n);
    QByteArray entry = "      <" + tag +
                       ">\r\n"
                       "        <Filename Value=\"" +
                       file + "\"/>\r\n";
    // The project marker has a filler line in its place when absent, so both variants keep the
    // form marker on the same line and every entry eight lines long.
    entry += partOfProject ? "        <IsPartOfProject Value=\"True\"/>\r\n" : "        <UsageCount Value=\"20\"/>\r\n";
    entry += "        <ComponentName Value=\"Form1\"/>\r\n"
             "        <HasResources Value=\"True\"/>\r\n";
    // The form marker is likewise swapped for a CursorPos line rather than dropped, keeping the
    // entry's layout fixed.
    entry += form ? "        <ResourceBaseClass Value=\"Form\"/>\r\n" : "        <CursorPos X=\"1\" Y=\"1\"/>\r\n";
    entry += "        <UnitName Value=\"Unit1\"/>\r\n"
             "      </" +
             tag + ">\r\n";
    return entry;
}

QByteArray lpi(const QByteArray &units)
{
    // The Count attribute is a fixed 9 whatever number of entries is passed in.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CONFIG>\r\n  <ProjectOptions>\r\n"
           "    <Units Count=\"9\">\r\n" +
           units + "    </Units>\r\n  </ProjectOptions>\r\n</CONFIG>\r\n";
}

struct Analysis {
    QString DVersion;
    QString FrameWork;
    ProjectIcon icon;
    TProject project;
    QStringList files;
};

// The default "Caller" makes it visible when DVersion falls back to the version passed in rather
// than one read from a form file.
Analysis analyse(const QString &fn, const QString &callerVersion = QStringLiteral("Caller"))
{
    const ProjectRecognition found = ExtractLazarusProjectInfos(fn, callerVersion);
    // EXPECT rather than ASSERT, so a wrong kind is reported and the caller still gets the other
    // fields to check.
    EXPECT_EQ(found.kind, ProjectKind::Lazarus);
    return Analysis{found.DVersion, found.project.FrameWork, found.icon, found.project, found.files};
}

} // namespace

TEST(LazarusProjectReader, UnitsFormsAndTheirOrder)
{
    ProjectFolder folder;
    const QString fn = folder.write("project1.lpr", "program project1;\r\nbegin\r\nend.\r\n");
    folder.write("project1.lpi",
                 lpi(unitEntry(0, "project1.lpr", true, false) + unitEntry(1, "unit1.pas", true, true) +
                     unitEntry(2, "..\\shared\\tools.pas", true, true) +
                     unitEntry(3, "C:\\Lazarus\\lcl\\forms.pp", true, true) +
                     unitEntry(4, "notmine.pas", false, false) + unitEntry(5, "Beta.pas", true, false)));
    const Analysis a = analyse(fn);
    // "..\shared\tools.pas" sorts as "XXXXX..\shared\tools.pas"; its form under its own name.
    EXPECT_EQ(a.files,
              QStringList({"..\\shared\\tools.lfm", "Beta.pas", "unit1.lfm", "unit1.pas", "..\\shared\\tools.pas"}));
    // PasFiles counts unit1.pas, tools.pas and Beta.pas. The .lpr entry, notmine.pas (no
    // IsPartOfProject) and forms.pp below the C:\Lazarus folder are not counted.
    EXPECT_EQ(a.project.PasFiles, 3);
    EXPECT_EQ(a.project.FRMFiles, 3); // the C:\Lazarus form counts although its unit is dropped
    EXPECT_EQ(a.FrameWork, "LCL");
    EXPECT_EQ(a.project.FrameWork, "LCL");
    EXPECT_EQ(a.project.DPR, "project1.lpr");
    EXPECT_EQ(a.project.DPROJ, "project1.lpi");
    EXPECT_EQ(a.DVersion, "Caller"); // no form file exists
}

TEST(LazarusProjectReader, VersionFromTheFirstFormThatNamesOne)
{
    ProjectFolder folder;
    const QString fn = folder.write("p.lpr", "program p;\r\n");
    folder.write("p.lpi", lpi(unitEntry(0, "a.pas", true, true) + unitEntry(1, "b.pas", true, true) +
                              unitEntry(2, "c.pas", true, true)));
    // a.lfm does not exist yet, so the search for an LCLVersion line moves on through the forms in
    // entry order.
    folder.write("b.lfm", "object Form2: TForm2\n  Caption = 'B'\n  LCLVersion = '2.2.6.0'\nend\n");
    folder.write("c.lfm", "object Form3: TForm3\n  LCLVersion = '1.8.4.0'\nend\n");
    EXPECT_EQ(analyse(fn).DVersion, "Lazarus 2.2.6.0"); // a.lfm is missing, b.lfm comes first

    // A form that exists but has no LCLVersion line is passed over, so b.lfm still decides.
    folder.write("a.lfm", "object Form1: TForm1\n  Caption = 'no version here'\nend\n");
    EXPECT_EQ(analyse(fn).DVersion, "Lazarus 2.2.6.0");
    // A present but empty version between quotes ends the search: the text becomes "Lazarus " with
    // nothing after the space, and b.lfm is no longer reached.
    folder.write("a.lfm", "object Form1: TForm1\n  LCLVersion = \"\"\nend\n");
    EXPECT_EQ(analyse(fn).DVersion, "Lazarus ");
}

TEST(LazarusProjectReader, BadAndMissingProjectInformation)
{
    ProjectFolder folder;
    const QString fn = folder.write("p.lpr", "program p;\r\n");
    // Without any .lpi the result is empty: no files, zero counts, no .lpi name and no icon.
    Analysis a = analyse(fn);
    EXPECT_TRUE(a.files.isEmpty());
    EXPECT_EQ(a.project.PasFiles, 0);
    EXPECT_EQ(a.project.DPROJ, "");
    EXPECT_TRUE(a.icon.isEmpty());

    // Cut off inside the last unit entry, at every line: never read past the end.
    const QList<QByteArray> lines = lpi(unitEntry(0, "unit1.pas", true, true)).split('\n');
    // keep runs up to lines.size() inclusive, so the last pass writes the whole text. Splitting on
    // '\n' alone leaves the '\r' at the end of each kept line.
    for (qsizetype keep = 0; keep <= lines.size(); ++keep) {
        folder.write("p.lpi", lines.first(keep).join('\n'));
        a = analyse(fn);
        const bool complete = keep >= 10; // through the form marker of the entry
        EXPECT_EQ(a.project.FRMFiles, complete ? 1 : 0) << keep;
        // Index 6 of the split is the IsPartOfProject line, so keep = 7 is the first cut that
        // counts the unit. The form also needs index 9, the ResourceBaseClass line, hence 10.
        EXPECT_EQ(a.project.PasFiles, keep >= 7 ? 1 : 0) << keep;
    }

    // A name line without a closing quote, and one without "=", give no entry.
    folder.write("p.lpi", "<Unit0>\n<Filename Value=\"unit1.pas\n<IsPartOfProject Value=\"True\"/>\n");
    EXPECT_EQ(analyse(fn).project.PasFiles, 0);
}

TEST(LazarusProjectReader, OnlyTheExecutableBesideTheSourceGivesTheIcon)
{
    ProjectFolder folder;
    const QString fn = folder.write("p.lpr", "program p;\r\n");
    // The executable lies only in the build-output subfolder, not next to p.lpr, and gives no
    // icon.
    folder.write("lib/x86_64-win64/p.exe", "MZ");
    EXPECT_TRUE(analyse(fn).icon.isEmpty());
}
