/*
 * Checks the date, time and number formatting settings: how pattern letters become text for a
 * fixed moment, what the program-wide format holds after InitFormatSettings, and how a locale is
 * turned into a settings record whose patterns reproduce the locale's own text.
 */
#include "shared/FormatSettings.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(FormatDateTime, ReadsTheDelphiPatterns)
{
    const QDateTime value(QDate(2024, 3, 7), QTime(14, 5, 9, 42));
    const TFormatSettings &german = GermanFormat();
    // A "/" in a pattern stands for the date separator, so with the German settings "dd/mm"
    // becomes 07.03. The am/pm letters switch the hour to 12-hour form and keep the pattern's own
    // letter case.
    const struct {
        const char *pattern;
        const char *text;
    } cases[] = {
        {"dd.mm.yyyy hh:mm", "07.03.2024 14:05"}, // "mm" after "hh" is the minute
        {"d.m.yy h:n:s", "7.3.24 14:5:9"},
        {"mmm yyyy", "Mär 2024"},
        {"dddd, d. mmmm yyyy", "Donnerstag, 7. März 2024"},
        {"ddd", "Do"},
        {"yyyy.mm.dd hh:mm:ss", "2024.03.07 14:05:09"},
        {"hh:nn:ss.zzz", "14:05:09.042"},
        {"ddddd t", "07.03.2024 14:05"},
        {"c", "07.03.2024 14:05:09"},
        {"h:nn am/pm", "2:05 pm"},
        {"hh:nn AM/PM", "02:05 PM"},
        {"dd/mm \"mm\" 'yyyy'", "07.03 mm yyyy"}, // quoted text is copied
        {"hh 'h' mm", "14 h 05"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), value, german), QString::fromUtf8(c.text)) << c.pattern;
}

TEST(FormatSettings, ProgramFormatUsesGermanMonthsAndFixedSeparators)
{
    // InitFormatSettings runs first, so ProgramFormat() holds its initial values for these checks.
    InitFormatSettings();
    const TFormatSettings &program = ProgramFormat();
    EXPECT_EQ(program.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(program.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(program.DecimalSeparator, QLocale::system().decimalPoint().at(0));
    // The month list counts from 0, so index 2 is March.
    EXPECT_EQ(program.LongMonthNames.value(2), QStringLiteral("März"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(QDate(2023, 12, 24), QTime(0, 0))),
              QStringLiteral("24.12.2023"));
    EXPECT_EQ(FormatFixed(1.5, 2, GermanFormat()), QStringLiteral("1,50"));
}

TEST(FormatSettings, LocaleSettingsInDelphiLetters)
{
    const TFormatSettings german = FormatSettingsOf(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(german.DateSeparator, QLatin1Char('.'));
    const QDateTime value(QDate(2024, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(FormatDateTime(german.ShortDateFormat, value, german),
              QLocale(QLocale::German).toString(value.date(), QLocale::ShortFormat));
    EXPECT_EQ(FormatDateTime(german.ShortTimeFormat, value, german), QStringLiteral("14:05"));

    const TFormatSettings us = FormatSettingsOf(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(FormatDateTime(us.ShortDateFormat, value, us), QStringLiteral("3/7/24"));
    EXPECT_EQ(FormatDateTime(us.ShortTimeFormat, value, us), QStringLiteral("2:05 PM"));
}
