/*
 * Holds three lazily built TFormatSettings (German, system and program-wide) and formats
 * date-times by Delphi-letter patterns. Each accessor calls ensureSettings, so the first use runs
 * InitFormatSettings. The system settings come from FormatSettingsOf, which converts the locale's
 * Qt patterns to Delphi letters through fromQtPattern; the program settings are a copy of them
 * with fixed separators and German month names. FormatDateTime walks a pattern in appendFormatted,
 * expanding letter runs, quoted text and separators, and recursing into the stored patterns for
 * the composite tokens. FormatFixed writes a number with printf and puts in the settings' decimal
 * separator.
 */
#include "shared/FormatSettings.h"

#include <QLocale>

namespace
{

bool settingsMade = false;
TFormatSettings germanFormat;
TFormatSettings systemFormat;
TFormatSettings programFormat;

// Any of the three accessors may be the first call; InitFormatSettings can also be called directly
// to rebuild all three.
void ensureSettings()
{
    if (!settingsMade)
        InitFormatSettings();
}

TFormatSettings makeGermanFormat()
{
    TFormatSettings german;
    german.DecimalSeparator = QLatin1Char(',');
    german.ThousandSeparator = QLatin1Char('.');
    german.DateSeparator = QLatin1Char('.');
    german.TimeSeparator = QLatin1Char(':');
    german.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    german.LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
    german.ShortTimeFormat = QStringLiteral("hh:mm");
    german.LongTimeFormat = QStringLiteral("hh:mm:ss");
    german.TimeAMString = QString();
    german.TimePMString = QString();
    german.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"),
                              QStringLiteral("Apr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                              QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                              QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    german.LongMonthNames = {QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
                             QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
                             QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
                             QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    german.ShortDayNames = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                            QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa")};
    german.LongDayNames = {QStringLiteral("Sonntag"),  QStringLiteral("Montag"),     QStringLiteral("Dienstag"),
                           QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                           QStringLiteral("Samstag")};
    return german;
}

// Counts the letters that equal `letter` ignoring case, so `letter` must be lower case; "Mmm" from
// 0 with 'm' gives 3.
qsizetype runLength(const QString &text, qsizetype from, QChar letter)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end).toLower() == letter)
        ++end;
    return end - from;
}

// Returns the first character outside single quotes that is neither a letter nor a space: "HH:mm"
// gives ':', while a pattern of letters only gives `fallback`.
QChar firstSeparator(const QString &qtPattern, QChar fallback)
{
    bool quoted = false;
    for (QChar c : qtPattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return c;
    }
    return fallback;
}

// A Qt date or time pattern in the Delphi letters; `separator` becomes "/" or ":".
QString fromQtPattern(const QString &qt, QChar separator, QChar separatorToken)
{
    QString out;
    // Any 'a' or 'A' anywhere in the pattern, quoted text included, turns on the am/pm output.
    const bool twelveHours =
        qt.contains(QLatin1String("AP"), Qt::CaseInsensitive) || qt.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt.at(i);
        // Qt's single-quoted text becomes double-quoted Delphi text. An empty pair writes nothing,
        // and an unclosed quote runs to the end.
        if (c == QLatin1Char('\'')) {
            const qsizetype close = qt.indexOf(QLatin1Char('\''), i + 1);
            const QString literal = qt.mid(i + 1, close < 0 ? -1 : close - i - 1);
            if (!literal.isEmpty())
                out += QLatin1Char('"') + literal + QLatin1Char('"');
            i = close < 0 ? qt.size() : close + 1;
            continue;
        }
        qsizetype run = 1;
        // The run compares characters with their case, so "MMM" is one run of three and "Mm" is
        // two runs.
        while (i + run < qt.size() && qt.at(i + run) == c)
            ++run;
        const QString repeatedAs = QString(c.toLower()).repeated(run);
        switch (c.unicode()) {
        case 'd':
        case 'y':
        case 's':
        case 'z':
            out += repeatedAs;
            break;
        // Qt's month letters become Delphi's m, at most four of them: "MMMMM" becomes "mmmm".
        case 'M':
            out += QString(QLatin1Char('m')).repeated(qMin<qsizetype>(run, 4));
            break;
        // Both Qt hour letters map to h; whether the hours count to 12 or 24 is decided by an
        // am/pm specifier later in the pattern.
        case 'h':
        case 'H':
            out += QString(QLatin1Char('h')).repeated(qMin<qsizetype>(run, 2));
            break;
        // Qt's minutes "m" become Delphi's "n", so "HH:mm" turns into "hh:nn".
        case 'm':
            out += QString(QLatin1Char('n')).repeated(qMin<qsizetype>(run, 2));
            break;
        case 'A':
        case 'a':
        case 'P':
        case 'p':
            // Qt's "AP" is two runs, A and P; the first writes "ampm" and the second is skipped
            // because the output already ends with it.
            if (twelveHours && !out.endsWith(QLatin1String("ampm")))
                out += QStringLiteral("ampm");
            break;
        case 't':
            break; // time zones are not shown
        default:
            // The locale's separator becomes the token, so "dd.MM.yy" with separator '.' turns
            // into "dd/mm/yy". Other letters are quoted so that appendFormatted copies them as
            // text.
            if (c == separator)
                out += QString(separatorToken).repeated(run);
            else if (c.isLetter())
                out += QLatin1Char('"') + QString(c).repeated(run) + QLatin1Char('"');
            else
                out += QString(c).repeated(run);
        }
        i += run;
    }
    // Trimming removes spaces left at the ends where a time-zone field was dropped.
    return out.trimmed();
}

QString fourDigits(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

QString digits(int n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

// Finds an am/pm specifier in `pattern` from `from` on; returns its length, 0 when none starts there.
qsizetype amPmLength(const QString &pattern, qsizetype from)
{
    const QStringView rest = QStringView(pattern).mid(from);
    if (rest.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive))
        return 5;
    if (rest.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive))
        return 4;
    if (rest.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive))
        return 3;
    return 0;
}

// Only the rest of the pattern is searched, so "hh:nn ampm" gives 12-hour hours, while a specifier
// before the hours does not count.
bool hasAmPm(const QString &pattern, qsizetype from)
{
    for (qsizetype i = from; i < pattern.size(); ++i)
        if (amPmLength(pattern, i) > 0)
            return true;
    return false;
}

void appendFormatted(QString &out, const QString &pattern, const QDateTime &value, const TFormatSettings &fs, int depth)
{
    // The composite tokens recurse into stored patterns; depths 0 to 2 are written and deeper
    // levels write nothing, so a pattern that refers to itself ends.
    if (depth > 2)
        return;
    const QDate date = value.date();
    const QTime time = value.time();
    // Starting from a space means a leading "m" is read as a month.
    QChar lastToken = QLatin1Char(' ');
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = pattern.indexOf(c, i + 1);
            out += pattern.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? pattern.size() : close + 1;
            continue;
        }
        QChar token = c.toUpper();
        // Only ASCII letters are tokens; any other character is copied on its own.
        const bool letter = token >= QLatin1Char('A') && token <= QLatin1Char('Z');
        if (letter) {
            // Separators are not letters and leave lastToken alone, so in "hh:mm" the "m" still
            // follows "H" and becomes minutes.
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            lastToken = token;
        }
        // The run ignores case, so "Dd" is a day of two digits.
        const qsizetype run = letter ? runLength(pattern, i, c.toLower()) : 1;
        switch (token.unicode()) {
        case 'Y':
            // With a year ending in 24, "y" and "yy" give "24", and "yyy" or more give all four
            // digits.
            out += run <= 2 ? digits(date.year() % 100, 2) : fourDigits(date.year());
            break;
        case 'M':
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += digits(date.month(), 2);
            else
                out += (run == 3 ? fs.ShortMonthNames : fs.LongMonthNames).value(date.month() - 1);
            break;
        case 'D': {
            // dayOfWeek runs from Monday = 1 to Sunday = 7, so % 7 gives Sunday 0, the first entry
            // of the day lists.
            const int day = date.dayOfWeek() % 7; // Sunday first
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += digits(date.day(), 2);
            else if (run == 3)
                out += fs.ShortDayNames.value(day);
            else if (run == 4)
                out += fs.LongDayNames.value(day);
            else
                appendFormatted(out, run == 5 ? fs.ShortDateFormat : fs.LongDateFormat, value, fs, depth + 1);
            break;
        }
        case 'H': {
            int hour = time.hour();
            if (hasAmPm(pattern, i + run)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += run == 1 ? QString::number(hour) : digits(hour, 2);
            break;
        }
        case 'N':
            out += run == 1 ? QString::number(time.minute()) : digits(time.minute(), 2);
            break;
        case 'S':
            out += run == 1 ? QString::number(time.second()) : digits(time.second(), 2);
            break;
        case 'Z':
            // "z" and "zz" give the milliseconds unpadded, three or more z's pad to three digits.
            out += run <= 2 ? QString::number(time.msec()) : digits(time.msec(), 3);
            break;
        case 'T':
            appendFormatted(out, run == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1);
            break;
        case 'C':
            appendFormatted(out, fs.ShortDateFormat, value, fs, depth + 1);
            // The time is left out when the value is exactly midnight.
            if (time != QTime(0, 0)) {
                out += QLatin1Char(' ');
                appendFormatted(out, fs.LongTimeFormat, value, fs, depth + 1);
            }
            break;
        case 'A': {
            const qsizetype length = amPmLength(pattern, i);
            if (length == 0) {
                // An "a" that starts no specifier is copied with its whole run.
                out += QString(c).repeated(run);
                break;
            }
            const bool pm = time.hour() >= 12;
            if (length == 4) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
            } else {
                // "am/pm" and "a/p" are written in the case of the pattern's own letters.
                const qsizetype half = length == 5 ? 2 : 1;
                // For example, "AM/PM" at 15:00 writes "PM", taken from after the slash, and "a/p"
                // at 09:00 writes "a".
                out += pm ? pattern.mid(i + half + 1, half) : pattern.mid(i, half);
            }
            // The index moves by the specifier's length, not by the run, because "am/pm" spans the
            // slash.
            i += length;
            continue;
        }
        case '/':
            out += fs.DateSeparator;
            break;
        case ':':
            out += fs.TimeSeparator;
            break;
        default:
            out += QString(c).repeated(run);
        }
        i += run;
    }
}

} // namespace

TFormatSettings FormatSettingsOf(const QLocale &locale)
{
    TFormatSettings fs;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // Only the first character of the locale's decimal and group texts is kept; an empty text
    // falls back to '.' and ','.
    fs.DecimalSeparator = decimal.isEmpty() ? QLatin1Char('.') : decimal.at(0);
    fs.ThousandSeparator = group.isEmpty() ? QLatin1Char(',') : group.at(0);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    fs.DateSeparator = firstSeparator(shortDate, QLatin1Char('/'));
    fs.TimeSeparator = firstSeparator(shortTime, QLatin1Char(':'));
    fs.ShortDateFormat = fromQtPattern(shortDate, fs.DateSeparator, QLatin1Char('/'));
    fs.LongDateFormat = fromQtPattern(locale.dateFormat(QLocale::LongFormat), fs.DateSeparator, QLatin1Char('/'));
    fs.ShortTimeFormat = fromQtPattern(shortTime, fs.TimeSeparator, QLatin1Char(':'));
    fs.LongTimeFormat = fromQtPattern(locale.timeFormat(QLocale::LongFormat), fs.TimeSeparator, QLatin1Char(':'));
    fs.TimeAMString = locale.amText();
    fs.TimePMString = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        fs.ShortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        fs.LongMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    // Qt numbers the days Monday = 1 to Sunday = 7, so listing 7 first puts Sunday at index 0.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        fs.ShortDayNames << locale.dayName(day, QLocale::ShortFormat);
        fs.LongDayNames << locale.dayName(day, QLocale::LongFormat);
    }
    return fs;
}

void InitFormatSettings()
{
    settingsMade = true;
    germanFormat = makeGermanFormat();

    systemFormat = FormatSettingsOf(QLocale::system());
    // A short date reading m/d/yyyy in any case is stored as "M/d/yyyy".
    if (systemFormat.ShortDateFormat.toLower() == QLatin1String("m/d/yyyy"))
        systemFormat.ShortDateFormat = QStringLiteral("M/d/yyyy");

    programFormat = systemFormat;
    // The date separator token "/" prints through DateSeparator, so every "/" in the system's
    // patterns prints as "." in program format.
    programFormat.DateSeparator = QLatin1Char('.');
    programFormat.TimeSeparator = QLatin1Char(':');
    programFormat.ShortMonthNames = germanFormat.ShortMonthNames;
    programFormat.LongMonthNames = germanFormat.LongMonthNames;
}

TFormatSettings &GermanFormat()
{
    ensureSettings();
    return germanFormat;
}

TFormatSettings &SystemFormat()
{
    ensureSettings();
    return systemFormat;
}

TFormatSettings &ProgramFormat()
{
    ensureSettings();
    return programFormat;
}

QString FormatDateTime(const QString &pattern, const QDateTime &value, const TFormatSettings &settings)
{
    QString out;
    appendFormatted(out, pattern, value, settings, 0);
    return out;
}

QString FormatFixed(double value, int decimals, const TFormatSettings &settings)
{
    // replace changes every '.', which here can only be the decimal point: 1.5 with 2 decimals and
    // ',' gives "1,50".
    QString text = QString::asprintf("%.*f", decimals, value);
    text.replace(QLatin1Char('.'), settings.DecimalSeparator);
    return text;
}
