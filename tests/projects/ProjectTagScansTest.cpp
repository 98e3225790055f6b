/*
 * Tests for the tag and group scans over project text. GetTagValue must give the same answer from
 * a list of lines, from joined text and from CR-only raw bytes. The cases cover first-hit rules,
 * the window for the closing mark, and how outputs containing $(Platform) are passed over. The
 * group helpers are checked on one shared block, and the byte cases show that the whole file's
 * encoding decides how a value is decoded.
 */
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"

#include <gtest/gtest.h>

namespace
{

// Both forms of GetTagValue must agree: lines, and the whole file searched as one text.
void expectTagValue(const QStringList &lines, const QString &tag, const QString &expected, const char *what)
{
    EXPECT_EQ(GetTagValue(lines, tag), expected) << what << " (lines)";
    EXPECT_EQ(GetTagValue(ProjectText::fromText(lines.join(QLatin1String("\r\n"))), tag), expected) << what << " (text)";
    // Joining with a lone CR checks that the byte reader splits lines on CR alone.
    EXPECT_EQ(GetTagValue(ProjectText(lines.join(QLatin1Char('\r')).toLatin1()), tag), expected) << what << " (CR-only bytes)";
}

} // namespace

TEST(GetTagValue, FirstHitAndItsLimits)
{
    // The "</" must lie within the 1255 characters after the tag.
    const QString longValue(1253, QLatin1Char('x'));
    // With 1253 characters, the "</" fills positions 1254 and 1255 after the tag. With 1254 it
    // reaches 1256, and the case expects an empty result rather than the later line's value.
    const QString tooLong(1254, QLatin1Char('x'));
    const struct {
        const char *what;
        QStringList lines;
        QString tag, expected;
    } cases[] = {
        {"first hit counts", {"<AppType>Application</AppType>", "<AppType>Library</AppType>"}, "<AppType>", "Application"},
        {"empty value still ends the scan", {"<AppType></AppType>", "<AppType>Library</AppType>"}, "<AppType>", ""},
        {"a line without </ is no hit", {"<MainSource>", "x</y>", "<MainSource>App.dpr</MainSource>"}, "<MainSource>", "App.dpr"},
        {"tag missing", {"<Other>1</Other>"}, "<AppType>", ""},
        {"value of 1253 characters", {"<X>" + longValue + "</X>"}, "<X>", longValue},
        {"closing mark beyond 1255 characters", {"<X>" + tooLong + "</X>", "<X>later</X>"}, "<X>", ""},
        {"tag without brackets keeps the >", {"<DCC_DependencyCheckOutputName>Lib.dll</DCC_DependencyCheckOutputName>"},
         "DCC_DependencyCheckOutputName", ">Lib.dll"},
        {"modern .dproj: two MainSource lines",
         {"<MainSource>App.dpr</MainSource>", "<DelphiCompile Include=\"$(MainSource)\">", "<MainSource>MainSource</MainSource>"},
         "<MainSource>", "App.dpr"},
        {"platform output passed over",
         {"<DCC_ExeOutput>.\\$(Platform)\\$(Config)</DCC_ExeOutput>", "<DCC_ExeOutput>C:\\Out</DCC_ExeOutput>",
          "<DCC_ExeOutput>D:\\Later</DCC_ExeOutput>"},
         "<DCC_ExeOutput>", "C:\\Out"},
        {"every output a platform output: the last stands",
         {"<DCC_ExeOutput>.\\$(Platform)\\$(Config)</DCC_ExeOutput>", "<DCC_ExeOutput>..\\Bin\\$(Platform)\\$(Config)</DCC_ExeOutput>"},
         "<DCC_ExeOutput>", "..\\Bin\\$(Platform)\\$(Config)"},
        {"other tags stop at a platform value", {"<X>$(Platform)\\$(Config)</X>", "<X>C:\\Out</X>"}, "<X>", "$(Platform)\\$(Config)"},
    };
    // In the DCC_ExeOutput cases, a value holding $(Platform) is skipped for a later one unless
    // every value holds it, in which case the last one is returned. Other tags stop at their first
    // value.
    for (const auto &c : cases)
        expectTagValue(c.lines, c.tag, c.expected, c.what);
}

TEST(GroupScans, ReadTheDetailsDialogValues)
{
    const QStringList lines = {
        "<PropertyGroup Condition=\"'$(Base)'!=''\">",
        "    <DCC_Define>DEBUG;A&amp;B</DCC_Define>",
        "</PropertyGroup>",
        "<PropertyGroup Condition=\"'$(Cfg_1)'!=''\">",
        "    <DCC_Define>RELEASE</DCC_Define>",
        "    <DCC_Define>TWICE</DCC_Define>",
        "</PropertyGroup>",
        "<ItemGroup Label=\"one\">",
        "    <DCCReference Include=\"b.pas\"/>",
        "    <DCCReference Include=\"A.pas\"/>",
        "</ItemGroup>",
        "<ItemGroup Label=\"two\">",
        "    <DCCReference Include=\"a.pas\"/>",
        "    <Other Include=\"c.pas\"/>",
        "</ItemGroup>",
    };
    // The value keeps the line's leading blanks and has &amp; decoded. The group is found by its
    // condition text.
    EXPECT_EQ(GetGroupValue(lines, "'$(Base)'", "<DCC_Define>"), "    DEBUG;A&B");
    // A partial head text like "Cfg_1" finds the group, and of two matching lines in it the first
    // wins.
    EXPECT_EQ(GetGroupValue(lines, "Cfg_1", "<DCC_Define>"), "    RELEASE");
    EXPECT_EQ(GetGroupValue(lines, "'$(Base)'", "<Missing>"), "");
    EXPECT_EQ(GetGroupValue(lines, "NoSuchGroup", "<DCC_Define>"), "");

    // Sorted ignoring case, duplicates ignored (the first spelling stays).
    EXPECT_EQ(GetItemValues(lines, "<ItemGroup", "<DCCReference"), "A.pas;b.pas;");

    // Each returned head is followed by the character with code 1.
    const QChar one(1);
    // Only the item group that contains an "<Other" line is named.
    EXPECT_EQ(GetItemGroupHeads(lines, "<ItemGroup", "<Other"), QString("<ItemGroup Label=\"two\">") + one);
    // A head is repeated once for each matching line inside it, so the Cfg_1 group appears twice.
    EXPECT_EQ(GetPropertyGroupHeads(lines, "<PropertyGroup", "<DCC_Define>"),
              QString("<PropertyGroup Condition=\"'$(Base)'!=''\">") + one +
                  "<PropertyGroup Condition=\"'$(Cfg_1)'!=''\">" + one + "<PropertyGroup Condition=\"'$(Cfg_1)'!=''\">" + one);
}

TEST(GetTagValue, ValuesDecodedAsTheWholeFile)
{
    // Windows-1252, valid UTF-8, and UTF-8 whose invalid byte elsewhere makes the file Windows-1252.
    const QString umlauts = QString::fromUtf8("Grüße.dpr");
    // The bytes FC DF are not valid UTF-8, so the file is read as Windows-1252.
    EXPECT_EQ(GetTagValue(ProjectText("<MainSource>Gr\xFC\xDF" "e.dpr</MainSource>\r\n"), "<MainSource>"), umlauts);
    EXPECT_EQ(GetTagValue(ProjectText(umlauts.toUtf8().prepend("<MainSource>").append("</MainSource>")), "<MainSource>"),
              umlauts);
    // C3 A4 alone would be valid UTF-8, but the FF byte elsewhere switches the whole file to
    // Windows-1252. Each of the two bytes then becomes its own character.
    EXPECT_EQ(GetTagValue(ProjectText("<MainSource>\xC3\xA4.dpr</MainSource>\r\n<X>\xFF</X>"), "<MainSource>"),
              QString::fromUtf8("Ã¤.dpr"));
}
