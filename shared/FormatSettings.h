#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Number and date format settings. Date and time patterns use the Delphi letters: d, dd, ddd, dddd,
// ddddd (short date), dddddd (long date), m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz,
// t (short time), tt (long time), c (short date and long time), am/pm, a/p, ampm; "/" is the date
// separator, ":" the time separator, text in quotes is copied. An "m" right after an "h" means
// minutes ("dd.mm.yyyy hh:mm").
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QStringList ShortMonthNames; // 12, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames; // 7, Sunday first
    QStringList LongDayNames;
};

// The German settings with date separator ".", time separator ":", "dd.mm.yyyy" and "hh:mm".
TFormatSettings &GermanFormat();
// The settings of the system's locale.
TFormatSettings &SystemFormat();
// The program-wide settings: the system's, with date separator ".", time separator ":" and the
// German month names; the decimal separator stays the user's. Tests may change it.
TFormatSettings &ProgramFormat();
// Sets the three settings above afresh from the system's locale.
void InitFormatSettings();

// The settings of a QLocale in the terms above.
TFormatSettings FormatSettingsOf(const QLocale &locale);

QString FormatDateTime(const QString &pattern, const QDateTime &value,
                       const TFormatSettings &settings = ProgramFormat());
// printf's "%.<decimals>f" with the settings' decimal separator.
QString FormatFixed(double value, int decimals, const TFormatSettings &settings = ProgramFormat());
