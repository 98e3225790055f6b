/*
 * Checks how names listed in a project become paths, and which files a project brings into a
 * search. ResolveFindPath is tested in the Windows path style as pure string work. It is also
 * tested in the host style against a SearchFolder on disk, where an existing file is found despite
 * backslashes and letter case. GetDelphiProjectUnits reads the in-file names of a program source,
 * either directly or through a project file's MainSource, and GetLazProjectUnits reads the unit
 * list of an .lpi. Both return names as the project writes them, with each form file right after
 * its unit.
 */
#include "search/ProjectUnits.h"
#include "SearchFolder.h"
#include "search/FindPaths.h"

#include <gtest/gtest.h>

namespace
{

TEST(ResolveFindPath, FollowsTheProjectFileRules)
{
    const struct {
        const char *folder;
        const char *name;
        const char *path;
    } cases[] = {
        {"C:\\Work\\App", "Unit1.pas", "C:\\Work\\App\\Unit1.pas"},
        {"C:\\Work\\App\\", "Unit1.pas", "C:\\Work\\App\\Unit1.pas"},
        {"C:\\Work\\App\\", "..\\Shared\\Utils.pas", "C:\\Work\\Shared\\Utils.pas"},
        {"C:\\A\\B\\C\\", "..\\..\\Lib\\U.pas", "C:\\A\\Lib\\U.pas"},
        {"C:\\Work\\App\\", "Sub\\U.pas", "C:\\Work\\App\\Sub\\U.pas"},
        {"C:\\Work\\App\\", "D:\\Lib\\U.pas", "D:\\Lib\\U.pas"},
        {"C:\\Work\\App\\", "\\\\server\\share\\U.pas", "\\\\server\\share\\U.pas"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            ResolveFindPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name), PathStyle::Windows).toStdString(),
            c.path)
            << c.name;
}

TEST(ResolveFindPath, HostPaths)
{
    SearchFolder folder;
    const QString shared = folder.write(QStringLiteral("Shared/Utils.pas"), "unit Utils;");
    const QString app = folder.path(QStringLiteral("App"));
    EXPECT_EQ(ResolveFindPath(app, QStringLiteral("..\\Shared\\Utils.pas")), shared);
    // The name differs from the written file only in case, yet the result is the path as it lies
    // on disk.
    EXPECT_EQ(ResolveFindPath(app, QStringLiteral("..\\shared\\UTILS.pas")), shared); // made on Windows
    // An absolute host path comes back unchanged though no file is there.
    EXPECT_EQ(ResolveFindPath(app, QStringLiteral("/opt/lib/U.pas")), QStringLiteral("/opt/lib/U.pas"));
    // A plain name is joined to the folder with a slash, whether or not the file exists.
    EXPECT_EQ(ResolveFindPath(app, QStringLiteral("U.pas")), app + QStringLiteral("/U.pas"));
}

TEST(ProjectUnits, DelphiUnitsWithTheirExistingForms)
{
    SearchFolder folder;
    // Forms and Last are written without an in clause and are absent from the expected list.
    folder.writeDpr(QStringLiteral("App/App.dpr"),
                    {QStringLiteral("Main.pas"), QStringLiteral("..\\Shared\\Utils.pas"), QStringLiteral("Fmx.pas")});
    folder.write(QStringLiteral("App/Main.dfm"), "object");
    folder.write(QStringLiteral("App/Fmx.fmx"), "object");
    // MainSource is resolved against the folder of the .dproj, so both calls yield the same list.
    folder.write(QStringLiteral("App/App.dproj"),
                 "<Project>\r\n  <PropertyGroup>\r\n    <MainSource>App.dpr</MainSource>\r\n  </PropertyGroup>\r\n");
    const QStringList expected{QStringLiteral("Main.pas"), QStringLiteral("Main.dfm"),
                               QStringLiteral("..\\Shared\\Utils.pas"), QStringLiteral("Fmx.pas"),
                               QStringLiteral("Fmx.fmx")};
    EXPECT_EQ(GetDelphiProjectUnits(folder.path(QStringLiteral("App/App.dpr"))), expected);
    EXPECT_EQ(GetDelphiProjectUnits(folder.path(QStringLiteral("App/App.dproj"))), expected);
    EXPECT_TRUE(GetDelphiProjectUnits(folder.path(QStringLiteral("App/Missing.dproj"))).isEmpty());
}

TEST(ProjectUnits, LazarusUnitsWithTheProgramSourceSecond)
{
    SearchFolder folder;
    const QByteArray unit = "    <Unit1>\r\n"
                            "      <Filename Value=\"%1\"/>\r\n"
                            "      <IsPartOfProject Value=\"True\"/>\r\n"
                            "      <ComponentName Value=\"Form1\"/>\r\n"
                            "      <HasResources Value=\"True\"/>\r\n"
                            "      <ResourceBaseClass Value=\"%2\"/>\r\n"
                            "    </Unit1>\r\n";
    QByteArray lpi = "<CONFIG>\r\n    <Units Count=\"3\">\r\n";
    lpi += QByteArray(unit).replace("%1", "unit1.pas").replace("%2", "Form");
    lpi += QByteArray(unit).replace("%1", "..\\shared\\tools.pas").replace("%2", "None");
    lpi += QByteArray(unit).replace("%1", "plain.pas").replace("%2", "None");
    lpi += "    </Units>\r\n</CONFIG>\r\n";
    folder.write(QStringLiteral("L/app.lpi"), lpi);
    folder.write(QStringLiteral("L/plain.lfm"), "object");
    const QString lpr = folder.path(QStringLiteral("L/app.lpr"));
    // The .lpr path comes second and in full, while units keep their .lpi spelling; unit1.lfm
    // appears though never written, as its ResourceBaseClass is Form, plain.lfm appears because
    // the file exists, and tools.pas, with None and no file, gets no form.
    EXPECT_EQ(GetLazProjectUnits(lpr), (QStringList{QStringLiteral("unit1.pas"), lpr, QStringLiteral("unit1.lfm"),
                                                    QStringLiteral("..\\shared\\tools.pas"),
                                                    QStringLiteral("plain.pas"), QStringLiteral("plain.lfm")}));
    // Without .lpi the program source alone.
    EXPECT_EQ(GetLazProjectUnits(folder.path(QStringLiteral("M/m.lpr"))),
              QStringList{folder.path(QStringLiteral("M/m.lpr"))});
}

} // namespace
