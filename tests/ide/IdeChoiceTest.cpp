/*
 * Tests the functions that pick one IDE from a list of found ones: the Lazarus that matches a
 * project's version text, an IDE by its exact name, the names offered in the entry dialog, and the
 * newest Delphi by version index. The ide() helper builds a settings-sourced Lazarus entry with
 * version index -1, and nameOf turns an empty result into "(none)" so that every case compares as
 * text.
 */
#include "ide/IdeChoice.h"

#include <gtest/gtest.h>

namespace
{

FoundIde ide(const QString &name)
{
    return {name, "/opt/" + name + "/lazarus", -1, IdeSource::Settings};
}

QString nameOf(const std::optional<FoundIde> &found)
{
    return found ? found->name : QStringLiteral("(none)");
}

} // namespace

TEST(IdeChoice, ALazarusProjectGoesToTheLastLazarusItsVersionNames)
{
    const QList<FoundIde> installed{ide("Lazarus 2.2"), ide("Lazarus 2.2.6"), ide("Lazarus 3.0")};
    const QList<FoundIde> reversed{ide("Lazarus 2.2.6"), ide("Lazarus 2.2")};
    const struct {
        const char *project;
        QList<FoundIde> ides;
        QString chosen;
    } cases[] = {
        {"Lazarus 2.2.6.0", installed, "Lazarus 2.2.6"},
        {"Lazarus 2.2.0.4", installed, "Lazarus 2.2"},
        {"Lazarus 3.0.0.3", installed, "Lazarus 3.0"},
        {"Lazarus 2.2.6.0", reversed, "Lazarus 2.2"}, // searched from the last found
        {"Lazarus 0.9.30.4", installed, "(none)"},
        {"Lazarus 22.6", installed, "Lazarus 2.2.6"}, // names compared without their dots
        {"lazarus 2.2.6.0", installed, "(none)"},     // and with their letter case
        {"", installed, "(none)"},
        {"Lazarus 2.2.6.0", {}, "(none)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.project);
        EXPECT_EQ(nameOf(lazarusIdeFor(c.ides, QString::fromUtf8(c.project))), c.chosen);
    }
}

TEST(IdeChoice, AnIdeByItsExactName)
{
    const QList<FoundIde> installed{ide("Delphi 11 Alexandria"), ide("Delphi 12 Athens")};
    EXPECT_EQ(nameOf(ideNamed(installed, "Delphi 12 Athens")), "Delphi 12 Athens");
    EXPECT_EQ(ideNamed(installed, "Delphi 12 Athens")->executable, "/opt/Delphi 12 Athens/lazarus");
    for (const char *other : {"Delphi 12", "delphi 12 athens", "Delphi 12 Athens ", ""})
        EXPECT_EQ(nameOf(ideNamed(installed, other)), "(none)") << other;
}

TEST(IdeChoice, TheEntryDialogOffersEveryLazarusFound)
{
    const QStringList builtIn{"Lazarus", "Lazarus 2.2", "Lazarus 3.0"};
    const QList<FoundIde> found{ide("Lazarus 3.6"), ide("lazarus 2.2"), ide("Lazarus 3.6"), ide("")};
    // The expected list leaves out the empty name, the repeated "Lazarus 3.6" and "lazarus 2.2",
    // which differs from a built-in name only in letter case.
    EXPECT_EQ(lazarusChoiceNames(builtIn, found),
              QStringList({"Lazarus", "Lazarus 2.2", "Lazarus 3.0", "Lazarus 3.6"}));
    EXPECT_EQ(lazarusChoiceNames(builtIn, {}), builtIn);
}

TEST(IdeChoice, TheNewestDelphiFound)
{
    const auto delphi = [](const char *name, int index) {
        return FoundIde{QString::fromUtf8(name), "/opt/bds.exe", index, IdeSource::CurrentUser};
    };
    // The newest is the highest version index, not the last entry: Delphi XE2 (14) comes last, but
    // Delphi 11 Alexandria (26) is chosen; an empty list gives an empty name.
    const struct {
        QList<FoundIde> found;
        const char *newest;
    } cases[] = {
        {{delphi("Delphi 7", 6), delphi("Delphi 11 Alexandria", 26), delphi("Delphi XE2", 14)}, "Delphi 11 Alexandria"},
        {{delphi("Delphi 7", 6)}, "Delphi 7"},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(newestDelphiIde(c.found), QString::fromUtf8(c.newest));
}
