/*
 * Runs ExtractDelphiProjectInfos on project folders written to disk and checks what it reports:
 * the version name, framework, application type, output path, counted units and forms, executable
 * and icon. The analyse helper asserts that each result is a Delphi project with no extra files,
 * then copies out the fields the tests compare. dproj and excluded build project text around a
 * chosen ProjectVersion and an excluded-package block, so each version case changes only the lines
 * that decide it. Tests about executables and icons create a FakePlatform over a temporary
 * directory first, and read recorded shell requests through fake.shell().
 */
#include "ProjectFolder.h"

#include "platform/fakes/FakePlatform.h"
#include "projects/DelphiProjectReader.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>

namespace
{

// Holds copies of the fields under test so they can be compared after the ProjectRecognition is
// gone; project keeps the whole TProject for the fields not copied out.
struct Analysis {
    QString DVersion;
    QString FrameWork;
    ProjectIcon icon;
    QString executable;
    TProject project;
};

// callerVersion is what the reader falls back to; the tests pass "Caller" so that a fallback shows
// up as that exact text in DVersion.
Analysis analyse(const QString &fn, const QString &callerVersion = QString())
{
    const ProjectRecognition found = ExtractDelphiProjectInfos(fn, callerVersion);
    EXPECT_EQ(found.kind, ProjectKind::Delphi);
    EXPECT_TRUE(found.files.isEmpty());
    return Analysis{found.DVersion, found.project.FrameWork, found.icon, found.executable, found.project};
}

// Puts the given ProjectVersion in the first PropertyGroup; more goes after that group and before
// the closing Project tag, so later lines can test what the reader ignores.
QByteArray dproj(const QByteArray &version, const QByteArray &more = {})
{
    return "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
           "    <PropertyGroup>\r\n"
           "        <ProjectGuid>{0B2C}</ProjectGuid>\r\n"
           "        <ProjectVersion>" +
           version +
           "</ProjectVersion>\r\n"
           "        <MainSource>App.dpr</MainSource>\r\n"
           "        <AppType>Application</AppType>\r\n"
           "    </PropertyGroup>\r\n" +
           more + "</Project>\r\n";
}

// Wraps one package file name in an Excluded_Packages block under Delphi.Personality, where the
// 12.0, 18.1 and 18.2 cases look for a telling package name.
QByteArray excluded(const QByteArray &package)
{
    return "    <Delphi.Personality>\r\n"
           "        <Excluded_Packages>\r\n"
           "            <Excluded_Packages Name=\"$(BDSBIN)\\" +
           package +
           "\">Some Package</Excluded_Packages>\r\n"
           "        </Excluded_Packages>\r\n"
           "    </Delphi.Personality>\r\n";
}

} // namespace

TEST(DelphiProjectReader, VersionFromTheDproj)
{
    // ProjectVersion alone does not always decide. For 12.0, 18.1 and 18.2, an excluded package
    // ending in 120, 230 or 240 .bpl picks the older name, but only inside the Excluded_Packages
    // block, as the dcl120.bpl note shows. A blank file gives the caller's value, while a file
    // with no ProjectVersion gives a fixed default.
    const struct {
        const char *what;
        QByteArray text;
        const char *expected;
    } cases[] = {
        {"19.5", dproj("19.5"), "Delphi 11 Alexandria"},
        {"only the first ProjectVersion line", dproj("19.5", "<ProjectVersion>20.1</ProjectVersion>\r\n"),
         "Delphi 11 Alexandria"},
        {"unknown version empties the name", dproj("20.0"), ""},
        {"a version the first rows leave nameless", dproj("20.2"), "Delphi 12 Athens"},
        {"no ProjectVersion at all",
         "<Project>\r\n<PropertyGroup>\r\n<MainSource>App.dpr</MainSource>\r\n</PropertyGroup>\r\n</Project>",
         "Delphi 2007"},
        {"12.0 without excluded 120.bpl", dproj("12.0"), "Delphi 2010"},
        {"12.0 excluding a 120.bpl", dproj("12.0", excluded("dclIndyCore120.bpl")), "Delphi 2009"},
        {"120.bpl only after the block", dproj("12.0", excluded("other.bpl") + "<Note>dcl120.bpl</Note>\r\n"),
         "Delphi 2010"},
        {"18.1 excluding 230.bpl", dproj("18.1", excluded("bcboffice2k230.bpl")), "Delphi 10 Seattle"},
        {"18.1 plain", dproj("18.1"), "Delphi 10.1 Berlin"},
        {"18.2 excluding 240.bpl", dproj("18.2", excluded("dclbde240.bpl")), "Delphi 10.1 Berlin"},
        {"18.2 plain", dproj("18.2"), "Delphi 10.2 Tokyo"},
        {"blank .dproj counts as none", "  \r\n\t\r\n", "Caller"},
    };
    for (const auto &c : cases) {
        ProjectFolder folder;
        folder.write("App.dpr", "program App;\r\nbegin\r\nend.\r\n");
        const QString fn = folder.write("App.dproj", c.text);
        EXPECT_EQ(analyse(fn, "Caller").DVersion, QLatin1String(c.expected)) << c.what;
    }
}

TEST(DelphiProjectReader, VersionFromDofBdsprojAndDate)
{
    // recent lies past every date step in the table, so the empty-.dof cases that use it end at
    // the newest name the date rules give.
    const QDateTime recent(QDate(2003, 1, 1), QTime(12, 0));
    // The .dof decides in this order: a Version line first, then a Packages list, where the last
    // VCLnn match wins. An empty .dof lets a dN word in the folder path decide, as in "old d3
    // stuff" or "Delphi 4/d2", and otherwise the .dpr's date. With no .dof, only a date before 15
    // May 1997 overrides the caller's value.
    const struct {
        const char *what;
        const char *folderName; // the project's folder, for the path rules
        const char *dof;        // nullptr: no .dof
        QDateTime date;
        const char *expected;
    } cases[] = {
        {"dof version 7.0", "work", "[FileVersion]\r\nVersion=7.0\r\n", recent, "Delphi 7"},
        {"dof version 6.0", "work", "[FileVersion]\r\nVersion=6.0\r\n", recent, "Delphi 6"},
        {"dof other version", "work", "[FileVersion]\r\nVersion=5.0\r\n", recent, "Delphi 5"},
        {"packages in lower case", "work", "[Directories]\r\nPackages=vcl50;vclx50\r\n", recent, "Delphi 5"},
        {"packages: the last match wins", "work", "[Directories]\r\nPackages=VCL50;VCL30\r\n", recent, "Delphi 5"},
        {"packages VCL40", "work", "[Directories]\r\nPackages=VCL40;VCLX40\r\n", recent, "Delphi 4"},
        {"empty dof, date 1998-08-01", "work", "", QDateTime(QDate(1998, 8, 1), QTime(9, 0)), "Delphi 4"},
        {"empty dof, date 1997-06-01", "work", "", QDateTime(QDate(1997, 6, 1), QTime(9, 0)), "Delphi 3"},
        {"empty dof, date 1996-04-01", "work", "", QDateTime(QDate(1996, 4, 1), QTime(9, 0)), "Delphi 2"},
        {"empty dof, date 1995-04-01", "work", "", QDateTime(QDate(1995, 4, 1), QTime(9, 0)), "Delphi 1"},
        {"empty dof, recent", "work", "", recent, "Delphi 5"},
        {"empty dof, folder d3", "old d3 stuff", "", recent, "Delphi 3"},
        {"empty dof, folder delphi 4 and d2", "Delphi 4/d2", "", recent, "Delphi 2"},
        {"no dof, recent: the caller's value", "work", nullptr, recent, "Caller"},
        {"no dof, before 15 May 1997", "work", nullptr, QDateTime(QDate(1997, 5, 14), QTime(23, 59)), "Delphi 1"},
    };
    for (const auto &c : cases) {
        ProjectFolder folder;
        const QString dir = QLatin1String(c.folderName) + "/";
        const QString fn = folder.write(dir + "Proj.dpr", "program Proj;\r\nbegin\r\nend.\r\n");
        if (c.dof)
            folder.write(dir + "Proj.dof", c.dof);
        // The date is set after the writes because writing the file gives it the current time.
        folder.setDate(dir + "Proj.dpr", c.date);
        const Analysis a = analyse(fn, "Caller");
        EXPECT_EQ(a.DVersion, QLatin1String(c.expected)) << c.what;
        // Every one of these projects reports VCL, whichever version name is chosen.
        EXPECT_EQ(a.FrameWork, "VCL") << c.what;
    }

    // .bdsproj beats the .dof; the .dproj beats both. The version option line as Delphi 2005 and
    // 2006 write it counts, with or without its type, and so do the two garbled forms the program
    // has always looked for; another version or another option names nothing.
    ProjectFolder folder;
    // One folder is reused: each marker overwrites P.bdsproj while the .dof with Version=7.0
    // stays, so any marker the reader does not recognise falls back to Delphi 7.
    const QString fn = folder.write("P.dpr", "program P;\r\nbegin\r\nend.\r\n");
    folder.write("P.dof", "[FileVersion]\r\nVersion=7.0\r\n");
    const struct {
        const char *bdsproj;
        const char *expected;
    } markers[] = {
        {"<BorlandProject>\r\n\t\t\t<Option Name=\"Version\">1.0</Option>\r\n", "Delphi 2005"},
        {"<Option Name=\"Version\" Type=\"String\">1.0</Option>", "Delphi 2005"},
        {"<BorlandProject>\r\n  <Option Name =Version\">1.0</Option>\r\n", "Delphi 2005"},
        {"<Option Name =Version\" Type=\"String\">1.0</Option>", "Delphi 2005"},
        {"<Option Name=\"Version\">2.0</Option>", "Delphi 7"},
        {"<Option Name=\"Personality\">Delphi.Personality</Option>", "Delphi 7"},
        {"<FileVersion Name=\"Version\">1.0</FileVersion>", "Delphi 7"},
    };
    for (const auto &m : markers) {
        folder.write("P.bdsproj", m.bdsproj);
        EXPECT_EQ(analyse(fn).DVersion, QLatin1String(m.expected)) << m.bdsproj;
    }
    // Written last, because the .dproj outranks both other files and would hide every marker case.
    folder.write("P.dproj", dproj("14.4"));
    EXPECT_EQ(analyse(fn).DVersion, "Delphi XE3");
}

TEST(DelphiProjectReader, NamesTypeAndOutput)
{
    ProjectFolder folder;
    folder.write("Lib.dpr", "library Lib;\r\nbegin\r\nend.\r\n");
    // There are two DCC_ExeOutput lines. The expected path uses the C:\Out one, with the file name
    // spelled Lib.dll rather than LIB.DLL as DCC_DependencyCheckOutputName writes it.
    const QString library =
        folder.write("Lib.dproj", "<Project>\r\n<PropertyGroup>\r\n<MainSource>Lib.dpr</MainSource>\r\n"
                                  "<DCC_DependencyCheckOutputName>..\\Out\\LIB.DLL</DCC_DependencyCheckOutputName>\r\n"
                                  "<DCC_ExeOutput>.\\$(Platform)\\$(Config)</DCC_ExeOutput>\r\n"
                                  "<DCC_ExeOutput>C:\\Out</DCC_ExeOutput>\r\n</PropertyGroup>\r\n</Project>\r\n");
    Analysis a = analyse(library);
    EXPECT_EQ(a.project.AppType, "Library");
    EXPECT_EQ(a.project.ExeOutput, "C:\\Out\\Lib.dll");
    EXPECT_EQ(a.project.DPR, "Lib.dpr");
    EXPECT_EQ(a.project.DPROJ, "Lib.dproj");
    EXPECT_EQ(a.project.Path, folder.path(".").chopped(1));
    EXPECT_EQ(a.project.FullDPRPath, folder.path("Lib.dpr"));

    // A web application, and a project whose .dproj is missing.
    const QString web =
        folder.write("Web.dproj", "<MainSource>Web.dpr</MainSource>\r\n<AppType>Application</AppType>\r\n"
                                  "<TMSWebProject>2</TMSWebProject>\r\n");
    EXPECT_EQ(analyse(web).project.AppType, "Web");
    // A missing .dproj gives empty names, the VCL default and the caller's version, not an error.
    a = analyse(folder.path("Gone.dproj"), "Caller");
    EXPECT_EQ(a.project.DPR, "");
    EXPECT_EQ(a.project.AppType, "");
    EXPECT_EQ(a.FrameWork, "VCL");
    EXPECT_EQ(a.DVersion, "Caller");
}

TEST(DelphiProjectReader, FrameworkAndUsesClause)
{
    // The uses clause mixes units without paths, a unit inside $IFDEF braces, paths upward and
    // into a subfolder, and form names in braces.
    const char *source = "program App;\r\n"
                         "\r\n"
                         "uses\r\n"
                         "  System.StartUpCopy,\r\n"
                         "  FMX.Forms,\r\n"
                         "  {$IFDEF DEBUG} Debug in 'Debug.pas', {$ENDIF}\r\n"
                         "  Main in 'Main.pas' {MainForm},\r\n"
                         "  Lib in '..\\Shared\\Lib.pas',\r\n"
                         "  About in 'Sub\\About.pas' {AboutBox};\r\n"
                         "\r\n"
                         "begin\r\n"
                         "end.\r\n";
    // FrameworkType None lets the form files decide: .fmx forms give FMX and .dfm forms give None.
    // Any other value, even lower-case none, is kept as written, and with no line at all the
    // result is VCL.
    const struct {
        const char *framework; // the <FrameworkType> line's value; nullptr for none
        bool fmxForms;
        const char *expected;
    } cases[] = {
        {"None", true, "FMX"}, {"None", false, "None"}, {"VCL", true, "VCL"},
        {"FMX", false, "FMX"}, {"none", true, "none"},  {nullptr, true, "VCL"},
    };
    for (const auto &c : cases) {
        ProjectFolder folder;
        folder.write("App.dpr", source);
        const char *form = c.fmxForms ? "fmx" : "dfm";
        folder.write(QString("Main.") + form, "object MainForm: TMainForm\r\nend\r\n");
        folder.write(QString("sub/about.") + form, "object AboutBox: TAboutBox\r\nend\r\n");
        QByteArray text = "<MainSource>App.dpr</MainSource>\r\n";
        if (c.framework)
            text += QByteArray("<FrameworkType>") + c.framework + "</FrameworkType>\r\n";
        const Analysis a = analyse(folder.write("App.dproj", text));
        EXPECT_EQ(a.FrameWork, QLatin1String(c.expected)) << (c.framework ? c.framework : "none") << c.fmxForms;
        // Only the four units written with "in" and a file path count; System.StartUpCopy and
        // FMX.Forms do not.
        EXPECT_EQ(a.project.PasFiles, 4);
        EXPECT_EQ(a.project.FRMFiles, 3); // the {$ENDIF} brace makes the Debug line a form line
    }

    // An old project names itself a VCL application in its project type.
    ProjectFolder folder;
    folder.write("App.dpr", source);
    const Analysis a =
        analyse(folder.write("App.dproj", "<FrameworkType>None</FrameworkType>\r\n<MainSource>App.dpr</MainSource>\r\n"
                                          "<Borland.ProjectType>VCLApplication</Borland.ProjectType>\r\n"));
    // Borland.ProjectType VCLApplication overrides FrameworkType None, although no form files were
    // written.
    EXPECT_EQ(a.FrameWork, "VCL");
}

TEST(DelphiProjectReader, ExecutableCandidatesInOrder)
{
    QTemporaryDir root;
    FakePlatform fake(root.path());
    ProjectFolder folder;
    const QString fn = folder.write("App.dproj", "<MainSource>App.dpr</MainSource>\r\n");
    folder.write("App.dpr", "program App;\r\nbegin\r\nend.\r\n");
    // With only the .dpr and .dproj there is no program and no icon.
    EXPECT_EQ(analyse(fn).executable, "");
    EXPECT_TRUE(analyse(fn).icon.isEmpty());

    // Outputs accumulate, and each newly written one must win over all the earlier ones. The
    // ranking is therefore App.exe beside the project first, then Win32 Release, Win32 Debug,
    // Win64 Release and Win64 Debug.
    const char *outputs[] = {"Win64/Debug/App.exe", "Win64/Release/App.exe", "win32/debug/app.exe",
                             "Win32/Release/App.exe", "App.exe"};
    for (const char *output : outputs) {
        folder.write(output, "not really a program");
        const Analysis a = analyse(fn);
        // Both sides go through canonicalFilePath, so the lower-case win32/debug/app.exe matches
        // however the reader spells its path.
        EXPECT_EQ(QFileInfo(a.executable).canonicalFilePath(), QFileInfo(folder.path(output)).canonicalFilePath())
            << output;
    }
}

TEST(DelphiProjectReader, ProjectsWrittenOnWindows)
{
    // UTF-16 with BOM, CR-only and mixed line ends, names in another case than on disk.
    const QString text = QStringLiteral("<Project>\r<PropertyGroup>\n<ProjectVersion>13.4</ProjectVersion>\r\n"
                                        "<MainSource>APP.DPR</MainSource>\r<FrameworkType>VCL</FrameworkType>\n");
    // The same text is encoded by hand as UTF-16 little-endian and big-endian, each with its byte
    // order mark, and as UTF-8 without one; all three must be read alike.
    QByteArray utf16le("\xFF\xFE", 2);
    for (const QChar c : text)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    QByteArray utf16be("\xFE\xFF", 2);
    for (const QChar c : text)
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));

    for (const QByteArray &bytes : {utf16le, utf16be, text.toUtf8()}) {
        ProjectFolder folder;
        folder.write("src/App.dpr", "program App;\nuses\n  Forms,\n  Main in 'Forms\\MAIN.pas' {Form1};\nbegin\nend.");
        folder.write("src/forms/Main.dfm", "object Form1: TForm1\nend\n");
        const Analysis a = analyse(folder.write("src/App.dproj", bytes));
        // ProjectVersion 13.4 must be found in every encoding, with CR-only, LF and CRLF line ends
        // mixed.
        EXPECT_EQ(a.DVersion, "Delphi XE2");
        // DPR is kept as the .dproj writes it, APP.DPR, although the file on disk is App.dpr.
        EXPECT_EQ(a.project.DPR, "APP.DPR");
        EXPECT_EQ(a.project.PasFiles, 1);
        EXPECT_EQ(a.project.FRMFiles, 1);
    }
}

TEST(DelphiProjectReader, IconFromTheProgramOrTheResourceFile)
{
    QTemporaryDir root;
    FakePlatform fake(root.path());
    QPixmap square(32, 32);
    square.fill(Qt::green);
    // The desktop icon is a filled 32×32 pixmap, so an icon that comes from the shell is not
    // empty.
    fake.shell().desktopIcon = QIcon(square);

    ProjectFolder folder;
    const QString fn = folder.write("App.dpr", "program App;\r\nbegin\r\nend.\r\n");
    // With no built program, the icon comes from App.res, and the shell is asked nothing.
    QFile res(QStringLiteral(QUARN_FIXTURES "/icons/icons.res"));
    ASSERT_TRUE(res.open(QIODevice::ReadOnly));
    folder.write("App.res", res.readAll());
    Analysis a = analyse(fn);
    EXPECT_EQ(a.icon.source, "res");
    EXPECT_FALSE(a.icon.isEmpty());
    EXPECT_TRUE(fake.shell().iconRequests.isEmpty());

    // A built program wins over the resource file; a Linux program shows the desktop's icon.
    folder.write("Win32/Debug/App.exe", "#!/bin/sh\n");
    a = analyse(fn);
    EXPECT_EQ(a.icon.source, "exe");
    EXPECT_EQ(fake.shell().iconRequests.size(), 1);

    // A broken resource file gives no icon and no error.
    QFile::remove(folder.path("Win32/Debug/App.exe"));
    // Forty identical bytes are not a readable resource file, so the icon and its source both stay
    // empty.
    folder.write("App.res", QByteArray(40, '\x01'));
    a = analyse(fn);
    EXPECT_TRUE(a.icon.isEmpty());
    EXPECT_EQ(a.icon.source, "");
}
