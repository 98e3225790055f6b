/*
 * makeDproj and makeDpr build a project's two files in memory from the shared UnitCount, Platforms
 * and Configs. writeProjects writes them into one folder per project and returns the .dproj paths,
 * which a benchmark then passes to bestGrepSeconds. Only the deployment section of a .dproj varies
 * in length, so the project index sets each file's size while the rest of its structure stays
 * alike.
 */
#pragma once

// Real-sized Delphi projects written into a folder, and grep timed over them as the peer tool: the
// data of the benchmarks that read projects (reader_bench, import_bench).
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace generated_projects
{

// Every project lists this many units, in its .dproj and in its .dpr alike.
inline constexpr int UnitCount = 200;
// Timed runs of grep; one warm-up run comes before them.
inline constexpr int Rounds = 3;

// Seven names, used for the per-platform groups and cycled through by the deployment entries.
inline const char *const Platforms[] = {"Win32", "Win64", "Android", "Android64", "iOSDevice64", "OSX64", "Linux64"};
inline const char *const Configs[] = {"Debug", "Release"};

inline QByteArray unitName(int unit)
{
    // Padded to three digits, e.g. unit 7 gives "Sales.Module007"; rightJustified does not
    // truncate, so units 0 to 199 stay distinct.
    return QByteArray("Sales.Module") + QByteArray::number(unit).rightJustified(3, '0');
}

// A .dproj as the IDE of Delphi 11 writes it for a project built for several platforms; the
// deployment section grows the file to `targetSize` bytes.
inline QByteArray makeDproj(int index, qsizetype targetSize)
{
    const QByteArray name = "Project" + QByteArray::number(index);
    // Indexes 0, 5, 10 and so on are FMX projects, which also changes TargetedPlatforms and the
    // form type of the units.
    const bool fmx = index % 5 == 0;
    QByteArray d;
    // The extra 4096 bytes cover the overshoot of the last deployment entry and the tail, so the
    // buffer is not regrown.
    d.reserve(targetSize + 4096);
    // The GUID's second group and the version's minor number come from the index, so each
    // project's header differs.
    d += "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
         "    <PropertyGroup>\r\n"
         "        <ProjectGuid>{6F2A3C10-" +
         QByteArray::number(1000 + index) +
         "-4B7D-8A24-D7F16C0E3B98}</ProjectGuid>\r\n"
         "        <ProjectVersion>19." +
         QByteArray::number(3 + index % 3) +
         "</ProjectVersion>\r\n"
         "        <FrameworkType>" +
         (fmx ? "FMX" : "VCL") +
         "</FrameworkType>\r\n"
         "        <AppType>Application</AppType>\r\n"
         "        <MainSource>" +
         name +
         ".dpr</MainSource>\r\n"
         "        <Base>True</Base>\r\n"
         "        <Config Condition=\"'$(Config)'==''\">Debug</Config>\r\n"
         "        <Platform Condition=\"'$(Platform)'==''\">Win32</Platform>\r\n"
         "        <TargetedPlatforms>" +
         QByteArray::number(fmx ? 1119 : 3) +
         "</TargetedPlatforms>\r\n"
         "    </PropertyGroup>\r\n"
         "    <PropertyGroup Condition=\"'$(Config)'=='Base' or '$(Base)'!=''\">\r\n"
         "        <Base>true</Base>\r\n"
         "    </PropertyGroup>\r\n";
    // One base group per platform, seven in all.
    for (const char *platform : Platforms)
        d += QByteArray("    <PropertyGroup Condition=\"('$(Platform)'=='") + platform +
             "' and '$(Base)'=='true') or '$(Base_" + platform + ")'!=''\">\r\n        <Base_" + platform +
             ">true</Base_" + platform +
             ">\r\n        <CfgParent>Base</CfgParent>\r\n        <Base>true</Base>\r\n"
             "    </PropertyGroup>\r\n";
    // Cfg_1 is Debug and Cfg_2 Release; each has one group of its own and seven per-platform child
    // groups, 16 groups together.
    for (int c = 0; c < 2; ++c) {
        const QByteArray key = "Cfg_" + QByteArray::number(c + 1);
        d += "    <PropertyGroup Condition=\"'$(Config)'=='" + QByteArray(Configs[c]) + "' or '$(" + key +
             ")'!=''\">\r\n        <" + key + ">true</" + key +
             ">\r\n        <CfgParent>Base</CfgParent>\r\n"
             "        <Base>true</Base>\r\n    </PropertyGroup>\r\n";
        for (const char *platform : Platforms)
            d += "    <PropertyGroup Condition=\"('$(Platform)'=='" + QByteArray(platform) + "' and '$(" + key +
                 ")'=='true') or '$(" + key + "_" + platform + ")'!=''\">\r\n        <" + key + "_" + platform +
                 ">true</" + key + "_" + platform + ">\r\n        <CfgParent>" + key + "</CfgParent>\r\n        <" +
                 key + ">true</" + key + ">\r\n        <Base>true</Base>\r\n    </PropertyGroup>\r\n";
    }
    d += "    <PropertyGroup Condition=\"'$(Base)'!=''\">\r\n"
         "        <DCC_DcuOutput>.\\$(Platform)\\$(Config)</DCC_DcuOutput>\r\n"
         "        <DCC_ExeOutput>.\\$(Platform)\\$(Config)</DCC_ExeOutput>\r\n"
         "        <DCC_E>false</DCC_E>\r\n        <DCC_N>false</DCC_N>\r\n        <DCC_S>false</DCC_S>\r\n"
         "        <DCC_F>false</DCC_F>\r\n        <DCC_K>false</DCC_K>\r\n"
         "        <DCC_Namespace>System;Xml;Data;Datasnap;Web;Soap;$(DCC_Namespace)</DCC_Namespace>\r\n"
         "        <Icon_MainIcon>$(BDS)\\bin\\delphi_PROJECTICON.ico</Icon_MainIcon>\r\n"
         "        <SanitizedProjectName>" +
         name +
         "</SanitizedProjectName>\r\n"
         "        <VerInfo_Locale>1031</VerInfo_Locale>\r\n"
         "        <VerInfo_Keys>CompanyName=;FileDescription=$(MSBuildProjectName);FileVersion=1.0.0.0;"
         "InternalName=;LegalCopyright=;LegalTrademarks=;OriginalFilename=;ProductName=$(MSBuildProjectName);"
         "ProductVersion=1.0.0.0;Comments=</VerInfo_Keys>\r\n"
         "    </PropertyGroup>\r\n";
    for (const char *platform : Platforms)
        d += QByteArray("    <PropertyGroup Condition=\"'$(Base_") + platform +
             ")'!=''\">\r\n"
             "        <DCC_UsePackage>DBXSqliteDriver;RESTComponents;DataSnapServerMidas;DBXInterBaseDriver;"
             "vclactnband;vclFireDAC;tethering;FireDACADSDriver;vcltouch;vcldb;bindcompfmx;inetdb;FmxTeeUI;"
             "FireDACIBDriver;fmx;fmxdae;FireDACDBXDriver;dbexpress;IndyCore;vclx;dsnap;DataSnapCommon;"
             "FireDACCommon;RESTBackendComponents;soapserver;vclie;bindengine;DBXMySQLDriver;CloudService;"
             "FireDACCommonDriver;bindcompdbx;IndyIPCommon;vcl;IndyIPServer;IndySystem;dsnapcon;vclimg;"
             "FireDAC;FireDACSqliteDriver;FireDACPgDriver;soaprtl;DbxCommonDriver;xmlrtl;rtl;DbxClientDriver;"
             "bindcomp;IndyIPClient;bindcompvcl;dbxcds;VclSmp;adortl;dsnapxml;dbrtl;IndyProtocols;"
             "$(DCC_UsePackage)</DCC_UsePackage>\r\n"
             "        <BT_BuildType>Debug</BT_BuildType>\r\n"
             "        <VerInfo_IncludeVerInfo>true</VerInfo_IncludeVerInfo>\r\n"
             "        <Manifest_File>$(BDS)\\bin\\default_app.manifest</Manifest_File>\r\n"
             "    </PropertyGroup>\r\n";
    d += "    <PropertyGroup Condition=\"'$(Cfg_1)'!=''\">\r\n"
         "        <DCC_Define>DEBUG;$(DCC_Define)</DCC_Define>\r\n"
         "        <DCC_Optimize>false</DCC_Optimize>\r\n"
         "        <DCC_GenerateStackFrames>true</DCC_GenerateStackFrames>\r\n"
         "    </PropertyGroup>\r\n"
         "    <PropertyGroup Condition=\"'$(Cfg_2)'!=''\">\r\n"
         "        <DCC_LocalDebugSymbols>false</DCC_LocalDebugSymbols>\r\n"
         "        <DCC_Define>RELEASE;$(DCC_Define)</DCC_Define>\r\n"
         "        <DCC_SymbolReferenceInfo>0</DCC_SymbolReferenceInfo>\r\n"
         "        <DCC_DebugInformation>0</DCC_DebugInformation>\r\n"
         "    </PropertyGroup>\r\n"
         "    <ItemGroup>\r\n"
         "        <DelphiCompile Include=\"$(MainSource)\">\r\n"
         "            <MainSource>MainSource</MainSource>\r\n"
         "        </DelphiCompile>\r\n";
    for (int u = 0; u < UnitCount; ++u) {
        // Every fourth unit (0, 4, 8 and so on, 50 of 200) has a form; makeDpr marks the same
        // units.
        if (u % 4 == 0)
            d += "        <DCCReference Include=\"Source\\" + unitName(u) + ".pas\">\r\n            <Form>Frame" +
                 QByteArray::number(u) + "</Form>\r\n            <FormType>" + (fmx ? "fmx" : "dfm") +
                 "</FormType>\r\n        </DCCReference>\r\n";
        else
            d += "        <DCCReference Include=\"Source\\" + unitName(u) + ".pas\"/>\r\n";
    }
    d += "    </ItemGroup>\r\n"
         "    <ProjectExtensions>\r\n"
         "        <Borland.Personality>Delphi.Personality.12</Borland.Personality>\r\n"
         "        <Borland.ProjectType>Application</Borland.ProjectType>\r\n"
         "        <BorlandProject>\r\n"
         "            <Delphi.Personality>\r\n"
         "                <Source>\r\n"
         "                    <Source Name=\"MainSource\">" +
         name +
         ".dpr</Source>\r\n"
         "                </Source>\r\n"
         "                <Excluded_Packages>\r\n"
         "                    <Excluded_Packages Name=\"$(BDSBIN)\\dcloffice2k280.bpl\">Microsoft Office 2000 "
         "Sample Automation Server Wrapper Components</Excluded_Packages>\r\n"
         "                    <Excluded_Packages Name=\"$(BDSBIN)\\dclofficexp280.bpl\">Microsoft Office XP "
         "Sample Automation Server Wrapper Components</Excluded_Packages>\r\n"
         "                </Excluded_Packages>\r\n"
         "            </Delphi.Personality>\r\n"
         "            <Deployment Version=\"4\">\r\n";
    // Kept apart so the loop below can count its size before it is appended.
    const QByteArray tail = "            </Deployment>\r\n"
                            "            <Platforms>\r\n"
                            "                <Platform value=\"Win32\">True</Platform>\r\n"
                            "                <Platform value=\"Win64\">True</Platform>\r\n"
                            "            </Platforms>\r\n"
                            "        </BorlandProject>\r\n"
                            "        <ProjectFileVersion>12</ProjectFileVersion>\r\n"
                            "    </ProjectExtensions>\r\n"
                            "    <Import Project=\"$(BDS)\\Bin\\CodeGear.Delphi.Targets\" "
                            "Condition=\"Exists('$(BDS)\\Bin\\CodeGear.Delphi.Targets')\"/>\r\n"
                            "</Project>\r\n";
    // Entries are added while the file with its tail would still be smaller than targetSize, so
    // the result reaches the target and exceeds it by less than one entry. When the fixed part is
    // already larger, no entry is written.
    for (int n = 0; d.size() + tail.size() < targetSize; ++n) {
        const char *platform = Platforms[n % std::size(Platforms)];
        // The platform changes with every entry and the configuration every seven: entries 0 to 6
        // are Debug, 7 to 13 Release, then Debug again.
        const char *config = Configs[(n / std::size(Platforms)) % 2];
        d += QByteArray("                <DeployFile LocalName=\"") + platform + "\\" + config + "\\" + name +
             ".exe\" Configuration=\"" + config +
             "\" Class=\"ProjectOutput\">\r\n"
             "                    <Platform Name=\"" +
             platform +
             "\">\r\n"
             "                        <RemoteName>" +
             name + "_" + QByteArray::number(n) +
             ".exe</RemoteName>\r\n"
             "                        <Overwrite>true</Overwrite>\r\n"
             "                    </Platform>\r\n"
             "                </DeployFile>\r\n";
    }
    return d + tail;
}

inline QByteArray makeDpr(int index)
{
    QByteArray d = "program Project" + QByteArray::number(index) + ";\r\n\r\nuses\r\n  Vcl.Forms,\r\n";
    for (int u = 0; u < UnitCount; ++u) {
        d += "  " + unitName(u) + " in 'Source\\" + unitName(u) + ".pas'";
        if (u % 4 == 0)
            d += " {Frame" + QByteArray::number(u) + "}";
        // Every unit but the last ends with a comma; the last one closes the uses clause with a
        // semicolon.
        d += u + 1 < UnitCount ? ",\r\n" : ";\r\n";
    }
    d += "\r\n{$R *.res}\r\n\r\nbegin\r\n  Application.Initialize;\r\n  Application.MainFormOnTaskbar := True;\r\n"
         "  Application.CreateForm(TFrame0, Frame0);\r\n  Application.Run;\r\nend.\r\n";
    return d;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; the file is closed when `file`
    // goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The best of three runs of grep (after one warm-up) over `files`, arguments passed directly; each
// file gives one output line. 0 when grep cannot run or answers otherwise.
inline double bestGrepSeconds(const QStringList &options, const QStringList &files)
{
    double best = 1e9;
    // Rounds + 1 runs: round 0 is the warm-up and is not counted.
    for (int round = 0; round <= Rounds; ++round) {
        QProcess grep;
        QElapsedTimer timer;
        timer.start();
        // No shell is involved, so each option and each file name reaches grep as one argument.
        grep.start(QStringLiteral("grep"), options + files);
        if (!grep.waitForStarted()) {
            std::fprintf(stderr, "grep cannot be started\n");
            return 0;
        }
        QByteArray output;
        // Output is read while grep runs so a full pipe cannot stall it; the one-second wait makes
        // the loop check the process state again.
        while (grep.state() != QProcess::NotRunning) {
            grep.waitForReadyRead(1000);
            output += grep.readAllStandardOutput();
        }
        // Takes whatever grep wrote just before it exited.
        output += grep.readAllStandardOutput();
        // The time covers starting grep and reading all of its output.
        const double seconds = timer.nsecsElapsed() / 1e9;
        // A count other than one line per file means the options did not give one answer per file,
        // so the timing is dropped.
        if (output.count('\n') != files.size()) {
            std::fprintf(stderr, "grep %s gave %lld lines, expected %lld\n", qPrintable(options.join(' ')),
                         qlonglong(output.count('\n')), qlonglong(files.size()));
            return 0;
        }
        if (round > 0)
            best = std::min(best, seconds);
    }
    return best;
}

// Writes `count` projects into `root`, each in its own folder as projects lie on disk: a .dproj of
// 40 to 150 KB and its .dpr. Returns the .dproj files, empty when they could not be written;
// `totalBytes` gets the size of the .dproj files together.
inline QStringList writeProjects(const QString &root, int count, qint64 *totalBytes = nullptr)
{
    QStringList dprojFiles;
    qint64 total = 0;
    for (int i = 0; i < count; ++i) {
        const QString folder = root + QStringLiteral("/Project%1").arg(i);
        // 40 KB plus (i mod 111) KB: project 0 gets 40 KB, project 110 gets 150 KB, and project
        // 111 starts again at 40 KB.
        const qsizetype size = 40 * 1024 + qsizetype(i % 111) * 1024;
        const QByteArray dproj = makeDproj(i, size);
        const QString dprojFile = folder + QStringLiteral("/Project%1.dproj").arg(i);
        // The first failure returns an empty list; folders already written stay on disk and
        // totalBytes is not set.
        if (!QDir().mkpath(folder) || !writeFile(dprojFile, dproj) ||
            !writeFile(folder + QStringLiteral("/Project%1.dpr").arg(i), makeDpr(i)))
            return {};
        dprojFiles << dprojFile;
        // Only the .dproj bytes are counted, since those are the files the benchmarks read.
        total += dproj.size();
    }
    if (totalBytes)
        *totalBytes = total;
    return dprojFiles;
}

} // namespace generated_projects
